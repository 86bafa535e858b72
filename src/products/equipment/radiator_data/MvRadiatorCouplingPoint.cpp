/*
 * Files a connection variant as elements or as part of a radiator's record, where the layout
 * depends on the record version.
 */
#include "products/equipment/radiator_data/MvRadiatorCouplingPoint.h"

#include "filing/MvRecordRead.h"
#include "products/equipment/radiator_data/MvWaterRecordItems.h"

MV_DEFINE_CLASS(MvRadiatorCouplingPoint, "MvRadiatorCouplingPoint", "MvXMLstorable")

using MvWaterRecord::ReadXYZ;
using MvWaterRecord::WriteXYZ;

bool MvRadiatorCouplingPoint::Serialize(MvXMLfiler* filer) {
  filer->Exchange(name, "Name");
  filer->ExchangeValue(supplyPoint, "SupplyPoint");
  filer->ExchangeValue(returnPoint, "ReturnPoint");
  return filer->ExchangeValue(vector, "Vector");
}

void MvRadiatorCouplingPoint::WriteRecord(MvFiler* filer) const {
  filer->WriteItem(name);
  WriteXYZ(filer, supplyPoint);
  WriteXYZ(filer, returnPoint);
  WriteXYZ(filer, vector);
  // Written without a version test, so the record must be labelled with version 18 or later to be
  // read back correctly.
  WriteXYZ(filer, returnPointVector);
}

void MvRadiatorCouplingPoint::ReadRecord(MvFiler* filer, int version) {
  MvRecordRead::Read(filer, &name);
  ReadXYZ(filer, supplyPoint);
  ReadXYZ(filer, returnPoint);
  ReadXYZ(filer, vector);
  if (version >= kFirstWithReturnVector) {
    ReadXYZ(filer, returnPointVector);
  } else {
    // Relies on the supply direction having been read just above. A version 17 record ends there,
    // and reading on would consume the items that follow the variant.
    returnPointVector = vector;
  }
}
