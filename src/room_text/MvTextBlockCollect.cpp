#include "room_text/MvTextBlockCollect.h"

#include <algorithm>

#include "arx/AcDbArc.h"
#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcDbSpline.h"
#include "arx/AcDbText.h"
#include "host/MvAcEntity.h"
#include "room_text/MvAcEntityEditReactor.h"
#include "product/MvProduct.h"
#include "room_text/MvAcRoomTextController.h"
#include "room_text/MvAcTextController.h"
#include "room_text/MvTextBlockLayout.h"
#include "room_text/MvTextBlockRows.h"
#include "room_text/MvTextPattern.h"
#include "room_text/MvTextPatternRegistry.h"

namespace {

// Opens the object for read, erased included, as a T; null (nothing left open) otherwise.
template <class T>
T* OpenPart(const AcDbObjectId& id) {
  T* part = nullptr;
  return acdbOpenObject(part, id, AcDb::kForRead, true) == Acad::eOk ? part : nullptr;
}

template <class T>
bool OpenParts(const std::vector<AcDbObjectId>& ids, std::vector<T*>& parts) {
  for (const AcDbObjectId& id : ids) {
    T* part = OpenPart<T>(id);
    if (part == nullptr) return false;
    parts.push_back(part);
  }
  return true;
}

void CloseEntity(AcDbEntity*& entity) {
  if (entity != nullptr) entity->close();
  entity = nullptr;
}

template <class T>
void CloseEntities(std::vector<T*>& entities) {
  for (T* entity : entities) entity->close();
  entities.clear();
}

// The host's curves among the entity kinds this system knows.
bool IsCurve(const AcDbEntity* entity) {
  return AcDbLine::cast(entity) != nullptr || AcDbArc::cast(entity) != nullptr ||
         AcDbCircle::cast(entity) != nullptr || AcDbPolyline::cast(entity) != nullptr ||
         AcDbSpline::cast(entity) != nullptr;
}

bool OpenLeader(const MvAcRoomTextController& controller, CollectedTextBlock& block) {
  block.leader = OpenPart<AcDbLine>(controller.leaderId);
  return block.leader != nullptr;
}

bool OpenLeader(const MvAcTextController& controller, CollectedTextBlock& block) {
  if (controller.leaderId.isNull()) return true;
  block.leader = OpenPart<AcDbEntity>(controller.leaderId);
  if (block.leader != nullptr && !IsCurve(block.leader)) CloseEntity(block.leader);
  return block.leader != nullptr;
}

constexpr bool TakesFrameShape(const MvAcRoomTextController*) { return false; }
constexpr bool TakesFrameShape(const MvAcTextController*) { return true; }

bool OpenFrames(const MvAcRoomTextController& controller, CollectedTextBlock& block) {
  return OpenParts(controller.frameIds, block.frames);
}

bool OpenFrames(const MvAcTextController& controller, CollectedTextBlock& block) {
  std::vector<AcDbObjectId> polylines;
  polylines.reserve(controller.rowLines.size());
  for (const MvAcTextController::RowLine& line : controller.rowLines) polylines.push_back(line.polylineId);
  return OpenParts(polylines, block.frames) && OpenParts(controller.blockIds, block.blocks);
}

// Where row j's text stands from the block's origin: x by the margin, y by its base line.
AcGeVector3d RowShift(const MvAcRoomTextController&, const TextBlockRows& rows, int j) {
  return AcGeVector3d(RoomRowMargin(rows), RoomRowOffset(rows, j), 0);
}

AcGeVector3d RowShift(const MvAcTextController& controller, const TextBlockRows& rows, int j) {
  return AcGeVector3d(controller.settings.textValue2, ProductRowOffset(controller.settings, rows, j), 0);
}

// The product of the listed entity, or, when it was erased other than by "ERASE", of the
// candidate that took its place (the controller lists and reacts to that one instead;
// it erases itself when none did). False when the entity cannot be opened.
template <class Controller>
bool CollectProduct(Controller& controller, AcDbObjectId& id, const std::vector<AcDbObjectId>& candidates,
                    CollectedTextBlock& block) {
  AcDbObject* object = OpenPart<AcDbObject>(id);
  if (object == nullptr) return false;
  MvAcEntity* entity = MvAcEntity::cast(object);
  MvProduct* product = entity != nullptr ? GetProduct(entity) : nullptr;
  std::unique_ptr<MvProduct> copy(product != nullptr ? dynamic_cast<MvProduct*>(product->Clone()) : nullptr);
  if (copy != nullptr && object->isErased() && MvAcEntityEditReactor::strLastCommand != "ERASE") {
    ReplacementProduct replacement = FindReplacementProduct(*copy, candidates);
    if (replacement.product != nullptr) {
      id = replacement.entityId;
      copy = std::move(replacement.product);
      if (MvAcEntity* taken = OpenMvAcEntity(id, AcDb::kForWrite)) {
        taken->addPersistentReactor(controller.objectId());
        taken->close();
      }
    } else {
      controller.erase();
    }
  }
  object->close();
  if (copy != nullptr) block.products.push_back(std::move(copy));
  return true;
}

// Walks the entities of the block reference's block: the lines and, where the block has
// one, the frame shape stay open; every other entity is closed.
bool CollectBlockEntities(bool takesFrameShape, CollectedTextBlock& block) {
  AcDbBlockTableRecord* record = OpenPart<AcDbBlockTableRecord>(block.block->blockTableRecord());
  if (record == nullptr) return false;
  AcDbBlockTableRecordIterator* iterator = nullptr;
  if (record->newIterator(iterator) != Acad::eOk) {
    record->close();
    return false;
  }
  const std::unique_ptr<AcDbBlockTableRecordIterator> owned(iterator);
  bool walked = true;
  for (; !iterator->done(); iterator->step()) {
    AcDbEntity* entity = nullptr;
    if (iterator->getEntity(entity, AcDb::kForRead) != Acad::eOk) {
      walked = false;
      break;
    }
    if (auto* line = AcDbLine::cast(entity)) {
      block.lines.push_back(line);
    } else if (takesFrameShape && block.frameShape == nullptr &&
               (AcDbPolyline::cast(entity) != nullptr || AcDbCircle::cast(entity) != nullptr)) {
      block.frameShape = entity;
    } else {
      entity->close();
    }
  }
  record->close();
  return walked;
}

// The block's frame: the reference's transform when it or the leader changed; else
// rebuilt from the first changed row text (that text's frame moved back by where the row
// stands in the block); else the transform.
template <class Controller>
void UpdatePlacement(Controller& controller, const CollectedTextBlock& block) {
  const AcGeMatrix3d transform = block.block->blockTransform();
  controller.placement = transform;
  if (controller.modifiedIds.count(controller.textBlockId) != 0 ||
      controller.modifiedIds.count(controller.leaderId) != 0) {
    return;
  }
  const auto changed = std::find_if(controller.textIds.begin(), controller.textIds.end(),
                                    [&](const AcDbObjectId& id) { return controller.modifiedIds.count(id) != 0; });
  if (changed == controller.textIds.end()) return;
  const int row = static_cast<int>(changed - controller.textIds.begin());
  const AcDbText& text = *block.texts[row];
  AcGeMatrix3d shift;
  shift.setToTranslation(-RowShift(controller, MeasureTextRows(block.texts), row));
  controller.placement = TextRowFrame(text, text.position()) * shift;
}

template <class Controller>
bool Collect(Controller& controller, const std::vector<AcDbObjectId>& candidates, CollectedTextBlock& block) {
  block.block = OpenPart<AcDbBlockReference>(controller.textBlockId);
  if (block.block == nullptr || !OpenLeader(controller, block) || !OpenParts(controller.textIds, block.texts)) {
    return false;
  }
  for (AcDbObjectId& id : controller.productIds) {
    if (!CollectProduct(controller, id, candidates, block)) return false;
  }
  for (int key : controller.patternIndices) block.patterns.push_back(CopyTextPattern(FindTextPattern(key)));
  if (!CollectBlockEntities(TakesFrameShape(&controller), block) || !OpenFrames(controller, block)) return false;
  UpdatePlacement(controller, block);
  return true;
}

}  // namespace

CollectedTextBlock::~CollectedTextBlock() { Close(); }

void CollectedTextBlock::Close() {
  if (block != nullptr) block->close();
  block = nullptr;
  CloseEntity(leader);
  CloseEntities(texts);
  CloseEntities(lines);
  CloseEntity(frameShape);
  CloseEntities(frames);
  CloseEntities(blocks);
}

bool CollectRoomTextBlock(MvAcRoomTextController& controller, const std::vector<AcDbObjectId>& candidates,
                          CollectedTextBlock& block) {
  return Collect(controller, candidates, block);
}

bool CollectProductTextBlock(MvAcTextController& controller, const std::vector<AcDbObjectId>& candidates,
                             CollectedTextBlock& block) {
  return Collect(controller, candidates, block);
}
