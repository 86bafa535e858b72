// The host database object that keeps a drawing's settings in the drawing: it holds
// only a key into the drawing-settings table (its constructor makes a default record,
// its destructor releases it). It lives in the named-object dictionary under "MERVIK",
// "AERODUX", "DRAWING_SETTINGS". In the drawing file the object writes its version and
// the whole record; in DXF only its version.
#pragma once

#include <cstdint>

#include "arx/AcDbObject.h"
#include "arx/AcRxClass.h"

class AcDbDatabase;
class MvDrawingSettings;

class MvAcDrawingSettings : public AcDbObject {
  ACRX_DECLARE_MEMBERS(MvAcDrawingSettings)

  static constexpr std::int32_t kVersion = 600;

  MvAcDrawingSettings();
  ~MvAcDrawingSettings() override;

  // Registers the class with the host once; a later call registers nothing more. When
  // another class of the same name is registered already, the class is not registered
  // (the module then keeps no drawing settings in drawings) and the clash is reported.
  static void rxInit();
  // The same, passing an application-name-change callback; gives the class object (null
  // when it could not be registered).
  static AcRxClass* rxInitClass(AppNameChangeFuncPtr appNameChange);
  // Removes the class object from the host (at unload).
  static void rxUninit();

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // The record of this object in the table (owned by the table).
  MvDrawingSettings* GetSettings() const;
  std::int32_t GetSettingsKey() const { return settingsKey; }

  // The object under "MERVIK", "AERODUX", "DRAWING_SETTINGS" of the database's
  // named-object dictionary, opened for read or write (the caller closes it), or null.
  // The two dictionaries are created when missing.
  static MvAcDrawingSettings* GetDrawingSettingsObject(AcDbDatabase* database);
  static MvAcDrawingSettings* GetDrawingSettingsObjectForWrite(AcDbDatabase* database);
  // Enters object there, replacing an entry of that name; true when it was entered. The
  // dictionary then takes the object: a new one stays open for write, and the caller
  // closes it. On false the object is still the caller's (a new one is deleted).
  static bool StoreDrawingSettingsObject(AcDbDatabase* database, MvAcDrawingSettings* object);

 private:
  std::int32_t settingsKey = 0;
};
