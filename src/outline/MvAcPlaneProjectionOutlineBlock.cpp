// The outline-block operation: a whole product table as one plan inside the creator's
// target block record, with copies of the drawing objects that belong to the plan.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbIdMapping.h"
#include "arx/AcEdSelection.h"
#include "arx/AcUt.h"
#include "dataproduct/VGenericProduct.h"
#include "host/MvAcBlockActivator.h"
#include "host/MvAcLayers.h"
#include "joint/MvJoint.h"
#include "modeler/Body.h"
#include "outline/MvAModelerCallBack.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "outline/OutlineTarget.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircReducer.h"
#include "products/circular/VCircStraight.h"
#include "products/equipment/VAirHandler.h"
#include "products/equipment/VGenericComponent.h"
#include "room_text/GetTextObjectIds.h"
#include "room_text/MvAcEntityEditReactor.h"
#include "room_text/MvLayerTemplate.h"
#include "room_text/MvVariableManager.h"
#include "selector/MvWorkspace.h"
#include "settings/MvPlaneProjectionSettings.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvRegUnits.h"
#include "system/edit/MvSystemResolver.h"
#include "util/ArxObjectHolder.h"
#include "win/WinCodePage.h"

namespace {

constexpr const char* kContinuous = "AERODUX_CONTINUOUS";
// Room and reach of a generic product that nothing limits.
constexpr double kUnlimited = 1000000.0;
// A joint this close in angle to the vertical points straight up or down.
constexpr double kVerticalAngle = 0.001;

// Moves every product's origin (not its axes) and the cut body by the vector.
void MoveProducts(MvProductTable* table, AModeler::Body* cutBody, const AcGeVector3d& by) {
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    if (MvProduct* product = it.GetCurrentProduct()) product->situation.origin += by;
  }
  if (cutBody != nullptr) cutBody->transform(AModeler::Transf3d::translation(AModeler::Vector3d(by.x, by.y, by.z)));
}

// The ids of the record's entities, erased ones included; none when it cannot be read.
std::set<AcDbObjectId> EntitiesOf(AcDbObjectId recordId) {
  AcDbBlockTableRecord* record = nullptr;
  if (acdbOpenObject(record, recordId, AcDb::kForRead, true) != Acad::eOk) return {};
  std::set<AcDbObjectId> ids(record->entityIds().begin(), record->entityIds().end());
  record->close();
  return ids;
}

// Moves the record's entities that are not among kept.
void MoveEntities(AcDbObjectId recordId, const std::set<AcDbObjectId>& kept, const AcGeMatrix3d& by) {
  AcDbBlockTableRecord* record = nullptr;
  if (acdbOpenObject(record, recordId, AcDb::kForWrite, true) != Acad::eOk) return;
  AcDbBlockTableRecordIterator* it = nullptr;
  record->newIterator(it);
  for (; it != nullptr && !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getEntityId(id) != Acad::eOk || kept.contains(id)) continue;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
    entity->transformBy(by);
    entity->close();
  }
  delete it;
  record->close();
}

bool IsVerticalSingleJoint(const VGenericProduct& product) {
  const MvJoint* only = nullptr;
  for (int i = 0; i < product.joints.size(); ++i) {
    const MvJoint* joint = product.joints[static_cast<unsigned>(i)];
    if (joint == nullptr) continue;
    if (only != nullptr) return false;
    only = joint;
  }
  if (only == nullptr) return false;
  const AcGeVector3d direction = only->situation.xAxis;
  return direction.angleTo(AcGeVector3d::kZAxis) < kVerticalAngle ||
         direction.angleTo(-AcGeVector3d::kZAxis) < kVerticalAngle;
}

