#include "arx/AcDbLayout.h"

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfRead.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcRxClass.h"

namespace {

AcRxObject* NewPlotSettings() { return new AcDbPlotSettings; }
AcRxObject* NewLayout() { return new AcDbLayout; }

constexpr Adesk::Int16 kRotationGroup = 73;

bool IsRotation(int value) { return value >= AcDbPlotSettings::k0degrees && value <= AcDbPlotSettings::k270degrees; }

const AcDbDatabase* OrWorking(const AcDbDatabase* database) {
  return database != nullptr ? database : acdbHostApplicationServices()->workingDatabase();
}

// The layout dictionary's id, or null when the database has none.
AcDbObjectId LayoutDictionaryId(const AcDbDatabase* database) {
  AcDbObjectId id;
  AcDbDictionary* nod = nullptr;
  if (database == nullptr || acdbOpenObject(nod, database->namedObjectsDictionaryId(), AcDb::kForRead) != Acad::eOk) {
    return id;
  }
  nod->getAt(AcDbLayoutManager::kLayoutDictionary, id);
  nod->close();
  return id;
}

}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbPlotSettings, AcDbObject, L"PLOTSETTINGS", NewPlotSettings)
ACRX_DEFINE_BUILTIN_MEMBERS(AcDbLayout, AcDbPlotSettings, L"LAYOUT", NewLayout)

Acad::ErrorStatus AcDbPlotSettings::setPlotRotation(PlotRotation rotation) {
  if (!IsRotation(rotation)) return Acad::eInvalidInput;
  assertWriteEnabled();
  rotation_ = rotation;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::Int16 rotation = 0;
  if (filer->readInt16(&rotation) != Acad::eOk) return filer->filerStatus();
  if (!IsRotation(rotation)) {
    filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
    return Acad::eDwgObjectImproperlyRead;
  }
  rotation_ = static_cast<PlotRotation>(rotation);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt16(static_cast<Adesk::Int16>(rotation_));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPlotSettings::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbPlotSettings")) return filer->filerStatus();
  // Other writers' plot settings hold far more than the rotation; those groups stay
  // with the object as kept groups.
  return acdb_detail::ReadDxfGroups(filer, [&](const resbuf& rb) {
    if (rb.restype != kRotationGroup) return false;
    if (!IsRotation(rb.resval.rint)) {
      filer->setError(Acad::eInvalidDxfCode, L"\nError: plot rotation %d is none of 0 to 3", rb.resval.rint);
      return true;
    }
    rotation_ = static_cast<PlotRotation>(rb.resval.rint);
    return true;
  });
}

Acad::ErrorStatus AcDbPlotSettings::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbPlotSettings");
  filer->writeInt16(kRotationGroup, static_cast<Adesk::Int16>(rotation_));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayout::getLayoutName(const ACHAR*& name) const {
  assertReadEnabled();
  name = name_.c_str();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayout::setLayoutName(const ACHAR* name) {
  if (name == nullptr || *name == L'\0') return Acad::eInvalidInput;
  assertWriteEnabled();
  name_ = name;
  return Acad::eOk;
}

AcDbObjectId AcDbLayout::getBlockTableRecordId() const {
  assertReadEnabled();
  return blockRecordId_;
}

Acad::ErrorStatus AcDbLayout::setBlockTableRecordId(const AcDbObjectId& id) {
  assertWriteEnabled();
  blockRecordId_ = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayout::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbPlotSettings::dwgInFields(filer); es != Acad::eOk) return es;
  std::wstring name;
  AcDbHardPointerId block;
  if (filer->readString(name) != Acad::eOk || filer->readHardPointerId(&block) != Acad::eOk) {
    return filer->filerStatus();
  }
  name_ = std::move(name);
  blockRecordId_ = block;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayout::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbPlotSettings::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(name_);
  filer->writeHardPointerId(AcDbHardPointerId(blockRecordId_));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayout::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbPlotSettings::dxfInFields(filer); es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbLayout")) return filer->filerStatus();
  return acdb_detail::ReadDxfGroups(filer, [&](const resbuf& rb) {
    if (rb.restype == 1) name_ = acdb_detail::Text(rb);
    if (rb.restype == 330) acdbGetObjectId(blockRecordId_, rb.resval.rlname);
    return rb.restype == 1 || rb.restype == 330;
  });
}

Acad::ErrorStatus AcDbLayout::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbPlotSettings::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbLayout");
  filer->writeString(1, name_);
  filer->writeObjectId(330, blockRecordId_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayoutManager::getActiveLayoutName(std::wstring& name, bool allowModel,
                                                         const AcDbDatabase* database) {
  if (OrWorking(database) == nullptr) return Acad::eNoDatabase;
  if (!allowModel) return Acad::eKeyNotFound;
  name = kModelLayoutName;
  return Acad::eOk;
}

AcDbObjectId AcDbLayoutManager::findLayoutNamed(const ACHAR* name, const AcDbDatabase* database) {
  AcDbObjectId id;
  AcDbDictionary* layouts = nullptr;
  const AcDbObjectId dictionaryId = LayoutDictionaryId(OrWorking(database));
  if (name == nullptr || acdbOpenObject(layouts, dictionaryId, AcDb::kForRead) != Acad::eOk) return id;
  layouts->getAt(name, id);
  layouts->close();
  return id;
}

Acad::ErrorStatus AcDbLayoutManager::createLayout(const ACHAR* name, AcDbObjectId& layoutId,
                                                  AcDbObjectId& blockTableRecordId, AcDbDatabase* database) {
  if (database == nullptr) database = acdbHostApplicationServices()->workingDatabase();
  if (database == nullptr) return Acad::eNoDatabase;
  if (name == nullptr || *name == L'\0') return Acad::eInvalidInput;
  AcDbDictionary* layouts = nullptr;
  if (AcDbObjectId dictionaryId = LayoutDictionaryId(database); !dictionaryId.isNull()) {
    if (Acad::ErrorStatus es = acdbOpenObject(layouts, dictionaryId, AcDb::kForWrite); es != Acad::eOk) return es;
  } else {
    AcDbDictionary* nod = nullptr;
    if (Acad::ErrorStatus es = database->getNamedObjectsDictionary(nod, AcDb::kForWrite); es != Acad::eOk) return es;
    layouts = new AcDbDictionary;
    AcDbObjectId made;
    const Acad::ErrorStatus es = nod->setAt(kLayoutDictionary, layouts, made);
    nod->close();
    if (es != Acad::eOk) {
      delete layouts;
      return es;
    }
  }
  AcDbObjectId existing;
  if (layouts->getAt(name, existing) == Acad::eOk) {
    layouts->close();
    return Acad::eDuplicateKey;
  }
  AcDbBlockTable* blocks = nullptr;
  if (database->getSymbolTable(blocks, AcDb::kForRead) == Acad::eOk) {
    blocks->getAt(ACDB_MODEL_SPACE, blockTableRecordId);
    blocks->close();
  }
  auto* layout = new AcDbLayout;
  layout->setLayoutName(name);
  layout->setBlockTableRecordId(blockTableRecordId);
  const Acad::ErrorStatus es = layouts->setAt(name, layout, layoutId);
  layouts->close();
  if (es != Acad::eOk) {
    delete layout;
    return es;
  }
  layout->close();
  return Acad::eOk;
}
