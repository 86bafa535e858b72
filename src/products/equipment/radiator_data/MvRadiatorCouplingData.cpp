/*
 * Files a coupling kit as named elements or as a flat record, and derives the vector by which it
 * is matched to a radiator. OutFields and InFields mirror each other item by item, with the
 * polylines going through the shared list and point helpers.
 */
#include "products/equipment/radiator_data/MvRadiatorCouplingData.h"

#include "filing/MvRecordRead.h"
#include "products/equipment/radiator_data/MvWaterRecordItems.h"

MV_DEFINE_CLASS(MvRadiatorCouplingData, "MvRadiatorCouplingData", "MvXMLstorable")

using MvRecordRead::Read;
using MvWaterRecord::ReadXYZ;
using MvWaterRecord::WriteXYZ;

bool MvRadiatorCouplingData::Serialize(MvXMLfiler* filer) {
  filer->Exchange(company, "Company");
  filer->Exchange(model, "Model");
  filer->ExchangeValue(flowResistance, "FlowResistance");
  filer->ExchangeValue(dimension, "Dimension");
  filer->ExchangeVector(plineSupply, "PlineSupply");
  filer->ExchangeVector(plineReturn, "PlineReturn");
  filer->ExchangeValue(vector, "Vector");
  return true;
}

void MvRadiatorCouplingData::OutFields(MvFiler* filer) {
  filer->WriteItem(company);
  filer->WriteItem(model);
  filer->WriteItem(flowResistance);
  filer->WriteItem(dimension);
  // The count written ahead of the points tells the reader where the supply list ends and the
  // return list begins.
  MvWaterRecord::WriteList(filer, plineSupply, WriteXYZ<AcGePoint3d>);
  MvWaterRecord::WriteList(filer, plineReturn, WriteXYZ<AcGePoint3d>);
  WriteXYZ(filer, vector);
}

void MvRadiatorCouplingData::InFields(MvFiler* filer) {
  Read(filer, &company);
  Read(filer, &model);
  Read(filer, &flowResistance);
  Read(filer, &dimension);
  MvWaterRecord::ReadList(filer, plineSupply, ReadXYZ<AcGePoint3d>);
  MvWaterRecord::ReadList(filer, plineReturn, ReadXYZ<AcGePoint3d>);
  ReadXYZ(filer, vector);
}

bool MvRadiatorCouplingData::GetConnectionVector(AcGeVector3d& connection) const {
  // Tested first because front() on an empty vector is undefined.
  if (plineSupply.empty() || plineReturn.empty()) return false;
  // Points from return to supply: a supply start of (50, 0, 0) and a return start of (0, 0, 0)
  // give (50, 0, 0).
  connection = plineSupply.front() - plineReturn.front();
  return true;
}
