/*
 * Gets rooms out of the drawing, by a pick or by walking model space, and hands them over open for
 * read. Both pick functions go through PickedSpace, and OpenMvAcSpace filters out other entities.
 * PickSpaceRecord alone closes its room itself, since it passes on only a copy of the record.
 */
#include "room_text/MvAcSpaceSelection.h"

#include <string>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdInput.h"
#include "arx/AcEdSelection.h"
#include "room_text/MvAcSpace.h"
#include "room_text/MvSpace.h"

namespace {

// The room the user picked at the prompt, open for read, or null; status is the pick's.
MvAcSpace* PickedSpace(const wchar_t* prompt, int& status) {
  ads_name entity;
  ads_point point;
  // The status goes back to the caller because null alone cannot tell a typed keyword from a
  // failed pick.
  status = acedEntSel(prompt, entity, point);
  if (status != RTNORM) return nullptr;
  AcDbObjectId id;
  if (acdbGetObjectId(id, entity) != Acad::eOk) return nullptr;
  return OpenMvAcSpace(id, AcDb::kForRead);
}

}  // namespace

MvAcSpace* SelectSpace() {
  int status = RTNORM;
  return PickedSpace(L"\nSelect Space... ", status);
}

bool SelectSpaces(std::vector<MvAcSpace*>& rooms) {
  // Applies only to the next input call, so it has to come directly before the pick.
  acedInitGet(0, L"A");
  int status = RTNORM;
  MvAcSpace* room = PickedSpace(L"\n[All.]/Select Space... ", status);
  if (status == RTKWORD) {
    wchar_t keyword[32] = L"";
    acedGetInput(keyword, 32);
    return std::wstring(keyword) == L"A" && GetAllSpaces(acdbHostApplicationServices()->workingDatabase(), rooms);
  }
  if (room == nullptr) return false;
  rooms.push_back(room);
  return true;
}

bool PickSpaceRecord(MvSpace& record) {
  MvAcSpace* room = SelectSpace();
  if (room == nullptr) return false;
  const bool copied = CopySpaceRecord(*room->GetSpace(), record);
  // Closed whether or not the copy succeeded.
  room->close();
  return copied;
}

bool GetAllSpaces(AcDbDatabase* database, std::vector<MvAcSpace*>& rooms) {
  if (database == nullptr) return false;
  AcDbBlockTable* table = nullptr;
  if (database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return false;
  AcDbBlockTableRecord* model = nullptr;
  if (table->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead) == Acad::eOk) {
    for (const AcDbObjectId& id : model->entityIds()) {
      // Entities that are no room, or cannot be opened, give null and are passed over.
      if (MvAcSpace* room = OpenMvAcSpace(id, AcDb::kForRead)) rooms.push_back(room);
    }
    model->close();
  }
  table->close();
  // Tests the whole list, so rooms it held before the call count as well.
  return !rooms.empty();
}
