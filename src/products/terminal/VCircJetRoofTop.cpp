#include "products/terminal/VCircJetRoofTop.h"

MV_DEFINE_CLASS(VCircJetRoofTop, "VCircJetRoofTop", "VTerminal")
