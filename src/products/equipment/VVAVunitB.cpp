#include "products/equipment/VVAVunitB.h"

MV_DEFINE_CLASS(VVAVunitB, "VVAVunitB", "VVAVunit")
