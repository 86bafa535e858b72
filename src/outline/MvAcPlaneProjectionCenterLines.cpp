// The centre-line pass of the plane projection creator.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbArc.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbSpline.h"
#include "outline/MvSubSection.h"
#include "outline/MvSubSectionCreator.h"
#include "dataproduct/VDynamicGeometryProduct.h"
#include "dataproduct/VGenericProduct.h"
#include "host/MvAcLayers.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvJointIterator.h"
#include "joint/MvRectJoint.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "outline/OutlineTarget.h"
#include "outline/PlanSegmentSet.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircBendSilencer.h"
#include "products/circular/VCircDamper.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircFlex2.h"
#include "products/circular/VCircSilencer.h"
#include "products/equipment/VAirHandler.h"
#include "products/equipment/VGenericComponent.h"
#include "products/equipment/VRadiator.h"
#include "products/rectangular/VRectCircSilencer.h"
#include "products/terminal/VGenericTerminal.h"
#include "room_text/MvVariableManager.h"
#include "settings/MvPlaneProjectionSettings.h"
#include "settings/MvRegUnits.h"
#include "util/MvGe.h"

namespace {

constexpr const char* kCenterLine = "AERODUX_CENTERLINE";
constexpr const char* kContinuous = "AERODUX_CONTINUOUS";
// A bend's middle point this near its chord lies on it.
constexpr double kCollinearAllowance = 0.01;
// A bend whose z axis is this near the world's (either way) lies level.
constexpr double kLevelUp = 0.99999999999;
constexpr double kLevelDown = -0.999999999;
constexpr double kSymmetricLegs = 0.001;
constexpr double kShortestLine = 1e-5;
// A Bezier flexible duct shows at most this many of its curve points in plan.
constexpr std::uint32_t kMostFlexCurvePoints = 16;
// Below this many curve points a Bezier flexible duct is drawn as straight pieces everywhere.
constexpr std::size_t kFewestSplinePoints = 4;

AcGePoint3d Flat(AcGePoint3d p) {
  p.z = 0.0;
  return p;
}

// Products whose plan shows no axis: in-line components, equipment, data-driven
// products, and every product with a rectangular or flat-oval end.
bool HasNoCenterLine(MvProduct* product) {
  if (product->IsKindOf(VCircDamper::Desc()) || product->IsKindOf(VCircSilencer::Desc()) ||
      VRectCircSilencer::Cast(product) != nullptr) {
    return true;
  }
  for (const MvObjectClass* excluded :
       {VCircBendSilencer::Desc(), VGenericComponent::Desc(), VGenericTerminal::Desc(), VAirHandler::Desc(),
        VRadiator::Desc(), VGenericProduct::Desc(), VDynamicGeometryProduct::Desc()}) {
    if (product->IsKindOf(excluded)) return true;
  }
  for (MvJointIterator it(&product->joints, false); !it.Done(); it++) {
    if (MvJoint* joint = it.Joint();
        joint != nullptr && (joint->IsKindOf(MvRectJoint::Desc()) || joint->IsKindOf(MvFlatOvalJoint::Desc()))) {
      return true;
    }
  }
  return false;
}

// The bend's centre line: its chord when it is seen edge-on, an arc about its origin
// when it lies level with equal legs and arcs are allowed, else a spline through its
// ends and its middle. Owned by the caller.
AcDbEntity* BendCenterLine(VCircBend* bend, bool noArcs) {
  const AcGePoint3d start = Flat(bend->GetGlobalJointPosition(0));
  const AcGePoint3d middle = Flat(bend->GetVisualCenter());
  const AcGePoint3d end = Flat(bend->GetGlobalJointPosition(1));
  if (MvGe::IsInBetween(start, end, middle, kCollinearAllowance)) return new AcDbLine(start, end);
  const double up = bend->situation.GetZVector().normal().z;
  if ((up > kLevelUp || up < kLevelDown) && !noArcs &&
      std::fabs(bend->GetData("length1") - bend->GetData("length")) < kSymmetricLegs) {
    const double angle = bend->GetAngle();
    MvSituation placed = bend->situation;
    placed.origin.z = 0.0;
    auto* arc = new AcDbArc(AcGePoint3d::kOrigin, bend->GetData("length1") / std::tan(angle / 2.0), 0.0, angle);
    arc->transformBy(placed.GetMatrix());
    return arc;
  }
  AcGePoint3dArray fitPoints;
  fitPoints.append(start);
  fitPoints.append(middle);
  fitPoints.append(end);
  return new AcDbSpline(fitPoints, 4, 0.0);
}

// The multi-segment flexible duct's curve points in drawing coordinates.
std::vector<AcGePoint3d> WorldCurvePoints(const VCircFlex2& flex) {
  std::vector<AcGePoint3d> points = flex.GetCurvePoints(flex.GetCurvePointCount());
  const AcGeMatrix3d placement = flex.situation.GetMatrix();
  for (AcGePoint3d& point : points) point.transformBy(placement);
  return points;
}

// The straight pieces between consecutive points.
void AddPieces(const std::vector<AcGePoint3d>& points, PlanSegmentSet& segments) {
  for (std::size_t k = 1; k < points.size(); ++k) segments.Insert(points[k - 1], points[k]);
}

// Where the installation draws a Bezier flexible duct as one smooth curve in plan.
bool DrawsFlexAsSpline() {
  const std::string country = MvRegUnits::GetCountryName();
  return country == "DE" || country == "RO" || country == "BG";
}

// The spline through the curve points in plan, leaving out each point that lies within a
// tenth of a millimetre of the last one kept; null when fewer than two are kept (a curve
// seen end-on), as the host makes no spline of one point. Owned by the caller.
AcDbSpline* PlanSpline(const std::vector<AcGePoint3d>& points) {
  const double closest = MvRegUnits::MeasureValue(0.1);
  AcGePoint3dArray fitPoints;
  for (const AcGePoint3d& point : points) {
    const AcGePoint3d flat = Flat(point);
    if (fitPoints.isEmpty() || flat.distanceTo(fitPoints[fitPoints.length() - 1]) > closest) fitPoints.append(flat);
  }
  return fitPoints.length() < 2 ? nullptr : new AcDbSpline(fitPoints, 4, 0.0);
}

// The straight pieces of the product's sub-sections.
void AddSubSections(MvProduct* product, PlanSegmentSet& segments) {
  MvSubSectionCreator creator(false);
  std::vector<MvSubSection*> pieces;
  creator.CreateSubSections(product, &pieces, false);
  for (const MvSubSection* piece : pieces) segments.Insert(piece->firstEnd.point, piece->secondEnd.point);
  for (MvSubSection* piece : pieces) delete piece;
}

}  // namespace

