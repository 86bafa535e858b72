// The drawing of the product entity: world and viewport drawing, the line model and the
// start symbol.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "acge/AcGeContext.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcGiDrawingPreparer.h"
#include "arx/AcGiProxyGraphics.h"
#include "arx/AcGiViewportDraw.h"
#include "arx/AcGiWorldDraw.h"
#include "product/MvAcisModeler.h"
#include "host/MvAcBodyCache.h"
#include "host/MvAcBodyDrawing.h"
#include "host/MvAcDuctMeshes.h"
#include "host/MvAcEntity.h"
#include "settings/MvDebugLog.h"
#include "settings/MvAcMain.h"
#include "host/MvAcPieceLabels.h"
#include "host/MvAcPlanPreview.h"
#include "host/MvAcProductInterface.h"
#include "dataproduct/VDynamicGeometryProduct.h"
#include "dataproduct/VGenericProduct.h"
#include "filing/MvDimension.h"
#include "joint/MvInsulation.h"
#include "joint/MvJoint.h"
#include "joint/MvJointIterator.h"
#include "product/MvProduct.h"
#include "product/MvPipeDimensions.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircStraight.h"
#include "products/equipment/VAirHandler.h"
#include "products/equipment/VGenericComponent.h"
#include "products/equipment/VStartSymbol.h"
#include "products/rectangular/VPlenumChamber.h"
#include "products/terminal/VGenericTerminal.h"
#include "settings/MvProjectSettings.h"
#include "util/MvUtil.h"

