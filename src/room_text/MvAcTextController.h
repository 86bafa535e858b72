// The drawing object that keeps the text of one or more products linked to them: it
// records the entities of the text block and the product entities the text describes,
// and is attached as persistent reactor to the objects it refers to. Controllers live in
// the drawing's text-controller dictionary (MvAcTextControllerDictionaries.h).
//
// The text builders' working state (placement, pattern keys) comes with the builders;
// the record keeps the fields that the copies of a drawing need and files the rest of
// its layout with default values.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "arx/AcDbObject.h"
#include "arx/AcRxClass.h"
#include "settings/MvTextSettings.h"

class MvAcTextController : public AcDbObject {
  ACRX_DECLARE_MEMBERS(MvAcTextController)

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

  // The record of version 600; records from version 1 are read, their later fields
  // keeping their defaults.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  AcDbObjectId textBlockId;  // block reference carrying the block's own drawing
  std::vector<AcDbObjectId> textIds;  // the text rows, in row order
  AcDbObjectId leaderId;  // null without a leader
  std::vector<AcDbObjectId> blockIds;  // further block references of the text
  std::vector<AcDbObjectId> productIds;  // the product entities the text describes
  std::vector<RowLine> rowLines;
  std::set<AcDbObjectId> modifiedIds;  // listed objects found changed
  bool stateFlag1 = false;
  bool stateFlag2 = true;
  MvTextSettings settings;
  std::string auxText1;
  std::string auxText2;
};
