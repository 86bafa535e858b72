// The rectangle-to-circle transitions, the reducer hulls, the rectangular tees, the roof
// transitions with their roof plate, the simple terminal, the surplus piece and the box
// combiner.
#include <cmath>
#include <numbers>
#include <vector>

#include "product/MvAcisModeler.h"
#include "product/MvBodyTransform.h"
#include "util/MvUtil.h"

using AModeler::Body;
using AModeler::Line3d;
using AModeler::Point3d;
using AModeler::Transf3d;
using AModeler::Vector2d;
using AModeler::Vector3d;

namespace {

// The roof plate's margins beyond the tube, its thickness, and the tube's wall doubled,
// in drawing units as they stand.
constexpr double kPlateMargin = 250;
constexpr double kPlateThickness = 5;
constexpr double kRoofTubeWalls = 100;
// Below this cosine of the roof angle the plate, whose margin grows as 1/cos, is left out.
constexpr double kMinPlateCosine = 1e-3;
// How far the surplus piece's boxes are drawn into one another.
constexpr double kSurplusInset = 0.0001;

Body BoxFromTo(const Point3d& from, const Point3d& to) { return Body::box(from, to - from); }

// The roof plate around a tube of the width (along X) and depth (along Y) whose top end
// is at z = length/2: a slab tilted by the roof angle about Y, its underside the plate
// distance below the top end where it meets the tube's +X side. Empty where the angle is
// so near a right angle that the plate's margin would have no bound.
Body RoofPlate(double width, double depth, double length, double distance, double angle) {
  const double c = std::cos(angle);
  if (c < kMinPlateCosine) return Body();
  const double k = kPlateMargin / c;
  Body plate = Body::box(Point3d(-(width / 2 + k), -(depth / 2 + kPlateMargin), 0),
                         Vector3d(width + 2 * k, depth + 2 * kPlateMargin, kPlateThickness));
  plate.rotate(Line3d(Point3d::kOrigin, Vector3d::kYDir), -angle);
  plate.translate(Vector3d(0, 0, length / 2 - distance - width / 2 * std::tan(angle)));
  return plate;
}

// The eight corners of a reducer hull: the first rectangle at x0, the second at x0 + L
// set off by the top and side offsets, moved by the shift.
Body ReducerHull(double H1, double W1, double H2, double W2, double T, double S, double x0, double L,
                 const Vector3d& shift) {
  const double x1 = x0 + L;
  std::vector<Point3d> points = {{x0, 0, 0},          {x0, W1, 0},          {x0, 0, H1},
                                 {x0, W1, H1},        {x1, S, H1 - T},      {x1, S + W2, H1 - T},
                                 {x1, S, H1 - H2 - T}, {x1, S + W2, H1 - H2 - T}};
  for (Point3d& p : points) p = p + shift;
  return MvAcisModeler::ConvexHull(points);
}

}  // namespace

Body MvAcisModeler::ConvexHull(const std::vector<Point3d>& points) {
  return Body::convexHull(points.data(), static_cast<int>(points.size()));
}

void MvAcisModeler::MakeEccRectCircTransition(double H, double W, double D, double T, double S, double L) {
  body = Body::rectangleToCircleReducer(Point3d(-W / 2, -H / 2, 0), Vector2d(W, H),
                                        Line3d(Point3d(-W / 2 + S, H / 2 - T, L), Vector3d::kZDir), D / 2,
                                        resolution);
  body.translate(Vector3d(0, 0, -L / 2));
  // Built along Z; (x, y, z) goes to (z, x, y) so that the run lies along X.
  body.transform(Transf3d::coordinateSystem(Point3d::kOrigin, Vector3d::kYDir, Vector3d::kZDir, Vector3d::kXDir));
}

void MvAcisModeler::MakeRectCircTransition(double H, double W, double D, double L) {
  MakeEccRectCircTransition(H, W, D, H / 2, W / 2, L);
}

