// A lower layer that reaches up: both includes must be listed, the one down must not.
#pragma once
#include <vector>
#include "base/cell.h"
#include "calc/kabe_list.h"
  #  include "calc/saikeisan.h"
