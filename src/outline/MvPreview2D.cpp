#include "outline/MvPreview2D.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbLinetypeTable.h"
#include "arx/AcDbTextStyleTable.h"
#include "arx/AcEdCommandLine.h"
#include "arx/AcGiGeometryRecorder.h"
#include "arx/AcGiProxyGraphics.h"
#include "arx/AcGiRecordingSession.h"
#include "arx/AcGiTextStyle.h"
#include "arx/AcGiSubEntityTraits.h"
#include "arx/AcGiViewport.h"
#include "arx/AcGiViewportDraw.h"
#include "arx/AcUt.h"
#include "host/MvAcBlockActivator.h"
#include "host/MvAcBodyCache.h"
#include "filing/MvAcDwgFiler.h"
#include "host/MvAcEntity.h"
#include "settings/MvAcMain.h"
#include "modeler/Body.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "outline/MvPlanPreviewDraw.h"
#include "outline/OutlineSegmentStore.h"
#include "product/MvAcisModeler.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "settings/MvDrawingSettings.h"
#include "settings/MvInstallation.h"
#include "settings/MvRegistryAccess.h"
#include "win/WinCodePage.h"

namespace {

constexpr const char* kSwitchKey = "Software\\Mervik\\Aerodux";
constexpr const char* kSwitchValue = "Preview2D";
constexpr const wchar_t* kProgramLinetypes = L"AERODUX_*";

std::unique_ptr<AcDbDatabase>& PreviewDatabase() {
  static std::unique_ptr<AcDbDatabase> database;
  return database;
}

AcGiTextStyle textStyle;

std::wstring LinetypeFile() { return win::AnsiToWide(MvInstallation::MainDir() + "\\Aerodux.lin"); }

}  // namespace

void SetupPreview2D(bool enable) {
  std::unique_ptr<AcDbDatabase>& database = PreviewDatabase();
  // Dropping the database also releases the outline objects that the drawings erased
  // in it.
  database.reset();
  if (!enable || ReadRegistryStringCU(kSwitchKey, kSwitchValue) == "OFF") return;
  // A side database: it belongs to no document.
  database = std::make_unique<AcDbDatabase>(true, true);
  database->disableUndoRecording(true);
  database->loadLineTypeFile(kProgramLinetypes, LinetypeFile().c_str());
}

bool IsPreview2DEnabled() { return PreviewDatabase() != nullptr; }

AcDbDatabase* Preview2DDatabase() { return PreviewDatabase().get(); }

