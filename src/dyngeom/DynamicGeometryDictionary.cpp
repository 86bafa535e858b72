#include "dyngeom/DynamicGeometryDictionary.h"

#include <new>

#include "arx/AcDbDwgFiler.h"
#include "object/MvAcClassRegistration.h"
#include "util/MvUtil.h"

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
  if (Acad::ErrorStatus es = AcDbDictionary::dwgInFields(filer); es != Acad::eOk) return es;
  if (filer->readString(title) != Acad::eOk) return filer->filerStatus();
  // The keys and the title are the module's texts; one it cannot hold is damage, which
  // taking would change (a key "FAN-\u8030" read as "FAN-?"): the drawing keeps the
  // record as it was.
  if (!IsNarrowText(title)) return Acad::eMakeMeProxy;
  for (AcDbDictionaryIterator entry(this); !entry.done(); entry.next()) {
    if (!IsNarrowText(entry.name())) return Acad::eMakeMeProxy;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus DynamicGeometryDictionary::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  AcDbDictionary::dwgOutFields(filer);
  filer->writeString(title);
  return filer->filerStatus();
}
