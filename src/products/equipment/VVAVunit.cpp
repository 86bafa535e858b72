/*
 * Registers VVAVunit as a child of VFlowControler; its overrides are inline in the header.
 */
#include "products/equipment/VVAVunit.h"

MV_DEFINE_CLASS(VVAVunit, "VVAVunit", "VFlowControler")
