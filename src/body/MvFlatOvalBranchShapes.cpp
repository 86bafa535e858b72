// The flat-oval tees, crosses, Y pieces and bullhead tees: straight prisms and
// transitions, united and trimmed.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

#include "product/MvAcisModeler.h"
#include "util/MvGe.h"

using AModeler::Body;
using AModeler::Line3d;
using AModeler::Point3d;
using AModeler::Vector3d;

namespace {

constexpr double kPi = std::numbers::pi;

// The line through the origin along the direction.
Line3d Axis(const Vector3d& direction) { return Line3d(Point3d::kOrigin, direction); }

// How far a branch's start on the run axis moves back so that its axis meets
// the run's side at x = 0: nothing within the angle tolerance of a right angle.
double BranchShift(double width1, double angle) {
  const double offRightAngle = std::fabs(angle - kPi / 2) * 180 / kPi;
  return offRightAngle < MvGe::AngleTol() ? 0.0 : width1 / (2 * std::tan(angle));
}

// Shared by tees and crosses: the branch of outlet h × w on a base b wide, l
// long from (−shift, 0, 0) on the run axis at the angle, its outlet shifted by
// the boot value along its width.
Body FlatOvalBranch(MvAcisModeler& modeler, double h, double w, double base, double l, double angle, bool flat,
                    double boot, double shift) {
  // The void of a shell (a pass that shrinks the sections) shrinks the base with them: a
  // base kept whole would make a circular branch's void the hull of two circles a hair
  // apart, whose union the next Boolean refuses, and its wall thinner at the foot.
  if (modeler.sizeOffset < 0) base += modeler.sizeOffset;
  modeler.MakeFlatOvalTransition(h, base, h, w, 0, (w - base) / 2 - boot, l);
  Body branch = std::move(modeler.body);
  const double c = std::cos(angle), s = std::sin(angle);
  if (flat) {
    branch.rotate(Axis(Vector3d::kYDir), -angle);
    branch.translate(Vector3d(l / 2 * c - shift, 0, l / 2 * s));
  } else {
    branch.rotate(Axis(Vector3d::kZDir), -angle);
    branch.translate(Vector3d(l / 2 * c - shift, -l / 2 * s, 0));
  }
  return branch;
}

// Whether a vertex of the body lies below x = end.
bool ReachesBelow(const Body& body, double end) {
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next())
    if (v->point().x < end) return true;
  return false;
}

// The convex piece run on beyond its end face in the plane x = end, by the run along X:
// the hull of its vertices and of that face's moved along X, so one solid. United
// with a prism of the face, the two meet in the whole face, which the Booleans refuse.
Body RunOnBeyond(const Body& piece, double end, double run) {
  std::vector<Point3d> points;
  for (const AModeler::Vertex* v = piece.vertexList(); v; v = v->next()) {
    points.push_back(v->point());
    if (std::fabs(v->point().x - end) < 1e-9) points.push_back(v->point() + Vector3d(run, 0, 0));
  }
  return MvAcisModeler::ConvexHull(points);
}

// The piece less the cutter beyond x = end, where it reaches there. The
// modeler's difference with a body it does not meet comes out wrong, so a piece
// that stays short of the end is left as it is.
Body CutBeyond(const Body& piece, const Body& cutter, double end) {
  return ReachesBelow(piece, end) ? piece - cutter : piece;
}

// The run with the pieces, less what stands beyond the run's −X end. Each piece
// is cut before it joins the run, which ends in that plane: cutting the united
// body there is what the modeler most often refuses.
void RunWithPieces(MvAcisModeler& modeler, double width1, double height1, double length1,
                   std::initializer_list<const Body*> pieces) {
  modeler.MakeCenteredFlatOval(height1, width1, width1, AcGeMatrix3d::kIdentity);
  Body cutter = std::move(modeler.body);
  cutter.translate(Vector3d(-(length1 + width1) / 2, 0, 0));
  modeler.MakeCenteredFlatOval(height1, width1, length1, AcGeMatrix3d::kIdentity);
  for (const Body* piece : pieces) modeler.body += CutBeyond(*piece, cutter, -length1 / 2);
}

}  // namespace

void MvAcisModeler::MakeFlatOvalTee(double width1, double height1, double width3, double height3, double length1,
                                    double length2, double length3, double angle, bool flat, double boot) {
  const Body branch =
      FlatOvalBranch(*this, height3, width3, length3, length2, angle, flat, boot, BranchShift(width1, angle));
  RunWithPieces(*this, width1, height1, length1, {&branch});
}

void MvAcisModeler::MakeFlatOvalCross(double width1, double height1, double width3, double height3, double width4,
                                      double height4, double length1, double length2, double length3, double length4,
                                      double angle, bool flat, double boot) {
  const double shift = BranchShift(width1, angle);
  const Body first = FlatOvalBranch(*this, height3, width3, length3, length2, angle, flat, boot, shift);
  Body second = FlatOvalBranch(*this, height4, width4, length4, length2, angle, flat, boot, shift);
  second.rotate(Axis(Vector3d::kXDir), kPi);
  RunWithPieces(*this, width1, height1, length1, {&first, &second});
}

