// The circular bends: radiused, mitred, and radiused with a cleaning spigot.
#include <cmath>
#include <numbers>

#include "body/MvAcisModeler.h"

using AModeler::Body;
using AModeler::Line3d;
using AModeler::Point3d;
using AModeler::Vector3d;

namespace {

constexpr double kPi = std::numbers::pi;
// The radius at which the inner side of a bend too tight for its duct closes.
constexpr double kInnerRadius = 0.0001;

// The centreline radius of a bend whose end tangents meet legLength from its ends.
double CentrelineRadius(double legLength, double angle) { return legLength / std::tan(angle / 2); }

}  // namespace

void MvAcisModeler::MakeCircBend(double diameter, double legLength, double angle) {
  double bendRadius = CentrelineRadius(legLength, angle);
  double radius = diameter / 2;
  // A duct radius that reaches the bend radius would make the torus cut itself.
  if (radius - bendRadius + kInnerRadius >= 0) {
    radius = (radius + bendRadius) / 2;
    bendRadius = radius + kInnerRadius;
  }
  body = Body::reducingElbow(Point3d::kOrigin,
                             Point3d(bendRadius * std::cos(angle), bendRadius * std::sin(angle), 0),
                             Point3d(bendRadius, 0, 0), radius, radius, 2 * resolution, resolution);
}

void MvAcisModeler::MakeCircSharpBend(double diameter, double legLength, double angle) {
  const double nominal = diameter - sizeOffset;
  const double legWithOverlap = legLength + nominal / 2;
  const double bendRadius = CentrelineRadius(legLength, angle);
  // Both legs first meet at the origin: the first along +X, the second turned by a − π.
  MakeCenteredCylinder(diameter, legWithOverlap);
  Body first = body;
  first.translate(Vector3d(legWithOverlap / 2 - nominal / 2, 0, 0));
  Body second = first;
  const Line3d zAxis(Point3d::kOrigin, Vector3d::kZDir);
  second.rotate(zAxis, angle - kPi);
  // The cutter fills the half space beyond the mitre plane of the first leg; half a
  // turn further it is that of the second.
  Clear();
  AddBox(AcGePoint3d(0, 0, 0), AcGeVector3d(-2 * diameter, 2 * diameter, 2 * diameter));
  body.translate(Vector3d(0, -diameter, -diameter));
  body.rotate(zAxis, angle / 2);
  first -= body;
  body.rotate(zAxis, kPi);
  second -= body;
  body = first + second;
  body.translate(Vector3d(bendRadius - legLength, 0, 0));
  body.rotate(Line3d(Point3d(bendRadius, 0, 0), Vector3d::kZDir), -kPi / 2);
}

void MvAcisModeler::MakeCircCleanBend(double diameter, double spigotDiameter, double legLength,
                                      double spigotLength, double angle) {
  const double half = angle / 2;
  const double bendRadius = CentrelineRadius(legLength, angle);
  const Point3d middle(bendRadius * std::cos(half), bendRadius * std::sin(half), 0);
  MakeCircBend(diameter, legLength, angle);
  body += Cylinder(middle, middle + Vector3d(0, 0, spigotLength), spigotDiameter / 2);
}

void MvAcisModeler::MakeCircCleanYBend(double diameter, double spigotDiameter, double legLength,
                                       double spigotLength, double angle) {
  const double half = angle / 2;
  const double bendRadius = CentrelineRadius(legLength, angle);
  const Vector3d outward(std::cos(half), std::sin(half), 0);
  MakeCircBend(diameter, legLength, angle);
  body += Cylinder(Point3d::kOrigin + outward * bendRadius,
                   Point3d::kOrigin + outward * (bendRadius + spigotLength), spigotDiameter / 2);
}
