// The section of a body by a plane: the body intersected with a box that holds all of it
// on the kept side of the plane and ends in the plane.
#include <cmath>

#include "modeler/Body.h"
#include "modeler/PolyMesh.h"

namespace AModeler {

bool keepInputBodiesWhenBooleanOperationsFail = true;

void Body::section(const Plane& plane, bool keepInputBodies) {
  try {
    if (plane.normal.isZero(0) || !isFinite(plane.normal) || !std::isfinite(plane.d)) throw eInvalidInput;
    if (isNull()) return;
    const Point3d onPlane = plane.pointOnPlane();
    double reach = 1;
    for (const Vertex* v = vertexList(); v; v = v->next()) reach = std::fmax(reach, v->point().distanceTo(onPlane));
    reach *= 2;
    // A cube of edge 2·reach behind the plane, one face in it, centred on onPlane.
    const Vector3d w = plane.normal;
    const Vector3d u = w.ringStart();
    Body halfSpace = box(Point3d(-reach, -reach, -2 * reach), Vector3d(2 * reach, 2 * reach, 2 * reach));
    halfSpace.transform(Transf3d::coordinateSystem(onPlane, u, w.cross(u), w));
    *this *= halfSpace;
  } catch (ErrorCode) {
    if (!keepInputBodies) init(false);
    throw;
  }
}

}  // namespace AModeler
