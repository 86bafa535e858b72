/*
 * Defines the reducing flat-side tee, naming the plain flat tee as parent.
 */
#include "products/flatoval/VFlatOvalReducerFlatTee.h"

MV_DEFINE_CLASS(VFlatOvalReducerFlatTee, "VFlatOvalReducerFlatTee", "VFlatOvalFlatTee")
