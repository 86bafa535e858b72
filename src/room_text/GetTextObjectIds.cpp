/*
 * Collects the parts of text blocks by walking the two controller dictionaries and testing each
 * controller's products against a set of entity ids. The overload for a product table only builds
 * that set and hands it to the other one. Ids are appended to what the caller's array already
 * holds, and all of them pass through AppendObjectId, which drops the null ones.
 */
#include "room_text/GetTextObjectIds.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "arx/AcDbDictionary.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "room_text/MvAcRoomTextController.h"
#include "room_text/MvAcTextController.h"
#include "room_text/MvAcTextControllerDictionaries.h"

namespace {

void AppendAll(AcDbObjectIdArray& ids, const std::vector<AcDbObjectId>& list) {
  for (const AcDbObjectId& id : list) AppendObjectId(ids, id);
}

// Overloaded by controller type, so that one dictionary walk serves both kinds.
void AppendParts(const MvAcTextController& controller, AcDbObjectIdArray& ids) {
  AppendObjectId(ids, controller.textBlockId);
  AppendAll(ids, controller.textIds);
  AppendObjectId(ids, controller.leaderId);
  AppendAll(ids, controller.blockIds);
  for (const MvAcTextController::RowLine& line : controller.rowLines) AppendObjectId(ids, line.polylineId);
}

void AppendParts(const MvAcRoomTextController& controller, AcDbObjectIdArray& ids) {
  AppendObjectId(ids, controller.textBlockId);
  AppendAll(ids, controller.textIds);
  AppendObjectId(ids, controller.leaderId);
  AppendAll(ids, controller.extraIds);
  AppendAll(ids, controller.frameIds);
}

// Walks the controllers of type Controller in the dictionary (taken over and closed)
// and appends the parts of those that list one of the entities.
template <class Controller>
void AppendFromDictionary(AcDbDictionary* dictionary, const std::set<AcDbObjectId>& entities,
                          AcDbObjectIdArray& ids) {
  if (dictionary == nullptr) return;
  // Without entities no controller can match, so the walk is skipped; the dictionary was still
  // handed over open and is closed below.
  if (!entities.empty()) {
    // Scoped to this block so that the iterator is gone before the dictionary is closed.
    std::unique_ptr<AcDbDictionaryIterator> it(dictionary->newIterator());
    for (; !it->done(); it->next()) {
      AcDbObject* entry = nullptr;
      if (it->getObject(entry, AcDb::kForRead) != Acad::eOk) continue;
      if (const Controller* controller = Controller::cast(entry)) {
        // One common product is enough: a controller of products A and B gives all its parts when
        // only B is asked for.
        const bool lists = std::any_of(controller->productIds.begin(), controller->productIds.end(),
                                       [&](const AcDbObjectId& id) { return entities.count(id) != 0; });
        if (lists) AppendParts(*controller, ids);
      }
      // Reached for entries of other types too, since each successful open needs its own close.
      entry->close();
    }
  }
  dictionary->close();
}

}  // namespace

void AppendObjectId(AcDbObjectIdArray& ids, const AcDbObjectId& id) {
  if (!id.isNull()) ids.append(id);
}

void GetTextObjectIds(AcDbDatabase* database, const std::set<AcDbObjectId>& entities, AcDbObjectIdArray& ids) {
  AppendFromDictionary<MvAcTextController>(FindTextControllerDictionary(database), entities, ids);
  AppendFromDictionary<MvAcRoomTextController>(FindRoomTextControllerDictionary(database), entities, ids);
}

void GetTextObjectIds(AcDbDatabase* database, MvProductTable* table, AcDbObjectIdArray& ids) {
  std::set<AcDbObjectId> entities;
  if (table != nullptr) {
    for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
      const MvProduct* product = it.GetCurrentProduct();
      if (product == nullptr) continue;
      // Starts null for every product, so the id of the product before cannot be taken for this
      // one's.
      AcDbObjectId id;
      product->GetAcDbObjectId(id);
      if (!id.isNull()) entities.insert(id);
    }
  }
  // A null table arrives here as an empty set: both dictionaries are still fetched, but nothing is
  // appended.
  GetTextObjectIds(database, entities, ids);
}
