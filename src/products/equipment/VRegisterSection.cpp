#include "products/equipment/VRegisterSection.h"

MV_DEFINE_CLASS(VRegisterSection, "VRegisterSection", "VFlowControler")
