#pragma once
#include "model/project.h"
