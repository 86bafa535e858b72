/*
 * Sets the default lengths and files the settings as a flat record, version first. The items are
 * written without names, so OutFields and InFields must keep the same order; it differs from the
 * member order, as textInt4 comes after textFlag2.
 */
#include "settings/MvTextSettings.h"

#include "filing/MvFiler.h"
#include "settings/MvRecordVersion.h"
#include "settings/MvRegUnits.h"

void MvTextSettings::Initialize() {
  // Converted with the unit chosen at the time of the call: 200 mm gives 7.87 for "inch". A later
  // change of unit does not convert the stored lengths.
  textValue1 = MvRegUnits::MeasureValue(kTextValue1Mm);
  textValue2 = MvRegUnits::MeasureValue(kTextValue2Mm);
  textValue3 = MvRegUnits::MeasureValue(kTextValue3Mm);
  textValue4 = MvRegUnits::MeasureValue(kTextValue4Mm);
}

void MvTextSettings::OutFields(MvFiler* filer) const {
  filer->WriteItem(kMvSettingsRecordVersion);
  filer->WriteItem(textInt1);
  filer->WriteItem(textInt2);
  filer->WriteItem(textInt3);
  filer->WriteItem(styleName);
  filer->WriteItem(textFlag1);
  filer->WriteItem(textFlag2);
  filer->WriteItem(textInt4);
  filer->WriteItem(textFlag3);
  filer->WriteItem(textValue1);
  filer->WriteItem(textValue2);
  filer->WriteItem(textValue3);
  filer->WriteItem(textValue4);
  filer->WriteItem(textFlag4);
}

void MvTextSettings::InFields(MvFiler* filer, int* version) {
  int read = 0;
  filer->ReadItem(&read);
  // The version does not steer the reading; the same items follow whatever it is.
  if (version != nullptr) *version = read;
  filer->ReadItem(&textInt1);
  filer->ReadItem(&textInt2);
  filer->ReadItem(&textInt3);
  filer->ReadItem(&styleName);
  filer->ReadItem(&textFlag1);
  filer->ReadItem(&textFlag2);
  filer->ReadItem(&textInt4);
  filer->ReadItem(&textFlag3);
  filer->ReadItem(&textValue1);
  filer->ReadItem(&textValue2);
  filer->ReadItem(&textValue3);
  filer->ReadItem(&textValue4);
  filer->ReadItem(&textFlag4);
}
