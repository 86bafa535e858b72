// The branches of the body dispatch (MvBodyDispatch.h) for the rectangular family and
// the two circular classes tested inside its stretch (the circular roof transition and
// the simple terminal): which values each takes from the product's parameter list and
// which shape builder it calls. Each that reads the list checks its length first and
// answers false for any other, the body untouched.
//
// g below is the size offset of the pass: cross-section sizes grow by it, positions and
// lengths do not.
#pragma once

#include "body/MvBodyDispatch.h"

namespace MvRectBodyBranches {

// (height, width, length): the centred box grown by g. In the insulation and lining
// passes of a product with insulation, the boxes of its segments instead (below).
bool Straight(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height, width, length): the centred box grown by g.
bool Box(MvAcisModeler& modeler, const MvBodyPass& pass);
// (width, height, length, plate distance, angle), not grown.
bool RoofTransition(MvAcisModeler& modeler, const MvBodyPass& pass);
// (outer diameter, inner diameter, height, insertion, angle), not grown.
bool CircRoofTransition(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height, width, length): the centred flat oval grown by g.
bool InspectionHatch(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height, width, length, thickness): the box grown by the thickness and g.
bool Connector(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height, width, the cap's length): from x = −length to −(the length offset), closed
// at x = 0.
bool EndCap(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height, width, diameter, top distance, side distance, length)
bool CircTrans(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height, width, diameter, length)
bool CircShortTrans(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height1, width1, height2, width2, top offset, side offset, length)
bool Reducer(MvAcisModeler& modeler, const MvBodyPass& pass);
// The bends, their start face moved by −g/2 along X so that the growth lies evenly on
// both sides of it. (a, b, d, leg, start straight, angle, r, f, two unused values)
bool SharpBend(MvAcisModeler& modeler, const MvBodyPass& pass);
// (b, a, l1, l2, ba, bt): a right-angle mitred bend of width a.
bool BendSilencer(MvAcisModeler& modeler, const MvBodyPass& pass);
// (a, b, d, leg, start straight, angle, r, end straight)
bool Bend(MvAcisModeler& modeler, const MvBodyPass& pass);
// (b, h, d, a, n, l − h − n, m, r) and e by name: the tee, its legs at 0.001 at least,
// the offset tee where e is not 0.
bool Tee(MvAcisModeler& modeler, const MvBodyPass& pass);
// (b, a, e, l, inlet straight, outlet straight, d)
bool SBend(MvAcisModeler& modeler, const MvBodyPass& pass);
// The fixed body of the simple circular terminal; the list is not read.
bool SimpleTerminal(MvAcisModeler& modeler, const MvBodyPass& pass);
// (b, d, l, a) or (b, d, l, a, ba, bt): the centred box of b and a.
bool OffsetSilencer(MvAcisModeler& modeler, const MvBodyPass& pass);
// (b, a, l, ba, bt): the centred box.
bool Silencer(MvAcisModeler& modeler, const MvBodyPass& pass);

}  // namespace MvRectBodyBranches

namespace MvRectBodyBranches {

// By name d, m, h, b, a, l, e: two hulls from the inlet (b wide) to the outlets d and h,
// the gap m between them, outlet 1's +Y edge e beyond the inlet's.
bool YBranch(MvAcisModeler& modeler, const MvBodyPass& pass);
// By name m, b, a, l: two boxes set off by m.
bool Double(MvAcisModeler& modeler, const MvBodyPass& pass);
// By name a, b, l, m, n, h, d: the inlet, the outlet and the cross branch of 2n + b.
bool XTee(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter, length, bootAngle, angle): the cut cylinder of the tap, lengthened where it
// leans so that its axis keeps its length over the duct.
bool CircTap(MvAcisModeler& modeler, const MvBodyPass& pass);
// (d, a, b, l): the reducer hull on its side, both +Y edges at (d + g)/2; the radius
// branch has its −Y side cut along a cubic curve.
bool Branch(MvAcisModeler& modeler, const MvBodyPass& pass);
// (b, a, l): the casing widened by the casing allowance, with the actuator box on its
// +Y face (not grown).
bool FireDamper(MvAcisModeler& modeler, const MvBodyPass& pass);

}  // namespace MvRectBodyBranches

namespace MvRectBodyBranches {

// By name r, m, h, b, a: two right-angle bends of width h turning apart from the inlet
// b wide, the straight m before them; the sharp dovetail has square inner corners.
bool Dovetail(MvAcisModeler& modeler, const MvBodyPass& pass);
// By name r, m, h, b, d, a, l: the dovetail's two bends and the run from b to d over l.
bool DovetailX(MvAcisModeler& modeler, const MvBodyPass& pass);
// By name r, m, h, b, d, a, l: one bend turning towards +X and the run d wide and l
// long; the sharp radius tee has a square inner corner.
bool RadiusTee(MvAcisModeler& modeler, const MvBodyPass& pass);

}  // namespace MvRectBodyBranches
