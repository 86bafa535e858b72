// A catalogue record of the dynamic geometry: a catalogue's product definition, the root
// of its product tree with the definitions of its shape parameters.
#pragma once

#include <vector>

#include "dyngeom/ParameterDef.h"
#include "dyngeom/ProductLevel.h"

namespace DynamicGeometry {

class Data : public MvObject {
  MV_DECLARE_CLASS(Data)

  Data() = default;

  // The root level inside "ProductLevel" (read from the current element itself when
  // there is none), then "Parameters" (items "Parameter"). Always true.
  bool Serialize(MvXMLfilerX* filer);

  // Embedded, not shared; its children are shared as any level's are.
  ProductLevel RootLevel;
  std::vector<ParameterDef> Parameters;
};

}  // namespace DynamicGeometry
