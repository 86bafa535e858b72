// The symbols of vertical straights (risers seen from above) and the junction marks of
// pipe tees.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "arx/AcDbCircle.h"
#include "arx/AcDbHatch.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcEdSelection.h"
#include "dataproduct/VGenericProduct.h"
#include "filing/MvCircDim.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvRectJoint.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "outline/OutlineTarget.h"
#include "outline/PlanSegmentSet.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircTee.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "room_text/MvVariableManager.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvDisciplinePipe.h"
#include "settings/MvDisciplineSewer.h"
#include "settings/MvDisciplineVent.h"
#include "settings/MvRegUnits.h"
#include "settings/MvSystemClass.h"
#include "util/ArxObjectHolder.h"

namespace {

constexpr const char* kContinuous = "AERODUX_CONTINUOUS";
constexpr const char* kHidden = "AERODUX_HIDDEN";
constexpr double kDegree = M_PI / 180.0;

using Kind = MvVariableManager::DisplayType;

// What one product's symbols are drawn with.
struct Riser {
  MvAcPlaneProjectionCreator& creator;
  MvProduct* product;

  // Appends and styles the entity, then gives it back (closed, or deleted when not taken).
  void Output(AcDbEntity* entity, int kind, const std::string& linetype) const {
    // The holder takes the entity before anything else, so it is released on every way out. With
    // no target the entity is still styled, but nothing receives it.
    ArxObjectHolder<AcDbEntity> holder(entity);
    if (creator.target != nullptr) creator.target->Append(entity);
    creator.ApplyOutlineStyle(entity, product, kind, linetype);
  }
  void Circle(const AcGePoint3d& centre, double radius, int kind, const std::string& linetype) const {
    Output(new AcDbCircle(centre, AcGeVector3d::kZAxis, radius), kind, linetype);
  }
  void Line(const AcGePoint3d& a, const AcGePoint3d& b, int kind, const std::string& linetype) const {
    Output(new AcDbLine(a, b), kind, linetype);
  }
};

// The angle is unsigned, from 0 for straight up through pi/2 for level to pi for straight down, so
// callers have to test both ends to catch a vertical axis.
double AngleToUp(const AcGeVector3d& v) { return v.angleTo(AcGeVector3d::kZAxis); }

// The junction mark of a circular tee of a pipe discipline: a solid disc where the main
// run lies, a circle where it stands.
void TeeMark(const Riser& r, VCircTee* tee, bool sprinkler, double size, const std::string& linetype) {
  const double w = AngleToUp(tee->situation.xAxis) / kDegree;
  if (w > 5.0 && w < 175.0) {
    const double branch = AngleToUp(tee->situation.yAxis) / kDegree;
    if (sprinkler && VGenericProduct::Cast(tee->GetConnProduct(1)) != nullptr && (branch < 5.0 || branch > 175.0)) {
      return;
    }
    // Two vertices with bulge 1 make two half circles of radius size/4, and the width size/2
    // spreads each from the centre out to size/2. With size 100 the arcs run at radius 25 with
    // width 50, which fills a disc 100 across.
    auto* dot = new AcDbPolyline(2);
    dot->addVertexAt(0, AcGePoint2d(-size / 4, 0), 1.0, 0.0, 0.0);
    dot->addVertexAt(1, AcGePoint2d(size / 4, 0), 1.0, 0.0, 0.0);
    dot->setConstantWidth(size / 2);
    dot->setClosed(true);
    dot->transformBy(AcGeMatrix3d::translation(tee->situation.origin - AcGePoint3d::kOrigin));
    r.Output(dot, Kind::kJunction, linetype);
  } else {
    r.Circle(tee->situation.origin, size / 2, Kind::kDetails, linetype);
  }
}

// Whether the section line, taken as a fence through its vertices, crosses the product's
// own entity.
bool CrossedBySectionLine(MvProduct* product, AcDbObjectId sectionLine) {
  if (sectionLine.isNull()) return false;
  AcDbPolyline* line = nullptr;
  if (acdbOpenObject(line, sectionLine, AcDb::kForRead) != Acad::eOk) return false;
  // The buffers form a linked list through rbnext, so the vector gets its full size up front;
  // growing it later could move the elements and leave the links dangling.
  std::vector<resbuf> fence(line->numVerts());
  for (unsigned i = 0; i < line->numVerts(); ++i) {
    AcGePoint3d p;
    line->getPointAt(i, p);
    fence[i].restype = RT3DPOINT;
    fence[i].resval.rpoint[0] = p.x;
    fence[i].resval.rpoint[1] = p.y;
    fence[i].resval.rpoint[2] = p.z;
    fence[i].rbnext = i + 1 < fence.size() ? &fence[i + 1] : nullptr;
  }
  line->close();
  if (fence.empty()) return false;
  AcDbObjectId own;
  product->GetAcDbObjectId(own);
  bool crossed = false;
  ads_name set;
  // Anything but RTNORM, which includes an empty selection, means no set was created, so there is
  // nothing to free on this way out.
  if (acedSSGet(L"_F", fence.data(), nullptr, nullptr, set) != RTNORM) return false;
  std::int32_t length = 0;
  acedSSLength(set, &length);
  for (std::int32_t i = 0; i < length && !crossed; ++i) {
    ads_name entity;
    AcDbObjectId id;
    if (acedSSName(set, i, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk) crossed = id == own;
  }
  // AutoCAD allows only a limited number of open selection sets, and this can run for many risers
  // in one pass, so the set must be freed before returning.
  acedSSFree(set);
  return crossed;
}

bool DiagonalCountry() {
  const std::string c = MvRegUnits::GetCountryName();
  return c == "SE" || c == "SC" || c == "DK" || c == "FI" || c == "US" || c == "NO";
}

// The section symbols of a rectangular riser of height h and width w in its joint frame k.
void RectRiser(const Riser& r, double h, double w, const MvSituation& joint, bool covered, int kind,
               const std::string& linetype, AcDbObjectId sectionLine) {
  const AcGeMatrix3d k = joint.GetMatrix();
  // The section lies in the joint's local YZ plane: y runs across the width, z across the height,
  // and x along the straight.
  const auto at = [&](double y, double z) { return k * AcGePoint3d(0, y, z); };
  if (!covered) {
    auto* outline = new AcDbPolyline(4);
    const AcGePoint2d corners[] = {{w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}, {-w / 2, -h / 2}};
    for (unsigned i = 0; i < 4; ++i) outline->addVertexAt(i, corners[i]);
    // A polyline with the X axis as normal has its own x along Y and its own y along Z. The corner
    // (w/2, -h/2) therefore means (0, w/2, -h/2), and k takes it to the same point as at(w/2,
    // -h/2).
    outline->setNormal(AcGeVector3d::kXAxis);
    outline->setClosed(true);
    outline->transformBy(k);
    r.Output(outline, kind, linetype);
  }
  if (DiagonalCountry()) {
    r.Line(at(-w / 2, -h / 2), at(w / 2, h / 2), Kind::kDetails, linetype);
    if (r.product->systemClass == MvDef::eSupply) r.Line(at(-w / 2, h / 2), at(w / 2, -h / 2), Kind::kDetails, linetype);
    return;
  }
  const bool crossed = CrossedBySectionLine(r.product, sectionLine);
  // The fill needs both a crossing and the continuous linetype; a covered riser arrives with the
  // hidden one and stays unfilled. The four lines close a figure with a knee off the diagonal: for
  // w 400 and h 200 it runs (200, -100), (60, 50), (-200, 100), (200, 100) and back.
  if (!crossed || linetype != kContinuous) {
    r.Line(at(w / 2, -h / 2), at(0.15 * w, 0.25 * h), Kind::kDetails, kHidden);
    r.Line(at(0.15 * w, 0.25 * h), at(-w / 2, h / 2), Kind::kDetails, kHidden);
    r.Line(at(-w / 2, h / 2), at(w / 2, h / 2), Kind::kDetails, kHidden);
    r.Line(at(w / 2, h / 2), at(w / 2, -h / 2), Kind::kDetails, kHidden);
    return;
  }
  // Cut by the section line: the zig-zag outline filled.
  const AcGePoint2d corners[] = {{w / 2, -h / 2}, {0.15 * w, 0.25 * h}, {-w / 2, h / 2}, {w / 2, h / 2}};
  auto* area = new AcDbPolyline(4);
  for (unsigned i = 0; i < 4; ++i) area->addVertexAt(i, corners[i]);
  area->setClosed(true);
  // The figure is laid into the horizontal plane from the joint's y axis alone, turned by half a
  // circle for x and by a quarter for y. A y axis of (1, 0, 0) gives (-1, 0, 0) and (0, 1, 0), so
  // the corner (200, -100) lands at (-200, -100) from the origin.
  AcGeVector3d x = joint.yAxis, y = joint.yAxis;
  x.rotateBy(-M_PI, AcGeVector3d::kZAxis);
  y.rotateBy(M_PI / 2, AcGeVector3d::kZAxis);
  AcGeMatrix3d v;
  v.setCoordSystem(joint.origin, x, y, AcGeVector3d::kZAxis);
  area->transformBy(v);
  AcGePoint2dArray loop;
  AcGeDoubleArray bulges;
  // The hatch loop takes the transformed vertices and repeats the first one to close, as i % 4
  // gives 0, 1, 2, 3, 0. They must be read before Output, which gives the polyline up.
  for (unsigned i = 0; i <= 4; ++i) {
    AcGePoint2d p;
    area->getPointAt(i % 4, p);
    loop.append(p);
    bulges.append(0.0);
  }
  r.Output(area, Kind::kDetails, linetype);
  auto* fill = new AcDbHatch;
  ArxObjectHolder<AcDbEntity> holder(fill);
  fill->setNormal(AcGeVector3d::kZAxis);
  fill->setElevation(0.0);
  fill->setAssociative(false);
  fill->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  fill->setHatchStyle(AcDbHatch::kNormal);
  fill->appendLoop(AcDbHatch::kExternal, loop, bulges);
  fill->evaluateHatch();
  // The fill takes no layer or linetype of its own.
  if (r.creator.target != nullptr) r.creator.target->Append(fill);
}

void FlatOvalRiser(const Riser& r, double a, double b, const MvSituation& joint, bool covered, int kind,
                   const std::string& linetype) {
  const AcGeMatrix3d k = joint.GetMatrix();
  const auto at = [&](double y, double z) { return k * AcGePoint3d(0, y, z); };
  if (!covered) {
    auto* outline = new AcDbPolyline(4);
    const AcGePoint2d corners[] = {{b / 2, -a / 2}, {b / 2, a / 2}, {-b / 2, a / 2}, {-b / 2, -a / 2}};
    for (unsigned i = 0; i < 4; ++i) outline->addVertexAt(i, corners[i]);
    outline->setNormal(AcGeVector3d::kXAxis);
    outline->setClosed(true);
    outline->transformBy(k);
    r.Output(outline, kind, linetype);
  }
  // Half the length of the straight part between the rounded ends, so the diagonals join the
  // points where the curves begin. A section 500 wide and 200 high gives 150, and the first line
  // runs from (150, -100) to (-150, 100).
  const double flat = b / 2 - a / 2;
  r.Line(at(flat, -a / 2), at(-flat, a / 2), Kind::kDetails, linetype);
  if (r.product->systemClass == MvDef::eSupply) r.Line(at(flat, a / 2), at(-flat, -a / 2), Kind::kDetails, linetype);
}

}  // namespace

// Tee marks come ahead of the tests for tilt and covering, so a tee need not be vertical or
// uncovered to get one. The rest is for vertical products only. With covered set, outlines are
// left out and just the inner symbols are drawn.
void MvAcPlaneProjectionCreator::DrawStraightAndTeeSymbols(MvProductTable* table, bool covered,
                                                          AcDbObjectId sectionLine) {
  if (table == nullptr) return;
  const double ltscale = LinetypeScale();
  const double minimumLength = MvRegUnits::MeasureValue(10);
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (product == nullptr) continue;
    std::string linetype = kContinuous;
    double size = MvRegUnits::MeasureValue(1.2 * ltscale);
    const MvDimension* dimension = product->GetDimension();
    // The mark grows with a circular product but never shrinks below the size set by the linetype
    // scale: a default of 60 stays 60 for a width of 40 and becomes 100 for a width of 100.
    if (dimension != nullptr && dimension->IsKindOf(MvCircDim::Desc())) size = std::max(size, dimension->GetWidth());
    const MvSituation placement = product->situation;
    if (product->ShrunkFor2dReplacement()) continue;
    MvDisciplineBase* discipline = product->GetDiscipline();
    const bool vent = MvDisciplineVent::Cast(discipline) != nullptr;
    const bool sewer = MvDisciplineSewer::Cast(discipline) != nullptr;
    const bool sprinkler = MvDisciplinePipeSprinkler::Cast(discipline) != nullptr;
    const Riser r{*this, product};
    if (VCircTee* tee = VCircTee::Cast(product); tee != nullptr && !vent && !sewer) {
      TeeMark(r, tee, sprinkler, size, linetype);
    }
    double tilt = AngleToUp(placement.xAxis);
    // Angles past level are folded to negative ones, so one test catches both directions: 178
    // degrees becomes -2 and passes, 170 becomes -10 and is dropped.
    if (tilt >= M_PI / 2) tilt -= M_PI;
    if (std::fabs(tilt) >= 5.0 * kDegree) continue;
    int kind = displayKind;
    const bool straight = product->IsKindOf(VCircStraight::Desc()) || product->IsKindOf(VRectStraight::Desc()) ||
                          product->IsKindOf(VFlatOvalStraight::Desc());
    if (coveredProducts.count(product) != 0) {
      kind = Kind::kHidden;
      // A covered straight is still drawn, in the hidden style, when covered is false; other
      // covered products then get nothing.
      if (!covered && !straight) continue;
      linetype = kHidden;
    }
    AcGePoint3d position = placement.origin;
    if (cutBody != nullptr) {
      PlanSegmentSet axis;
      axis.Insert(product->GetGlobalJointPosition(0), product->GetGlobalJointPosition(1));
      ClipSegmentsByBody(axis, cutBody);
      // The symbol moves to the start of the first piece of axis left by the clipping that is long
      // enough. When no piece is, it stays at the product's origin.
      for (const PlanSegment& piece : axis) {
        if (piece.Length() >= minimumLength) {
          position = piece.start;
          break;
        }
      }
    }
    position.z = 0.0;
    if (product->IsKindOf(VCircStraight::Desc())) {
      const double d = dimension != nullptr ? dimension->EqDim() : 0.0;
      // The 45 degree offset that puts the ends of the diagonals on the circle: a diameter of 200
      // gives 100 / 1.414, about 70.7.
      const double s = d / 2 / std::sqrt(2.0);
      const AcGePoint3d c(position.x, position.y, 0);
      if (vent) {
        if (!covered) r.Circle(c, d / 2, kind, kContinuous);
        r.Line(AcGePoint3d(c.x - s, c.y - s, 0), AcGePoint3d(c.x + s, c.y + s, 0), Kind::kDetails, linetype);
        if (product->systemClass == MvDef::eSupply || product->systemClass == MvDef::eInlet) {
          r.Line(AcGePoint3d(c.x - s, c.y + s, 0), AcGePoint3d(c.x + s, c.y - s, 0), Kind::kDetails, linetype);
        }
      } else if (product->GetLength() >= minimumLength) {
        r.Circle(c, size / 2, Kind::kDetails, "");
      }
      continue;
    }
    MvSituation joint = product->GetGlobalJointSituation(0);
    joint.origin = position;
    MvJoint* first = product->joints.Exists(0) ? product->joints[0] : nullptr;
    if (VRectStraight::Cast(product) != nullptr) {
      if (MvRectJoint* rect = MvRectJoint::Cast(first)) {
        RectRiser(r, rect->dimension.GetHeight(), rect->dimension.GetWidth(), joint, covered, kind, linetype,
                  sectionLine);
      }
    } else if (VFlatOvalStraight::Cast(product) != nullptr) {
      if (MvFlatOvalJoint* oval = MvFlatOvalJoint::Cast(first)) {
        FlatOvalRiser(r, oval->dimension.GetHeight(), oval->dimension.GetWidth(), joint, covered, kind, linetype);
      }
    }
  }
}
