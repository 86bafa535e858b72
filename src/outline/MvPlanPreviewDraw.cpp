#include "outline/MvPlanPreviewDraw.h"

#include <cmath>

#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbLinetypeTable.h"
#include "arx/AcGiSubEntityTraits.h"
#include "arx/AcGiViewportDraw.h"
#include "product/MvBodyTransform.h"
#include "host/MvAcEntity.h"
#include "host/MvAcLayers.h"
#include "settings/MvAcMain.h"
#include "filing/MvCircDim.h"
#include "joint/MvJoint.h"
#include "joint/MvJointIterator.h"
#include "filing/MvRectDim.h"
#include "joint/VCircGrasp.h"
#include "modeler/Body.h"
#include "product/MvProduct.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "settings/MvDrawingSettings.h"
#include "settings/MvProjectSettings.h"
#include "win/WinCodePage.h"

namespace {

constexpr const char* kCenterLine = "AERODUX_CENTERLINE";
constexpr const char* kContinuous = "AERODUX_CONTINUOUS";
// A straight whose x axis rises more than this is no plan straight.
constexpr double kLevelLimit = 0.1;
// Joints rising between these slopes hide what lies below them.
constexpr double kLowestCutSlope = 0.01;
constexpr double kSteepestCutSlope = 0.9;
constexpr double kCutDepthInDiameters = 10.0;
constexpr int kCutDiscSegments = 8;

void DrawLine(AcGiViewportDraw* draw, const AcGePoint3d& from, const AcGePoint3d& to) {
  const AcGePoint3d points[2] = {from, to};
  draw->geometry().polyline(2, points, nullptr, -1);
}

void SetLinetypeOf(AcGiViewportDraw* draw, AcDbEntity* entity, const std::string& name) {
  if (const AcDbObjectId id = GetDrawingLinetypeId(entity, name); !id.isNull()) {
    draw->subEntityTraits().setLineType(id);
  }
}

MvFloorModel* FloorModelOf(MvDrawingSettings* settings) {
  return settings->firstProjection.useFloorLinetypes ? &settings->floorModel : nullptr;
}

std::string FloorLinetype(MvProduct* product, MvFloorModel* floors, const MvDrawingSettings& settings) {
  return MvAcGetFloorLinetype(product->floor, product->situation.origin.z, floors,
                              settings.firstProjection.cutHeight);
}

// A circular straight drawn as its axis: one line at the cross-point elevation, in the
// floor linetype (or the program's continuous one). With drawCenterLines a wider one
// gets its centre line here too. True when the axis line is all there is to draw.
bool DrawCircularAxis(AcGiViewportDraw* draw, MvAcEntity* entity, MvProduct* product, MvDrawingSettings* settings,
                      MvFloorModel* floors) {
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const AcDbObjectId kept = traits.lineTypeId();
  std::string linetype = kCenterLine;
  bool single = false;
  const MvDimension* dimension = product->GetDimension();
  MvDisciplineBase* discipline = product->GetDiscipline();
  if (dimension != nullptr && discipline != nullptr &&
      dimension->EqDim() <= MvAcMain::ProjSettings().GetDefaultScaledWidth(discipline)) {
    if (floors != nullptr) linetype = FloorLinetype(product, floors, *settings);
    if (floors == nullptr || linetype.empty()) linetype = floors != nullptr ? kCenterLine : kContinuous;
    single = true;
  }
  if (single || settings->firstProjection.drawCenterLines) {
    if (linetype != kContinuous) SetLinetypeOf(draw, entity, linetype);
    const double z = product->GetCrossPoint().z;
    // The ends of a circular straight's axis are its joints 0 and 1 (its StartPoint and
    // EndPoint); a measure unit, a straight by the registry only, has them there too.
    AcGePoint3d start = product->GetGlobalJointPosition(0), end = product->GetGlobalJointPosition(1);
    start.z = end.z = z;
    DrawLine(draw, start, end);
    traits.setLineType(kept);
  }
  return single;
}

}  // namespace

