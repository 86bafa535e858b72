/*
 * Turns the parameter list or named values of a duct product into one solid, left in modeler.body.
 * A branch adds the pass's size offset to the cross-section values and calls a shape builder,
 * which sets the body. Moves, mirror images, unions and cuts then act on that body, so they must
 * follow the builder. Branches working from the list answer false before touching the body when
 * the count does not fit; those working from named values have no such check and answer true. The
 * bends of the dovetails and the radius tee share CurvedBranch, BranchBend and SharpCorner, which
 * agree on one placement: inlet centred on x = 0, start face at StartY().
 */
#include "body/MvRectBodyBranches.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "product/MvAcisModeler.h"
#include "joint/MvInsulation.h"
#include "product/MvProduct.h"
#include "products/rectangular/VRectRadiusBranch.h"
#include "products/rectangular/VRectSharpDovetail.h"
#include "products/rectangular/VRectSharpRadiusTee.h"
#include "settings/MvRegUnits.h"
#include "util/MvGe.h"

using AModeler::Body;
using AModeler::Point3d;
using AModeler::Vector3d;

namespace {

// A leg of a tee no longer than this is drawn this long, so that no piece collapses.
constexpr double kMinTeeLeg = 0.001;

// The box from corner to corner + size.
Body BoxAt(double x, double y, double z, double sx, double sy, double sz) {
  return Body::box(Point3d(x, y, z), Vector3d(sx, sy, sz));
}

// Replaces modeler.body. The sizes come as Z, Y, then X, which is the order (height, width,
// length) of the lists, so list values can be handed on unswapped.
void CenteredBox(MvAcisModeler& modeler, double sizeZ, double sizeY, double length) {
  modeler.MakeCenteredBox(sizeZ, sizeY, length, AcGeMatrix3d::kIdentity);
}

// The grown centred box of the first three values of a list of the length.
bool GrownBox(MvAcisModeler& modeler, const MvBodyPass& pass, size_t size) {
  // The count must match exactly, not just reach three: Silencer asks for five values although the
  // last two are not used for the box.
  if (pass.params.size() != size) return false;
  const double g = modeler.sizeOffset;
  CenteredBox(modeler, pass.params[0] + g, pass.params[1] + g, pass.params[2]);
  return true;
}

// The bend builders put the grown start face from x = 0 to its grown width; the growth
// is halved onto both sides.
void Recentre(MvAcisModeler& modeler) {
  // With an offset of 4, a face of nominal width 200 lies from 0 to 204 and is moved to −2 to 202.
  // It shifts the body already present, so it must run after the builder.
  if (modeler.sizeOffset != 0) modeler.body.translate(Vector3d(-modeler.sizeOffset / 2, 0, 0));
}

// The named values of the curved branches. A sharp variant has no radius: its straight
// before the bend takes the radius in, and the bend ends in a straight as long.
struct CurvedBranch {
  CurvedBranch(MvProduct& product, bool sharp)
      : r(product.GetData("r")), m(product.GetData("m")), h(product.GetData("h")), b(product.GetData("b")),
        d(product.GetData("d")), a(product.GetData("a")), l(product.GetData("l")) {
    // m has to take r in before r is zeroed. With r = 100, m = 50, h = 200 the result is m = 150,
    // s = 100, r = 0, and StartY() is −250 either way, so both variants start at the same place.
    if (sharp) {
      m += r;
      s = r;
      r = 0;
    }
  }
  // Where the bends' start faces lie along Y.
  double StartY() const { return -(h / 2 + r + m); }
  // The values are kept without the size offset; whoever uses them adds it. s is the straight
  // after the bend and stays 0 unless the variant is sharp.
  double r, m, h, b, d, a, l, s = 0;
};

// The right-angle bend of width h from the start width, its start face at y = StartY
// from x = −(b + g)/2.
void BranchBend(MvAcisModeler& modeler, const CurvedBranch& c, double startWidth) {
  const double g = modeler.sizeOffset;
  // The distance from a bend's end to the crossing of its axes is the axis radius times the
  // tangent of half the turn. For 90° the tangent is 1, so h = 200 and r = 100 give 200.
  const double leg = (c.h / 2 + c.r) * std::tan(std::numbers::pi / 4);
  modeler.MakeRectBend(c.a + g, c.h + g, startWidth + g, leg, c.m, std::numbers::pi / 2, c.s);
  // Puts the −X edge of the start face on the −X edge of the grown inlet. The bend turns towards
  // −X, so a mirror image gives the opposite one.
  modeler.body.translate(Vector3d(-(c.b + g) / 2, c.StartY(), 0));
}

// The dovetails' start width: h, or wider for an inlet of at least twice h.
double DovetailStartWidth(const CurvedBranch& c) { return c.b >= 2 * c.h ? 1.5 * c.h + (c.b - 2 * c.h) : c.h; }

const AModeler::Transf3d& MirrorInX() {
  static const AModeler::Transf3d mirror = AModeler::Transf3d::mirror(Point3d::kOrigin, Vector3d::kXDir);
  return mirror;
}

// The body united with its mirror image in X.
void UniteMirror(MvAcisModeler& modeler) {
  // The mirror plane is x = 0, the middle of the inlet, so the bend must already have been placed
  // by BranchBend.
  Body mirrored = modeler.body;
  mirrored.transform(MirrorInX());
  modeler.body += mirrored;
}

// The box that squares the inner corner of a sharp variant on the +X side (the other
// one extends backwards, towards −X).
Body SharpCorner(const CurvedBranch& c, double g, double side) {
  // With g = 0, b = 300, h = 200 and m + r = 150 the box covers y from −250 to −100, beside the
  // straight before the bend, and x from 150 to 450 for side 1. For side −1 the start and the X
  // size both change sign, giving −150 to −450.
  return BoxAt(side * (c.b + 2 * g) / 2, -(c.m + c.r) - c.h / 2, -(c.a + g) / 2, side * (c.b + g), c.m + c.r - g,
               c.a + g);
}

}  // namespace

