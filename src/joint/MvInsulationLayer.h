// One layer of insulation (outside a product's wall) or lining (inside it). A plain value.
#pragma once

#include <string>

struct MvInsulationLayer {
  std::string tagText;      // a short code of the layer's origin
  std::string description;
  double thickness = 0.0;   // a length
};
