// One water coil model: the shared model data (MvWaterModelData), the positions of its
// two connections and its rating points. HorDist1 is the distance of the first (supply)
// connection from the face y = Depth and VerDist1 its distance from the top; HorDist2
// and VerDist2 the same for the second (return) connection.
//
// Element form: the shared head, then "HorDist1", "VerDist1", "HorDist2", "VerDist2",
// "Volume" and the list "MvCoilHeatTransfers" (items "MvCoilHeatTransfer"). Like every
// coil record it has no entry in the class registry (see MvCoilHeatTransfer); the coil's
// product record carries it (WriteCoilDataRecord).
#pragma once

#include <vector>

#include "products/equipment/radiator_data/MvCoilHeatTransfer.h"
#include "products/equipment/radiator_data/MvWaterModelData.h"

class MvCoilData : public MvWaterModelData {
  MV_DECLARE_CLASS(MvCoilData)

  static constexpr const char* kElementName = "MvCoilData";

  MvCoilData() = default;

  // Answers the result of the rating points' list.
  bool Serialize(MvXMLfiler* filer) override;
  // Without a root name, the root element is kElementName.
  bool Store(const char* fileName, const char* rootName) override;

  double horDist1 = 0.0;
  double verDist1 = 0.0;
  double horDist2 = 0.0;
  double verDist2 = 0.0;
  std::vector<MvCoilHeatTransfer> heatTransfers;
};

// The model inside a coil's product record: the shared head, HorDist1, VerDist1,
// HorDist2, VerDist2 (doubles), the rating points (count, then four doubles each) and
// Volume (double). No version gates.
void WriteCoilDataRecord(MvFiler* filer, const MvCoilData& data);
// The rating points emptied and refilled in file order. Throws MvDef::eRecordRefused when
// an item cannot be read or the count is negative.
void ReadCoilDataRecord(MvFiler* filer, MvCoilData& data);
