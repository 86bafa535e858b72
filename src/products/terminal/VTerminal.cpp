#include "products/terminal/VTerminal.h"

MV_DEFINE_CLASS(VTerminal, "VTerminal", "VFlowControler")

void VTerminal::GetGraphicalChain(MvGraphicalChain&) {}