// Sizes the generic product's symbol at the symbol scale sigma to the room its
// connections leave: made smaller to the shortest run of straights beside it (never
// below its own reach, and not at all for a vertical product on one joint), larger to
// its reach when that exceeds the symbol. A product without joints has no reach and is
// not enlarged; one whose larger symbol scale is not positive is left as it is, since
// the symbol's size cannot be divided by it.
void SizeGenericSymbol(VGenericProduct& product, MvProductTable* table, double sigma) {
  const double larger = std::max(product.symbolScaleX, product.symbolScaleY);
  if (!(larger > 0.0)) return;
  double reach = kUnlimited;
  bool hasJoints = false;
  for (int i = 0; i < product.joints.size(); ++i) {
    if (const MvJoint* joint = product.joints[static_cast<unsigned>(i)]) {
      reach = std::min(reach, joint->DistanceTo(AcGePoint3d::kOrigin));
      hasJoints = true;
    }
  }
  const double half = std::max(product.symbolScaleX * sigma * 0.5, product.symbolScaleY * sigma * 0.5);
  double room = kUnlimited;
  for (int i = 0; i < product.connections.size(); ++i) {
    const MvProductConnection* connection = product.connections.GetAt(i);
    MvProduct* next = connection != nullptr ? table->GetProduct(connection->otherProductId) : nullptr;
    if (next == nullptr) continue;
    const double run = MvAcPlaneProjectionCreator::StraightRunLength(next, product.GetId(), table);
    room = std::min(room, run != 0.0 ? run : reach);
  }
  room = std::max(room, reach);
  double s = sigma;
  if (room < half && !IsVerticalSingleJoint(product)) s = room / (larger * 0.5);
  if (hasJoints && reach > half) s = reach / (larger * 0.5);
  ScaleFlatRepDefinition(product.horizontalFlatRep.get(), product.symbolScaleX * s);
  ScaleFlatRepDefinition(product.verticalFlatRep.get(), product.symbolScaleY * s);
  product.symbolScaleX *= s;
  product.symbolScaleY *= s;
}

// Sets reviseBlockActivators false for its life: the plan's copies of activated block
// references go without their activators, whatever way the copy is left.
class BlockActivatorsKeptApart {
 public:
  BlockActivatorsKeptApart() { MvAcEntityEditReactor::reviseBlockActivators = false; }
  BlockActivatorsKeptApart(const BlockActivatorsKeptApart&) = delete;
  BlockActivatorsKeptApart& operator=(const BlockActivatorsKeptApart&) = delete;
  ~BlockActivatorsKeptApart() { MvAcEntityEditReactor::reviseBlockActivators = true; }
};

// Takes the block activators off the object's persistent reactors.
void RemoveActivatorReactors(AcDbObject* object) {
  std::vector<AcDbObjectId> activators;
  if (const AcDbVoidPtrArray* reactors = object->reactors()) {
    for (void* reactor : *reactors) {
      if (!acdbIsPersistentReactor(reactor)) continue;
      const AcDbObjectId id = acdbPersistentReactorObjectId(reactor);
      MvAcBlockActivator* activator = nullptr;
      if (acdbOpenObject(activator, id, AcDb::kForRead) != Acad::eOk) continue;
      activator->close();
      activators.push_back(id);
    }
  }
  for (const AcDbObjectId& id : activators) object->removePersistentReactor(id);
}

bool IsOtherObject(AcDbObject* object, int otherObjectsMode, bool includeBlockReferences) {
  auto* entity = AcDbEntity::cast(object);
  if (entity == nullptr || MvAcEntity::cast(object) != nullptr || entity->visibility() != AcDb::kVisible ||
      !MvAcPlaneProjectionCreator::IsModelSpaceBlock(entity->ownerId())) {
    return false;
  }
  const bool reference = AcDbBlockReference::cast(object) != nullptr;
  return (otherObjectsMode == 1 && !reference) || (includeBlockReferences && reference);
}

}  // namespace