void MvAcisModeler::MakeRectReducerHull(double H1, double W1, double H2, double W2, double T, double S, double L) {
  body = ReducerHull(H1, W1, H2, W2, RoundTo(T, 0), RoundTo(S, 0), 0, L, Vector3d(-L / 2, -W1 / 2, -H1 / 2));
}

void MvAcisModeler::AddRectReducerHull(double H1, double W1, double H2, double W2, double T, double S, double L,
                                       double X0) {
  body += ReducerHull(H1, W1, H2, W2, T, S, X0, L, Vector3d(0, -W1 / 2, -H1 / 2));
}

void MvAcisModeler::MakeCornerFillet(double R, double Ht) {
  // The square less the cylinder's faceted quarter, made as the prism over what remains:
  // the modeler refuses the cut itself, where the cylinder's facets touch the square's
  // sides only in their first and last ring points. The profile runs from the corner
  // (R, R) along the ring from (R, 0) through its points below a quarter turn to where
  // the ring crosses x = 0, and up that line to (0, R).
  const int n = resolution;
  const double step = 2 * std::numbers::pi / n;
  std::vector<Point3d> profile = {Point3d(R, R, 0)};
  int i = 0;
  for (; i * step < std::numbers::pi / 2 - 1e-12; ++i) profile.emplace_back(R * std::cos(i * step), R * std::sin(i * step), 0);
  // The chord from point i − 1 to point i meets x = 0 (at point i itself for n a
  // multiple of 4).
  const Point3d a(R * std::cos((i - 1) * step), R * std::sin((i - 1) * step), 0);
  const Point3d b(R * std::cos(i * step), R * std::sin(i * step), 0);
  const double t = a.x / (a.x - b.x);
  const double crossing = a.y + t * (b.y - a.y);
  profile.emplace_back(0, crossing, 0);
  // Where n is no multiple of 4 the ring crosses x = 0 below the square's corner (0, R),
  // which then closes the profile; without it the closing side would cut the last chord.
  if (crossing < R * (1 - 1e-12)) profile.emplace_back(0, R, 0);
  body = Body::extrusion(profile.data(), nullptr, static_cast<int>(profile.size()), Vector3d::kZDir,
                         Vector3d(0, 0, Ht));
}

void MvAcisModeler::MakeRectTee(double Wi, double Wb, double Wo, double Ht, double Li, double Lo, double Lb,
                                double R) {
  MakeTeeBody(Wi, Wb, Wo, Ht, Li, Lo, Lb, R, 0, false);
}

void MvAcisModeler::MakeRectOffsetTee(double Wi, double Wb, double Wo, double Ht, double Li, double Lo, double Lb,
                                      double R, double V) {
  MakeTeeBody(Wi, Wb, Wo, Ht, Li, Lo, Lb, R, V, true);
}

void MvAcisModeler::MakeTeeBody(double Wi, double Wb, double Wo, double Ht, double Li, double Lo, double Lb,
                                double R, double V, bool sloped) {
  const double z = Ht / 2;
  const Body inlet = BoxFromTo(Point3d(-Wb / 2 - Li, -Wi / 2, -z), Point3d(-Wb / 2, Wi / 2, z));
  const double branchEnd = Wi / 2 - Wo - Lb;
  Body middle;
  if (sloped) {
    std::vector<Point3d> points;
    for (double h : {-z, z}) {
      points.insert(points.end(), {Point3d(-Wb / 2, Wi / 2, h), Point3d(-Wb / 2, branchEnd + V, h),
                                   Point3d(Wb / 2, branchEnd + V, h), Point3d(Wb / 2, Wi / 2 + V, h)});
    }
    middle = ConvexHull(points);
  } else {
    middle = BoxFromTo(Point3d(-Wb / 2, branchEnd, -z), Point3d(Wb / 2, Wi / 2, z));
  }
  const Body outlet = BoxFromTo(Point3d(Wb / 2, Wi / 2 + V - Wo, -z), Point3d(Wb / 2 + Lo, Wi / 2 + V, z));
  if (R > 0) {
    MakeCornerFillet(R, Ht);
    Body first = body;
    first.translate(Vector3d(-Wb / 2 - R, -Wi / 2 - R, -z));
    Body second = body;
    second.transform(Transf3d::mirror(Point3d::kOrigin, Vector3d::kXDir));
    second.translate(Vector3d(Wb / 2 + R, Wi / 2 - Wo - R + V, -z));
    body = inlet + middle + outlet;
    body += first + second;
  } else {
    body = inlet + middle + outlet;
  }
}

