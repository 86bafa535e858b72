// The symbol choice of a generic product definition instance: the names of the flat
// representation definitions for a product standing vertically and lying horizontally,
// and the scale of the symbol along its x and y axes.
#pragma once

#include <string>

#include "filing/MvXMLstorable.h"

class MvFlatRep : public MvXMLstorable {
  MV_DECLARE_CLASS(MvFlatRep)

  MvFlatRep() = default;

  // The result of exchanging "MvHorizontalPresentation". A scale pair of exactly 100 and
  // 100 becomes 8 and 8 (ApplyScaleRule), after reading and writing alike.
  bool Serialize(MvXMLfiler* filer) override;

  // 100 and 100, the scale of old data, become 8 and 8; any other pair stays.
  static void ApplyScaleRule(double& scaleX, double& scaleY);

  std::string MvVerticalPresentation;
  std::string MvHorizontalPresentation;
  // A file that gives no scale leaves the symbol at its drawn size.
  double ScaleX = 1.0;
  double ScaleY = 1.0;
};
