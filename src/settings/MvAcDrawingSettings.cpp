/*
 * Keeps a drawing's settings record in the drawing as a database object that carries only a key;
 * the drawing-settings table makes, releases, writes and reads the record behind that key. Lookups
 * walk down from the named-object dictionary, closing each parent once its child has been fetched,
 * and end in an open object that the caller must close. rxInit has to run before objects are made
 * or cast, because desc and isA answer with gClass, which is null until then.
 */
#include "settings/MvAcDrawingSettings.h"

#include <new>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbObject.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfFiler.h"
#include "arx/AcRxClass.h"
#include "object/MvAcClassRegistration.h"
#include "settings/MvDrawingSettingsTable.h"

namespace {

constexpr const ACHAR* kClassName = L"MvAcDrawingSettings";
constexpr int kVersionGroup = 90;

constexpr const ACHAR* kVendorDictionary = L"MERVIK";
constexpr const ACHAR* kProductDictionary = L"AERODUX";
constexpr const ACHAR* kEntryName = L"DRAWING_SETTINGS";

AcRxClass* gClass = nullptr;  // owned by the host's class dictionary while registered

AcRxObject* NewDrawingSettingsObject() { return new (std::nothrow) MvAcDrawingSettings; }

// Versions 1 to 600 pass; 0, negative numbers and 601 upwards do not. Both readers answer
// eMakeMeProxy for those, so the host keeps the object as a proxy and no unknown layout is read
// here.
bool IsKnownVersion(Adesk::Int32 version) { return version > 0 && version <= MvAcDrawingSettings::kVersion; }

// The dictionary entry name of parent (open for read), opened for read; a missing one
// is created as an empty dictionary (the parent is upgraded to write for that and
// downgraded again). Null when it is another kind of object, cannot be opened (an entry
// that is there is never replaced) or cannot be made.
AcDbDictionary* OpenSubDictionary(AcDbDictionary* parent, const ACHAR* name) {
  AcDbObjectId existing;
  // Asks for the id alone, so that an entry which exists but fails to open ends in null here and
  // does not reach the creation below, where setAt would replace it.
  if (parent->getAt(name, existing) == Acad::eOk) {
    AcDbObject* entry = nullptr;
    if (acdbOpenObject(entry, existing, AcDb::kForRead) != Acad::eOk) return nullptr;
    if (auto* dictionary = AcDbDictionary::cast(entry)) return dictionary;
    // A failed cast leaves the object open, so it must be closed before giving up; left open, it
    // would block later opens for write.
    entry->close();
    return nullptr;
  }
  if (parent->upgradeOpen() != Acad::eOk) return nullptr;
  auto* created = new AcDbDictionary;
  AcDbObjectId id;
  const Acad::ErrorStatus es = parent->setAt(name, created, id);
  parent->downgradeOpen();
  if (es != Acad::eOk) {
    // The dictionary did not enter the database, so it still belongs to this function. After a
    // successful setAt the database owns it and it must be closed, not deleted.
    delete created;
    return nullptr;
  }
  // A newly entered object is open for write; the downgrade hands it over in the same read state
  // as a dictionary that was found.
  created->downgradeOpen();
  return created;
}

// The "AERODUX" dictionary of the database, open for read (the caller closes it), made
// when missing; null when it cannot be reached.
AcDbDictionary* OpenProductDictionary(AcDbDatabase* database) {
  AcDbDictionary* named = nullptr;
  if (database == nullptr || database->getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk) return nullptr;
  AcDbDictionary* vendor = OpenSubDictionary(named, kVendorDictionary);
  // Closed before the null test, so the failing path leaves no dictionary open either.
  named->close();
  if (vendor == nullptr) return nullptr;
  AcDbDictionary* product = OpenSubDictionary(vendor, kProductDictionary);
  vendor->close();
  return product;
}

// The mode applies to the settings entry alone. The product dictionary is opened for read even
// when the entry is wanted for write, since changing an entry does not change the dictionary that
// holds it.
MvAcDrawingSettings* OpenDrawingSettingsObject(AcDbDatabase* database, AcDb::OpenMode mode) {
  AcDbDictionary* product = OpenProductDictionary(database);
  if (product == nullptr) return nullptr;
  AcDbObject* entry = nullptr;
  const Acad::ErrorStatus es = product->getAt(kEntryName, entry, mode);
  product->close();
  if (es != Acad::eOk) return nullptr;
  auto* settings = MvAcDrawingSettings::cast(entry);
  if (settings == nullptr) entry->close();
  return settings;
}

}  // namespace

