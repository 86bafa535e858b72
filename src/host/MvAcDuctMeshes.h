// What the world drawing of a product entity adds to or puts in place of its solid body:
// circular straights and symmetric circular bends drawn as meshes in shaded views (the
// outer surface and, with insulation display on, the duct wall or lining face inside
// it), the spiral seam of ventilation straights, and an arrow at every open joint.
//
// Meshes lie in the product's frame: a straight along local x centred on its origin; a
// bend as a torus part about local z through the origin, from the ring at (R, 0, 0)
// turning by the bend angle. Every ring has meshResolution segments and one point more,
// the last repeating the first.
#pragma once

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint3d.h"
#include "arx/AcAdesk.h"

class AcGiGeometry;
class MvProduct;

// Segments of every mesh ring; the world drawing sets it to the modeler context's
// resolution just before it asks for the meshes. Main thread only.
extern int meshResolution;

// True when the product was drawn as meshes (the caller then builds no solid): false for
// partial insulation, for every class but exactly VCircStraight and exactly VCircBend
// with equal legs, and for sizes the meshes refuse.
bool DrawCircularDuctSurfaces(AcGiGeometry& geometry, MvProduct* product);
// One surface, its diameter grown by growth.
bool DrawCircularDuctSurface(AcGiGeometry& geometry, MvProduct* product, double growth);
// The cylinder of the diameter along local x, centred on the origin, under the matrix.
// False for a diameter or length below 1e-8 or above 1e12.
bool MeshCylinder(AcGiGeometry& geometry, const AcGeMatrix3d& matrix, double diameter, double length);
// The bend of the diameter whose legs of the length meet at the angle (radians). False
// for a diameter or length below 1e-8 or above 1e12, and for an angle below 1e-8 or
// above pi: there the bend radius length / tan(angle / 2) is negative and the ring
// count grows with the angle without bound.
bool MeshBendTorus(AcGiGeometry& geometry, const AcGeMatrix3d& matrix, double diameter, double length,
                   double angle);
// segments + 1 points of the circle of the radius about the ring matrix's z axis, from
// its x axis counter-clockwise; point j at position j, or at segments - j (Reversed).
void CircleRingPoints(AcGePoint3d* points, int segments, double radius, const AcGeMatrix3d& ring);
void CircleRingPointsReversed(AcGePoint3d* points, int segments, double radius, const AcGeMatrix3d& ring);
// Transforms the rows x columns points by the matrix in place and draws them as one
// mesh; false when the host asks to abort the regeneration.
bool DrawPointMesh(AcGiGeometry& geometry, const AcGeMatrix3d& matrix, Adesk::UInt32 rows, Adesk::UInt32 columns,
                   AcGePoint3d* points);

// The helix of a ventilation straight (or one without discipline): from vertex to
// vertex of the resolution-sided polygon, rising by pi/16 against the cross-section.
// Nothing below resolution 4, on a straight shorter than 100 x MvGe::DistTol or of
// another discipline.
void DrawSpiralSeam(AcGiGeometry& geometry, MvProduct* product, double resolution);
// Two arrows in perpendicular planes along every hard joint that is neither connected
// nor an "EB" flange, a quarter of the joint's equivalent diameter in size (50 without
// a dimension), the tip 3 sizes out of the product.
void DrawJointMarkers(AcGiGeometry& geometry, MvProduct* product);
