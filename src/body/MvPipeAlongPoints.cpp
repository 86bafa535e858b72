// A pipe along a polyline, with an elbow at every corner.
#include "product/MvAcisModeler.h"
#include "product/MvBodyTransform.h"

using AModeler::Body;
using AModeler::Point3d;
using AModeler::Vector3d;

namespace {

// The bend radius of the elbows, in pipe radii.
constexpr double kBendRadii = 1.5;

}  // namespace

void MvAcisModeler::MakePipeAlongPoints(double diameter, const AcGePoint3dArray& points) {
  const int count = points.length();
  if (count < 2) return;
  const double radius = diameter / 2;
  const double bend = kBendRadii * radius;
  Point3d from = MvToModeler(points[0]);
  for (int i = 2; i < count; ++i) {
    const Point3d corner = MvToModeler(points[i - 1]);
    const Vector3d in = (corner - from).normalize();
    const Vector3d out = (MvToModeler(points[i]) - corner).normalize();
    const Point3d bendStart = corner - in * bend;
    const Point3d bendEnd = corner + out * bend;
    // The centre of the elbow as a right-angle corner has it.
    const Point3d centre = bendStart + out * bend;
    body += Cylinder(from, bendStart, radius);
    body += Body::reducingElbow(centre, bendStart, bendEnd, radius, radius, resolution, resolution);
    from = bendEnd;
  }
  body += Cylinder(from, MvToModeler(points[count - 1]), radius);
}
