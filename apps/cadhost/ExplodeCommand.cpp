#include "ExplodeCommand.h"

#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbEntity.h"
#include "arx/AcEdCommandWords.h"
#include "arx/AcUt.h"
#include "arx/AcUtText.h"

namespace {

// The parts appended to the block that holds the entity; false (nothing appended) when
// that block cannot be opened.
bool AppendParts(const AcDbObjectId& blockId, AcDbVoidPtrArray& parts) {
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk) return false;
  for (void* part : parts) {
    auto* entity = static_cast<AcDbEntity*>(part);
    if (block->appendAcDbEntity(entity) == Acad::eOk) {
      entity->close();
    } else {
      delete entity;
    }
  }
  block->close();
  return true;
}

bool Explode(AcDbDatabase& drawing, const std::string& handleText) {
  const std::wstring text = acut_detail::Utf8ToWide(handleText);
  AcDbObjectId id;
  AcDbEntity* entity = nullptr;
  if (drawing.getAcDbObjectId(id, false, AcDbHandle(text.c_str())) != Acad::eOk ||
      acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) {
    acutPrintf(L"\nNo entity %ls\n", text.c_str());
    return false;
  }
  AcDbVoidPtrArray parts;
  const Acad::ErrorStatus es = entity->explode(parts);
  if (es != Acad::eOk) {
    for (void* part : parts) delete static_cast<AcDbEntity*>(part);
    entity->close();
    acutPrintf(L"\nEntity %ls cannot be exploded: %ls\n", text.c_str(), acadErrorStatusText(es));
    return false;
  }
  const int count = static_cast<int>(parts.length());
  const bool appended = AppendParts(entity->ownerId(), parts);
  if (appended) {
    entity->erase();
    acutPrintf(L"\nExploded %ls into %d entities\n", text.c_str(), count);
  } else {
    for (void* part : parts) delete static_cast<AcDbEntity*>(part);
    acutPrintf(L"\nEntity %ls cannot be exploded: its block cannot be opened\n", text.c_str());
  }
  entity->close();
  return appended;
}

}  // namespace

bool ExplodeCommand(AcDbDatabase& drawing, const std::string& argument) {
  std::vector<std::string> handles;
  if (!aced_detail::SplitCommandWords(argument, handles) || handles.empty()) {
    acutPrintf(L"\nUsage: EXPLODE handle [handle ...]\n");
    return false;
  }
  bool exploded = true;
  for (const std::string& handle : handles) exploded = Explode(drawing, handle) && exploded;
  return exploded;
}