void MvAcisModeler::MakeFlatOvalReducerCross(double width1, double height1, double width2, double height2,
                                             double width3, double height3, double width4, double height4,
                                             double length1, double length2, double length3, double length4,
                                             double length5, double angle, bool flat, double boot) {
  const double shift = BranchShift(width1, angle);
  const Body first = FlatOvalBranch(*this, height3, width3, length3, length2, angle, flat, boot, shift);
  Body second = FlatOvalBranch(*this, height4, width4, length4, length2, angle, flat, boot, shift);
  second.rotate(Axis(Vector3d::kXDir), kPi);
  MakeFlatOvalTransition(height1, width1, height2, width2, (height2 - height1) / 2, (width2 - width1) / 2, length5);
  Body tail = std::move(body);
  tail.translate(Vector3d((length1 + length5) / 2, 0, 0));
  // The tail goes in after the branches. A boot's outlet reaches past the run's end over the
  // tail, its side crossing the tail's faceted round end at a shallow angle; united with the
  // tail first, that crossing left (at 8 facets) a sliver folded through its neighbours, and
  // the shell's void, so folded, could not be taken out of the body.
  RunWithPieces(*this, width1, height1, length1, {&first, &second, &tail});
}

void MvAcisModeler::MakeFlatOvalY(double width, double height, double length1, double length2) {
  auto prism = [&](double length, double from) {
    Body piece = CenteredFlatOval(height, width, length);
    piece.translate(Vector3d(from + length / 2, 0, 0));
    return piece;
  };
  // The void of a shell runs on through the three ends by the length offset instead of
  // sharing their faces.
  const double beyond = sizeOffset < 0 ? lengthOffset : 0;
  const double inlet = length1 + beyond;
  Body first = prism(length2 + beyond, 0);
  Body second = first;
  first.rotate(Axis(Vector3d::kZDir), kPi / 4);
  second.rotate(Axis(Vector3d::kZDir), -kPi / 4);
  // The legs are united first and cut once, before they join the inlet: the modeler's
  // union of the inlet with one leg does not always take the second, and legs cut each
  // on its own meet again on the cut plane, where their union with the inlet left
  // triangles that rounding folds to nothing (at 21 and 22 facets), and the shells were
  // refused (those too of the insulated 300 x 500 Y at 8, 16 and 64 facets).
  Body legs = CutBeyond(first + second, prism(2 * inlet, -3 * inlet), -inlet);
  body = legs + prism(inlet, -inlet);
}

void MvAcisModeler::MakeFlatOvalBullheadTee(double width1, double height1, double width2, double height2, double width3,
                                            double height3, double length, double x, double y, double t) {
  const double L = length;
  const double hMax = std::max({height1, height2, height3}), hMin = std::min({height1, height2, height3});
  const double dw = width2 - width3;
  const double dy = (L - width2) - (t - width2) / 2;
  auto transition = [&](double h1, double w1, double h2, double w2, double offsetHeight, double offsetWidth, double l) {
    MakeFlatOvalTransition(h1, w1, h2, w2, offsetHeight, offsetWidth, l);
    return std::move(body);
  };
  // A shell's void runs on beyond each outlet's end face, so that it does not end in the
  // end planes of the body it is cut from: there the insulated body's end faces and the
  // void's, each with its middle rounded off its circles by its own amount, leave slivers
  // the Boolean refuses. Each run-on keeps the end face's own outline: a transition run on
  // along its taper would round its middle again, by another amount.
  const double beyond = sizeOffset < 0 ? lengthOffset : 0;
  // A tee with circular outlets keeps its void ending in its end planes: its transitions
  // to the circles are each one solid, which the Booleans take as they are.
  const bool runsOn = beyond > 0 && height2 != width2 && height3 != width3;
  auto runOn = [&](Body piece, double end, double run) { return runsOn ? RunOnBeyond(piece, end, run) : piece; };
  // Outlet 2 from the cross piece (hMax × t) at x = 0 to x = −x.
  Body a = runOn(transition(hMax, t, height2, width2, (height2 - hMax) / 2, width2 - L, x), x / 2, beyond);
  a.rotate(Axis(Vector3d::kYDir), kPi);
  a.translate(Vector3d(-x / 2, -dy, 0));
  // The inlet rising along +Y into the cross piece.
  const double inletLength = L - width3;
  Body b = runOn(transition(height1, width1, hMin, x + y + dw, (hMin - height1) / 2, x + (dw - width1) / 2, inletLength),
                 -inletLength / 2, -beyond);
  b.rotate(Axis(Vector3d::kZDir), kPi / 2);
  b.translate(Vector3d(0, -(width3 + L - width2) / 2, 0));
  // The inlet is cut back to outlet 2's end plane before it joins the outlets, which then
  // cut nothing of a void's run-on.
  if (dw > 0) {
    Body slab = CenteredFlatOval(hMax, L, dw);
    slab.translate(Vector3d(-x - dw / 2, 0, 0));
    b -= slab;
  }
  // Outlet 3 from x = 0 to x = y.
  Body q = runOn(transition(hMax, t, height3, width3, (height3 - hMax) / 2, width3 - L, y), y / 2, beyond);
  q.translate(Vector3d(y / 2, -dy, 0));
  body = a + b;
  body += q;
}
