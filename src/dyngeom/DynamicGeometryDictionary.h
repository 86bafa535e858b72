// The drawing's dictionary of manufacturer catalogue records (dynamic geometry).
//
// So far the class is registered with the host and files only its base data, so that
// drawings holding such objects open, save and list; its own data come with its record.
#pragma once

#include "arx/AcDbDictionary.h"
#include "arx/AcRxClass.h"

class DynamicGeometryDictionary : public AcDbDictionary {
  ACRX_DECLARE_MEMBERS(DynamicGeometryDictionary)

  // Registers the class with the host once per load (see MvAcRegisterClass); the
  // second form passes an application-name-change callback and gives the class object.
  static void rxInit();
  static AcRxClass* rxInitClass(AppNameChangeFuncPtr appNameChange);
  // Deletes the class object from the host (at unload).
  static void rxUninit();
};