namespace MvRectBodyBranches {

bool Straight(MvAcisModeler& modeler, const MvBodyPass& pass) {
  if (pass.params.size() != 3) return false;
  const MvInsulation* insulation = pass.product.insulation.get();
  // Without insulation, or in a pass that is neither insulation nor lining, the product is the
  // plain box.
  if (!insulation || !(pass.insulationPass || pass.liningPass)) return GrownBox(modeler, pass, 3);
  // From here on the size offset is not used; the thickness of the segments sets the growth. The
  // lining pass adds to the body without setting it first, so it relies on an empty one at entry.
  const double height = pass.params[0], width = pass.params[1], length = pass.params[2];
  // The lining is the union of the segments alone; outside, they stand on the duct.
  if (!pass.liningPass) CenteredBox(modeler, height, width, length);
  for (const MvInsulationSegment& segment : insulation->segments) {
    // The thickness counts on both sides: at height 200 and thickness 25 the lining box is 150
    // high and the outer one 250.
    const double t = pass.liningPass ? -segment.InternalThickness() : segment.ExternalThickness();
    const double U = height + 2 * t, V = width + 2 * t;
    // A segment without a stretch of its own covers the whole length.
    const bool whole = segment.start == segment.end;
    // Stretches are measured from the −X end. In a length of 1000, a segment from 200 to 500 lies
    // at x from −300 to 0.
    const double from = whole ? 0 : segment.start, along = whole ? length : segment.end - segment.start;
    modeler.body += Body::box(Point3d(from - length / 2, -V / 2, -U / 2), Vector3d(along, V, U));
  }
  return true;
}

bool Box(MvAcisModeler& modeler, const MvBodyPass& pass) { return GrownBox(modeler, pass, 3); }

// The builder looks at the size offset itself: a negative one clears the body, and the answer is
// still true.
bool RoofTransition(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 5) return false;
  modeler.MakeRectRoofTransition(p[0], p[1], p[2], p[3], p[4]);
  return true;
}

