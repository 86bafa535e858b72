/*
 * Defines the reducing lateral tee, with VFlatOvalLateralTee as its named parent.
 */
#include "products/flatoval/VFlatOvalReducerLateralTee.h"

MV_DEFINE_CLASS(VFlatOvalReducerLateralTee, "VFlatOvalReducerLateralTee", "VFlatOvalLateralTee")
