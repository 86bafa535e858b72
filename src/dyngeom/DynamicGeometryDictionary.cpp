#include "dyngeom/DynamicGeometryDictionary.h"

#include <new>

#include "arx/AcDbDwgFiler.h"
#include "object/MvAcClassRegistration.h"

namespace {

AcRxClass* gClass = nullptr;  // owned by the host's class dictionary while registered

AcRxObject* CreateDynamicGeometryDictionary() { return new (std::nothrow) DynamicGeometryDictionary; }

}  // namespace

AcRxClass* DynamicGeometryDictionary::desc() { return gClass; }
AcRxClass* DynamicGeometryDictionary::isA() const { return gClass; }

void DynamicGeometryDictionary::rxInit() { rxInitClass(nullptr); }

AcRxClass* DynamicGeometryDictionary::rxInitClass(AppNameChangeFuncPtr appNameChange) {
  MvAcClassInfo info(L"DynamicGeometryDictionary", L"AcDbDictionary", L"MV_DG_DICTIONARY", CreateDynamicGeometryDictionary);
  return MvAcRegisterClass(gClass, info, appNameChange);
}

void DynamicGeometryDictionary::rxUninit() { MvAcDeleteClass(gClass); }

void DynamicGeometryDictionary::SetTitle(const std::wstring& text) {
  assertWriteEnabled();
  title = text;
}

Acad::ErrorStatus DynamicGeometryDictionary::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  AcDbDictionary::dwgInFields(filer);
  filer->readString(title);
  return filer->filerStatus();
}

Acad::ErrorStatus DynamicGeometryDictionary::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  AcDbDictionary::dwgOutFields(filer);
  filer->writeString(title);
  return filer->filerStatus();
}