namespace {

// Proxy graphics are stored at a resolution between these, whatever the display's.
constexpr int kMinProxyResolution = 4;
constexpr int kMaxProxyResolution = 8;
constexpr int kProxyResolution = 8;
// Below this resolution products are drawn as their line model.
constexpr int kMinSolidResolution = 4;
// How far a joint marker may reach from its joint beyond its section (mm).
constexpr double kJointMarkerReach = 200.0;

// Products whose body is made of shapes they store (a catalogue definition's parametric
// shape, a generic definition's chain, an air handler's function parts), not from their
// published parameters: only the body tells how far those reach beyond the joints.
bool BuildsStoredShapes(const MvProduct& product) {
  return product.IsKindOf(VDynamicGeometryProduct::Desc()) || product.IsKindOf(VGenericProduct::Desc()) ||
         product.IsKindOf(VAirHandler::Desc());
}

bool IsExactly(const MvProduct& product, const MvObjectClass* cls) { return cls != nullptr && product.IsA() == cls; }

bool IsShaded(AcGiRegenType type) {
  return type == kAcGiHideOrShadeCommand || type == kAcGiRenderCommand || type == kAcGiSaveWorldDrawForProxy;
}

// The body mode of a product's drawing of the type.
int BodyModeOf(const MvProduct& product, AcGiRegenType type) {
  if (MvAcMain::ProjSettings().showInsulation && type != kAcGiSaveWorldDrawForProxy) {
    return MvAcisModeler::kInsulatedShell;
  }
  return IsExactly(product, VPlenumChamber::Desc()) ? MvAcisModeler::kPlain : MvAcisModeler::kInsulated;
}

// The resolution a drawing of the type builds at, in a context at the one given.
int BuildResolution(int resolution, AcGiRegenType type) {
  if (type == kAcGiSaveWorldDrawForProxy && (resolution > kMaxProxyResolution || resolution < kMinProxyResolution)) {
    return kProxyResolution;
  }
  return resolution;
}

void ReportRefusedBody(const MvProduct& product, AModeler::ErrorCode code) {
  MvWriteDebugLog("Body of " + product.GetClassName() + " refused by the modeler (error " +
                  std::to_string(static_cast<int>(code)) + ")");
}

// The body of the product in the mode at the context's resolution, left in the context:
// true when built. A body the modeler refuses is a failed build too (refusal then holds
// the code); what a failed build left behind is no body to draw, the context is emptied.
bool BuildInContext(MvAcisModeler& modeler, MvProduct& product, int bodyMode, AModeler::ErrorCode& refusal) {
  const bool built = modeler.MakeProductBody(&product, bodyMode, 0.0, true, false);
  // Sizes that describe no solid reach the modeler, which refuses them.
  refusal = built ? AModeler::eOk : modeler.refusal;
  if (!built) modeler.Clear();
  return built;
}

bool IsFinite(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Puts the context's resolution back to what it was when made, on every way out.
class ResolutionKeeper {
 public:
  explicit ResolutionKeeper(MvAcisModeler& modeler) : modeler_(modeler), kept_(modeler.GetResolution()) {}
  ResolutionKeeper(const ResolutionKeeper&) = delete;
  ResolutionKeeper& operator=(const ResolutionKeeper&) = delete;
  ~ResolutionKeeper() { Restore(); }
  void Restore() { modeler_.SetResolution(kept_); }
  int Kept() const { return kept_; }

 private:
  MvAcisModeler& modeler_;
  int kept_;
};

}  // namespace

Acad::ErrorStatus MvAcEntity::getGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  // Asked by the host for every entity at times of its own: the current product stays.
  MvProduct* product = HoldsUnreadRecord() ? nullptr : MvAcProductInterface::productTable.GetProduct(productId);
  if (product == nullptr || MvAcMain::ProjSettings().showLabels || (product->properties && !product->properties->empty()) ||
      BuildsStoredShapes(*product)) {
    return Acad::eNotApplicable;
  }
  AcGePoint3d low = product->situation.origin, high = low;
  product->GetGlobalJointBox(low, high);
  AcDbExtents anchors(low, high);
  anchors.addPoint(product->situation.origin);
  anchors.addPoint(product->GetCenter());
  double section = 0.0;
  for (const auto& [index, joint] : product->joints.GetEntries()) {
    const MvDimension* dimension = joint != nullptr ? joint->GetDimension() : nullptr;
    if (dimension == nullptr) continue;
    section = std::max({section, std::fabs(dimension->GetHeight()), std::fabs(dimension->GetWidth()),
                        std::fabs(dimension->EqDim())});
  }
  MvObject::DataMap data;
  product->GetData(data);
  double parameters = 0.0;
  for (const auto& [name, value] : data) parameters += std::fabs(value);
  double reach = 2.0 * parameters + 2.0 * section + kJointMarkerReach;
  if (product->insulation) {
    reach += 2.0 * (std::fabs(product->insulation->ExternalThickness()) + std::fabs(product->insulation->InternalThickness()));
  }
  if (product->IsKindOf(VStartSymbol::Desc())) reach += 2.0 * anchors.minPoint().distanceTo(anchors.maxPoint());
  if (!std::isfinite(reach)) return Acad::eNotApplicable;
  const AcGeVector3d widen(reach, reach, reach);
  extents = AcDbExtents(anchors.minPoint() - widen, anchors.maxPoint() + widen);
  return Acad::eOk;
}

bool MvAcEntity::worldDrawThreadModel(AcGiGeometry& geometry) {
  MvProduct* product = GetProduct();
  if (product == nullptr) return true;
  if (product->IsKindOf(VAirHandler::Desc()) || product->IsKindOf(VGenericComponent::Desc()) ||
      product->IsKindOf(VGenericTerminal::Desc())) {
    return true;
  }
  const AcGePoint3d centre = product->GetCenter();
  for (MvJointIterator it(&product->joints, true); !it.Done(); it++) {
    if (it.Joint() == nullptr) continue;
    const AcGePoint3d line[] = {centre, product->GetGlobalJointPosition(it.Index())};
    if (IsFinite(line[0]) && IsFinite(line[1])) geometry.polyline(2, line);
  }
  return !MvAcMain::ProjSettings().showLabels;
}