void MvAcPlaneProjectionCreator::CreateOutlineBlock(MvProductTable* table, MvPlaneProjectionSettings* settings,
                                                    MvFloorModel* floors, AcDbObjectId sectionLine) {
  if (table == nullptr || settings == nullptr) return;
  // The plan is made around the origin, where the modeler's coordinates are small.
  AcGeVector3d centring(0.0, 0.0, 0.0);
  int count = 0;
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    if (MvProduct* product = it.GetCurrentProduct()) {
      centring.x -= product->situation.origin.x;
      centring.y -= product->situation.origin.y;
      ++count;
    }
  }
  // An empty table has no mean position to move by.
  if (count == 0) return;
  centring /= count;
  MoveProducts(table, cutBody, centring);

  const std::set<AcDbObjectId> heldBefore = EntitiesOf(targetId);
  target = std::make_unique<OutlineTarget>();
  target->Open(targetId);
  layerTemplate = nullptr;
  if (workspace != nullptr && workspace->GetSettings()->useProductLayers) layerTemplate = workspace->GetLayerTemplate();
  callback = std::make_unique<MvAModelerCallBack>(layerTemplate, target.get());
  PrepareCallback();

  const double ltscale = LinetypeScale();
  const double sigma = MvRegUnits::MeasureValue(ltscale / 2.0);
  clearance = settings->drawCoveredHidden ? 0.0 : MvRegUnits::MeasureValue(ltscale * 1.0);

  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (product == nullptr) continue;
    VGenericProduct* generic = VGenericProduct::Cast(product);
    if (generic != nullptr) SizeGenericSymbol(*generic, table, sigma);
    const bool horizontal = std::abs(product->situation.xAxis.z) < 0.5;
    if (product->ShrinkTo2dReplacement(horizontal) && generic != nullptr) product->keepUnadjusted = true;
  }
  MvSystemResolver::SimpleAdjust(table, false, true, false);
  MvSystemResolver::FixStraights(table);
  table->UpdateProductIds();

  floorModel = settings->useFloorLinetypes ? floors : nullptr;
  cutHeight = settings->cutHeight;
  DrawOutlineBlockPasses(table, settings, sectionLine);
  InsertProductBlocks(table);

  callback.reset();
  target->Close();
  target.reset();

  MoveProducts(table, cutBody, -centring);
  // Only what this call appended is moved back; the record's earlier entities stay.
  MoveEntities(targetId, heldBefore, AcGeMatrix3d::translation(-centring));

  CopyDrawingObjects(table, settings, sectionLine);
  layerTemplate = nullptr;
}

void MvAcPlaneProjectionCreator::DrawOutlineBlockPasses(MvProductTable* table, MvPlaneProjectionSettings* settings,
                                                        AcDbObjectId sectionLine) {
  // Every outline pass sees the pieces of the straights cut under single-line crossings.
  BreakCrossedStraights(table, 1, settings);
  std::map<MvProductId, MvProductId> replacedProducts;
  InsertGenericSymbols(table, replacedProducts);
  if (settings->drawHatches) DrawFootprintHatches(table, &replacedProducts, settings);
  ProjectClashOutlines(table, settings->drawCoveredHidden, replacedProducts, settings->drawFlanges);
  if (settings->drawInsulationOutlines) {
    ProjectInsulationOutlines(table, 32);
    ProjectLiningOutlines(table, 32);
  }
  if (settings->drawPlanSymbols) DrawPlanSymbols(table, settings->drawCoveredHidden, !sectionLine.isNull());
  if (settings->drawGenericOutlines) DrawStraightAndTeeSymbols(table, settings->drawCoveredHidden, sectionLine);
  // Between body-drawn straights only the centre lines are interrupted.
  BreakCrossedStraights(table, 0, settings);
  DrawCenterLines(table, settings, true, false);
}

void MvAcPlaneProjectionCreator::InsertProductBlocks(MvProductTable* table) {
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    // The product's properties name the blocks of the drawing that stand for it.
    if (product == nullptr || product->properties == nullptr) continue;
    std::set<AcDbObjectId> blocks;
    {
      ArxObjectHolder<AcDbBlockTable> blockTable;
      if (database == nullptr || database->getBlockTable(blockTable.slot(), AcDb::kForRead) != Acad::eOk) continue;
      for (const auto& [key, name] : *product->properties) {
        AcDbObjectId id;
        if (blockTable->getAt(win::AnsiToWide(name).c_str(), id) == Acad::eOk) blocks.insert(id);
      }
    }
    const bool solidLayer = product->IsA() == VGenericComponent::Desc() || product->IsA() == VAirHandler::Desc();
    for (const AcDbObjectId& block : blocks) {
      auto* reference = new AcDbBlockReference;
      ArxObjectHolder<AcDbBlockReference> holder(reference);
      reference->setBlockTableRecord(block);
      reference->setBlockTransform(product->GetMatrix());
      target->Append(reference);
      if (solidLayer && layerTemplate != nullptr) {
        MvAcSetEntityLayer(reference, layerTemplate->GetLayerName(product, MvVariableManager::kSolid), database);
        reference->setColorIndex(256, true);
      }
    }
  }
}

