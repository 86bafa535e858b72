/*
 * Defines the class with VFlatOvalCircTee named as its parent, passing over the reducer template
 * between them.
 */
#include "products/flatoval/VFlatOvalCircReducerTee.h"

MV_DEFINE_CLASS(VFlatOvalCircReducerTee, "VFlatOvalCircReducerTee", "VFlatOvalCircTee")