void MvAcisModeler::MakeRectRoofTransition(double Wd, double Hd, double Ln, double Dp, double An) {
  // The tube has walls of its own: its inner passes have no void to take out of it (the
  // tube less itself would leave nothing of the shell), as the circular one's.
  if (sizeOffset < 0) {
    Clear();
    return;
  }
  const Body tube = Body::box(Point3d(-(Wd + kRoofTubeWalls) / 2, -(Hd + kRoofTubeWalls) / 2, -Ln / 2),
                              Vector3d(Wd + kRoofTubeWalls, Hd + kRoofTubeWalls, Ln)) -
                    Body::box(Point3d(-Wd / 2, -Hd / 2, -Ln / 2), Vector3d(Wd, Hd, Ln));
  metAccessory = true;
  body = omitAccessories ? tube : tube + RoofPlate(Wd, Hd, Ln, Dp, An);
}

void MvAcisModeler::MakeCircRoofTransition(double Do, double Di, double Ln, double Dp, double An) {
  // The inner passes keep the whole tube in the shell; the grown passes take it as it
  // is, like the rectangular roof transition, so that an insulated one is still drawn.
  if (sizeOffset < 0) return;
  const Line3d axis(Point3d(0, 0, -Ln / 2), Point3d(0, 0, Ln / 2));
  Body tube = Body::cylinder(axis, Do / 2, resolution);
  if (Do != Di) tube -= Body::cylinder(axis, Di / 2, resolution);
  metAccessory = true;
  body = omitAccessories ? tube : tube + RoofPlate(Do, Do, Ln, Dp, An);
}

void MvAcisModeler::MakeSimpleTerminalBody(double Dm, double Ls, double Sy, double Sz, double Sx) {
  // The spigot reaches 2 into the box.
  MakeCutCylinder(Dm, Ls + 2, AcGeMatrix3d::kIdentity, 0, 0);
  body.translate(Vector3d(1 - Ls / 2 - Sx / 2, 0, 0));
  CombineBox(body, Sz, Sy, Sx, 0, AcGeMatrix3d::kIdentity);
}

void MvAcisModeler::CombineBox(Body& target, double Sz, double Sy, double Sx, int operation,
                               const AcGeMatrix3d& matrix) {
  if (operation != 0 && operation != 1) return;
  Body box = CenteredBox(Sz, Sy, Sx);
  box.transform(MvToModeler(matrix));
  if (operation == 0) {
    target += box;
  } else {
    target -= box;
  }
}

void MvAcisModeler::MakeRectSurplusBody(double W1, double H1, double W2, double H2, double Lm, double Le) {
  auto along = [](double from, double to, double w, double h) {
    return BoxFromTo(Point3d(from, -w / 2, -h / 2), Point3d(to, w / 2, h / 2));
  };
  body = along(kSurplusInset, kSurplusInset + Lm, W2, H2);
  // End pieces without length are flat: there is nothing of them to unite.
  if (IsDegenerateSize(Le)) return;
  body += along(kSurplusInset - Le, kSurplusInset, W1, H1);
  body += along(Lm - kSurplusInset, Lm - kSurplusInset + Le, W1, H1);
}
