// Internal: triangulation of one face loop (possibly with bridges, so a point may occur
// twice) by ear clipping in the plane normal to `normal`.
#pragma once

#include <array>
#include <vector>

#include "modeler/Point3d.h"

namespace AModeler {

// Triangles as positions in `loop`, each counter-clockwise about `normal`.
std::vector<std::array<int, 3>> clipEars(const std::vector<Point3d>& loop, const Vector3d& normal);

}  // namespace AModeler
