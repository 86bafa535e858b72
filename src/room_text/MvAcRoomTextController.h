// The drawing object that keeps the text of a room linked to the room's products: it
// records the entities of the text block and the product entities listed in it, and is
// attached as persistent reactor to the objects it refers to. Controllers live in the
// drawing's room-text-controller dictionary (MvAcTextControllerDictionaries.h).
//
// While the room-text suspension flag is 1 (set by the last room-text record read), the
// controllers of room texts ignore every notification. DXF carries the record after the
// object's groups (AcDbDxfCarrier.h).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbDxfCarrier.h"
#include "arx/AcDbObject.h"
#include "arx/AcRxClass.h"

class AcDbEntity;

class MvAcRoomTextController : public AcDbDxfCarried<AcDbObject> {
  ACRX_DECLARE_MEMBERS(MvAcRoomTextController)

  // Releases the controller's patterns.
  ~MvAcRoomTextController() override;

  // Registers the class with the host once per load (see MvAcRegisterClass); the
  // second form passes an application-name-change callback and gives the class object.
  static void rxInit();
  static AcRxClass* rxInitClass(AppNameChangeFuncPtr appNameChange);
  // Deletes the class object from the host (at unload).
  static void rxUninit();

  // The record of version 600; every version from 1 has the same fields.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // From an object the controller is a persistent reactor of: an erased frame leaves
  // frameIds; any other listed object is recorded as changed, and when it was erased by
  // the command "ERASE" (MvAcEntityEditReactor::strLastCommand) it leaves productIds and
  // the controller erases itself once no product is left or the object was no product.
  void modified(const AcDbObject* object) override;

  // The suspension flag of room-text controllers, 0 at load.
  static int suspensionFlag;

  std::vector<std::string> rowKeys;  // texts filed with the controller
  std::vector<std::string> transientTexts;  // the builders' working list, not filed
  AcDbObjectId textBlockId;  // block reference carrying the block's own drawing
  std::vector<AcDbObjectId> textIds;  // the text rows, in row order
  AcDbObjectId leaderId;  // the leader line
  std::vector<AcDbObjectId> extraIds;  // further entities of the text block
  std::vector<AcDbObjectId> productIds;  // the product entities listed in the text
  std::vector<AcDbObjectId> frameIds;  // the frame polylines
  std::vector<AcDbEntity*> transientEntities;  // the builders' working list, not filed nor owned
  std::set<AcDbObjectId> modifiedIds;  // listed objects found changed
  bool stateFlag1 = false;
  bool stateFlag2 = true;
  AcGeMatrix3d placement;  // the builders' working state, not filed
  std::vector<int> patternIndices;  // registry keys, one per product, owned by this controller
};