// Unlike the rectangular builder, this one returns at once on a negative offset and leaves the
// body as it was; the answer is true all the same.
bool CircRoofTransition(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 5) return false;
  modeler.MakeCircRoofTransition(p[0], p[1], p[2], p[3], p[4]);
  return true;
}

bool InspectionHatch(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 3) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeCenteredFlatOval(p[0] + g, p[1] + g, p[2], AcGeMatrix3d::kIdentity);
  return true;
}

bool Connector(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 4) return false;
  const double g = modeler.sizeOffset;
  // The thickness is added once to the full size, so half of it stands out on either side.
  CenteredBox(modeler, p[0] + p[3] + g, p[1] + p[3] + g, p[2]);
  return true;
}

bool EndCap(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 3) return false;
  const double g = modeler.sizeOffset, shorter = modeler.lengthOffset;
  CenteredBox(modeler, p[0] + g, p[1] + g, p[2] - shorter);
  // For a length of 50 and a length offset of 2 the box is 48 long and its centre goes to −26, so
  // it runs from −50 to −2. Taken out of a cap drawn without the offset, it leaves an end wall 2
  // thick.
  modeler.body.translate(Vector3d(-(p[2] / 2 + shorter / 2), 0, 0));
  return true;
}

bool CircTrans(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 6) return false;
  const double g = modeler.sizeOffset;
  // The two distances run from the rectangle's edges to the circle's centre. Those edges move out
  // by g/2, so the distances grow by g/2 to keep the centre where it was.
  modeler.MakeEccRectCircTransition(p[0] + g, p[1] + g, p[2] + g, p[3] + g / 2, p[4] + g / 2, p[5]);
  return true;
}

bool CircShortTrans(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 4) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeRectCircTransition(p[0] + g, p[1] + g, p[2] + g, p[3]);
  return true;
}

bool Reducer(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 7) return false;
  const double g = modeler.sizeOffset;
  // The offsets lie between edges of the two rectangles. Both edges move by g/2 the same way, so
  // the offsets stay as they are.
  modeler.MakeRectReducerHull(p[0] + g, p[1] + g, p[2] + g, p[3] + g, p[4], p[5], p[6]);
  return true;
}

bool SharpBend(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 10) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeRectMitreBend(p[0] + g, p[1] + g, p[2] + g, p[3], p[4], p[5]);
  Recentre(modeler);
  return true;
}

bool BendSilencer(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 6) return false;
  const double g = modeler.sizeOffset;
  // Both faces take the width p[1]. With p[1] = 200, p[2] = 300 and p[3] = 500 the leg is 100 +
  // 300 = 400, and the extra 200 of the second length becomes the start straight.
  modeler.MakeRectMitreBend(p[0] + g, p[1] + g, p[1] + g, p[1] / 2 + p[2], p[3] - p[2], std::numbers::pi / 2);
  Recentre(modeler);
  return true;
}

bool Bend(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 8) return false;
  const double g = modeler.sizeOffset;
  // p[6] is passed over: the builder takes the leg in place of a radius.
  modeler.MakeRectBend(p[0] + g, p[1] + g, p[2] + g, p[3], p[4], p[5], p[7]);
  Recentre(modeler);
  return true;
}

bool Tee(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 8) return false;
  const double g = modeler.sizeOffset;
  // The neighbouring walls grow by g/2 into each leg, so shortening it by as much keeps its open
  // end in place. With g = 20 a leg of 100 becomes 90, and one of 5 would become −5 and gets the
  // minimum.
  auto leg = [g](double length) { return length - g / 2 > 0 ? length - g / 2 : kMinTeeLeg; };
  const double inlet = leg(p[4]), outlet = leg(p[5]), branch = leg(p[6]);
  // The offset is not among the eight list values. It is a position, so it is passed on without
  // growth.
  const double e = pass.product.GetData("e");
  if (e != 0) {
    modeler.MakeRectOffsetTee(p[0] + g, p[1] + g, p[2] + g, p[3] + g, inlet, outlet, branch, p[7], e);
  } else {
    modeler.MakeRectTee(p[0] + g, p[1] + g, p[2] + g, p[3] + g, inlet, outlet, branch, p[7]);
  }
  return true;
}

