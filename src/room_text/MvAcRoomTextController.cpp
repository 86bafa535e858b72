/*
 * Files the controller of a room text and follows changes to the objects it names. dwgOutFields
 * and dwgInFields walk the same sequence of shared fields, frame ids and counted row keys, so a
 * change to one needs the same change in the other. modified() filters a notification by the
 * listed ids before it opens the controller for writing, then records the change, unlists the
 * object or erases the controller. A completed read also sets the class-wide suspension flag that
 * modified() obeys.
 */
#include "room_text/MvAcRoomTextController.h"

#include <new>

#include "object/MvAcClassRegistration.h"
#include "host/MvAcEntity.h"
#include "room_text/MvAcEntityEditReactor.h"
#include "room_text/MvAcControllerFiling.h"
#include "room_text/MvAcControllerNotify.h"
#include "util/MvUtil.h"

namespace {

AcRxClass* gClass = nullptr;  // owned by the host's class dictionary while registered

AcRxObject* CreateMvAcRoomTextController() { return new (std::nothrow) MvAcRoomTextController; }

}  // namespace

int MvAcRoomTextController::suspensionFlag = 0;

MvAcRoomTextController::~MvAcRoomTextController() { controller_filing::ReleasePatterns(patternIndices); }

AcRxClass* MvAcRoomTextController::desc() { return gClass; }
AcRxClass* MvAcRoomTextController::isA() const { return gClass; }

void MvAcRoomTextController::rxInit() { rxInitClass(nullptr); }

AcRxClass* MvAcRoomTextController::rxInitClass(AppNameChangeFuncPtr appNameChange) {
  MvAcClassInfo info(L"MvAcRoomTextController", L"AcDbObject", L"MV_ROOMTEXT_CONTROLLER", CreateMvAcRoomTextController);
  return MvAcRegisterClass(gClass, info, appNameChange);
}

void MvAcRoomTextController::rxUninit() { MvAcDeleteClass(gClass); }

Acad::ErrorStatus MvAcRoomTextController::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  controller_filing::WriteShared(filer, *this, extraIds);
  controller_filing::WriteIds(filer, frameIds);
  filer->writeUInt32(static_cast<Adesk::UInt32>(rowKeys.size()));
  for (const std::string& key : rowKeys) filer->writeString(ToWideString(key));
  return filer->filerStatus();
}

Acad::ErrorStatus MvAcRoomTextController::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::Int32 version = 0;
  Adesk::Int32 suspended = 0;
  if (Acad::ErrorStatus es = controller_filing::ReadShared(filer, *this, extraIds, version, suspended);
      es != Acad::eOk) {
    return es;
  }
  if (controller_filing::ReadIds(filer, frameIds) != Acad::eOk) return filer->filerStatus();
  // Cleared first, so that reading into a controller that already has keys replaces them; a read
  // that fails midway leaves the keys read so far.
  rowKeys.clear();
  Adesk::UInt32 count = 0;
  if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    std::string key;
    if (controller_filing::ReadText(filer, key) != Acad::eOk) return filer->filerStatus();
    rowKeys.push_back(std::move(key));
  }
  // Held in a local until here, so a record that breaks off leaves the class-wide flag as it was.
  if (filer->filerStatus() == Acad::eOk) suspensionFlag = suspended;
  return filer->filerStatus();
}

void MvAcRoomTextController::modified(const AcDbObject* object) {
  if (isNewObject() || suspensionFlag == 1) return;
  const AcDbObjectId id = object->objectId();
  // An object in no drawing yet (a copy being made) is none of the listed ones, though
  // its null id equals an id the controller leaves null.
  if (id.isNull()) return;
  const bool frame = controller_notify::Lists(id, frameIds);
  if (!frame && !controller_notify::Lists(id, textIds, extraIds, productIds) && id != textBlockId &&
      id != leaderId) {
    return;
  }
  controller_notify::WriteOpening opening(this);
  if (!opening.Open()) return;
  assertWriteEnabled();
  // An erased frame ends here whatever the command: it is not added to modifiedIds and cannot
  // erase the controller. A frame that was only changed goes on and is recorded.
  if (frame && object->isErased()) {
    controller_notify::RemoveFirst(frameIds, id);
    return;
  }
  modifiedIds.insert(id);
  if (!object->isErased() || MvAcEntityEditReactor::strLastCommand != "ERASE") return;
  // With products A and B listed, erasing A leaves B and the controller stays; erasing B then
  // empties the list and the controller erases itself. An erase under another command has returned
  // above, its id recorded but not taken out of productIds.
  controller_notify::RemoveFirst(productIds, id);
  // The texts, the text block, the leader line and the further entities are no
  // products: the text they belong to goes with them.
  if (productIds.empty() || MvAcEntity::cast(object) == nullptr) erase();
}
