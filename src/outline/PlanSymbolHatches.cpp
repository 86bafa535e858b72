// The crossed hatches of roof transitions (a ring about the duct section) and of the
// flexible connections of rectangular ducts (a rectangle), placed at joint 0. Their
// boundaries are temporary polylines, never appended.
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "arx/AcDbHatch.h"
#include "arx/AcDbPolyline.h"
#include "filing/MvRectDim.h"
#include "joint/MvRectJoint.h"
#include "outline/PlanSymbol.h"
#include "products/circular/VCircRoofTransition.h"
#include "products/rectangular/VRectDuctFlexConnection.h"
#include "products/rectangular/VRectRoofTransition.h"

namespace {

// The margin of the hatched ring round a rectangular roof transition, in drawing units
// whatever the drawing scale.
constexpr double kRoofMargin = 50.0;

using P = AcGePoint2d;

bool Vertical(double z) { return z > 0.999 || z < -0.999; }

// The frame at joint 0 in the plan: X' its Y axis laid into the plan and turned half a
// turn about +Z, Y' that turned a further quarter, Z up. A boundary is a polyline in the
// plan, which only a rigid frame moves: axes taken unflattened from a tilted joint, or a
// Y axis along Z (a roof transition lying on its side), would give a matrix no polyline
// takes, and the boundary would stay where it was made, round the world origin. A Y
// axis without a direction in the plan gives no frame (false), and so no symbol.
bool JointFrame(const MvSituation& joint, AcGeMatrix3d& frame) {
  if (Vertical(joint.yAxis.z)) return false;
  AcGeVector3d x = AcGeVector3d(joint.yAxis.x, joint.yAxis.y, 0.0).normal();
  x.rotateBy(-M_PI, AcGeVector3d::kZAxis);
  AcGeVector3d y = x;
  y.rotateBy(M_PI / 2.0, AcGeVector3d::kZAxis);
  frame.setCoordSystem(joint.origin, x, y, AcGeVector3d::kZAxis);
  return true;
}

// A boundary: a temporary closed polyline in joint-frame coordinates, placed by the frame.
struct Boundary {
  std::unique_ptr<AcDbPolyline> polyline = std::make_unique<AcDbPolyline>();
  bool circle = false;
};

Boundary Rectangle(std::initializer_list<P> corners, const AcGeMatrix3d& frame) {
  Boundary b;
  unsigned i = 0;
  for (const P& p : corners) b.polyline->addVertexAt(i++, p);
  b.polyline->setClosed(true);
  b.polyline->transformBy(frame);
  return b;
}

Boundary Circle(double q, const AcGeMatrix3d& frame) {
  Boundary b;
  b.circle = true;
  b.polyline->addVertexAt(0, P(0, -q / 2), 1.0);
  b.polyline->addVertexAt(1, P(0, q / 2), 1.0);
  b.polyline->addVertexAt(2, P(0, -q / 2), 0.0);
  b.polyline->setClosed(true);
  b.polyline->transformBy(frame);
  return b;
}

// The loop read back from a boundary: a rectangle's four corners and its first again,
// without bulges; a circle's three vertices with theirs.
void AppendLoop(AcDbHatch& hatch, const Boundary& b) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  for (unsigned i = 0; i < b.polyline->numVerts(); ++i) {
    P p;
    double bulge = 0;
    b.polyline->getPointAt(i, p);
    b.polyline->getBulgeAt(i, bulge);
    points.append(p);
    bulges.append(b.circle ? bulge : 0.0);
  }
  if (!b.circle) {
    points.append(points[0]);
    bulges.append(0.0);
  }
  hatch.appendLoop(AcDbHatch::kExternal, points, bulges);
}

// One crossed hatch of the boundaries' loops, in their plane.
void Hatch(const PlanSymbol& s, const std::vector<const Boundary*>& loops) {
  auto* hatch = new AcDbHatch;
  hatch->setAssociative(false);
  hatch->setPatternAngle(M_PI / 4);
  hatch->setPatternScale(s.scale);
  hatch->setPatternDouble(true);
  hatch->setPattern(AcDbHatch::kUserDefined, L"");
  hatch->setNormal(loops.front()->polyline->normal());
  hatch->setElevation(loops.front()->polyline->elevation());
  for (const Boundary* b : loops) AppendLoop(*hatch, *b);
  hatch->setHatchStyle(AcDbHatch::kNormal);
  hatch->evaluateHatch();
  s.OutputStyledFirst(hatch);
}