namespace {

constexpr int kPreviewResolution = 8;

// Linetype names of the product entity's drawing to their ids (names compare exactly).
std::map<std::string, AcDbObjectId> DrawingLinetypes(AcDbDatabase* database) {
  std::map<std::string, AcDbObjectId> linetypes;
  AcDbLinetypeTable* table = nullptr;
  if (database == nullptr || database->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return linetypes;
  AcDbLinetypeTableIterator* it = nullptr;
  table->newIterator(it);
  for (; it != nullptr && !it->done(); it->step()) {
    AcDbObjectId id;
    AcDbLinetypeTableRecord* record = nullptr;
    if (it->getRecordId(id) != Acad::eOk || it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
    const ACHAR* name = nullptr;
    record->getName(name);
    linetypes[win::WideToAnsi(name != nullptr ? name : L"")] = id;
    record->close();
  }
  delete it;
  table->close();
  return linetypes;
}

// The entities of the preview database's model space, erased ones left out.
std::vector<AcDbObjectId> PreviewEntities(AcDbDatabase* preview) {
  std::vector<AcDbObjectId> ids;
  AcDbBlockTable* blocks = nullptr;
  if (preview->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return ids;
  AcDbBlockTableRecord* model = nullptr;
  const Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
  blocks->close();
  if (es != Acad::eOk) return ids;
  AcDbBlockTableRecordIterator* it = nullptr;
  model->newIterator(it);
  for (; it != nullptr && !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getEntityId(id) == Acad::eOk) ids.push_back(id);
  }
  delete it;
  model->close();
  return ids;
}

// Deletes every outline object the preview database holds (drawn or left by a failed
// drawing), so that nothing piles up from one drawing to the next.
void DeleteOutlineObjects(AcDbDatabase* preview) {
  for (const AcDbObjectId id : PreviewEntities(preview)) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
    entity->erase();
    entity->close();
    preview->deleteErasedObject(id);
  }
}

// Draws every outline object of the preview database into the viewport, each with its
// linetype when the entity's drawing has one of that name, else with the linetype the
// traits had before.
void DrawOutlineObjects(AcGiViewportDraw* draw, AcDbDatabase* preview, AcDbEntity* entity,
                        const std::map<std::string, AcDbObjectId>& linetypes) {
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const AcDbObjectId entityLinetype = traits.lineTypeId();
  for (const AcDbObjectId id : PreviewEntities(preview)) {
    AcDbEntity* outline = nullptr;
    if (acdbOpenObject(outline, id, AcDb::kForRead) != Acad::eOk) continue;
    traits.setLineType(entityLinetype);
    if (entity->database() != nullptr) {
      if (auto found = linetypes.find(GetEntityLinetypeName(outline)); found != linetypes.end()) {
        traits.setLineType(found->second);
      }
    }
    if (const AcDbLine* line = AcDbLine::cast(outline)) {
      const AcGePoint3d points[2] = {line->startPoint(), line->endPoint()};
      draw->geometry().polyline(2, points, nullptr, -1);
    } else {
      outline->viewportDraw(draw);
    }
    outline->close();
  }
  traits.setLineType(entityLinetype);
}

bool IsPlanView(const AcGiViewport& viewport) {
  AcGeMatrix3d eyeToWorld;
  viewport.getEyeToWorldTransform(eyeToWorld);
  return (eyeToWorld * AcGeVector3d::kZAxis).isEqualTo(AcGeVector3d::kZAxis, AcGeContext::gTol);
}

// The product entity a plan outline is drawn for, and its product; null for any other
// entity and for a block activator.
MvAcEntity* OutlinedEntity(AcDbEntity* entity, MvProduct*& product) {
  auto* productEntity = MvAcEntity::cast(entity);
  if (productEntity == nullptr || entity->isKindOf(MvAcBlockActivator::desc())) return nullptr;
  product = productEntity->GetProduct();
  return product != nullptr ? productEntity : nullptr;
}

// The build parameters of the body the product pass projects an outline from.
MvAcBodyBuildParams OutlineBodyParams() {
  return MvAcBodyBuildParams::Current(kPreviewResolution, MvAcisModeler::kPlain, true);
}

// A copy of the product in the table, which owns it; null when the copy is no product.
MvProduct* CloneAlone(MvProduct& product, MvProductTable& table) {
  MvProduct* clone = dynamic_cast<MvProduct*>(product.Clone());
  table.AddProduct(clone);
  return clone;
}

// The body the product pass projects the outline of the copy from, with the cut (or
// null) taken away, built in a context of its own as the pass builds it: true when
// built. The modeler's refusal comes out as its error code.
bool BuildOutlineBody(MvProduct* clone, const AModeler::Body* cut, AModeler::Body& body) {
  MvAcisModeler modeler;
  modeler.SetResolution(kPreviewResolution);
  if (!MvAcPlaneProjectionCreator::MakeOutlineBody(modeler, clone, MvAcisModeler::kPlain, cut, 0.0, true)) {
    return false;
  }
  body = std::move(modeler.GetBody());
  return true;
}

// The outline body of a product built ahead of its drawing, of a copy of the product
// made when the build is planned, alone in a table of its own as the drawing has it.
class OutlineBodySource : public MvAcBodySource {
 public:
  explicit OutlineBodySource(MvProduct& product)
      : clone(CloneAlone(product, table)),
        cutUsed(clone != nullptr && MakePreviewCutBody(clone, cut)),
        hold(clone != nullptr ? MvHoldDrawingReads(*clone) : nullptr) {}
  bool Valid() const { return clone != nullptr; }
  bool Build(AModeler::Body& body) override { return BuildOutlineBody(clone, cutUsed ? &cut : nullptr, body); }
  // Uncut, the outline's body is the plain body of the product, which the entity's own
  // build makes too where it builds at the same resolution in a mode that is plain for it.
  bool IsProductBody(const MvAcBodyBuildParams& params) const override {
    MvAcBodyBuildParams plain = OutlineBodyParams();
    plain.forOutline = params.forOutline;
    plain.bodyMode = params.bodyMode;
    return !cutUsed && params == plain && MvAcisModeler::BuildsPlainBody(*clone, params.bodyMode);
  }

 private:
  MvProductTable table;  // owns the clone
  MvProduct* clone;
  AModeler::Body cut;  // what the outline's body leaves out below rising joints, if cutUsed
  bool cutUsed;
  // What the copy's build reads of the drawing, taken on the main thread with the copy
  // and given back before it.
  std::unique_ptr<MvDrawingHold> hold;
};

// The body the product pass projects the copy's outline from: the one the entity keeps
// for the unchanged product, else built from the copy and the cut (or null) and kept,
// in unkept when it cannot be kept. Null when none is built; a refusal of the modeler,
// kept or new, comes out as its error code.
const AModeler::Body* ProductPassBody(MvAcEntity* entity, MvProduct* product, MvProduct* clone,
                                      const AModeler::Body* cut, AModeler::Body& unkept) {
  MvAcBodyCache& cache = entity->KeptGraphics();
  const MvAcBodyBuildParams params = OutlineBodyParams();
  const MvAcBodyCache::Build* kept = cache.Find(*product, params);
  if (kept == nullptr) {
    bool built = false;
    AModeler::ErrorCode refusal = AModeler::eOk;
    try {
      built = BuildOutlineBody(clone, cut, unkept);
    } catch (const AModeler::ErrorCode& code) {
      refusal = code;
    }
    kept = cache.Keep(*product, params, built, unkept, refusal);
    if (kept == nullptr) {
      if (refusal != AModeler::eOk) throw refusal;
      return built ? &unkept : nullptr;
    }
  }
  if (kept->refusal != AModeler::eOk) throw kept->refusal;
  return kept->built ? kept->body.get() : nullptr;
}

// What a product's outline depends on besides the product and the build parameters: the
// drawing settings and the linetypes of the entity's drawing that its objects take, as
// bytes. The text is the module's scratch, reused so that a look-up allocates nothing
// once it has grown.
const std::string& OutlineContext(MvDrawingSettings& settings, const std::map<std::string, AcDbObjectId>& linetypes) {
  static AcDbDwgByteFiler scratch(AcDb::kCopyFiler, nullptr);
  scratch.clear();
  scratch.resetFilerStatus();
  MvAcDwgFiler adapter(&scratch);
  settings.OutFields(&adapter);
  for (const auto& [name, id] : linetypes) {
    scratch.writeBytes(name.data(), static_cast<Adesk::UInt32>(name.size() + 1));
    scratch.writeAcDbHandle(id.handle());
  }
  return scratch.bytes();
}

// Builds the outline of a product that takes the full path in the preview database and
// records its drawing, in the product's own plan frame, into the recorder; the outline
// objects are deleted again. Throws what the modeler or the host throws.
void RecordProjectedOutline(MvAcEntity* entity, MvProduct* product, MvDrawingSettings* settings,
                            AcDbDatabase* preview, const std::map<std::string, AcDbObjectId>& linetypes,
                            AcGiGeometryRecorder& recorder) {
  try {
    MvProductTable table;
    // The table owns the clone; the entity's product is only read.
    MvProduct* clone = CloneAlone(*product, table);
    settings->firstProjection.drawCoveredHidden = false;
    AModeler::Body cut;
    const bool cutUsed = MakePreviewCutBody(clone, cut);
    MvAcPlaneProjectionCreator creator(preview, "*Model_Space", &MvAcMain::workspace, true);
    if (cutUsed) creator.cutBody = &cut;
    // A product whose geometry its build repairs builds its body every time, so that the
    // later passes see the repaired copy as they always have; one drawn as a single line
    // has none.
    AModeler::Body unkept;
    if (clone != nullptr && clone->GeometryOK() && !MvAcPlaneProjectionCreator::IsDrawnAsSingleLine(clone)) {
      creator.givenBody = {clone, ProductPassBody(entity, product, clone, creator.cutBody, unkept)};
    }
    creator.CreateProjection(&table, &settings->firstProjection, &settings->floorModel, kPreviewResolution);
    AcGiRecordingSession session(recorder, entity->database());
    DrawOutlineObjects(&session.viewportDraw(), preview, entity, linetypes);
  } catch (...) {
    // A pass that failed half-way leaves its segments in the module's store too.
    OutlineSegmentStore::Module().Clear();
    DeleteOutlineObjects(preview);
    throw;
  }
  DeleteOutlineObjects(preview);
}

// Draws a recorded outline into the viewport: each item in the linetype it was drawn
// with, else the entity's, filled where its object filled it.
void ReplayOutline(AcGiViewportDraw* draw, const AcGiGeometryRecorder& outline) {
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const AcDbObjectId entityLinetype = traits.lineTypeId();
  const AcGiFillType entityFill = traits.fillType();
  for (const AcGiRecordedItem& item : outline.items()) {
    traits.setLineType(item.traits.linetypeId.isNull() ? entityLinetype : item.traits.linetypeId);
    traits.setFillType(item.traits.fillType == kAcGiFillAlways ? kAcGiFillAlways : entityFill);
    acgiReplayRecordedItem(item, draw->geometry());
  }
  traits.setLineType(entityLinetype);
  traits.setFillType(entityFill);
}

// The outline of a product that takes the full path, drawn at the product's cross-point
// elevation: the one the entity kept while the product, the build parameters and the
// context are unchanged, else built, kept and drawn.
void DrawProjectedOutline(AcGiViewportDraw* draw, MvAcEntity* entity, MvProduct* product, MvDrawingSettings* settings,
                          AcDbDatabase* preview) {
  const std::map<std::string, AcDbObjectId> linetypes = DrawingLinetypes(entity->database());
  const MvAcBodyBuildParams params = MvAcBodyBuildParams::Current(kPreviewResolution, 0);
  MvAcBodyCache& kept = entity->KeptGraphics();
  const std::string& context = OutlineContext(*settings, linetypes);
  const AcGiGeometryRecorder* outline = kept.FindOutline(*product, params, context);
  AcGiGeometryRecorder built;
  if (outline == nullptr) {
    RecordProjectedOutline(entity, product, settings, preview, linetypes, built);
    outline = kept.KeepOutline(*product, params, context, built);
    if (outline == nullptr) outline = &built;
  }
  AcGiViewportGeometry& geometry = draw->geometry();
  geometry.pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(0, 0, product->GetCrossPoint().z)));
  ReplayOutline(draw, *outline);
  geometry.popModelTransform();
}

}  // namespace

