/*
 * Picks the flexible-connection defaults by country and files them as a small record; InFields
 * reads the items in exactly the order in which OutFields writes them, so a change to one needs
 * the same change in the other.
 */
#include "settings/FlexConnectionSetting.h"

#include "filing/MvFiler.h"
#include "settings/MvRecordVersion.h"
#include "settings/MvRegUnits.h"

void FlexConnectionSetting::SetDefaultValues() {
  if (MvRegUnits::GetCountryName() == "US") {
    flexMode = eFlexWithoutBend;
    maxFlexLength = MvRegUnits::MeasureValue(1270.0);
  } else {
    flexMode = eNoFlex;
    maxFlexLength = MvRegUnits::MeasureValue(1000.0);
  }
}

void FlexConnectionSetting::OutFields(MvFiler* filer) const {
  filer->WriteItem(kMvSettingsRecordVersion);
  filer->WriteItem(flexMode);
  filer->WriteItem(maxFlexLength);
}

void FlexConnectionSetting::InFields(MvFiler* filer) {
  int version = 0;
  filer->ReadItem(&version);
  filer->ReadItem(&flexMode);
  filer->ReadItem(&maxFlexLength);
}
