#include "ui/board/plan_board.h"