bool SBend(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 7) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeRectSBend(p[0] + g, p[1] + g, p[2], p[3], p[4], p[5], p[6] + g);
  return true;
}

bool SimpleTerminal(MvAcisModeler& modeler, const MvBodyPass&) {
  // A spigot of diameter 100 and length 50 on a box of 400 along X, 300 along Y and 200 along Z.
  // The size offset plays no part.
  modeler.MakeSimpleTerminalBody(100, 50, 300, 200, 400);
  return true;
}

bool OffsetSilencer(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 4 && p.size() != 6) return false;
  const double g = modeler.sizeOffset;
  // Both list forms hold the values used here at the same places; the width is p[3], not p[1].
  CenteredBox(modeler, p[0] + g, p[3] + g, p[2]);
  return true;
}

bool Silencer(MvAcisModeler& modeler, const MvBodyPass& pass) { return GrownBox(modeler, pass, 5); }

bool YBranch(MvAcisModeler& modeler, const MvBodyPass& pass) {
  MvProduct& product = pass.product;
  const double g = modeler.sizeOffset;
  // The outlets grow by g/2 towards each other, so the gap loses g.
  const double d = product.GetData("d") + g, m = product.GetData("m") - g, h = product.GetData("h") + g;
  const double b = product.GetData("b") + g, a = product.GetData("a") + g, l = product.GetData("l");
  const double e = product.GetData("e");
  // The inlet rectangle at x = 0 and one at x = l from y = from to y = to.
  auto leg = [&](double from, double to) {
    std::vector<Point3d> points;
    for (double z : {-a / 2, a / 2}) {
      points.insert(points.end(), {Point3d(0, -b / 2, z), Point3d(0, b / 2, z), Point3d(l, from, z), Point3d(l, to, z)});
    }
    return MvAcisModeler::ConvexHull(points);
  };
  // With b = 400, d = 200, h = 150, m = 50, e = 0 and no growth, outlet 1 spans y from 0 to 200
  // and outlet 2 from −200 to −50. With g = 10 they become −5 to 205 and −205 to −45, so their
  // centres stay.
  const double top1 = b / 2 + e, top2 = top1 - d - m;
  modeler.body = leg(top1 - d, top1);
  modeler.body += leg(top2 - h, top2);
  return true;
}

bool Double(MvAcisModeler& modeler, const MvBodyPass& pass) {
  MvProduct& product = pass.product;
  const double g = modeler.sizeOffset;
  const double m = product.GetData("m"), b = product.GetData("b") + g, a = product.GetData("a") + g;
  const double l = product.GetData("l");
  // The outer ends stay at ±l/2 and the growth goes to the inner ends. For l = 1000, m = 100, g =
  // 10 the boxes span y from −500 to 410 and from −410 to 500.
  modeler.body = BoxAt(-b / 2, -l / 2, -a / 2, b, l - m + g, a);
  modeler.body += BoxAt(-b / 2 - m, -l / 2 + m - g, -a / 2, b, l - m + g, a);
  return true;
}

