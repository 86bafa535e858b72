/*
 * Defines the class with VFlatOvalCircX named as its parent, passing over the reducer template
 * between them.
 */
#include "products/flatoval/VFlatOvalCircReducerX.h"

MV_DEFINE_CLASS(VFlatOvalCircReducerX, "VFlatOvalCircReducerX", "VFlatOvalCircX")
