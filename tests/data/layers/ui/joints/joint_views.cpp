// Through its .cpp the joint window reaches back to the main window: a circle of two units.
#include "ui/joints/joint_views.h"
#include "ui/app/main_window.h"
