/*
 * Adds a constructor and an allowance of its own to what the reducer form and the plain tee with a
 * radiussed circular branch supply.
 */
#include "products/flatoval/VFlatOvalReducerRadiussedCircTee.h"

#include "catalogue/MvProportionValues.h"

MV_DEFINE_CLASS(VFlatOvalReducerRadiussedCircTee, "VFlatOvalReducerRadiussedCircTee", "VFlatOvalRadiussedCircTee")

VFlatOvalReducerRadiussedCircTee::VFlatOvalReducerRadiussedCircTee(double height1, double width1, double height2,
                                                                   double width2, double diameter, double length1,
                                                                   double length2, double length3, bool teeFlag,
                                                                   double bootAngle)
    : VFlatOvalReducerForm(height2, width2, height1, width1, diameter, length1, length2, length3, teeFlag, bootAngle) {}

// The reducer form's allowance is replaced by foTransLengthAlt, looked up in the proportion table
// on each call rather than stored.
double VFlatOvalReducerRadiussedCircTee::ReducingAllowance() const { return FlatOvalProportions().foTransLengthAlt; }
