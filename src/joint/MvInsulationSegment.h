// One stretch of a product's insulation: the layers outside (insulation) and inside
// (lining) the wall, a hard flag, the stretch along the product's axis and eight
// absorption factors. A value: copies are deep. Not registered.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "joint/MvInsulationLayer.h"
#include "joint/MvVectorElement.h"
#include "object/MvObject.h"

class MvInsulationSegment : public MvObject, public MvVectorElement {
 public:
  // Appends a default layer outside (external) or inside and answers it; the reference
  // is valid until that list grows again.
  MvInsulationLayer& AddLayer(bool external);
  MvInsulationLayer& AddLayer(double thickness, bool external, const std::string& description);
  double ExternalThickness() const;
  double InternalThickness() const;
  bool HasExternal() const { return !externalLayers.empty(); }
  bool HasInternal() const { return !internalLayers.empty(); }
  double* AbsorbtionFactors() { return absorbtionFactors.data(); }
  // The segment's insulation type text and its class text, as listings and texts show
  // them.
  const std::string& InsulationType() const { return text1; }
  const std::string& InsulationClass() const { return text2; }

  // Reads the segment record as written at version; false when a count is negative or
  // a read failed (the segment then holds what was read).
  bool InFields(MvFiler* filer, int version);
  void OutFields(MvFiler* filer) override;

  std::vector<MvInsulationLayer> externalLayers;
  std::vector<MvInsulationLayer> internalLayers;
  std::string text1, text2, text3, text4;
  bool hard = true;
  double start = 0.0;
  double end = 0.0;
  std::array<double, 8> absorbtionFactors{};
};
