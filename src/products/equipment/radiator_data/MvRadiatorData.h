// One radiator model: the shared model data (MvWaterModelData), the mounting base and
// the wall-mounting block (FastBaseHeight is stored and filed only; FastDepth is the
// gap between wall and body), the floor fixing (exactly 1 for a floor-standing model,
// which has no wall-mounting block; any other value means wall-mounted), the
// connection variants with the index of the one chosen for the product, the names of
// the coupling kits that fit (stored and filed only) and the rating points.
//
// Element form: the shared head, then "FastBaseHeight", "FastHeight", "FastWidth",
// "FastDepth", "Volume", "FloorFix", and the lists "CouplingPoints", "CouplingModels"
// (one "string" per name) and "MvRadiatorHeatTransfers". The chosen index is not part
// of it. The model files nothing through InFields/OutFields, so Clone gives a default
// model; the radiator's product record carries it (WriteRadiatorDataRecord).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "products/equipment/radiator_data/MvRadiatorCouplingPoint.h"
#include "products/equipment/radiator_data/MvRadiatorHeatTransfer.h"
#include "products/equipment/radiator_data/MvWaterModelData.h"

class MvRadiatorData : public MvWaterModelData {
  MV_DECLARE_CLASS(MvRadiatorData)

  // The record versions from which a product record carries the volume and the floor
  // fixing.
  static constexpr int kFirstWithVolume = 20;
  static constexpr int kFirstWithFloorFix = 22;

  MvRadiatorData() = default;

  // Answers the result of the rating points' list; the results of the other lists do not
  // count.
  bool Serialize(MvXMLfiler* filer) override;

  // A floorFix of exactly 1.
  bool IsFloorStanding() const { return floorFix == 1.0; }

  double fastBaseHeight = 0.0;
  double fastHeight = 0.0;
  double fastWidth = 0.0;
  double fastDepth = 0.0;
  double floorFix = 0.0;
  std::int32_t selectedCouplingPointIndex = 0;
  std::vector<MvRadiatorCouplingPoint> couplingPoints;
  std::vector<std::string> couplingModels;
  std::vector<MvRadiatorHeatTransfer> heatTransfers;
};

// The model inside a radiator's product record: the shared head, FastBaseHeight,
// FastHeight, FastWidth, FastDepth (doubles), the coupling points (count, then each
// variant's record), the kit names (count, then each string), the rating points (count,
// then four doubles each), the chosen index (int), Volume and FloorFix (doubles). The
// writer writes every item.
void WriteRadiatorDataRecord(MvFiler* filer, const MvRadiatorData& data);
// Reads the model as a record of that product version wrote it: each list emptied and
// refilled in file order; an item the version does not carry (the return directions
// before 18, the volume before 20, the floor fixing before 22) keeps its value, a
// return direction becoming the supply direction. Throws MvDef::eRecordRefused when an
// item cannot be read or a count is negative.
void ReadRadiatorDataRecord(MvFiler* filer, int version, MvRadiatorData& data);