AcRxClass* MvAcDrawingSettings::desc() { return gClass; }
AcRxClass* MvAcDrawingSettings::isA() const { return gClass; }

void MvAcDrawingSettings::rxInit() { rxInitClass(nullptr); }

AcRxClass* MvAcDrawingSettings::rxInitClass(AppNameChangeFuncPtr appNameChange) {
  AcRxClass* registered = MvAcRegisterClass(
      gClass, {kClassName, L"AcDbObject", L"MV_AERODUX_DRAWING_SETTINGS", NewDrawingSettingsObject}, appNameChange);
  // The class tree has to be rebuilt after a registration, otherwise isKindOf and cast do not know
  // the new class's place under AcDbObject.
  acrxBuildClassHierarchy();
  return registered;
}

void MvAcDrawingSettings::rxUninit() { MvAcDeleteClass(gClass); }

// Objects that the host makes through NewDrawingSettingsObject pass through here too, so the key
// is set up before dwgInFields runs.
MvAcDrawingSettings::MvAcDrawingSettings() { NewDrawingSettings(settingsKey); }

MvAcDrawingSettings::~MvAcDrawingSettings() { DeleteDrawingSettings(settingsKey); }

MvDrawingSettings* MvAcDrawingSettings::GetSettings() const { return GetDrawingSettings(settingsKey); }

Acad::ErrorStatus MvAcDrawingSettings::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  // The base class data comes first, then the version, then the record; dwgInFields depends on
  // this order.
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt32(kVersion);
  WriteDrawingSettingsToDwg(filer, settingsKey);
  return filer->filerStatus();
}

Acad::ErrorStatus MvAcDrawingSettings::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::Int32 version = 0;
  if (filer->readInt32(&version) != Acad::eOk) return filer->filerStatus();
  if (!IsKnownVersion(version)) return Acad::eMakeMeProxy;
  return ReadDrawingSettingsFromDwg(filer, settingsKey);
}

Acad::ErrorStatus MvAcDrawingSettings::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, kClassName);
  // The record itself is left out, so an object newly made from DXF keeps the default record of
  // its constructor.
  filer->writeInt32(kVersionGroup, kVersion);
  return filer->filerStatus();
}

Acad::ErrorStatus MvAcDrawingSettings::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  if (AcDbObject::dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
  // Without its marker the object's own data cannot be told from damage: the object is
  // refused rather than read back without it.
  if (!filer->atSubclassData(kClassName)) {
    return filer->setError(L"\nError: the subclass marker %ls is missing or damaged", kClassName);
  }
  resbuf item;
  const Acad::ErrorStatus read = filer->readItem(&item);
  if (read == Acad::eOk) {
    if (item.restype == kVersionGroup) {
      return IsKnownVersion(item.resval.rlong) ? filer->filerStatus() : Acad::eMakeMeProxy;
    }
    // An item with another group code goes back to the filer before the error is set. An object
    // that ends right after its marker gets the same error, with nothing to push back.
    filer->pushBackItem();
  } else if (read != Acad::eEndOfObject) {
    return filer->filerStatus();
  }
  filer->setError(Acad::eInvalidDxfCode, L"\nError: expected group code %d", kVersionGroup);
  return filer->filerStatus();
}

MvAcDrawingSettings* MvAcDrawingSettings::GetDrawingSettingsObject(AcDbDatabase* database) {
  return OpenDrawingSettingsObject(database, AcDb::kForRead);
}

MvAcDrawingSettings* MvAcDrawingSettings::GetDrawingSettingsObjectForWrite(AcDbDatabase* database) {
  return OpenDrawingSettingsObject(database, AcDb::kForWrite);
}

bool MvAcDrawingSettings::StoreDrawingSettingsObject(AcDbDatabase* database, MvAcDrawingSettings* object) {
  if (object == nullptr) return false;
  AcDbDictionary* product = OpenProductDictionary(database);
  if (product == nullptr) return false;
  // OpenProductDictionary gives the dictionary open for read, and setAt needs it open for write.
  // When the upgrade fails, es carries that failure past setAt to the result, and the dictionary
  // is closed on both paths.
  Acad::ErrorStatus es = product->upgradeOpen();
  if (es == Acad::eOk) {
    AcDbObjectId id;
    es = product->setAt(kEntryName, object, id);
  }
  product->close();
  return es == Acad::eOk;
}
