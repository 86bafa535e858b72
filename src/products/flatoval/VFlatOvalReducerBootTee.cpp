/*
 * Defines the reducing boot tee; its named parent skips the VFlatOvalReducerForm layer.
 */
#include "products/flatoval/VFlatOvalReducerBootTee.h"

MV_DEFINE_CLASS(VFlatOvalReducerBootTee, "VFlatOvalReducerBootTee", "VFlatOvalBootTee")
