#include "ui/app/main_window.h"
#include "ui/joints/joint_views.h"
#include "ui/board/plan_board.h"
