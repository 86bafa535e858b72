#include "products/equipment/VVAVunitA.h"

MV_DEFINE_CLASS(VVAVunitA, "VVAVunitA", "VVAVunit")
