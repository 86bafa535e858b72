// Body helpers outside the modeler context: the smoothing of swept bodies, the rounding
// of point lists, and two builders that add to a body the caller gives (a helical seam
// on a circular duct, a wavy-cut stub).
#pragma once

#include <vector>

#include "acge/AcGePoint3d.h"
#include "modeler/Body.h"

class MvAcisModeler;
class VCircStraight;

// Gives every face of the body one shared new surface and recomputes the approximating
// and bridge edge flags from it: the facets of a sweep then show as one smooth surface,
// and hidden-line output draws only its silhouettes.
void SmoothBodyFaces(AModeler::Body& body);

// Rounds the x, y and z of every point to the decimals, halves away from zero.
void RoundPointCoordinates(std::vector<AcGePoint3d>& points, int decimals);
