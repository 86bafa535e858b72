#include "products/terminal/VCircExcDiffusor.h"

MV_DEFINE_CLASS(VCircExcDiffusor, "VCircExcDiffusor", "VTerminal")
