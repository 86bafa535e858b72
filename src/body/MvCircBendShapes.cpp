// The circular bends: radiused, mitred, and radiused with a cleaning spigot.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "product/MvAcisModeler.h"
#include "body/MvBodyBuilders.h"

using AModeler::Body;
using AModeler::Point3d;
using AModeler::Vector3d;

namespace {

// The radius at which the inner side of a bend too tight for its duct closes.
constexpr double kInnerRadius = 0.0001;
// The sharp bend's legs stop this short of their ends, as a centred cylinder does.
constexpr double kSharpLegPullIn = 0.0001;
// The share of its leg by which a mitred sweep's inner mitre point must fall short of the
// leg's end for the plain sweep (beyond it the point is as good as on the end plane).
constexpr double kSharpInnerClearance = 1e-6;

// The centreline radius of a bend whose end tangents meet legLength from its ends.
double CentrelineRadius(double legLength, double angle) { return legLength / std::tan(angle / 2); }

// A bend turns through a positive angle; one of 0 (a cleaning bend made without one keeps
// 0), a negative or a non-finite one has no arc: its radius t/tan(0) would be infinite.
bool Turns(double angle) { return angle > 0 && std::isfinite(angle); }

}  // namespace

// The mitred bend of two legs: the profile sheet (lying in the plane normal to the first
// leg at `legEnds[0]`) swept from legEnds[0] to the corner and on to legEnds[1], meeting in the
// plane that halves the turn. One sweep, no Boolean: legs cut there and united would
// share the mitre face, and a shell's void would share the end faces of such a union.
// A profile that reaches `halfWidth` from its leg's axis on the inner side, where that
// reaches (to within rounding) the end planes at the mitre, would fold the sweep through
// itself (or touch itself in one point), which no Boolean takes: it is swept along legs
// drawn out beyond their ends and cut back to the end planes. Each curved surface of the
// second leg is a surface of its own, so the mitre shows as an edge.
// `beyond` carries both ends on past the end planes (the void of a shell, which then
// opens them instead of sharing their faces).
Body MvAcisModeler::MitredSweep(const Body& profile, const Point3d legEnds[2], const Point3d& corner,
                                double halfWidth, double beyond) {
  const Vector3d first = (corner - legEnds[0]).normalize(), second = (legEnds[1] - corner).normalize();
  const Point3d ends[2] = {legEnds[0] - first * beyond, legEnds[1] + second * beyond};
  // The mitre's inner point lies halfWidth · tan(turn / 2) from the corner along each leg.
  const double turn = std::acos(std::fmax(-1.0, std::fmin(1.0, first.dot(second))));
  const double inner = halfWidth * std::tan(turn / 2);
  const double legs = std::fmin((corner - ends[0]).length(), (ends[1] - corner).length());
  const double drawnOut = inner < legs * (1 - kSharpInnerClearance) ? 0 : inner - legs + halfWidth;
  const Point3d path[3] = {ends[0] - first * drawnOut, corner, ends[1] + second * drawnOut};
  Body profileThere = profile;
  profileThere.translate(path[0] - legEnds[0]);
  Body swept = Body::extrusionAlongPath(profileThere, path, 3);
  if (drawnOut > 0) {
    swept.section(AModeler::Plane(ends[0], -first));
    swept.section(AModeler::Plane(ends[1], second));
  }
  const Vector3d beyondMitre = (second + first).normalize();
  // The surfaces of the first leg and their counterparts on the second (a round profile
  // has one, a profile of arcs and lines one per arc).
  std::vector<std::pair<int, int>> secondLeg;
  for (AModeler::Face* f = swept.faceList(); f; f = f->next()) {
    if (f->surface() == 0 || !((FaceCentroid(*f) - corner).dot(beyondMitre) > 0)) continue;
    auto match =
        std::find_if(secondLeg.begin(), secondLeg.end(), [f](const auto& s) { return s.first == f->surface(); });
    if (match == secondLeg.end()) match = secondLeg.insert(secondLeg.end(), {f->surface(), Body::newSurface()});
    f->setSurface(match->second);
  }
  swept.updateEdgeFlags();
  return swept;
}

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
  // (R, t, 0).
  const double bendRadius = CentrelineRadius(legLength, angle);
  const double reach = legLength - kSharpLegPullIn;
  const Point3d corner(bendRadius, legLength, 0);
  const Vector3d second(-std::sin(angle), std::cos(angle), 0);
  const Point3d ends[2] = {corner - Vector3d::kYDir * reach, corner + second * reach};
  // The void of a shell (the pass that shrinks the section and adds a length) runs on
  // through the ends by that length.
  const double beyond = sizeOffset < 0 ? lengthOffset : 0;
  body = MitredSweep(Body::circleFace(ends[0], Vector3d::kYDir, diameter / 2, resolution), ends, corner,
                     diameter / 2, beyond);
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
