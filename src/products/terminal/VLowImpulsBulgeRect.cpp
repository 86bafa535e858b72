#include "products/terminal/VLowImpulsBulgeRect.h"

MV_DEFINE_CLASS(VLowImpulsBulgeRect, "VLowImpulsBulgeRect", "VTerminal")