bool DrawPreview2D(AcGiViewportDraw* draw, AcDbEntity* entity) {
  AcDbDatabase* preview = Preview2DDatabase();
  if (preview == nullptr || draw == nullptr || entity == nullptr) return false;
  MvProduct* product = nullptr;
  MvAcEntity* productEntity = OutlinedEntity(entity, product);
  if (productEntity == nullptr || !IsPlanView(draw->viewport())) return false;
  const std::unique_ptr<MvDrawingSettings> settings(MvAcMain::GetCurrentDrawingSettings());
  if (settings == nullptr) return false;
  // A modeler or host failure while the outline is built or drawn leaves the entity to
  // draw its body: what was made so far is deleted and nothing reaches the host.
  try {
    if (DrawStraightPlan(draw, productEntity, settings.get())) return true;
    if (draw->regenType() != kAcGiStandardDisplay) return false;
    DrawProjectedOutline(draw, productEntity, product, settings.get(), preview);
    return true;
  } catch (...) {
    // The modeler throws its error code, the host its error text: either way no
    // outline.
    return false;
  }
}

bool ProjectsPreview2DOutline(const AcGiViewport& viewport, AcGiRegenType type, AcDbEntity* entity,
                              MvAcBodyBuildParams& params) {
  MvProduct* product = nullptr;
  if (!IsPreview2DEnabled() || type != kAcGiStandardDisplay || OutlinedEntity(entity, product) == nullptr ||
      !IsPlanView(viewport) || TakesStraightPlan(product) || MvAcPlaneProjectionCreator::IsDrawnAsSingleLine(product)) {
    return false;
  }
  params = OutlineBodyParams();
  return true;
}

