#include "product/VFlowControler.h"

MV_DEFINE_CLASS(VFlowControler, "VFlowControler", "VProduct")
