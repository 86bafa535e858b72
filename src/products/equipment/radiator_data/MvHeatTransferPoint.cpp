/*
 * Files the four values of a rating point, by element name or as a bare sequence of doubles.
 */
#include "products/equipment/radiator_data/MvHeatTransferPoint.h"

#include "filing/MvRecordRead.h"

bool MvHeatTransferPoint::Serialize(MvXMLfiler* filer) {
  filer->ExchangeValue(tempIn, "TempIn");
  filer->ExchangeValue(tempOut, "TempOut");
  filer->ExchangeValue(tempRoom, "TempRoom");
  return filer->ExchangeValue(effect, "Effect");
}

void MvHeatTransferPoint::WriteRecord(MvFiler* filer) const {
  for (double value : {tempIn, tempOut, tempRoom, effect}) filer->WriteItem(value);
}

void MvHeatTransferPoint::ReadRecord(MvFiler* filer) {
  // Must list the fields in WriteRecord's order; swapped temperatures would still read without an
  // error.
  for (double* value : {&tempIn, &tempOut, &tempRoom, &effect}) MvRecordRead::Read(filer, value);
}
