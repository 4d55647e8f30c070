// The data files lie below the exchange formats: an include of one is listed.
#include "files/file_kind.h"
#include "exchange/wee.h"
