#include "room_text/MvAcRoomTextController.h"

#include <new>

#include "host/MvAcClassRegistration.h"
#include "room_text/MvAcControllerFiling.h"
#include "util/MvUtil.h"

namespace {

AcRxClass* gClass = nullptr;  // owned by the host's class dictionary while registered

AcRxObject* CreateMvAcRoomTextController() { return new (std::nothrow) MvAcRoomTextController; }

}  // namespace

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
  if (Acad::ErrorStatus es = controller_filing::ReadShared(filer, *this, extraIds, version); es != Acad::eOk) {
    return es;
  }
  if (controller_filing::ReadIds(filer, frameIds) != Acad::eOk) return filer->filerStatus();
  rowKeys.clear();
  Adesk::UInt32 count = 0;
  if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    std::wstring key;
    if (filer->readString(key) != Acad::eOk) return filer->filerStatus();
    rowKeys.push_back(ToNarrowString(key));
  }
  return filer->filerStatus();
}
