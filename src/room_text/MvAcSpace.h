// The room entity of a drawing.
//
// So far the class is registered with the host and files only its base data, so that
// drawings holding such objects open, save and list; its own data come with its record.
#pragma once

#include "arx/AcDbEntity.h"
#include "arx/AcRxClass.h"

class MvAcSpace : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(MvAcSpace)

  // Registers the class with the host once per load (see MvAcRegisterClass); the
  // second form passes an application-name-change callback and gives the class object.
  static void rxInit();
  static AcRxClass* rxInitClass(AppNameChangeFuncPtr appNameChange);
  // Deletes the class object from the host (at unload).
  static void rxUninit();
};
