// An exchange format over the data-file writer: an include down, not listed.
#include "files/data_file.h"