MvRectDim JointSection(MvProduct* product) {
  MvRectJoint* joint = product->joints.Exists(0) ? MvRectJoint::Cast(product->joints[0]) : nullptr;
  return joint != nullptr ? joint->dimension : MvRectDim();
}

void FlexConnection(const PlanSymbol& s, VRectDuctFlexConnection* connection) {
  const MvSituation& own = connection->situation;
  MvSituation joint = connection->GetGlobalJointSituation(0);
  const MvRectDim section = JointSection(connection);
  double w = section.GetWidth(), h = section.GetHeight();
  if (Vertical(own.yAxis.z)) {
    joint.yAxis.rotateBy(M_PI / 2, joint.xAxis);
    std::swap(w, h);
  }
  if (own.GetZVector().z < -0.999 || own.yAxis.z < -0.999) joint.yAxis.rotateBy(M_PI, joint.xAxis);
  AcGeMatrix3d frame;
  if (!JointFrame(joint, frame)) return;
  const double l = connection->GetLength();
  const Boundary b = Rectangle({P(-w / 2, 0), P(-w / 2, -l), P(w / 2, -l), P(w / 2, 0)}, frame);
  Hatch(s, {&b});
}

void RectRoofTransition(const PlanSymbol& s, VRectRoofTransition* roof, bool forOutlineBlock) {
  MvSituation joint = roof->GetGlobalJointSituation(0);
  joint.origin.z = 0.0;
  AcGeMatrix3d frame;
  if (!JointFrame(joint, frame)) return;
  const MvRectDim section = JointSection(roof);
  const double w = section.GetWidth() / 2, h = section.GetHeight() / 2, k = kRoofMargin;
  if (forOutlineBlock) {
    const Boundary a = Rectangle({P(w + k, h), P(w + k, -h), P(w, -h), P(w, h)}, frame);
    const Boundary b = Rectangle({P(-k - w, h), P(-k - w, -h), P(-w, -h), P(-w, h)}, frame);
    Hatch(s, {&b, &a});
  } else {
    const Boundary a = Rectangle({P(-w, h), P(-w, -h), P(w, -h), P(w, h)}, frame);
    const Boundary b = Rectangle({P(-(w + k), h + k), P(-(w + k), -(h + k)), P(w + k, -(h + k)), P(w + k, h + k)}, frame);
    Hatch(s, {&b, &a});
  }
}

void CircRoofTransition(const PlanSymbol& s, VCircRoofTransition* roof) {
  MvSituation joint = roof->GetGlobalJointSituation(0);
  joint.origin.z = 0.0;
  AcGeMatrix3d frame;
  if (!JointFrame(joint, frame)) return;
  const Boundary upper = Circle(roof->GetData("diameter2"), frame);
  const Boundary lower = Circle(roof->GetData("diameter1"), frame);
  Hatch(s, {&upper, &lower});
}

}  // namespace

bool DrawHatchedSymbol(const PlanSymbol& symbol, bool forOutlineBlock) {
  MvProduct* product = symbol.product;
  VRectDuctFlexConnection* connection = VRectDuctFlexConnection::Cast(product);
  VRectRoofTransition* rectRoof = connection == nullptr ? VRectRoofTransition::Cast(product) : nullptr;
  VCircRoofTransition* circRoof =
      connection == nullptr && rectRoof == nullptr ? VCircRoofTransition::Cast(product) : nullptr;
  if (connection == nullptr && rectRoof == nullptr && circRoof == nullptr) return false;
  const MvSituation& own = product->situation;
  if (!Vertical(own.GetZVector().z) && !Vertical(own.yAxis.z)) return true;
  if (connection != nullptr) FlexConnection(symbol, connection);
  if (rectRoof != nullptr) RectRoofTransition(symbol, rectRoof, forOutlineBlock);
  if (circRoof != nullptr) CircRoofTransition(symbol, circRoof);
  return true;
}