void MvAcEntity::DrawStartSymbol(AcGiGeometry& geometry, MvProduct& product) {
  const AcGePoint3d start = product.situation.origin;
  const AcGePoint3d joint = product.GetGlobalJointPosition(0);
  const double d = start.distanceTo(joint);
  AcGeVector3d u = start - joint;
  if (!u.isZeroLength()) u.normalize();
  AcGePoint3d centre = start;
  if (u.isEqualTo(AcGeVector3d::kZAxis, AcGeContext::gTol)) {
    // Seen from above the origin hides the joint: the circle moves aside along x.
    u = AcGeVector3d::kXAxis;
    centre = joint + AcGeVector3d::kXAxis * d;
  } else {
    u.z = 0.0;
  }
  centre.z = joint.z;
  AcGeVector3d v = u;
  v.rotateBy(std::numbers::pi / 2.0, AcGeVector3d::kZAxis);
  if (!v.isZeroLength()) v.normalize();
  AcGeMatrix3d frame;
  frame.setCoordSystem(centre, u, v, AcGeVector3d::kZAxis);
  const AcGePoint3d triangle[] = {frame * AcGePoint3d(-d, 0, 0), frame * AcGePoint3d(0, -d, 0),
                                  frame * AcGePoint3d(0, d, 0), frame * AcGePoint3d(-d, 0, 0)};
  geometry.polyline(4, triangle);
  geometry.circle(centre, d, AcGeVector3d::kZAxis);
}

void MvAcEntity::DrawNamedBlocks(AcGiGeometry& geometry, MvProduct& product) const {
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  AcDbDatabase* db = database() != nullptr ? database() : working;
  if (!product.properties || db == nullptr) return;
  std::wstring prefix;
  if (db != working) {
    AcDbBlockTableRecord* xref = nullptr;
    if (acdbOpenObject(xref, db->xrefBlockId(), AcDb::kForRead) == Acad::eOk) {
      prefix = xref->getName();
      xref->close();
    }
  }
  std::set<AcDbObjectId> blocks;
  AcDbBlockTable* table = nullptr;
  if (db->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return;
  for (const auto& [key, value] : *product.properties) {
    std::wstring name = ToWideString(value);
    if (!prefix.empty()) name = prefix + L"|" + name;
    AcDbObjectId id;
    if (table->getAt(name.c_str(), id) == Acad::eOk) blocks.insert(id);
  }
  table->close();
  const AcGeMatrix3d placement = product.GetMatrix();
  for (const AcDbObjectId& id : blocks) {
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) continue;
    geometry.pushModelTransform(placement);
    geometry.draw(record);
    geometry.popModelTransform();
    record->close();
  }
}

MvAcBodyCache& MvAcEntity::KeptGraphics() {
  if (!bodyCache) bodyCache = std::make_unique<MvAcBodyCache>();
  return *bodyCache;
}

std::shared_ptr<const AModeler::Body> MvAcEntity::BuildBody(MvProduct& product, int bodyMode) {
  MvAcisModeler& modeler = MvAcisModeler::Global();
  const MvAcBodyBuildParams params = MvAcBodyBuildParams::Current(modeler.GetResolution(), bodyMode);
  if (const MvAcBodyCache::Build* kept = KeptGraphics().Find(product, params)) return kept->body;
  // A failed or refused build draws the line model.
  AModeler::ErrorCode refusal = AModeler::eOk;
  const bool built = BuildInContext(modeler, product, bodyMode, refusal);
  if (refusal != AModeler::eOk) ReportRefusedBody(product, refusal);
  const MvAcBodyCache::Build* kept = bodyCache->Keep(product, params, built, modeler.GetBody(), refusal);
  if (!built) return nullptr;
  // A body the cache could not keep stays the context's, held by nobody.
  return kept != nullptr ? kept->body : std::shared_ptr<const AModeler::Body>(std::shared_ptr<void>(), &modeler.GetBody());
}

