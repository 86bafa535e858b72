// The saddle taps on the curved side of flat-oval ducts, the rectangular taps
// on circular ducts and the sections that carry them, register sections and
// suction heads.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGeVector3d.h"
#include "product/MvAcisModeler.h"
#include "catalogue/MvProportionValues.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "util/MvUtil.h"

using AModeler::Body;
using AModeler::Line3d;
using AModeler::Point3d;
using AModeler::Vector3d;

namespace {

constexpr double kPi = std::numbers::pi;
// How much longer than the widest register or tap the duct of a section is.
constexpr double kSectionDuctAddition = 10;
// The stub of a tap section, beyond the duct's surface.
constexpr double kSectionTapLength = 6;
// A register plate's thickness, centred on the duct's surface.
constexpr double kRegisterPlate = 2;
// Below this a register section's flag counts as no second plate.
constexpr double kNoSecondRegister = 1e-10;

Line3d XAxis() { return Line3d(Point3d::kOrigin, Vector3d::kXDir); }
Line3d ZAxis() { return Line3d(Point3d::kOrigin, Vector3d::kZDir); }

// The nozzles present of a suction head: (turn, radius) of each. Their count
// follows the last nominal diameter above 0; one of nominal 0 below it is left
// out but keeps its place in the turns.
struct Nozzle {
  double turn;
  double radius;
};

std::vector<Nozzle> Nozzles(const std::array<double, 4>& diameters, double sizeOffset) {
  int count = 0;
  for (int i = 0; i < 4; ++i)
    if (diameters[i] - sizeOffset > 0) count = i + 1;
  std::vector<Nozzle> nozzles;
  for (int k = 0; k < count; ++k) {
    if (!(diameters[k] - sizeOffset > 0)) continue;
    // The radius of the diameter cut to a whole number, halved as a whole
    // number.
    const int whole = static_cast<int>(diameters[k]);
    nozzles.push_back({2 * kPi * k / count, static_cast<double>(whole / 2)});
  }
  return nozzles;
}

// The local image of the duct under a saddle tap, for subtraction only: the
// flat oval of height1 by twice the tap's width whose +Y curved end is centred
// on the X axis. It takes no size offset.
Body SaddleCutter(MvAcisModeler& modeler, double height1, double width, double length) {
  modeler.MakeCenteredFlatOval(height1, 2 * width, length, AcGeMatrix3d::kIdentity);
  Body cutter = std::move(modeler.body);
  cutter.translate(Vector3d(0, height1 / 2 - width, 0));
  return cutter;
}

// The boot and expanded taps: from a base in y = 0 widened by spread · Lt / p
// to the outlet at Lt = p + height1/2, p the tap addition; the outlet centred
// on the base or flush with its +X side. At the duct's top the tap is spread ·
// 1 wider than its outlet.
void SaddleTap(MvAcisModeler& modeler, double height, double width, double height1, double spread, bool centred) {
  const double g = modeler.sizeOffset;
  const Body cutter = SaddleCutter(modeler, height1, width, 2 * width);
  const double p = FlatOvalProportions().foTapAddition;
  const double Lt = p + height1 / 2;
  const double W = width + spread * Lt / p;
  modeler.MakeFlatOvalTransition(height + g, W + g, height + g, width + g, 0, centred ? (width - W) / 2 : 0, Lt);
  // The transition's axis along +Y: its −Y side, the flush one, comes to +X.
  modeler.body.rotate(ZAxis(), kPi / 2);
  modeler.body.translate(Vector3d(0, Lt / 2, 0));
  modeler.body -= cutter;
}

}  // namespace

void MvAcisModeler::MakeFlatOvalBootTap(double height, double width, double height1) {
  SaddleTap(*this, height, width, height1, 4, false);
}

void MvAcisModeler::MakeFlatOvalExpTap(double height, double width, double height1) {
  SaddleTap(*this, height, width, height1, 2, true);
}

void MvAcisModeler::MakeFlatOvalLateralTap(double height, double width, double height1) {
  const double g = sizeOffset;
  const double outside = width / 2 * std::tan(kPi / 4) + FlatOvalProportions().foLateralTapAddition;
  // A shell's void runs on through the outlet by the length offset and is left whole
  // through the mouth, where the duct's image cuts only the body: a void cut by that
  // image too, or ending in the outlet's plane, shares those faces with the body, and the
  // Boolean refused the shell at 4, 12 and 32 facets.
  const double beyond = g < 0 ? lengthOffset : 0;
  Body tap = CenteredFlatOval(height + g, width + g, 2 * (outside + beyond));
  tap.rotate(ZAxis(), kPi / 4);
  if (!(beyond > 0)) {
    Body cutter = SaddleCutter(*this, height1, width, 2 * std::numbers::sqrt2 * width);
    cutter.translate(Vector3d(0, -height1 / 2, 0));
    tap -= cutter;
  }
  body = std::move(tap);
  body.translate(Vector3d(0, height1 / 2, 0));
}

