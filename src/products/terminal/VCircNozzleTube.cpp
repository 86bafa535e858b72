#include "products/terminal/VCircNozzleTube.h"

MV_DEFINE_CLASS(VCircNozzleTube, "VCircNozzleTube", "VTerminal")