AcDbObjectId GetDrawingLinetypeId(AcDbEntity* entity, const std::string& name) {
  AcDbObjectId id;
  AcDbDatabase* database = entity != nullptr ? entity->database() : nullptr;
  if (name.empty() || database == nullptr) return id;
  AcDbLinetypeTable* table = nullptr;
  if (database->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return id;
  if (table->getAt(win::AnsiToWide(name).c_str(), id) != Acad::eOk) id.setNull();
  table->close();
  return id;
}

std::string GetEntityLinetypeName(AcDbEntity* entity) {
  return entity != nullptr ? win::WideToAnsi(entity->linetype()) : std::string();
}

void DrawStraightSides(AcGiViewportDraw* draw, double halfLength, double halfWidth, const AcGeMatrix3d& matrix) {
  const auto at = [&](double x, double y) { return matrix * AcGePoint3d(x, y, 0.0); };
  DrawLine(draw, at(-halfLength, halfWidth), at(halfLength, halfWidth));
  DrawLine(draw, at(-halfLength, -halfWidth), at(halfLength, -halfWidth));
}

bool TakesStraightPlan(MvProduct* product) {
  if (product == nullptr || product->insulation != nullptr) return false;
  AcGeVector3d x = product->situation.xAxis;
  x.normalize();
  if (std::fabs(x.z) > kLevelLimit) return false;
  // The registry decides what is a circular straight, so a measure unit counts.
  if (product->IsKindOf(VCircStraight::Desc())) return true;
  if (VRectStraight::Cast(product) == nullptr) return false;
  // A rectangular straight lying flat or on its side.
  AcGeVector3d y = product->situation.yAxis;
  y.normalize();
  return std::fabs(y.z) < kLevelLimit || std::fabs(y.z) > 1.0 - kLevelLimit;
}

bool DrawStraightPlan(AcGiViewportDraw* draw, MvAcEntity* entity, MvDrawingSettings* settings) {
  MvProduct* product = entity != nullptr ? entity->GetProduct() : nullptr;
  if (settings == nullptr || !TakesStraightPlan(product)) return false;
  MvSituation placed = product->situation;
  placed.xAxis.normalize();
  placed.yAxis.normalize();
  placed.origin.z = 0.0;
  MvFloorModel* floors = FloorModelOf(settings);
  const double length = product->GetLength();

  double width = 0.0;
  // A measure unit's width is its section's.
  if (product->IsKindOf(VCircStraight::Desc())) {
    if (DrawCircularAxis(draw, entity, product, settings, floors)) return true;
    width = product->GetDimension() != nullptr ? product->GetDimension()->EqDim() : 0.0;
  } else {
    const MvRectDim section = VRectStraight::Cast(product)->GetRDimension();
    if (std::fabs(placed.yAxis.z) < kLevelLimit) {
      width = section.GetWidth();
    } else {
      width = section.GetHeight();
      // On its side the section's height lies across the plan: the sides go into the
      // level plane through the axis, not one above the other along the upright y axis.
      placed.yAxis = AcGeVector3d::kZAxis.crossProduct(placed.xAxis).normal();
    }
  }

  AcGiViewportGeometry& geometry = draw->geometry();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  geometry.pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(0, 0, product->GetCrossPoint().z)));
  const AcGeMatrix3d matrix = placed.GetMatrix();
  const AcDbObjectId kept = traits.lineTypeId();
  SetLinetypeOf(draw, entity, floors != nullptr ? FloorLinetype(product, floors, *settings) : "ByLayer");
  const double halfLength = length / 2.0, halfWidth = width / 2.0;
  DrawStraightSides(draw, halfLength, halfWidth, matrix);
  for (const double x : {-halfLength, halfLength}) {
    DrawLine(draw, matrix * AcGePoint3d(x, -halfWidth, 0.0), matrix * AcGePoint3d(x, halfWidth, 0.0));
  }
  traits.setLineType(kept);
  geometry.popModelTransform();
  return true;
}

bool MakePreviewCutBody(MvProduct* product, AModeler::Body& cut) {
  cut.init();
  if (product == nullptr || VCircFlex::Cast(product) != nullptr) return false;
  bool used = false;
  try {
    for (MvJointIterator it(&product->joints, false); !it.Done(); it++) {
      MvJoint* joint = it.Joint();
      if (joint == nullptr || joint->IsKindOf(VCircGrasp::Desc())) continue;
      if (!product->connections.Find(it.Index())) continue;
      const MvSituation situation = product->GetGlobalJointSituation(it.Index());
      AcGeVector3d direction = situation.xAxis;
      direction.normalize();
      if (!(direction.z > kLowestCutSlope && direction.z < kSteepestCutSlope)) continue;
      const auto* circular = dynamic_cast<const MvCircDim*>(joint->GetDimension());
      if (circular == nullptr) continue;
      const double d = circular->EqDim();
      AModeler::Body disc = AModeler::Body::circleFace(AModeler::Point3d(0, 0, 0), AModeler::Vector3d(1, 0, 0),
                                                       d / 2.0, kCutDiscSegments);
      disc.transform(MvToModeler(situation.GetMatrix()));
      const AModeler::Point3d path[2] = {MvToModeler(situation.origin),
                                         MvToModeler(situation.origin - AcGeVector3d(0, 0, kCutDepthInDiameters * d))};
      cut += AModeler::Body::extrusionAlongPath(disc, path, 2);
      used = true;
    }
  } catch (const AModeler::ErrorCode&) {
    cut.init();
    return false;
  }
  return used;
}
