/*
 * Files a radiator model as named elements or as a positional record inside the product's record.
 * Both forms begin with the shared head, and the nested variants and rating points file
 * themselves. The writer has a single layout, while the reader uses the product's version to skip
 * items that older records lack.
 */
#include "products/equipment/radiator_data/MvRadiatorData.h"

#include "filing/MvRecordRead.h"
#include "products/equipment/radiator_data/MvWaterRecordItems.h"

MV_DEFINE_CLASS(MvRadiatorData, "MvRadiatorData", "MvXMLstorable")

using MvRecordRead::Read;

bool MvRadiatorData::Serialize(MvXMLfiler* filer) {
  SerializeHead(filer);
  filer->ExchangeValue(fastBaseHeight, "FastBaseHeight");
  filer->ExchangeValue(fastHeight, "FastHeight");
  filer->ExchangeValue(fastWidth, "FastWidth");
  filer->ExchangeValue(fastDepth, "FastDepth");
  filer->ExchangeValue(volume, "Volume");
  filer->ExchangeValue(floorFix, "FloorFix");
  // Without an explicit item name, the items bear their registered class name.
  ExchangeListElement(filer, couplingPoints, "CouplingPoints", nullptr);
  filer->ExchangeVector(couplingModels, "CouplingModels");
  return ExchangeListElement(filer, heatTransfers, "MvRadiatorHeatTransfers", nullptr);
}

void WriteRadiatorDataRecord(MvFiler* filer, const MvRadiatorData& data) {
  data.WriteHead(filer);
  for (double value : {data.fastBaseHeight, data.fastHeight, data.fastWidth, data.fastDepth}) filer->WriteItem(value);
  MvWaterRecord::WriteList(filer, data.couplingPoints,
                           [](MvFiler* out, const MvRadiatorCouplingPoint& point) { point.WriteRecord(out); });
  MvWaterRecord::WriteList(filer, data.couplingModels,
                           [](MvFiler* out, const std::string& name) { out->WriteItem(name); });
  // Three counted lists follow one another, so their order must match the reader's; a count read
  // for the wrong list would shift everything after it.
  MvWaterRecord::WriteList(filer, data.heatTransfers,
                           [](MvFiler* out, const MvRadiatorHeatTransfer& point) { point.WriteRecord(out); });
  // The index goes out as an int, the type the reader takes it back in.
  filer->WriteItem(static_cast<int>(data.selectedCouplingPointIndex));
  filer->WriteItem(data.volume);
  filer->WriteItem(data.floorFix);
}

void ReadRadiatorDataRecord(MvFiler* filer, int version, MvRadiatorData& data) {
  data.ReadHead(filer);
  for (double* value : {&data.fastBaseHeight, &data.fastHeight, &data.fastWidth, &data.fastDepth}) Read(filer, value);
  // The version is captured for the variants, whose own record length depends on it.
  MvWaterRecord::ReadList(filer, data.couplingPoints,
                          [version](MvFiler* in, MvRadiatorCouplingPoint& point) { point.ReadRecord(in, version); });
  MvWaterRecord::ReadList(filer, data.couplingModels, [](MvFiler* in, std::string& name) { Read(in, &name); });
  MvWaterRecord::ReadList(filer, data.heatTransfers,
                          [](MvFiler* in, MvRadiatorHeatTransfer& point) { point.ReadRecord(in); });
  int index = 0;
  Read(filer, &index);
  // Any int is accepted here, even one outside the variant list, so users must check the range as
  // FindCouplingPointForKit does.
  data.selectedCouplingPointIndex = index;
  // The later additions sit at the end in version order: a version 21 record gives the volume but
  // no floor fixing, and a version 19 record gives neither.
  if (version >= MvRadiatorData::kFirstWithVolume) Read(filer, &data.volume);
  if (version >= MvRadiatorData::kFirstWithFloorFix) Read(filer, &data.floorFix);
}
