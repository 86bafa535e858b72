#include "products/equipment/VGenericComponent.h"

MV_DEFINE_CLASS(VGenericComponent, "VGenericComponent", "VFlowControler")
