#include "room_text/MvAcRoomTextController.h"

#include <new>

#include "host/MvAcClassRegistration.h"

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