bool MvAcEntity::InWorkingDatabase() const {
  return database() != nullptr && database() == acdbHostApplicationServices()->workingDatabase();
}

MvProduct* MvAcEntity::ProductBuiltAhead() {
  if (HoldsUnreadRecord()) return nullptr;
  MvProduct* product = GetProduct();
  return product != nullptr && !product->IsKindOf(VStartSymbol::Desc()) ? product : nullptr;
}

bool MvAcEntity::BuildsAlone(MvProduct& product) {
  // Asked here, on the main thread, the discipline is made before any build reads it.
  return product.GetDiscipline() != nullptr && !TakesPipeItems(&product) && product.GeometryOK();
}

bool MvAcEntity::PlanBodyBuild(AcGiRegenType type, MvAcBodyBuildJob& job) {
  MvProduct* product = ProductBuiltAhead();
  if (product == nullptr) return false;
  // The resolution as the world drawing sets it.
  int resolution = MvAcisModeler::Global().GetResolution();
  const int project = MvAcMain::ProjSettings().entityResolution;
  if (InWorkingDatabase() && project >= MvAcisModeler::kMinResolution && project <= MvAcisModeler::kMaxResolution) {
    resolution = project;
  }
  resolution = BuildResolution(resolution, type);
  if (resolution < kMinSolidResolution) return false;
  // Shaded, plain circular straights and bends draw their surfaces, without a body.
  if (IsShaded(type) && (IsExactly(*product, VCircStraight::Desc()) || IsExactly(*product, VCircBend::Desc()))) {
    return false;
  }
  if (!BuildsAlone(*product)) return false;
  job.product = product;
  job.params = MvAcBodyBuildParams::Current(resolution, BodyModeOf(*product, type));
  job.outcome = MvAcBodyBuildJob::Outcome::kPending;
  if (KeptGraphics().Find(*product, job.params) != nullptr) return false;
  job.hold = MvHoldDrawingReads(*product);
  return true;
}

bool MvAcEntity::PlanOutlineBuild(const AcGiViewport& viewport, AcGiRegenType type, MvAcBodyBuildJob& job) {
  const MvAcPlanPreview* preview = MvAcPlanPreview::installed;
  if (preview == nullptr) return false;
  MvProduct* product = ProductBuiltAhead();
  if (product == nullptr || !preview->ProjectsOutline(viewport, type, *this, job.params) || !BuildsAlone(*product)) {
    return false;
  }
  job.product = product;
  job.outcome = MvAcBodyBuildJob::Outcome::kPending;
  if (KeptGraphics().Find(*product, job.params) != nullptr) return false;
  job.source = preview->OutlineBodySource(*product);
  return job.source != nullptr;
}

void MvAcEntity::RunBodyBuild(MvAcisModeler& modeler, MvAcBodyBuildJob& job) {
  modeler.SetResolution(job.params.resolution);
  try {
    bool built = false;
    if (job.source != nullptr) {
      auto body = std::make_shared<AModeler::Body>();
      try {
        built = job.source->Build(*body);
      } catch (const AModeler::ErrorCode& code) {
        job.refusal = code;
      }
      if (built) job.body = std::move(body);
    } else {
      built = BuildInContext(modeler, *job.product, job.params.bodyMode, job.refusal);
      job.metAccessory = modeler.metAccessory;
      if (built) job.body = std::make_shared<AModeler::Body>(std::move(modeler.GetBody()));
    }
    if (built) {
      job.outcome = MvAcBodyBuildJob::Outcome::kBuilt;
    } else {
      job.outcome = job.refusal != AModeler::eOk ? MvAcBodyBuildJob::Outcome::kRefused : MvAcBodyBuildJob::Outcome::kFailed;
    }
  } catch (...) {
    // Left for the drawing, which reports what its own build throws.
    job.outcome = MvAcBodyBuildJob::Outcome::kPending;
  }
  modeler.Clear();
  // A long regeneration's meter moves with the builds made ahead of its drawings.
  acgiDrawingPrepared();
}