void MvAcisModeler::MakeCircRectTap(double d, double len, double h, double w, double g) {
  const double D = d + g;
  const double boxHeight = D / 2 + len + g;
  MakeCenteredBox(h + g, boxHeight, w + g, AcGeMatrix3d::translation(AcGeVector3d(0, boxHeight / 2, 0)));
  Body box = std::move(body);
  MakeCenteredCylinder(D, 2 * w);
  body = box - body;
}

void MvAcisModeler::MakeCircRectTapSection(double diameter1, double width1, double height1, double width2,
                                           double height2, double angle, double doubleRegister) {
  const double g = sizeOffset;
  const double ductLength = std::max(width1, width2) + kSectionDuctAddition;
  // A tap within the duct's length goes on as its whole box: the duct and the tap (the
  // box less the duct's cylinder) make the same solid, but share the duct's facets, where
  // rounding folds the faces of the union through one another.
  auto tap = [&](double height, double width) {
    if (width + g > ductLength) {
      MakeCircRectTap(diameter1, kSectionTapLength, height, width, g);
    } else {
      const double boxHeight = (diameter1 + g) / 2 + kSectionTapLength + g;
      MakeCenteredBox(height + g, boxHeight, width + g, AcGeMatrix3d::translation(AcGeVector3d(0, boxHeight / 2, 0)));
    }
    return std::move(body);
  };
  MakeCenteredCylinder(diameter1 + g, ductLength);
  Body kept = std::move(body);
  kept += tap(height1, width1);
  if (RoundToInt(doubleRegister) != 0) {
    Body second = tap(height2, width2);
    second.rotate(XAxis(), angle);
    kept += second;
  }
  body = std::move(kept);
}

void MvAcisModeler::MakeRegisterSection(double diameter1, double width1, double height1, double width2, double height2,
                                        double angle, double doubleRegister) {
  MakeCenteredCylinder(diameter1 + sizeOffset, std::max(width1, width2) + kSectionDuctAddition);
  // Registers are drawn in the plain size only.
  if (sizeOffset != 0) return;
  auto plate = [&](double width, double height) {
    return Body::box(Point3d(-width / 2, diameter1 / 2 - kRegisterPlate / 2, -height / 2),
                     Vector3d(width, kRegisterPlate, height));
  };
  body += plate(width1, height1);
  if (std::fabs(doubleRegister) > kNoSecondRegister) {
    Body second = plate(width2, height2);
    second.rotate(XAxis(), angle);
    body += second;
  }
}

void MvAcisModeler::MakeVerticalSuctionHead(double D, double d1, double d2, double d3, double d4, double height1,
                                            double height2, double width) {
  body = Cylinder(Point3d(0, 0, height1 + height2), Point3d(0, 0, height2), D / 2);
  body += Body::cone(Line3d(Point3d(0, 0, height2), Point3d(0, 0, 0)), D / 2, width / 2, resolution);
  for (const Nozzle& nozzle : Nozzles({d1, d2, d3, d4}, sizeOffset)) {
    const Point3d foot(width / 4 * std::cos(nozzle.turn), width / 4 * std::sin(nozzle.turn), 0);
    body += Cylinder(foot, foot - Vector3d(0, 0, height1), nozzle.radius);
  }
}

void MvAcisModeler::MakeSuctionHead(double D, double d1, double d2, double d3, double d4, double height1,
                                    double height2, double width) {
  body = Cylinder(Point3d(0, 0, height1 + height2), Point3d(0, 0, height2), D / 2);
  const Point3d waist(0, 0, height2 / 2);
  body += Body::cone(Line3d(Point3d(0, 0, height2), waist), D / 2, width / 2, resolution);
  body += Body::cone(Line3d(waist, Point3d(0, 0, 0)), width / 2, D / 2, resolution);
  const double slope = std::sin(kPi / 4);
  for (const Nozzle& nozzle : Nozzles({d1, d2, d3, d4}, sizeOffset)) {
    const double c = std::cos(nozzle.turn), s = std::sin(nozzle.turn);
    const Point3d foot(width / 4 * c, width / 4 * s, slope * height2 / 2);
    body += Cylinder(foot, foot + Vector3d(height1 * c, height1 * s, -slope * height1), nozzle.radius);
  }
}
