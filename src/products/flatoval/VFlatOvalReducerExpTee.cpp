/*
 * Defines the reducing expanded tee. Its constructor hands the form the reduced end (height2,
 * width2) before the inlet (height1, width1), the reverse of its own parameters, so the swap must
 * stay.
 */
#include "products/flatoval/VFlatOvalReducerExpTee.h"

MV_DEFINE_CLASS(VFlatOvalReducerExpTee, "VFlatOvalReducerExpTee", "VFlatOvalExpTee")

VFlatOvalReducerExpTee::VFlatOvalReducerExpTee(double height1, double width1, double height2, double width2,
                                               double height3, double width3, double length1, double length2,
                                               double length3, bool teeFlag, double bootAngle)
    : VFlatOvalReducerForm(height2, width2, height1, width1, height3, width3, length1, length2, length3, teeFlag,
                           bootAngle) {}
