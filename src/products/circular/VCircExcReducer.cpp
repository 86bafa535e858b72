/*
 * Registers the class with VCircReducer as its parent class name.
 */
#include "products/circular/VCircExcReducer.h"

MV_DEFINE_CLASS(VCircExcReducer, "VCircExcReducer", "VCircReducer")
