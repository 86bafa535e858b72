/*
 * Gives the exchange tests a product with known parameters, record and joint.
 */
#include "ExportTestPart.h"

#include "filing/MvFiler.h"
#include "joint/VCircFemale.h"
#include "object/ExchangeMap.h"

MV_DEFINE_CLASS(ExportTestPart, "ExportTestPart", "MvProduct")

ExportTestPart::ExportTestPart() {
  auto* joint = new VCircFemale;
  joint->dimension.Set(100.0);
  joints.Insert(joint, 0);
}

void ExportTestPart::Exchange(ExchangeMap* map) {
  MvProduct::Exchange(map);
  // "Angle" and "angle" are separate parameters with separate members, so their names differ by
  // case alone.
  AddExchangeItem(map, "Angle", &upperAngle);
  AddExchangeItem(map, "angle", &angle);
  AddExchangeItem(map, "angle2", &angle2);
}

void ExportTestPart::OutFields(MvFiler* filer) {
  MvProduct::OutFields(filer);
  // InFields must read in this same order: angle, angle2, upperAngle.
  filer->WriteItem(angle);
  filer->WriteItem(angle2);
  filer->WriteItem(upperAngle);
}

void ExportTestPart::InFields(MvFiler* filer) {
  MvProduct::InFields(filer);
  // Reading stops at the first item that fails, and the record is refused; members read before it
  // keep their new values.
  if (filer->ReadItem(&angle) != MvDef::eOk || filer->ReadItem(&angle2) != MvDef::eOk ||
      filer->ReadItem(&upperAngle) != MvDef::eOk)
    throw MvDef::eRecordRefused;
}
