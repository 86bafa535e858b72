/*
 * Defines the reducing lateral tee with a circular branch, parented to VFlatOvalLateralCircTee.
 */
#include "products/flatoval/VFlatOvalReducerLateralCircTee.h"

MV_DEFINE_CLASS(VFlatOvalReducerLateralCircTee, "VFlatOvalReducerLateralCircTee", "VFlatOvalLateralCircTee")
