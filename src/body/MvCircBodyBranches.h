// The branches of the body dispatch (MvBodyDispatch.h) for the circular family: which
// values each takes from the product's parameter list and which shape builder it calls.
// Each checks the length of the list first and answers false for any other.
//
// g below is the size offset of the pass (which already holds the pipe excess of the
// first parameter); cross-section sizes grow by it, positions and lengths do not. The
// inner pass is any pass with g < 0 (the void of a shell, the lining).
#pragma once

#include "body/MvBodyDispatch.h"

namespace MvCircBodyBranches {

// How far a piece that would touch the faceted duct only along one of its edges is
// sunk into it: the modeler cannot unite such a contact (the pull-in of cylinder ends).
inline constexpr double kContactSink = 0.0001;

// --- connectors, caps, cleaning straights (MvCircBodyBranches.cpp) ---

// Connectors (slide and spigot): the centred cylinder of (diameter, length) grown by
// the size offset. The spigot connector's list already carries its spigot addition.
bool Connector(MvAcisModeler& modeler, const MvBodyPass& pass);
// The end cap of (diameter, length): in the void of a shell it stops the length offset
// short of the +X end, which stays closed, and is flush with the open −X end.
bool EndCap(MvAcisModeler& modeler, const MvBodyPass& pass);
// The cleaning cap: the end cap with, in passes with details, a handle on its +X end.
bool CleanCap(MvAcisModeler& modeler, const MvBodyPass& pass);
// The cleaning straight of (diameter, length): the grown duct with, in passes with
// details, a handle standing radially out along +Y at its middle.
bool CleanStraight(MvAcisModeler& modeler, const MvBodyPass& pass);

// --- tees, crosses, saddles and the Y branch (MvCircBranchBodyBranches.cpp) ---

// (diameter1, length, diameter3, length3, bootAngle, diameter2, length4, angle)
bool ExcTee(MvAcisModeler& modeler, const MvBodyPass& pass);
// The same list. The branch and the outlet carry the pipe excess of their own nominal
// sizes in place of the inlet's.
bool Tee(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter1, length, diameter3, length2)
bool Tee45(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter, diameter3, length3)
bool Saddle45(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter1, length, diameter3, diameter4, length2)
bool Cross45(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter1, length1, diameter3, length2, diameter4, angle): the legs as long as the
// product's LegLengths.
bool YBranch(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter1, diameter2, diameter3, diameter4, length, length3, length4, angle)
bool ExcCross(MvAcisModeler& modeler, const MvBodyPass& pass);
// The same list; both branches have length3.
bool Cross(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter, diameter3, length3, radius, bootAngle, length, length4, angle)
bool ExcSaddle(MvAcisModeler& modeler, const MvBodyPass& pass);
bool Saddle(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter, height, width, length): the collar builder grows the sizes itself.
bool InspectionHatch(MvAcisModeler& modeler, const MvBodyPass& pass);

// --- bends and reducers (MvCircBendBodyBranches.cpp) ---

// (diameter1, length1, angle, length)
bool SharpBend(MvAcisModeler& modeler, const MvBodyPass& pass);
// The same list. A bend whose joint 0 stands more than 0.001 beyond its leg (length
// over length1) is filled out to the joint by a straight of its diameter.
bool Bend(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter1, diameter3, length, length3, angle)
bool CleanYBend(MvAcisModeler& modeler, const MvBodyPass& pass);
bool CleanBend(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter1, diameter2, length)
bool ExcReducer(MvAcisModeler& modeler, const MvBodyPass& pass);
// The same list: a plain cylinder of the first diameter.
bool SharpReducer(MvAcisModeler& modeler, const MvBodyPass& pass);
// The same list. A pipe reducer whose ends are both items of its series is drawn at
// the items' outer sizes; otherwise a reducer with a female joint 0 has a socket of
// diameter1 before its cone.
bool Reducer(MvAcisModeler& modeler, const MvBodyPass& pass);

// --- silencers, gates, dampers and VAV units (MvCircDamperBodyBranches.cpp) ---

// (diameter1, diameter2, length). The void of the inner pass is diameter1 + g, the
// connection bore, so that the casing is hollow only down to it.
bool Silencer(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter1, diameter2, length, angle): a bend of leg length `length`.
bool BendSilencer(MvAcisModeler& modeler, const MvBodyPass& pass);
// (height, width, diameter, length): the box casing; in the inner pass the bore of the
// diameter, open at both ends.
bool RectCircSilencer(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter, length, length2, height1, height2, width)
bool SlidingGate(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter1, length): the casing widened by the casing allowance with its actuator
// box, in nominal sizes, in every pass.
bool FireDamper(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter1, length): the casing; outside the inner pass its operating shaft and the
// actuator box its control type or model code chooses (none with omitAccessories).
bool Damper(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter, length, height, width): the box casing, outside the inner pass with its
// control box on the −Y face. The diameter is not used.
bool VAVunitA(MvAcisModeler& modeler, const MvBodyPass& pass);
// (diameter, length): the cylinder, outside the inner pass with a box below it.
bool VAVunitB(MvAcisModeler& modeler, const MvBodyPass& pass);

}  // namespace MvCircBodyBranches
