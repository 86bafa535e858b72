// The branches of the body dispatch (MvBodyDispatch.h) for the air terminals, the
// flexible ducts, the wall duct, the air handler and four flat-oval products. None of
// them applies the length offset but the end cap; the terminals, the flexible duct's
// curve and the wall duct apply no size offset either.
//
// g below is the size offset of the pass.
#pragma once

#include "body/MvBodyDispatch.h"

namespace MvFlexBodyBranches {

// The body of the terminal's graphical chain; the list is not read.
bool Terminal(MvAcisModeler& modeler, const MvBodyPass& pass);
// The circle of the diameter + g swept along at most 16 points of the duct's curve; the
// list is not read.
bool Flex(MvAcisModeler& modeler, const MvBodyPass& pass);
// Connection pieces of the diameter + g at both ends, and the hose of the outer diameter
// + g (+ its external insulation) along the duct's extended points, rounded to 10
// decimals; the list is not read.
bool Flex2(MvAcisModeler& modeler, const MvBodyPass& pass);
// The housing box from the base point to the extrusion point, not grown; the list is not
// read.
bool WallDuct(MvAcisModeler& modeler, const MvBodyPass& pass);
// One box per function part, from the part's origin along its axes by its length (less
// 0.0001), width and height, grown across by g; false, no body, for a unit without
// function parts. The list is not read.
bool AirHandler(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height, width, length): the centred flat oval grown by g. The straight and the plain
// rectangular-to-flat-oval tap.
bool FlatOvalStraight(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height, width, length): the concentric transition from the grown flat oval widened by
// 101.6 mm at x = −length/2 to the grown flat oval at +length/2.
bool FlatOvalBellmouthTap(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height, width, length): the grown flat oval on the −X side of the origin, ending at
// x = −(the length offset)/2.
bool FlatOvalEndCap(MvAcisModeler& modeler, const MvBodyPass& pass);

}  // namespace MvFlexBodyBranches
