/*
 * Defines the reducing flat-side cross, naming the plain flat cross as parent.
 */
#include "products/flatoval/VFlatOvalReducerFlatX.h"

MV_DEFINE_CLASS(VFlatOvalReducerFlatX, "VFlatOvalReducerFlatX", "VFlatOvalFlatX")
