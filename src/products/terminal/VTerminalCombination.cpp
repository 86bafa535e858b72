#include "products/terminal/VTerminalCombination.h"

MV_DEFINE_CLASS(VTerminalCombination, "VTerminalCombination", "VTerminal")
