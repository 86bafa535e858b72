// The generic product data root: the pipe series store and the pipe items (read and
// written by the pipe series alone; the root's own file leaves them be), the generic
// product definitions, their instances and the flat representation definitions read
// from the generic product data, the radiator and coupling data (constructed empty,
// never filed here), and the prototype generic products built from the instances.
//
// XML form: "MvFlatRepDefinitions", "MvProductDefinitions" and "MvProductDefInstances",
// each a list of its records, as children of whatever the document element is. Reading
// appends to the lists held; a failure in one list does not stop the next.
//
// The catalogue points into the definitions list: a list keeps those pointers valid
// while definitions are added, and definitions are never removed while the module is
// loaded. One instance exists per process, from module load to unload (Instance); it
// owns its prototype products. What the loader's worker fills (the three lists) is read
// by others only after the worker has been joined (MvTubeSettingsLoading.h).
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "dataproduct/MvFlatRepDefinition.h"
#include "dataproduct/MvProductDefInstance.h"
#include "dataproduct/MvProductDefinition.h"
#include "filing/MvXMLstorable.h"
#include "products/equipment/radiator_data/MvRadiatorCouplings.h"
#include "products/equipment/radiator_data/MvRadiators.h"
#include "settings/MvPipeSeries.h"
#include "settings/MvPipes.h"

class MvProjectSettings;
class VGenericProduct;

class MvTubeSettings : public MvXMLstorable {
 public:
  MV_DECLARE_CLASS(MvTubeSettings)

  MvTubeSettings();
  MvTubeSettings(const MvTubeSettings&) = delete;
  MvTubeSettings& operator=(const MvTubeSettings&) = delete;
  ~MvTubeSettings() override;

  // The process-wide root, owned by the module.
  static MvTubeSettings& Instance();

  // The result of the instance list (the other two are read whatever their result).
  bool Serialize(MvXMLfiler* filer) override;

  // Copies the first flat representation definition named exactly so (case counts)
  // into definition (name, symbol name and joints) and answers true; false, definition
  // untouched, when none is.
  bool FindFlatRepDefinition(const std::string& name, MvFlatRepDefinition& definition) const;
  // Whether nothing of the generic product data has been read.
  bool IsEmpty() const;

  MvPipeSeries pipeSeries;
  MvPipes pipes;
  std::list<MvProductDefinition> productDefinitions;
  std::vector<MvProductDefInstance> productDefInstances;
  std::vector<MvFlatRepDefinition> flatRepDefinitions;
  MvRadiators radiators;
  MvRadiatorCouplings radiatorCouplings;
  // The settings the loading was started with; not owned.
  MvProjectSettings* projectSettings = nullptr;
  // One prototype per instance, in instance order, once built is set.
  std::vector<std::unique_ptr<VGenericProduct>> genericProducts;
  bool built = false;
};
