/*
 * Only the class registration stands here; behaviour comes from VCircFlex, which is not the
 * registered parent.
 */
#include "products/circular/VCircFlexSilencer.h"

MV_DEFINE_CLASS(VCircFlexSilencer, "VCircFlexSilencer", "VProduct")