void MvAcPlaneProjectionCreator::CopyDrawingObjects(MvProductTable* table, MvPlaneProjectionSettings* settings,
                                                    AcDbObjectId sectionLine) {
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectIdArray ids;
  if (settings->includeTexts) GetTextObjectIds(working, table, ids);

  // The activated block reference of each product (the first one found for it wins).
  std::map<AcDbObjectId, MvProductId> activated;
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (product == nullptr) continue;
    AcDbObjectId entityId;
    product->GetAcDbObjectId(entityId);
    AcDbObjectId block;
    {
      MvAcBlockActivator* activator = nullptr;
      if (entityId.isNull() || acdbOpenObject(activator, entityId, AcDb::kForRead) != Acad::eOk) continue;
      block = activator->activatedBlock;
      activator->close();
    }
    activated.emplace(block, product->GetId());
    AcDbObject* reference = nullptr;
    if (block.isNull() || acdbOpenObject(reference, block, AcDb::kForRead, false) != Acad::eOk) continue;
    reference->close();
    ids.append(block);
  }

  const int mode = settings->otherObjectsMode;
  if (sectionLine.isNull() && !settings->productsOnly && (mode == 1 || mode == 0)) {
    ads_name selection;
    std::int32_t length = 0;
    if (acedSSGet(L"_A", nullptr, nullptr, nullptr, selection) == RTNORM) {
      if (acedSSLength(selection, &length) == RTNORM) {
        for (std::int32_t i = 0; i < length; ++i) {
          ads_name name;
          AcDbObjectId id;
          if (acedSSName(selection, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) continue;
          if (ids.contains(id)) continue;
          AcDbObject* object = nullptr;
          if (acdbOpenObject(object, id, AcDb::kForRead, false) != Acad::eOk) continue;
          if (IsOtherObject(object, mode, includeBlockReferences)) ids.append(id);
          object->close();
        }
      }
      acedSSFree(selection);
    }
  }

  AcDbIdMapping mapping;
  if (ids.length() != 0 && working != nullptr) {
    BlockActivatorsKeptApart apart;
    if (working->deepCloneObjects(ids, targetId, mapping) != Acad::eOk) acutPrintf(L"Error on deepCloneObjects\n");
  }

  // The copies of activated block references stand where their products stand.
  for (const auto& [block, productId] : activated) {
    MvProduct* product = table->GetProduct(productId);
    AcDbIdPair pair(block, AcDbObjectId::kNull, false);
    if (product == nullptr || !mapping.compute(pair) || pair.value().isNull()) continue;
    AcDbEntity* copy = nullptr;
    if (acdbOpenObject(copy, pair.value(), AcDb::kForWrite) != Acad::eOk) continue;
    ApplyOutlineStyle(copy, product, displayKind, kContinuous);
    if (auto* reference = AcDbBlockReference::cast(copy)) {
      RemoveActivatorReactors(reference);
      reference->setBlockTransform(product->GetMatrix());
    }
    copy->close();
  }
}

double MvAcPlaneProjectionCreator::StraightRunLength(MvProduct* product, const MvProductId& excludedId,
                                                     MvProductTable* table) {
  double length = 0.0;
  MvProductId from = excludedId;
  std::set<MvProductId> walked;
  while (product != nullptr && (product->IsKindOf(VCircStraight::Desc()) || product->IsKindOf(VCircReducer::Desc())) &&
         walked.insert(product->GetId()).second) {
    if (product->IsKindOf(VCircStraight::Desc())) length += product->GetLength();
    MvProduct* next = nullptr;
    for (int i = product->connections.size() - 1; i >= 0; --i) {
      const MvProductConnection* connection = product->connections.GetAt(i);
      if (connection == nullptr || connection->otherProductId == from) continue;
      next = table != nullptr ? table->GetProduct(connection->otherProductId) : nullptr;
      break;
    }
    from = product->GetId();
    product = next;
  }
  return length;
}

bool MvAcPlaneProjectionCreator::IsModelSpaceBlock(AcDbObjectId blockId) {
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  ArxObjectHolder<AcDbBlockTable> blocks;
  if (working == nullptr || working->getBlockTable(blocks.slot(), AcDb::kForRead) != Acad::eOk) return false;
  AcDbObjectId model;
  return blocks->getAt(ACDB_MODEL_SPACE, model) == Acad::eOk && model == blockId;
}
