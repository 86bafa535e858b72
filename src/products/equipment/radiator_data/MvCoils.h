// The list "Coils" of water coil models, one "MvCoilData" per model. Like every coil
// record it has no entry in the class registry (see MvCoilHeatTransfer).
#pragma once

#include <vector>

#include "products/equipment/radiator_data/MvCoilData.h"

class MvCoils : public MvXMLstorable {
  MV_DECLARE_CLASS(MvCoils)

  static constexpr const char* kElementName = "MvCoils";

  MvCoils() = default;

  // Answers the list's result: loading stops at the first model that fails.
  bool Serialize(MvXMLfiler* filer) override;
  // Without a root name, the root element is kElementName.
  bool Store(const char* fileName, const char* rootName) override;

  std::vector<MvCoilData> coils;
};
