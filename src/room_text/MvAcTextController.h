// The drawing object that keeps the text of one or more products linked to them: it
// records the entities of the text block and the product entities the text describes,
// and is attached as persistent reactor to the objects it refers to. Controllers live in
// the drawing's text-controller dictionary (MvAcTextControllerDictionaries.h).
//
// While the product-text suspension flag is 1 (set by the last product-text record
// read), the controllers of product texts ignore every notification. DXF carries the
// record after the object's groups (AcDbDxfCarrier.h).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbDxfCarrier.h"
#include "arx/AcDbObject.h"
#include "arx/AcRxClass.h"
#include "settings/MvTextSettings.h"

class MvAcTextController : public AcDbDxfCarried<AcDbObject> {
  ACRX_DECLARE_MEMBERS(MvAcTextController)

  // Releases the controller's patterns.
  ~MvAcTextController() override;

  // A line drawn along a text row.
  struct RowLine {
    AcDbObjectId polylineId;  // a two-vertex polyline
    std::int32_t rowIndex = -1;  // -1: at no row
    bool above = false;  // the line runs above the row, else below it

    bool operator==(const RowLine&) const = default;
  };

  // Registers the class with the host once per load (see MvAcRegisterClass); the
  // second form passes an application-name-change callback and gives the class object.
  static void rxInit();
  static AcRxClass* rxInitClass(AppNameChangeFuncPtr appNameChange);
  // Deletes the class object from the host (at unload).
  static void rxUninit();

  // The record of version 600; records from version 1 are read: before 3 without row
  // lines, before 400 without their rows and flags and without the text settings (the
  // first measure then 0 and the second 0.4 times TEXTSIZE when that reads), before 500
  // without the two texts, which keep their values. A damaged record is kept unread
  // (MvAcControllerFiling.h); so is one of version 600 whose text settings carry another
  // version than their writer gives them.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // From an object the controller is a persistent reactor of: a row line's polyline
  // that was erased takes its entry out of rowLines. Changes of the products or of the
  // text's entities are the builders' to handle.
  void modified(const AcDbObject* object) override;

  // The suspension flag of product-text controllers, 0 at load.
  static int suspensionFlag;

  AcDbObjectId textBlockId;  // block reference carrying the block's own drawing
  std::vector<AcDbObjectId> textIds;  // the text rows, in row order
  AcDbObjectId leaderId;  // null without a leader
  std::vector<AcDbObjectId> blockIds;  // further block references of the text
  std::vector<AcDbObjectId> productIds;  // the product entities the text describes
  std::vector<RowLine> rowLines;
  std::set<AcDbObjectId> modifiedIds;  // listed objects found changed
  bool stateFlag1 = false;
  bool stateFlag2 = true;
  AcGeMatrix3d placement;  // the builders' working state, not filed
  MvTextSettings settings;
  std::string auxText1;
  std::string auxText2;
  std::vector<int> patternIndices;  // registry keys, one per product, owned by this controller
};
