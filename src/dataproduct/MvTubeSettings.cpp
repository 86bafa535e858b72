/*
 * Files the three lists of generic product data and finds flat representation definitions by name.
 * One Serialize serves both directions, and the filer's mode decides which way the product
 * definitions are copied.
 */
#include "dataproduct/MvTubeSettings.h"

#include "dataproduct/VGenericProduct.h"

MV_DEFINE_CLASS(MvTubeSettings, "MvTubeSettings", "MvXMLstorable")

// The one instance is made with the module's load-time objects (util/MvLoadTimeObjects.cpp).

MvTubeSettings::MvTubeSettings() = default;

// Defined here, where VGenericProduct is a complete type, because the unique_ptr elements of
// genericProducts need that to delete their products.
MvTubeSettings::~MvTubeSettings() = default;

bool MvTubeSettings::Serialize(MvXMLfiler* filer) {
  if (!MvXMLstorable::Serialize(filer)) return false;
  filer->ExchangeVector(flatRepDefinitions, "MvFlatRepDefinitions");
  // The list keeps its definitions where they are: the read ones are moved in after.
  std::vector<MvProductDefinition> definitions;
  // The filer works on a vector, so writing needs a copy of the list; for loading it starts empty,
  // so that only newly read definitions are moved over.
  if (filer->GetMode() == MvXMLfiler::kWrite) definitions.assign(productDefinitions.begin(), productDefinitions.end());
  filer->ExchangeVector(definitions, "MvProductDefinitions");
  if (filer->GetMode() == MvXMLfiler::kLoad)
    productDefinitions.insert(productDefinitions.end(), std::make_move_iterator(definitions.begin()),
                              std::make_move_iterator(definitions.end()));
  return filer->ExchangeVector(productDefInstances, "MvProductDefInstances");
}

bool MvTubeSettings::FindFlatRepDefinition(const std::string& name, MvFlatRepDefinition& definition) const {
  for (const MvFlatRepDefinition& candidate : flatRepDefinitions) {
    if (candidate.name != name) continue;
    definition.joints = candidate.joints;
    definition.symbolName = candidate.symbolName;
    definition.name = candidate.name;
    return true;
  }
  return false;
}

bool MvTubeSettings::IsEmpty() const {
  return productDefinitions.empty() && productDefInstances.empty() && flatRepDefinitions.empty();
}
