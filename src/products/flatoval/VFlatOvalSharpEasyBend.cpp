/*
 * Applies the rule again once EasyWay() answers true, so the height replaces the width.
 */
#include "products/flatoval/VFlatOvalSharpEasyBend.h"

MV_DEFINE_CLASS(VFlatOvalSharpEasyBend, "VFlatOvalSharpEasyBend", "VFlatOvalSharpBend")

VFlatOvalSharpEasyBend::VFlatOvalSharpEasyBend(double height, double width, double angle)
    : VFlatOvalSharpBend(height, width, angle) {
  ApplyRule();
}
