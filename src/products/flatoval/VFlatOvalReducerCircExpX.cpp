/*
 * Defines the reducing cross with expanded circular branches; its constructor passes two zeros for
 * the reduced end ahead of the run's own size.
 */
#include "products/flatoval/VFlatOvalReducerCircExpX.h"

MV_DEFINE_CLASS(VFlatOvalReducerCircExpX, "VFlatOvalReducerCircExpX", "VFlatOvalCircExpX")

VFlatOvalReducerCircExpX::VFlatOvalReducerCircExpX(double width1, double height1, double diameter3, double diameter4,
                                                   double length1, double length2, double length3, double length4)
    : VFlatOvalReducerForm(0.0, 0.0, width1, height1, diameter3, diameter4, length1, length2, length3, length4) {}
