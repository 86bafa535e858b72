// Body helpers outside the modeler context: the smoothing of swept bodies, the rounding
// of point lists, and two builders that add to a body the caller gives (a helical seam
// on a circular duct, a wavy-cut stub).
#pragma once

#include <vector>

#include "acge/AcGePoint3d.h"
#include "modeler/Body.h"

class VCircStraight;

// Gives every face of the body one shared new surface and recomputes the approximating
// and bridge edge flags from it: the facets of a sweep then show as one smooth surface,
// and hidden-line output draws only its silhouettes.
void SmoothBodyFaces(AModeler::Body& body);

// The mean of the face's loop points.
AModeler::Point3d FaceCentroid(const AModeler::Face& face);

// Rounds the x, y and z of every point to the decimals, halves away from zero.
void RoundPointCoordinates(std::vector<AcGePoint3d>& points, int decimals);

// Unites into the target a thin bead of square section winding round the outer surface
// of the duct with a lead angle of π/16, stepping segmentsPerTurn times a turn. Nothing
// for fewer than 4 segments per turn, a duct shorter than 100 distance tolerances or one
// whose diameter gives the steps no length; a bead the modeler refuses leaves the target
// as it was.
void AddHelicalSeam(AModeler::Body& target, VCircStraight& duct, int segmentsPerTurn);

// Unites into the target a stub of the diameter along X ending at x = −position/2,
// 2/3 of the wave depth long, with count facets, and cuts it by the prism bounded on its
// +X side by a wave of count points of that depth across the stub. The count is taken
// as a whole number; below 3 the target is left unchanged.
void MakeWavyCutCylinder(AModeler::Body& target, double diameter, double position, double count, double depth);
