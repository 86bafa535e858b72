// The settings a drawing carries of its own: two sets of plan-projection settings (the
// plan drawing reads the first) and the floors of the building. Kept in the drawing
// through the host object MvAcDrawingSettings, which holds only its key in the
// drawing-settings table (settings/MvDrawingSettingsTable.h). Copies copy every field;
// the floor model's copy shares its floors.
#pragma once

#include "filing/MvDef.h"
#include "object/MvClassFamily.h"
#include "settings/MvFloorModel.h"
#include "settings/MvPlaneProjectionSettings.h"

class MvDrawingSettings : public MvObject {
 public:
  MV_DECLARE_CLASS(MvDrawingSettings)

  // The floor model, then the first projection set, then the second; records whose first
  // projection set is older than this version hold that one set only, and the second
  // set is made equal to it.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // InFields with its outcome: 301 when a nested record is newer than this release
  // (the rest of the record could not be told apart), 53 when an item cannot be read.
  // After a failure the record may be partly read; callers read into a fresh record.
  MvDef::ErrorStatus ReadRecord(MvFiler* filer);

  MvPlaneProjectionSettings firstProjection;
  MvPlaneProjectionSettings secondProjection;
  MvFloorModel floorModel;
};
