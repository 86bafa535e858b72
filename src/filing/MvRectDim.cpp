/*
 * Defines the class record of MvRectDim with MvDimension as its parent.
 */
#include "filing/MvRectDim.h"

MV_DEFINE_CLASS(MvRectDim, "MvRectDim", "MvDimension")
