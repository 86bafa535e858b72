/*
 * Supplies the class macro for a damper whose members are written inline.
 */
#include "products/circular/VCircFireDamper.h"

MV_DEFINE_CLASS(VCircFireDamper, "VCircFireDamper", "VCircShutoffDamper")
