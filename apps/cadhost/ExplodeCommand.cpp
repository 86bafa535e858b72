/*
 * Replaces each entity named on the line by the parts its own explode gives. ExplodeCommand splits
 * the argument and hands one handle at a time to Explode, which opens the entity for write,
 * collects its parts and passes them to AppendParts for the owner's block. The entity is erased
 * only once every part is in the block; until then it stays open for write.
 */
#include "ExplodeCommand.h"

#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbEntity.h"
#include "arx/AcEdCommandWords.h"
#include "arx/AcUt.h"
#include "arx/AcUtText.h"

namespace {

// The parts appended to the block that holds the entity (the parts array is emptied);
// false when that block cannot be opened or a part cannot be appended, and the command
// fails, which takes back the parts appended before.
bool AppendParts(const AcDbObjectId& blockId, AcDbVoidPtrArray& parts) {
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk) return false;
  bool appended = true;
  for (void* part : parts) {
    auto* entity = static_cast<AcDbEntity*>(part);
    if (appended && block->appendAcDbEntity(entity) == Acad::eOk) {
      entity->close();
    } else {
      // After the first failure the remaining parts are deleted instead of appended, because no
      // database has taken them over.
      appended = false;
      delete entity;
    }
  }
  parts.setLogicalLength(0);
  block->close();
  return appended;
}

// Why an entity cannot be exploded, in words.
std::wstring ExplodeFailure(Acad::ErrorStatus es) {
  if (es == Acad::eNotApplicable) return L"it is not made of parts that can stand alone";
  return std::wstring(L"its parts cannot be made (") + acadErrorStatusText(es) + L")";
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
    // Parts made before the failure are in no block yet, so they are deleted here.
    for (void* part : parts) delete static_cast<AcDbEntity*>(part);
    entity->close();
    acutPrintf(L"\nEntity %ls cannot be exploded: %ls\n", text.c_str(), ExplodeFailure(es).c_str());
    return false;
  }
  // Counted now, because AppendParts empties the array.
  const int count = static_cast<int>(parts.length());
  const bool appended = AppendParts(entity->ownerId(), parts);
  if (appended) {
    entity->erase();
    acutPrintf(L"\nExploded %ls into %d entities\n", text.c_str(), count);
  } else {
    // Parts are left here only when the block could not be opened; otherwise AppendParts has
    // emptied the array, so none is deleted twice.
    for (void* part : parts) delete static_cast<AcDbEntity*>(part);
    acutPrintf(L"\nEntity %ls cannot be exploded: its parts cannot be added to its block\n", text.c_str());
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
  // Explode stands before the &&, so a failed handle does not keep the later ones from being
  // tried.
  for (const std::string& handle : handles) exploded = Explode(drawing, handle) && exploded;
  return exploded;
}
