/*
 * Defines the run-time class; its layout comes from MvCircFlushReducer.
 */
#include "products/circular/VCircSharpReducer.h"

MV_DEFINE_CLASS(VCircSharpReducer, "VCircSharpReducer", "VCircReducer")
