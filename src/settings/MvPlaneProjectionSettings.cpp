/*
 * Files the plan projection settings as a versioned sequence of items without names, so reading
 * and writing must follow the same order. OutFields writes the current version and the full set of
 * filed items. InFields first settles the version, then reads the common items and after them
 * those the version is high enough to hold. It fills a copy and assigns it to the object only when
 * the reads have succeeded.
 */
#include "settings/MvPlaneProjectionSettings.h"

#include "filing/MvFiler.h"
#include "filing/MvAcDwgFiler.h"
#include "settings/MvRegUnits.h"

MV_DEFINE_CLASS(MvPlaneProjectionSettings, "MvPlaneProjectionSettings", "MvObject")

MvPlaneProjectionSettings::MvPlaneProjectionSettings()
    : useFloorLinetypes(MvRegUnits::GetCountryName() == "SE"), drawFlanges(MvRegUnits::GetCountryName() == "DE") {}

void MvPlaneProjectionSettings::InFields(MvFiler* filer) {
  // Version and status end here, so a caller that must know whether the record was accepted uses
  // the two-argument form.
  int version = 0;
  InFields(filer, version);
}

MvDef::ErrorStatus MvPlaneProjectionSettings::InFields(MvFiler* filer, int& version) {
  auto* drawingFiler = dynamic_cast<MvAcDwgFiler*>(filer);
  // Such a record starts directly with otherObjectsMode, and reading a version would shift all
  // items by one. Clearing the flag makes the next record read its version normally.
  if (drawingFiler && drawingFiler->GetLegacyVersionFlag()) {
    version = kLegacyVersion;
    drawingFiler->SetLegacyVersionFlag(false);
  } else if (MvDef::ErrorStatus es = filer->ReadItem(&version); es != MvDef::eOk) {
    return es;
  }
  if (version > kVersion) return MvDef::eRecordRefused;

  // Read into a copy, so that a record that fails part-way changes nothing.
  MvPlaneProjectionSettings read(*this);
  int number = 0;
  // The && chain stops at the first item that fails, so nothing more is taken from the filer.
  bool ok = filer->ReadItem(&number) == MvDef::eOk && filer->ReadItem(&read.projectionText) == MvDef::eOk &&
            filer->ReadItem(&read.productsOnly) == MvDef::eOk && filer->ReadItem(&read.targetBlockName) == MvDef::eOk &&
            filer->ReadItem(&read.thirdText) == MvDef::eOk &&
            filer->ReadItem(&read.drawGenericOutlines) == MvDef::eOk &&
            filer->ReadItem(&read.drawCenterLines) == MvDef::eOk && filer->ReadItem(&read.drawPlanSymbols) == MvDef::eOk &&
            filer->ReadItem(&read.useFloorLinetypes) == MvDef::eOk && filer->ReadItem(&read.includeTexts) == MvDef::eOk &&
            filer->ReadItem(&read.cutHeight) == MvDef::eOk;
  read.otherObjectsMode = number;
  // A version 18 record holds items 13 and 14 but neither flanges nor hatches. When an item is too
  // new for the record, drawCoveredHidden and drawInsulationOutlines keep the object's present
  // value.
  if (ok && version >= kCoveredHiddenVersion) ok = filer->ReadItem(&read.drawCoveredHidden) == MvDef::eOk;
  if (ok && version >= kInsulationOutlinesVersion) ok = filer->ReadItem(&read.drawInsulationOutlines) == MvDef::eOk;
  // The copy may hold true here, for instance from the "DE" default, so an older record needs the
  // explicit false.
  read.drawFlanges = false;
  if (ok && version >= kFlangesVersion) ok = filer->ReadItem(&read.drawFlanges) == MvDef::eOk;
  read.drawHatches = false;
  if (ok && version >= kHatchesVersion) ok = filer->ReadItem(&read.drawHatches) == MvDef::eOk;
  if (!ok) return MvDef::eFilerError;
  *this = std::move(read);
  return MvDef::eOk;
}

void MvPlaneProjectionSettings::OutFields(MvFiler* filer) {
  // A new item belongs at the end, with a raised kVersion and a matching gate in InFields;
  // anywhere else it would shift the items of existing records.
  filer->WriteItem(kVersion);
  filer->WriteItem(static_cast<int>(otherObjectsMode));
  filer->WriteItem(projectionText);
  filer->WriteItem(productsOnly);
  filer->WriteItem(targetBlockName);
  filer->WriteItem(thirdText);
  filer->WriteItem(drawGenericOutlines);
  filer->WriteItem(drawCenterLines);
  filer->WriteItem(drawPlanSymbols);
  filer->WriteItem(useFloorLinetypes);
  filer->WriteItem(includeTexts);
  filer->WriteItem(cutHeight);
  filer->WriteItem(drawCoveredHidden);
  filer->WriteItem(drawInsulationOutlines);
  filer->WriteItem(drawFlanges);
  filer->WriteItem(drawHatches);
}
