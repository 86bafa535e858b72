/*
 * Files a coil model in two forms: named elements through Serialize, and a bare item sequence
 * through the two record functions. Both start with the shared head from the base class and hand
 * each rating point to its own filing code. The record carries no names, so the reader must take
 * items in exactly the writer's order.
 */
#include "products/equipment/radiator_data/MvCoilData.h"

#include "filing/MvRecordRead.h"
#include "products/equipment/radiator_data/MvWaterRecordItems.h"

// Defined for its family's operations but never initialised: the class stays out of
// the registry.
MV_DEFINE_CLASS(MvCoilData, "MvCoilData", "MvXMLstorable")

using MvRecordRead::Read;

bool MvCoilData::Serialize(MvXMLfiler* filer) {
  SerializeHead(filer);
  filer->ExchangeValue(horDist1, "HorDist1");
  filer->ExchangeValue(verDist1, "VerDist1");
  filer->ExchangeValue(horDist2, "HorDist2");
  filer->ExchangeValue(verDist2, "VerDist2");
  filer->ExchangeValue(volume, "Volume");
  // The item name is passed explicitly because the coil classes have no registry entry to supply
  // one.
  return ExchangeListElement(filer, heatTransfers, "MvCoilHeatTransfers", MvCoilHeatTransfer::kElementName);
}

bool MvCoilData::Store(const char* fileName, const char* rootName) {
  return MvXMLstorable::Store(fileName, rootName != nullptr ? rootName : kElementName);
}

void WriteCoilDataRecord(MvFiler* filer, const MvCoilData& data) {
  data.WriteHead(filer);
  for (double value : {data.horDist1, data.verDist1, data.horDist2, data.verDist2}) filer->WriteItem(value);
  MvWaterRecord::WriteList(filer, data.heatTransfers,
                           [](MvFiler* out, const MvCoilHeatTransfer& point) { point.WriteRecord(out); });
  // Volume follows the rating points here, although the element form puts it before them.
  filer->WriteItem(data.volume);
}

void ReadCoilDataRecord(MvFiler* filer, MvCoilData& data) {
  data.ReadHead(filer);
  // Reads through pointers so that each value lands in its field, in the writer's order.
  for (double* value : {&data.horDist1, &data.verDist1, &data.horDist2, &data.verDist2}) Read(filer, value);
  MvWaterRecord::ReadList(filer, data.heatTransfers,
                          [](MvFiler* in, MvCoilHeatTransfer& point) { point.ReadRecord(in); });
  Read(filer, &data.volume);
}
