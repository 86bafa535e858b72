/*
 * Registers the class with VCircDamper as its parent; its behaviour is all inherited.
 */
#include "products/circular/VCircVAVDamper.h"

MV_DEFINE_CLASS(VCircVAVDamper, "VCircVAVDamper", "VCircDamper")