std::unique_ptr<MvAcBodySource> MakePreview2DOutlineSource(MvProduct& product) {
  auto source = std::make_unique<OutlineBodySource>(product);
  if (!source->Valid()) return nullptr;
  return source;
}

void TogglePreview2D() {
  if (IsPreview2DEnabled()) {
    WriteRegistryStringCU(kSwitchKey, kSwitchValue, "OFF");
    acutPrintf(L"\n2D preview disabled\n");
    SetupPreview2D(false);
  } else {
    WriteRegistryStringCU(kSwitchKey, kSwitchValue, "ON");
    acutPrintf(L"\n2D preview enabled\n");
    SetupPreview2D(true);
  }
  acedCommandS(RTSTR, L"._REGENALL", RTNONE);
}

int LoadPlanDrawingResources() {
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  if (IsPreview2DEnabled()) {
    SetupPreview2D(true);
    if (working != nullptr) {
      working->disableUndoRecording(true);
      working->loadLineTypeFile(kProgramLinetypes, LinetypeFile().c_str());
      working->disableUndoRecording(false);
    }
  }
  AcDbObjectId standard;
  if (working != nullptr) {
    AcDbTextStyleTable* styles = nullptr;
    if (working->getSymbolTable(styles, AcDb::kForRead) == Acad::eOk) {
      styles->getAt(L"Standard", standard);
      styles->close();
    }
  }
  fromAcDbTextStyle(textStyle, standard);
  return textStyle.loadStyleRec();
}

AcGiTextStyle& PlanTextStyle() { return textStyle; }
