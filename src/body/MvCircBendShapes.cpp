// The circular bends: radiused, mitred, and radiused with a cleaning spigot.
#include <cmath>

#include "product/MvAcisModeler.h"

using AModeler::Body;
using AModeler::Point3d;
using AModeler::Vector3d;

namespace {

// The radius at which the inner side of a bend too tight for its duct closes.
constexpr double kInnerRadius = 0.0001;
// The sharp bend's legs stop this short of their ends, as a centred cylinder does.
constexpr double kSharpLegPullIn = 0.0001;
// The share of the bend radius by which a sharp bend's duct radius must fall short of it
// for the plain sweep (below it the mitre's inner point is as good as on the end planes).
constexpr double kSharpInnerClearance = 1e-6;

// The centreline radius of a bend whose end tangents meet legLength from its ends.
double CentrelineRadius(double legLength, double angle) { return legLength / std::tan(angle / 2); }

// A bend turns through a positive angle; one of 0 (a cleaning bend made without one keeps
// 0), a negative or a non-finite one has no arc: its radius t/tan(0) would be infinite.
bool Turns(double angle) { return angle > 0 && std::isfinite(angle); }

}  // namespace

void MvAcisModeler::MakeCircBend(double diameter, double legLength, double angle) {
  if (!Turns(angle)) {
    Clear();
    return;
  }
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
  if (!Turns(angle)) {
    // Without a turn the two legs are one straight piece, from the end at the origin
    // (where the bend's joints then lie) along +Y.
    body = Cylinder(Point3d::kOrigin, Point3d(0, 2 * legLength, 0), diameter / 2);
    return;
  }
  // The legs run from their ends (pulled in as a centred cylinder's are) to the corner at
  // (R, t, 0), where they meet in the plane that halves the turn: one sweep of the duct's
  // circle along both, its ring at the corner in that plane. (Two legs cut there and
  // united would share the mitre face, and a shell's void would share the end faces of
  // such a union.) Each leg is a surface of its own: the mitre shows as an edge.
  const double bendRadius = CentrelineRadius(legLength, angle);
  const double reach = legLength - kSharpLegPullIn;
  const Point3d corner(bendRadius, legLength, 0);
  const Vector3d second(-std::sin(angle), std::cos(angle), 0);
  // A duct radius that reaches the bend radius (to within rounding) puts the mitre's inner
  // point on or behind the legs' end planes: the sweep would fold through itself there (or
  // touch itself at one point), which no Boolean takes. Such a bend is swept along legs
  // drawn out beyond their ends until the mitre lies clear of them, and cut back to its
  // end planes.
  const double radius = diameter / 2;
  const bool clear = radius < bendRadius * (1 - kSharpInnerClearance);
  const double drawnOut = clear ? 0 : radius - bendRadius + radius;
  const Point3d ends[2] = {corner - Vector3d::kYDir * reach, corner + second * reach};
  const Point3d path[3] = {ends[0] - Vector3d::kYDir * drawnOut, corner, ends[1] + second * drawnOut};
  const Body profile = Body::circleFace(path[0], Vector3d::kYDir, radius, resolution);
  body = Body::extrusionAlongPath(profile, path, 3);
  if (drawnOut > 0) {
    body.section(AModeler::Plane(ends[0], -Vector3d::kYDir));
    body.section(AModeler::Plane(ends[1], second));
  }
  const Vector3d beyondMitre = (second + Vector3d::kYDir).normalize();
  const int secondLeg = Body::newSurface();
  for (AModeler::Face* f = body.faceList(); f; f = f->next()) {
    if (f->surface() == 0) continue;
    Vector3d sum;
    int count = 0;
    const AModeler::Edge* e = f->edgeLoop();
    do {
      sum += e->point() - corner;
      ++count;
      e = e->next();
    } while (e != f->edgeLoop());
    if (sum.dot(beyondMitre) > 0) f->setSurface(secondLeg);
  }
  body.updateEdgeFlags();
}

void MvAcisModeler::MakeCircCleanBend(double diameter, double spigotDiameter, double legLength,
                                      double spigotLength, double angle) {
  // A bend without a turn has no arc to carry the spigot: no body.
  if (!Turns(angle)) {
    Clear();
    return;
  }
  const double half = angle / 2;
  const double bendRadius = CentrelineRadius(legLength, angle);
  const Point3d middle(bendRadius * std::cos(half), bendRadius * std::sin(half), 0);
  MakeCircBend(diameter, legLength, angle);
  body += Cylinder(middle, middle + Vector3d(0, 0, spigotLength), spigotDiameter / 2);
}

void MvAcisModeler::MakeCircCleanYBend(double diameter, double spigotDiameter, double legLength,
                                       double spigotLength, double angle) {
  // A bend without a turn has no arc to carry the spigot: no body.
  if (!Turns(angle)) {
    Clear();
    return;
  }
  const double half = angle / 2;
  const double bendRadius = CentrelineRadius(legLength, angle);
  const Vector3d outward(std::cos(half), std::sin(half), 0);
  MakeCircBend(diameter, legLength, angle);
  body += Cylinder(Point3d::kOrigin + outward * bendRadius,
                   Point3d::kOrigin + outward * (bendRadius + spigotLength), spigotDiameter / 2);
}
