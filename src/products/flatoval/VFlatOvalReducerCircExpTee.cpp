/*
 * Defines the reducing tee with an expanded circular branch, parented to VFlatOvalCircExpTee.
 */
#include "products/flatoval/VFlatOvalReducerCircExpTee.h"

MV_DEFINE_CLASS(VFlatOvalReducerCircExpTee, "VFlatOvalReducerCircExpTee", "VFlatOvalCircExpTee")