void MvAcEntity::KeepBodyBuild(MvAcBodyBuildJob& job) {
  if (job.outcome == MvAcBodyBuildJob::Outcome::kPending) return;
  // The outline's drawing logs nothing: a refused outline leaves the entity to draw its body.
  if (job.outcome == MvAcBodyBuildJob::Outcome::kRefused && !job.params.forOutline) {
    ReportRefusedBody(*job.product, job.refusal);
  }
  KeptGraphics().Keep(*job.product, job.params, job.outcome == MvAcBodyBuildJob::Outcome::kBuilt, job.body,
                      job.refusal);
}

bool MvAcEntity::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  AcDbEntity::subWorldDraw(mode);
  MvAcisModeler& modeler = MvAcisModeler::Global();
  modeler.GetBody().init(true);
  drawnBody = nullptr;
  if (mode->regenAbort()) return false;
  if (HoldsUnreadRecord() && mode->regenType() == kAcGiSaveWorldDrawForProxy) {
    acgiDrawProxyGraphics(unreadGraphics, mode);
    return true;
  }
  MvProduct* product = GetProduct();
  if (product == nullptr) return true;
  const MvProjectSettings& settings = MvAcMain::ProjSettings();
  const AcGiRegenType type = mode->regenType();
  AcGiWorldGeometry& geometry = mode->geometry();
  const bool plenum = IsExactly(*product, VPlenumChamber::Desc());

  if (settings.showOpenEnds && type != kAcGiForExplode && type != kAcGiSaveWorldDrawForProxy && !plenum) {
    DrawJointMarkers(geometry, product);
  }
  const int bodyMode = BodyModeOf(*product, type);

  if (InWorkingDatabase()) modeler.SetResolution(settings.entityResolution);
  ResolutionKeeper keeper(modeler);
  modeler.SetResolution(BuildResolution(keeper.Kept(), type));

  if (product->IsKindOf(VStartSymbol::Desc())) {
    DrawStartSymbol(geometry, *product);
    return true;
  }
  if (modeler.GetResolution() < kMinSolidResolution) return worldDrawThreadModel(geometry);

  if (IsShaded(type)) {
    meshResolution = modeler.GetResolution();
    if (DrawCircularDuctSurfaces(geometry, product)) {
      if (settings.showSpiralSeams) DrawSpiralSeam(geometry, product, static_cast<double>(modeler.GetResolution()));
      return !settings.showLabels;
    }
  }

  DrawNamedBlocks(geometry, *product);
  // A product entity inside one of the blocks made its own product current.
  GetProduct();
  drawnBody = BuildBody(*product, bodyMode);
  keeper.Restore();
  if (drawnBody == nullptr) return worldDrawThreadModel(geometry);
  if (type == kAcGiStandardDisplay && MvAcPlanPreview::On()) return false;

  try {
    if (IsShaded(type)) {
      DrawBodyShell(geometry, *drawnBody);
    } else {
      DrawBodyEdges(*drawnBody, geometry);
    }
  } catch (const AModeler::ErrorCode&) {
    return worldDrawThreadModel(geometry);
  }
  return !settings.showLabels;
}

void MvAcEntity::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  MvProduct* product = GetProduct();
  if (product == nullptr || mode->regenAbort()) return;
  if (!MvAcPlanPreview::DrawPlan(mode, this) && mode->regenType() == kAcGiStandardDisplay && drawnBody != nullptr &&
      !drawnBody->isNull()) {
    try {
      DrawBodyEdges(*drawnBody, mode->geometry());
    } catch (const AModeler::ErrorCode&) {
      // The edges are left out; the labels still come.
    }
  }
  GetProduct();
  DrawPieceLabels(mode, product);
}
