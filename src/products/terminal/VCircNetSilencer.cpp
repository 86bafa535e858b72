#include "products/terminal/VCircNetSilencer.h"

MV_DEFINE_CLASS(VCircNetSilencer, "VCircNetSilencer", "VTerminal")
