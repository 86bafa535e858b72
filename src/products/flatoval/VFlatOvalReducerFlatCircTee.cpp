/*
 * Defines the reducing tee with a circular branch on the flat side. The constructor swaps the two
 * run sizes on the way to the form, which takes the reduced end first.
 */
#include "products/flatoval/VFlatOvalReducerFlatCircTee.h"

MV_DEFINE_CLASS(VFlatOvalReducerFlatCircTee, "VFlatOvalReducerFlatCircTee", "VFlatOvalFlatCircTee")

VFlatOvalReducerFlatCircTee::VFlatOvalReducerFlatCircTee(double height1, double width1, double height2, double width2,
                                                         double diameter, double length1, double length2,
                                                         double length3, bool teeFlag, double bootAngle)
    : VFlatOvalReducerForm(height2, width2, height1, width1, diameter, length1, length2, length3, teeFlag, bootAngle) {}
