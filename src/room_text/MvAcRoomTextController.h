// The drawing object that keeps the text of a room linked to the room's products: it
// records the entities of the text block and the product entities listed in it, and is
// attached as persistent reactor to the objects it refers to. Controllers live in the
// drawing's room-text-controller dictionary (MvAcTextControllerDictionaries.h).
//
// The text builders' working state (placement, pattern keys) comes with the builders;
// the record keeps the fields that the copies of a drawing need and files the rest of
// its layout with default values.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "arx/AcDbObject.h"
#include "arx/AcRxClass.h"

class MvAcRoomTextController : public AcDbObject {
  ACRX_DECLARE_MEMBERS(MvAcRoomTextController)

  // Registers the class with the host once per load (see MvAcRegisterClass); the
  // second form passes an application-name-change callback and gives the class object.
  static void rxInit();
  static AcRxClass* rxInitClass(AppNameChangeFuncPtr appNameChange);
  // Deletes the class object from the host (at unload).
  static void rxUninit();

  // The record of version 600; every version from 1 has the same fields.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  std::vector<std::string> rowKeys;  // texts filed with the controller
  AcDbObjectId textBlockId;  // block reference carrying the block's own drawing
  std::vector<AcDbObjectId> textIds;  // the text rows, in row order
  AcDbObjectId leaderId;  // the leader line
  std::vector<AcDbObjectId> extraIds;  // further entities of the text block
  std::vector<AcDbObjectId> productIds;  // the product entities listed in the text
  std::vector<AcDbObjectId> frameIds;  // the frame polylines
  std::set<AcDbObjectId> modifiedIds;  // listed objects found changed
  bool stateFlag1 = false;
  bool stateFlag2 = true;
};
