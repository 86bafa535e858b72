#include "products/terminal/VRefuseExtractor.h"

MV_DEFINE_CLASS(VRefuseExtractor, "VRefuseExtractor", "VTerminal")
