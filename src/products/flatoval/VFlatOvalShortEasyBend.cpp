/*
 * Applies the rule again once EasyWay() answers true, so the height sets the length.
 */
#include "products/flatoval/VFlatOvalShortEasyBend.h"

MV_DEFINE_CLASS(VFlatOvalShortEasyBend, "VFlatOvalShortEasyBend", "VFlatOvalShortBend")

VFlatOvalShortEasyBend::VFlatOvalShortEasyBend(double height, double width, double angle)
    : VFlatOvalShortBend(height, width, angle) {
  ApplyRule();
}
