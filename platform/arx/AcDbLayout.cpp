/*
 * Stores plot settings and layouts, and manages the layouts of a database. Layouts live in a
 * dictionary under the named objects dictionary, and each holds its name and the id of the block
 * it shows. AcDbLayoutManager's lookups read the database afresh on each call, which is why a
 * temporary manager serves as well as the host's. Which paper layout is current is a flag on the
 * layouts themselves; when none has it, model space is current. Tab order is not stored but
 * counted from the order of handles.
 */
#include "arx/AcDbLayout.h"

#include <algorithm>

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
constexpr Adesk::Int16 kTabOrderGroup = 71;

bool IsModel(const std::wstring& name) { return name == AcDbLayoutManager::kModelLayoutName; }

// The block a new paper layout shows: "*Paper_Space" while no layout shows it, else a
// new "*Paper_Space<n>" of the lowest free n; null when the block table cannot be
// written.
AcDbObjectId NewPaperBlock(AcDbDatabase& database) {
  AcDbObjectId id;
  AcDbBlockTable* blocks = nullptr;
  if (database.getSymbolTable(blocks, AcDb::kForWrite) != Acad::eOk) return id;
  if (blocks->getAt(ACDB_PAPER_SPACE, id) == Acad::eOk && AcDbLayoutManager().findLayoutOfBlock(id, &database).isNull()) {
    blocks->close();
    return id;
  }
  std::wstring name;
  // Counting starts at 0, so with *Paper_Space and *Paper_Space0 taken the new block is
  // *Paper_Space1.
  for (int n = 0;; ++n) {
    name = ACDB_PAPER_SPACE + std::to_wstring(n);
    if (!blocks->has(name.c_str())) break;
  }
  auto* record = new AcDbBlockTableRecord;
  record->setName(name.c_str());
  if (blocks->add(id, record) != Acad::eOk) {
    delete record;
    // id may still hold the "*Paper_Space" found above, which another layout shows, so it is
    // cleared to report the failure.
    id = AcDbObjectId();
  } else {
    record->close();
  }
  blocks->close();
  return id;
}

bool IsRotation(int value) { return value >= AcDbPlotSettings::k0degrees && value <= AcDbPlotSettings::k270degrees; }

// Null stands for the working database, which can itself be null, so callers still test the result
// or pass it to LayoutDictionaryId, which accepts null.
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
  // The number is checked before the cast, because rotation_ must hold one of the four values.
  // Setting the filer's status as well lets a caller that looks only at the filer see the failure.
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
      // True marks the group as handled, so the bad value is not kept with the object.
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

// Counts the layouts other than Model that come before this one by handle. With Model, A and B in
// that order, A gets 1 and B gets 2; Model itself is 0 wherever its handle falls. A layout that
// cannot be opened is passed over and takes no number.
int AcDbLayout::getTabOrder() const {
  assertReadEnabled();
  if (IsModel(name_)) return 0;
  int order = 1;
  for (const AcDbObjectId& id : AcDbLayoutManager().layoutIds(database())) {
    // The loop stops before opening this layout, which the caller already holds open.
    if (id == objectId()) break;
    AcDbLayout* other = nullptr;
    if (acdbOpenObject(other, id, AcDb::kForRead) != Acad::eOk) continue;
    if (!IsModel(other->name_)) ++order;
    other->close();
  }
  return order;
}

// The base part comes first, then name and block, the order dwgOutFields writes. Both go into
// locals, so a failure on the second does not leave a new name with the old block.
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
  // Only the name and the block are taken. The tab order written under group 71 is not read into a
  // field, since getTabOrder counts it from the handles.
  return acdb_detail::ReadDxfGroups(filer, [&](const resbuf& rb) {
    if (rb.restype == 1) name_ = acdb_detail::Text(rb);
    if (rb.restype == 330) acdbGetObjectId(blockRecordId_, rb.resval.rlname);
    return rb.restype == 1 || rb.restype == 330;
  });
}

