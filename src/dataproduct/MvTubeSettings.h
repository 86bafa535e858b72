// The generic product data root. For now it holds what the pipe series need (the pipe
// series store and the pipe items), the list of generic product definitions and the
// radiator models and coupling kits, all constructed empty with the root and never
// written to or read from the root's own file. The catalogue points into the
// definitions list; a list keeps those pointers valid while definitions are added.
//
// One instance exists per process, from module load to unload (Instance).
#pragma once

#include <list>

#include "dataproduct/MvProductDefinition.h"
#include "filing/MvXMLstorable.h"
#include "products/equipment/radiator_data/MvRadiatorCouplings.h"
#include "products/equipment/radiator_data/MvRadiators.h"
#include "settings/MvPipeSeries.h"
#include "settings/MvPipes.h"

class MvTubeSettings : public MvXMLstorable {
 public:
  MV_DECLARE_CLASS(MvTubeSettings)

  MvTubeSettings() = default;
  MvTubeSettings(const MvTubeSettings&) = delete;
  MvTubeSettings& operator=(const MvTubeSettings&) = delete;
  ~MvTubeSettings() override = default;

  // The process-wide root, owned by the module.
  static MvTubeSettings& Instance();

  MvPipeSeries pipeSeries;
  MvPipes pipes;
  std::list<MvProductDefinition> productDefinitions;
  MvRadiatorCouplings radiatorCouplings;
  MvRadiators radiators;
};
