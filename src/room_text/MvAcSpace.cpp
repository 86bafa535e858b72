#include "room_text/MvAcSpace.h"

#include <new>

#include "host/MvAcClassRegistration.h"

namespace {

// The application text the room class has always been registered with.
constexpr const ACHAR* kAppText =
    L"\"MVACAERODUXSPAC\" \"|Product Desc:     A description for your object\" "
    L"\"|Company:          Your company name\" \"|WEB Address:      Your company WEB site address\"";

AcRxClass* gClass = nullptr;  // owned by the host's class dictionary while registered

AcRxObject* CreateMvAcSpace() { return new (std::nothrow) MvAcSpace; }

}  // namespace

AcRxClass* MvAcSpace::desc() { return gClass; }
AcRxClass* MvAcSpace::isA() const { return gClass; }

void MvAcSpace::rxInit() { rxInitClass(nullptr); }

AcRxClass* MvAcSpace::rxInitClass(AppNameChangeFuncPtr appNameChange) {
  MvAcClassInfo info(L"MvAcSpace", L"AcDbEntity", L"MVACSPACE", CreateMvAcSpace);
  // The room entity keeps the filing identity it has always had, not the module's.
  info.dwgVersion = 33;
  info.maintenanceVersion = 55;
  info.proxyFlags = 0;
  info.appName = kAppText;
  return MvAcRegisterClass(gClass, info, appNameChange);
}

void MvAcSpace::rxUninit() { MvAcDeleteClass(gClass); }