bool XTee(MvAcisModeler& modeler, const MvBodyPass& pass) {
  MvProduct& product = pass.product;
  const double g = modeler.sizeOffset;
  const double a = product.GetData("a") + g, b = product.GetData("b"), l = product.GetData("l");
  const double m = product.GetData("m"), n = product.GetData("n"), h = product.GetData("h");
  const double d = product.GetData("d") + g;
  // The three boxes meet face to face at y = ∓(h + g)/2. The inlet is shortened by g/2 so that its
  // open end stays at −m − h/2.
  modeler.body = BoxAt(-(b + g) / 2, -m - h / 2, -a / 2, b + g, m - g / 2, a);
  modeler.body += BoxAt(-d / 2, (h + g) / 2, -a / 2, d, l - (h + g) - m, a);
  // The cross branch spans x from −b/2 − n to b/2 + n whatever the growth.
  modeler.body += BoxAt(-(b + g) / 2 - n + g / 2, -(h + g) / 2, -a / 2, 2 * n + b, h + g, a);
  return true;
}

bool CircTap(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 4) return false;
  const double diameter = p[0] + modeler.sizeOffset, bootAngle = p[2], angle = p[3];
  double length = p[1];
  // The tolerance keeps a right angle that is off in its last digits from being lengthened. The
  // length must be final before the next call, which moves the cylinder by half of it.
  if (std::fabs(angle - std::numbers::pi / 2) > 1e-10)
    length += diameter / 2 * std::cos(std::numbers::pi / 2 - angle) / std::sin(angle);
  modeler.MakeCutCylinder(diameter, length, AcGeMatrix3d::translation(AcGeVector3d(length / 2, 0, 0)), bootAngle,
                          angle);
  return true;
}

bool Branch(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 4) return false;
  const double g = modeler.sizeOffset;
  const double d = p[0], a = p[1], b = p[2], l = p[3];
  // With zero offsets the hull's top edges are level, and after the turn they are the +Y edges.
  // For b = 300, d = 200, g = 0 the wide end spans y from −200 to 100 and the narrow one from −100
  // to 100.
  modeler.MakeRectReducerHull(b + g, a + g, d + g, a + g, 0, 0, l);
  // On its side: (x, y, z) goes to (x, z − (b − d)/2, y).
  modeler.body.transform(AModeler::Transf3d::coordinateSystem(Point3d(0, -(b - d) / 2, 0), Vector3d::kXDir,
                                                              Vector3d::kZDir, Vector3d::kYDir));
  if (!pass.product.IsKindOf(VRectRadiusBranch::Desc())) return true;

  MvProduct& product = pass.product;
  const double ra = product.GetData("a") + g, rb = product.GetData("b") + g, rd = product.GetData("d") + g;
  const double rl = product.GetData("l");
  // p0 is the −Y corner of the wide end. p2 and p3 share one y, so the curve arrives at the narrow
  // end parallel to X.
  const AcGePoint3d p0(-rl / 2, rd / 2 - rb, -ra / 2), q(-rl / 4, rd / 2, -ra / 2);
  const AcGePoint3d p1 = MvGe::Polar(p0, q - p0, rl / 2);
  const AcGePoint3d p2(0, -rd / 2, -ra / 2), p3(rl / 2, -rd / 2, -ra / 2), corner(rl / 2, rd / 2 - rb, -ra / 2);
  std::vector<AcGePoint3d> outline = {p0};
  const int n = modeler.resolution;
  // The ends p0 and p3 are added by hand. With n = 8 the loop gives t = 1/8 to 6/8, and the last
  // chord runs straight from there to p3. For n of 2 or less there are no points between.
  for (int k = 1; k <= n - 2; ++k) {
    const double t = static_cast<double>(k) / n, u = 1 - t;
    const double b0 = u * u * u, b1 = 3 * t * u * u, b2 = 3 * t * t * u, b3 = t * t * t;
    outline.emplace_back(b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x, b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y,
                         -ra / 2);
  }
  outline.push_back(p3);
  outline.push_back(corner);
  std::vector<Point3d> points;
  for (const AcGePoint3d& c : outline) {
    points.emplace_back(c.x, c.y, -ra / 2);
    points.emplace_back(c.x, c.y, ra / 2);
  }
  modeler.body -= MvAcisModeler::ConvexHull(points);
  return true;
}

