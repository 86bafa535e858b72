// The branches of the body dispatch (MvBodyDispatch.h) after the flat-oval fittings:
// clips, suction heads, rectangular taps on circular ducts and the sections carrying
// them, register sections and the saddle taps on flat-oval ducts. Each checks the length
// of the parameter list first and answers false for any other, the body untouched.
//
// Clips and suction heads grow their diameters by the size offset here; the taps and
// sections take their sizes plain, their builders applying the size offset themselves.
#pragma once

#include "body/MvBodyDispatch.h"

namespace MvTapBodyBranches {

// (diameter, length): the cylinder 5 wider than the grown diameter.
bool Clips(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter, diameter1 .. diameter4, height1, height2, width)
bool VerticalSuctionHead(MvAcisModeler& modeler, const MvBodyPass& pass);
bool SuctionHead(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter, height, width, length)
bool CircRectTap(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter1, width1, height1, width2, height2, angle, minductdiameter, doubleregister,
// ...): 8 values or more.
bool RegisterSection(MvAcisModeler& modeler, const MvBodyPass& pass);
bool CircRectTapSection(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height, width, height1, angle): the angle does not change the body.
bool FlatOvalLateralTap(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height, width, height1)
bool FlatOvalBootTap(MvAcisModeler& modeler, const MvBodyPass& pass);
bool FlatOvalExpTap(MvAcisModeler& modeler, const MvBodyPass& pass);

}  // namespace MvTapBodyBranches
