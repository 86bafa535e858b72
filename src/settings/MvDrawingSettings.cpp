/*
 * Reads and writes a drawing's settings record as one run of items, so both directions must keep
 * the same order.
 */
#include "settings/MvDrawingSettings.h"

#include "filing/MvCopyFiler.h"

MV_DEFINE_CLASS(MvDrawingSettings, "MvDrawingSettings", "MvObject")

void MvDrawingSettings::InFields(MvFiler* filer) { ReadRecord(filer); }

MvDef::ErrorStatus MvDrawingSettings::ReadRecord(MvFiler* filer) {
  if (MvDef::ErrorStatus es = floorModel.ReadRecord(filer); es != MvDef::eOk) return es;
  int version = 0;
  if (MvDef::ErrorStatus es = firstProjection.InFields(filer, version); es != MvDef::eOk) return es;
  if (version >= MvPlaneProjectionSettings::kVersion) return secondProjection.InFields(filer, version);
  // Reading on from filer would run past the end of an older record, so the first set is written
  // to a copy filer and read back as the second.
  MvCopyFiler copy;
  firstProjection.OutFields(&copy);
  return secondProjection.InFields(&copy, version);
}

void MvDrawingSettings::OutFields(MvFiler* filer) {
  floorModel.OutFields(filer);
  firstProjection.OutFields(filer);
  secondProjection.OutFields(filer);
}
