/*
 * Defines the circular-boot reducing tee, naming the plain tee as its parent.
 */
#include "products/flatoval/VFlatOvalReducerBootCircTee.h"

MV_DEFINE_CLASS(VFlatOvalReducerBootCircTee, "VFlatOvalReducerBootCircTee", "VFlatOvalBootCircTee")