Acad::ErrorStatus AcDbLayout::dxfOutFields(AcDbDxfFiler* filer) const {
  // The plot settings' groups come with the layout's own, in the one order every layout has.
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  writeDxfSettings(*filer, plotRotation(), name_, getTabOrder(), blockRecordId_);
  return filer->filerStatus();
}

// Writes both subclasses in one go, which is why dxfOutFields calls AcDbObject's version and not
// AcDbPlotSettings's: the rotation would otherwise be written twice.
void AcDbLayout::writeDxfSettings(AcDbDxfFiler& filer, PlotRotation rotation, const std::wstring& name, int tabOrder,
                                  const AcDbObjectId& block) {
  filer.writeString(AcDb::kDxfSubclass, L"AcDbPlotSettings");
  filer.writeInt16(kRotationGroup, static_cast<Adesk::Int16>(rotation));
  filer.writeString(AcDb::kDxfSubclass, L"AcDbLayout");
  filer.writeString(1, name);
  filer.writeInt16(kTabOrderGroup, static_cast<Adesk::Int16>(tabOrder));
  filer.writeObjectId(330, block);
}

// No current paper layout means model space, which counts as an answer only with allowModel;
// otherwise the result is eKeyNotFound and name is unchanged.
Acad::ErrorStatus AcDbLayoutManager::getActiveLayoutName(std::wstring& name, bool allowModel,
                                                         const AcDbDatabase* database) {
  database = OrWorking(database);
  if (database == nullptr) return Acad::eNoDatabase;
  AcDbLayout* layout = nullptr;
  if (acdbOpenObject(layout, currentPaperLayoutId(database), AcDb::kForRead) == Acad::eOk) {
    name = layout->name_;
    layout->close();
    return Acad::eOk;
  }
  if (!allowModel) return Acad::eKeyNotFound;
  name = kModelLayoutName;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayoutManager::setCurrentLayout(const ACHAR* name, const AcDbDatabase* database) {
  database = OrWorking(database);
  if (database == nullptr) return Acad::eNoDatabase;
  // The name is resolved before any flag changes, so an unknown one leaves the current layout as
  // it was.
  const AcDbObjectId chosen = findLayoutNamed(name, database);
  if (chosen.isNull()) return Acad::eKeyNotFound;
  // The loop does not stop at the chosen layout, as the old current one must lose its flag:
  // currentPaperLayoutId returns the first it finds set.
  for (const AcDbObjectId& id : layoutIds(database)) {
    AcDbLayout* layout = nullptr;
    if (acdbOpenObject(layout, id, AcDb::kForRead) != Acad::eOk) continue;
    // "Model" current is model space: no paper layout is.
    layout->setCurrent(id == chosen && !IsModel(layout->name_));
    layout->close();
  }
  return Acad::eOk;
}

// Null means that model space is current or that no layout could be read.
AcDbObjectId AcDbLayoutManager::currentPaperLayoutId(const AcDbDatabase* database) {
  for (const AcDbObjectId& id : layoutIds(database)) {
    AcDbLayout* layout = nullptr;
    if (acdbOpenObject(layout, id, AcDb::kForRead) != Acad::eOk) continue;
    const bool current = layout->isCurrent();
    layout->close();
    if (current) return id;
  }
  return AcDbObjectId();
}

// A current paper layout gives its block; without one the open above the fallback fails and the
// model space block is looked up instead. Null comes back when there is no database or no block
// table to open.
AcDbObjectId AcDbLayoutManager::currentSpaceId(const AcDbDatabase* database) {
  database = OrWorking(database);
  AcDbObjectId space;
  AcDbLayout* layout = nullptr;
  if (acdbOpenObject(layout, currentPaperLayoutId(database), AcDb::kForRead) == Acad::eOk) {
    space = layout->blockRecordId_;
    layout->close();
    return space;
  }
  AcDbBlockTable* blocks = nullptr;
  if (database != nullptr && acdbOpenObject(blocks, database->blockTableId(), AcDb::kForRead) == Acad::eOk) {
    blocks->getAt(ACDB_MODEL_SPACE, space);
    blocks->close();
  }
  return space;
}

AcDbObjectId AcDbLayoutManager::findLayoutOfBlock(const AcDbObjectId& blockId, const AcDbDatabase* database) {
  for (const AcDbObjectId& id : layoutIds(database)) {
    AcDbLayout* layout = nullptr;
    if (acdbOpenObject(layout, id, AcDb::kForRead) != Acad::eOk) continue;
    const bool shows = layout->blockRecordId_ == blockId;
    layout->close();
    if (shows) return id;
  }
  return AcDbObjectId();
}

// Searches by dictionary key and not by the name_ inside each layout; createLayout gives both the
// same text, while setLayoutName alters name_ alone.
AcDbObjectId AcDbLayoutManager::findLayoutNamed(const ACHAR* name, const AcDbDatabase* database) {
  AcDbObjectId id;
  AcDbDictionary* layouts = nullptr;
  const AcDbObjectId dictionaryId = LayoutDictionaryId(OrWorking(database));
  if (name == nullptr || acdbOpenObject(layouts, dictionaryId, AcDb::kForRead) != Acad::eOk) return id;
  layouts->getAt(name, id);
  layouts->close();
  return id;
}

// Finds or makes the block, then the dictionary, then the layout. The name is checked first, so a
// duplicate is refused before anything is added to the database. On success the layout is closed
// again and the caller has just the ids.
Acad::ErrorStatus AcDbLayoutManager::createLayout(const ACHAR* name, AcDbObjectId& layoutId,
                                                  AcDbObjectId& blockTableRecordId, AcDbDatabase* database) {
  if (database == nullptr) database = acdbHostApplicationServices()->workingDatabase();
  if (database == nullptr) return Acad::eNoDatabase;
  if (name == nullptr || *name == L'\0') return Acad::eInvalidInput;
  if (!findLayoutNamed(name, database).isNull()) return Acad::eDuplicateKey;
  // The block first: finding whether a layout shows "*Paper_Space" reads the layouts.
  if (IsModel(name)) {
    AcDbBlockTable* blocks = nullptr;
    if (database->getSymbolTable(blocks, AcDb::kForRead) == Acad::eOk) {
      blocks->getAt(ACDB_MODEL_SPACE, blockTableRecordId);
      blocks->close();
    }
  } else {
    blockTableRecordId = NewPaperBlock(*database);
  }
  AcDbDictionary* layouts = nullptr;
  if (AcDbObjectId dictionaryId = LayoutDictionaryId(database); !dictionaryId.isNull()) {
    if (Acad::ErrorStatus es = acdbOpenObject(layouts, dictionaryId, AcDb::kForWrite); es != Acad::eOk) return es;
  } else {
    // The first layout of a database brings its dictionary with it. After setAt the new dictionary
    // is still open, so it is used below without being opened again; on failure it never joined
    // the database and is deleted here.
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

// Returns ids alone with nothing left open, so callers can open each layout in the mode they need.
// A missing dictionary gives an empty list.
std::vector<AcDbObjectId> AcDbLayoutManager::layoutIds(const AcDbDatabase* database) {
  std::vector<AcDbObjectId> ids;
  AcDbDictionary* layouts = nullptr;
  if (acdbOpenObject(layouts, LayoutDictionaryId(OrWorking(database)), AcDb::kForRead) != Acad::eOk) return ids;
  AcDbDictionaryIterator* it = layouts->newIterator();
  for (; !it->done(); it->next()) ids.push_back(it->objectId());
  delete it;
  layouts->close();
  // Sorting by handle frees the result from the dictionary's own iteration order; getTabOrder and
  // the first-match searches depend on it.
  std::sort(ids.begin(), ids.end(),
            [](const AcDbObjectId& a, const AcDbObjectId& b) { return a.handle() < b.handle(); });
  return ids;
}
