#include "room_text/MvAcTextController.h"

#include <new>

#include "host/MvAcClassRegistration.h"

namespace {

AcRxClass* gClass = nullptr;  // owned by the host's class dictionary while registered

AcRxObject* CreateMvAcTextController() { return new (std::nothrow) MvAcTextController; }

}  // namespace

AcRxClass* MvAcTextController::desc() { return gClass; }
AcRxClass* MvAcTextController::isA() const { return gClass; }

void MvAcTextController::rxInit() { rxInitClass(nullptr); }

AcRxClass* MvAcTextController::rxInitClass(AppNameChangeFuncPtr appNameChange) {
  MvAcClassInfo info(L"MvAcTextController", L"AcDbObject", L"MV_TEXT_CONTROLLER", CreateMvAcTextController);
  return MvAcRegisterClass(gClass, info, appNameChange);
}

void MvAcTextController::rxUninit() { MvAcDeleteClass(gClass); }
