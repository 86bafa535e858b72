// A level of the drawing's tree of dynamic-geometry definitions: a host dictionary of
// further levels and leaves, with a title to show for the level. DXF carries the title
// after the dictionary's groups (AcDbDxfCarrier.h).
#pragma once

#include <string>

#include "arx/AcDbDictionary.h"
#include "arx/AcDbDxfCarrier.h"
#include "arx/AcRxClass.h"

class DynamicGeometryDictionary : public AcDbDxfCarried<AcDbDictionary> {
  ACRX_DECLARE_MEMBERS(DynamicGeometryDictionary)

  // Registers the class with the host once per load (see MvAcRegisterClass); the
  // second form passes an application-name-change callback and gives the class object.
  static void rxInit();
  static AcRxClass* rxInitClass(AppNameChangeFuncPtr appNameChange);
  // Deletes the class object from the host (at unload).
  static void rxUninit();

  // The record: the dictionary's, then the title. A key or title that is no module text
  // (util's IsNarrowText) makes the level a proxy (eMakeMeProxy), kept as it was read.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  const std::wstring& GetTitle() const { return title; }
  // The dictionary must be open for write.
  void SetTitle(const std::wstring& text);

 private:
  std::wstring title;
};
