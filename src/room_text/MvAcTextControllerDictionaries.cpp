/*
 * Opens the two controller dictionaries of a drawing and enters controllers in them. Each
 * dictionary has a writing form that makes missing levels and a reading form that makes nothing;
 * both forms must use the same key, or readers would miss what was entered.
 */
#include "room_text/MvAcTextControllerDictionaries.h"

#include "arx/AcDbDictionary.h"
#include "host/MvAcBlocks.h"
#include "room_text/MvAcRoomTextController.h"
#include "room_text/MvAcTextController.h"
#include "util/ArxObjectHolder.h"

namespace {

// Takes over the open dictionary and sees to its closing, so callers must not use the pointer
// afterwards. A null controller enters nothing.
void AddAnonymous(AcDbDictionary* dictionary, AcDbObject* controller) {
  if (dictionary == nullptr) return;
  try {
    ArxObjectHolder<AcDbDictionary> held(dictionary);
    AcDbObjectId id;
    // The key "*" makes the host generate a unique name, so one controller never replaces another.
    if (controller != nullptr) held->setAt(L"*", controller, id);
  } catch (const char*) {
    // Only the holder's making throws, before it holds the dictionary; the controller
    // stays outside any dictionary.
    dictionary->close();
  }
}

}  // namespace

AcDbDictionary* GetTextControllerDictionary(AcDbDatabase* database) {
  return MvAcGetProgramDictionary(database, L"TEXT_CONTROL_OBJECT", AcDb::kForWrite, true);
}

AcDbDictionary* GetRoomTextControllerDictionary(AcDbDatabase* database) {
  return MvAcGetProgramDictionary(database, L"ROOMTEXT_CONTROL_OBJECT", AcDb::kForWrite, true);
}

AcDbDictionary* FindTextControllerDictionary(AcDbDatabase* database) {
  return MvAcGetProgramDictionary(database, L"TEXT_CONTROL_OBJECT", AcDb::kForRead, false);
}

AcDbDictionary* FindRoomTextControllerDictionary(AcDbDatabase* database) {
  return MvAcGetProgramDictionary(database, L"ROOMTEXT_CONTROL_OBJECT", AcDb::kForRead, false);
}

void AddTextControllerToDictionary(AcDbDatabase* database, MvAcTextController* controller) {
  AddAnonymous(GetTextControllerDictionary(database), controller);
}

void AddRoomTextControllerToDictionary(AcDbDatabase* database, MvAcRoomTextController* controller) {
  AddAnonymous(GetRoomTextControllerDictionary(database), controller);
}
