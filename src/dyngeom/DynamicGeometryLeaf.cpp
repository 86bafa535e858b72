#include "dyngeom/DynamicGeometryLeaf.h"

#include <new>

#include "object/MvAcClassRegistration.h"

namespace {

AcRxClass* gClass = nullptr;  // owned by the host's class dictionary while registered

AcRxObject* CreateDynamicGeometryLeaf() { return new (std::nothrow) DynamicGeometryLeaf; }

}  // namespace

AcRxClass* DynamicGeometryLeaf::desc() { return gClass; }
AcRxClass* DynamicGeometryLeaf::isA() const { return gClass; }

void DynamicGeometryLeaf::rxInit() { rxInitClass(nullptr); }

AcRxClass* DynamicGeometryLeaf::rxInitClass(AppNameChangeFuncPtr appNameChange) {
  MvAcClassInfo info(L"DynamicGeometryLeaf", L"AcDbObject", L"MV_DG_DICT_LEAF", CreateDynamicGeometryLeaf);
  return MvAcRegisterClass(gClass, info, appNameChange);
}

void DynamicGeometryLeaf::rxUninit() { MvAcDeleteClass(gClass); }