void MvAcPlaneProjectionCreator::DrawCenterLines(MvProductTable* table, MvPlaneProjectionSettings* settings, bool clip,
                                                 bool noArcs) {
  if (table == nullptr || settings == nullptr) return;
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (product == nullptr || product->ShrunkFor2dReplacement()) continue;
    std::string linetype = kCenterLine;
    int kind = MvVariableManager::kCenterLine;
    if (IsDrawnAsSingleLine(product)) {
      linetype = MvAcGetFloorLinetype(product->floor, product->situation.origin.z, floorModel, cutHeight);
      if (linetype.empty()) linetype = floorModel != nullptr ? kCenterLine : kContinuous;
      kind = displayKind;
    } else if (!settings->drawCenterLines) {
      continue;
    }
    const auto append = [&](AcDbEntity* entity) {
      target->Append(entity);
      ApplyOutlineStyle(entity, product, kind, linetype);
      // An entity the target took belongs to its database; one it did not is ours.
      if (entity->database() != nullptr) {
        entity->close();
      } else {
        delete entity;
      }
    };
    if (VCircBend* bend = VCircBend::Cast(product)) {
      append(BendCenterLine(bend, noArcs));
      continue;
    }
    if (HasNoCenterLine(product)) continue;
    PlanSegmentSet segments;
    if (const VCircFlex* flex = VCircFlex::Cast(product)) {
      const std::vector<AcGePoint3d> curve =
          flex->GetCurvePoints(std::min(flex->GetCurvePointCount(), kMostFlexCurvePoints), false);
      if (DrawsFlexAsSpline() && curve.size() >= kFewestSplinePoints) {
        if (AcDbSpline* spline = PlanSpline(curve)) append(spline);
        continue;
      }
      AddPieces(curve, segments);
    } else if (const VCircFlex2* flex2 = VCircFlex2::Cast(product)) {
      AddPieces(WorldCurvePoints(*flex2), segments);
    } else {
      AddSubSections(product, segments);
    }
    if (clip) ClipSegmentsByBody(segments, cutBody);
    for (const PlanSegment& segment : segments) {
      const AcGePoint3d start = Flat(segment.start), end = Flat(segment.end);
      if (start.distanceTo(end) >= kShortestLine) append(new AcDbLine(start, end));
    }
  }
}
