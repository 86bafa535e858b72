/*
 * Erases the references to one named block in model space and counts them. The entry function
 * opens the block table, the block and model space, passes the last two to a helper that walks the
 * entities, and closes them in reverse order. The status the helper hands back decides whether the
 * unlock message is printed.
 */
#include "host/Delete2DBlockReferences.h"

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcUt.h"
#include "win/WinCodePage.h"

namespace {

// Erases the references of block in space, counting them in erased; gives the status of
// the last upgrade of a matching reference (eOk when there was none).
Acad::ErrorStatus EraseReferences(AcDbBlockTableRecord* space, AcDbObjectId block, int& erased) {
  Acad::ErrorStatus last = Acad::eOk;
  AcDbBlockTableRecordIterator* it = nullptr;
  if (space->newIterator(it) != Acad::eOk) return last;
  for (; !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
    const auto* reference = AcDbBlockReference::cast(entity);
    if (reference != nullptr && reference->blockTableRecord() == block) {
      last = entity->upgradeOpen();
      // Erasing needs the entity open for write, so it is tried only after a successful upgrade,
      // and only a successful erase is counted.
      if (last == Acad::eOk && entity->erase() == Acad::eOk) ++erased;
    }
    entity->close();
  }
  delete it;
  return last;
}

}  // namespace

bool Delete2DBlockReferences(AcDbDatabase* database, const std::string& blockName, int* erased) {
  int count = 0;
  // Set before the first return, so the caller reads 0 even when the block table cannot be opened.
  if (erased != nullptr) *erased = 0;
  AcDbBlockTable* blocks = nullptr;
  if (database == nullptr || database->getSymbolTable(blocks, AcDb::kForRead) != Acad::eOk) return true;
  Acad::ErrorStatus status = Acad::eOk;
  AcDbBlockTableRecord* block = nullptr;
  if (blocks->getAt(win::AnsiToWide(blockName).c_str(), block, AcDb::kForWrite, true) == Acad::eOk) {
    if (!block->objectId().isNull()) {
      AcDbBlockTableRecord* model = nullptr;
      if (blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite, true) == Acad::eOk) {
        status = EraseReferences(model, block->objectId(), count);
        model->close();
      }
    }
    block->close();
  }
  blocks->close();
  if (status != Acad::eOk) acutPrintf(L"%ls", L"\nPlease unlock layer Aerodux2D before running this command");
  if (erased != nullptr) *erased = count;
  return true;
}
