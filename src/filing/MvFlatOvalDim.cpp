/*
 * Defines the class record of MvFlatOvalDim with MvDimension as its parent.
 */
#include "filing/MvFlatOvalDim.h"

MV_DEFINE_CLASS(MvFlatOvalDim, "MvFlatOvalDim", "MvDimension")