bool FireDamper(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 3) return false;
  const double b = p[0], a = p[1], l = p[2], g = modeler.sizeOffset;
  const double allowance = MvRegUnits::MeasureValue(100);
  double t = MvRegUnits::MeasureValue(100), w = MvRegUnits::MeasureValue(200), s = MvRegUnits::MeasureValue(100);
  // An actuator too long for the damper drops to a quarter of the length, not to the half it was
  // tested against: t = 100 at l = 150 becomes 37.5. The box then lies at x from 18.75 to 56.25,
  // within the casing.
  if (t > l / 2) t = l / 4;
  if (w > b) w = b;
  if (s > a / 2) s = a / 2;
  modeler.MakeCenteredBox(w, s, t, AcGeMatrix3d::translation(AcGeVector3d(l / 2 - t, a / 2 + allowance / 2 + s / 2, 0)));
  // The casing's builder replaces the body, so the actuator has to be set aside first.
  const Body actuator = modeler.body;
  CenteredBox(modeler, b + g + allowance, a + g + allowance, l);
  modeler.body += actuator;
  return true;
}

bool Dovetail(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const bool sharp = pass.product.IsKindOf(VRectSharpDovetail::Desc());
  const CurvedBranch c(pass.product, sharp);
  // The two start faces must cover the inlet between them. For h = 200, b = 500 the width is 300 +
  // 100 = 400, so they span −250 to 150 and −150 to 250. For b = 300 it is h, and they still
  // overlap from −50 to 50.
  BranchBend(modeler, c, DovetailStartWidth(c));
  UniteMirror(modeler);
  if (sharp) {
    const double g = modeler.sizeOffset;
    modeler.body -= SharpCorner(c, g, 1);
    modeler.body -= SharpCorner(c, g, -1);
  }
  return true;
}

bool DovetailX(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const CurvedBranch c(pass.product, false);
  const double g = modeler.sizeOffset;
  BranchBend(modeler, c, DovetailStartWidth(c));
  // Taken before the run is added, so that the image holds the bend alone.
  Body mirrored = modeler.body;
  mirrored.transform(MirrorInX());
  std::vector<Point3d> run;
  for (double z : {-(c.a + g) / 2, (c.a + g) / 2}) {
    for (double side : {-1.0, 1.0}) {
      run.emplace_back(side * (c.b + g) / 2, c.StartY(), z);
      run.emplace_back(side * (c.d + g) / 2, c.l + c.StartY(), z);
    }
  }
  // Each bend is united with the run before the other: the two bends' overlap meets the
  // run's inlet face, a union the modeler refuses at most resolutions.
  modeler.body += MvAcisModeler::ConvexHull(run);
  modeler.body += mirrored;
  return true;
}

bool RadiusTee(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const bool sharp = pass.product.IsKindOf(VRectSharpRadiusTee::Desc());
  const CurvedBranch c(pass.product, sharp);
  const double g = modeler.sizeOffset;
  // With h = 200, d = 300, b = 600 the start width is 200 + 1.5 · 100 = 350. For d = 100, b = 1000
  // the formula gives 1250, which the next line limits to the inlet's 1000.
  double startWidth = c.b >= c.h + c.d ? c.h + (c.b - (c.h + c.d)) * 1.5 : c.h;
  if (startWidth > c.b) startWidth = c.b;
  BranchBend(modeler, c, startWidth);
  // The branch turns towards +X.
  modeler.body.transform(MirrorInX());
  // The run lies along the −X edge and the bend along the +X edge. For b = 600, d = 300, a start
  // width of 350 and no growth they span −300 to 0 and −50 to 300, overlapping by 50; at b = h + d
  // they just meet.
  modeler.body += BoxAt(-(c.b + g) / 2, c.StartY(), -(c.a + g) / 2, c.d + g, c.l, c.a + g);
  if (sharp) modeler.body -= SharpCorner(c, g, 1);
  return true;
}

}  // namespace MvRectBodyBranches
