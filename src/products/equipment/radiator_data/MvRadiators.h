// The list "Radiators" of radiator models, the form of the radiator data file
// Radiators.xml: a root element (by default "MvRadiators") holding "Radiators" with one
// "MvRadiatorData" per model. It files nothing through InFields/OutFields: Clone gives an
// empty list.
#pragma once

#include <vector>

#include "products/equipment/radiator_data/MvRadiatorData.h"

class MvRadiators : public MvXMLstorable {
  MV_DECLARE_CLASS(MvRadiators)

  MvRadiators() = default;

  // Answers the list's result: loading stops at the first model that fails and keeps
  // the models read before it.
  bool Serialize(MvXMLfiler* filer) override;

  std::vector<MvRadiatorData> radiators;
};
