/*
 * Names the plain tee, not the reducer form between them, as parent.
 */
#include "products/flatoval/VFlatOvalReducerTee.h"

MV_DEFINE_CLASS(VFlatOvalReducerTee, "VFlatOvalReducerTee", "VFlatOvalTee")
