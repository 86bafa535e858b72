// The branches of the body dispatch (MvBodyDispatch.h) for the flat-oval fittings: which
// values each takes from the product's parameter list and which shape builder it calls.
// Each checks the length of the list first and answers false for any other, the body
// untouched.
//
// g below is the size offset of the pass: heights, widths and diameters grow by it;
// lengths, angles, boot values and the reducers' offsets do not (the rectangular
// transition's offsets grow by g/2).
#pragma once

#include "body/MvBodyDispatch.h"

namespace MvFlatOvalBodyBranches {

// (height, width, length, angle); the easy variants lay the height in the plane.
bool SharpBend(MvAcisModeler& modeler, const MvBodyPass& pass);
bool ShortBend(MvAcisModeler& modeler, const MvBodyPass& pass);
bool Bend(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height, width, length, offset), the straight ends the proportions' S-bend straight.
bool SBend(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height1, width1, diameter2, offsetHeight, offsetWidth, length)
bool CircTrans(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height1, width1, height2, width2, offsetHeight, offsetWidth, length)
bool RectTrans(MvAcisModeler& modeler, const MvBodyPass& pass);
bool Reducer(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height1, width1, height2, width2, length): the concentric transition.
bool InsulationStop(MvAcisModeler& modeler, const MvBodyPass& pass);
// (width1, height1, width3, height3, length1, length2, length3, flag, bootAngle, angle),
// the boot kinds' boot value after it, the reducer kinds' width2, height2 and length4 at
// the end: 10, 11, 13 or 14 values. The flag and the boot angle are not read.
bool Tee(MvAcisModeler& modeler, const MvBodyPass& pass);
// As Tee with one diameter for width3 and height3: 9, 10, 12 or 13 values.
bool CircTee(MvAcisModeler& modeler, const MvBodyPass& pass);
// (width1, height1, width2, height2, width3, height3, length, x, y, t)
bool ReducerBullheadTee(MvAcisModeler& modeler, const MvBodyPass& pass);
// (width1, height1, diameter2, diameter3, length, x, y, t)
bool BullheadCircTee(MvAcisModeler& modeler, const MvBodyPass& pass);
// (width1, height1, length, x, t): both outlets the inlet's section, x on both sides.
bool BullheadTee(MvAcisModeler& modeler, const MvBodyPass& pass);
// (width, height, length1, length2)
bool Y(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height, width, length, thickness): the prism grown by the thickness and g.
bool Connector(MvAcisModeler& modeler, const MvBodyPass& pass);
// (width1, height1, width3, height3, width4, height4, length1, length2, length3, length4),
// then the lateral kinds' angle, the boot kinds' boot value and the reducer kinds'
// width2, height2 and length5, in that order, and nothing more.
bool Cross(MvAcisModeler& modeler, const MvBodyPass& pass);
// As Cross with diameter3 and diameter4 for the branches: 8 values before the optional ones.
bool CircCross(MvAcisModeler& modeler, const MvBodyPass& pass);

}  // namespace MvFlatOvalBodyBranches
