// The list "Couplings" of radiator coupling kits, one "MvRadiatorCouplingData" per kit.
// It files nothing through InFields/OutFields: Clone gives an empty list.
#pragma once

#include <vector>

#include "products/equipment/radiator_data/MvRadiatorCouplingData.h"

class MvRadiatorCouplings : public MvXMLstorable {
  MV_DECLARE_CLASS(MvRadiatorCouplings)

  MvRadiatorCouplings() = default;

  // Answers the list's result.
  bool Serialize(MvXMLfiler* filer) override;

  std::vector<MvRadiatorCouplingData> couplings;
};
