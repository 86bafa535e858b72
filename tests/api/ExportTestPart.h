// A product class of the exchange tests: it publishes three angle parameters, files
// them after the base record and has one hard circular joint.
#pragma once

#include <numbers>

#include "object/MvClassFamily.h"
#include "product/MvProduct.h"

class ExportTestPart : public MvProduct {
  MV_DECLARE_CLASS(ExportTestPart)

  ExportTestPart();

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;

  double angle = std::numbers::pi / 2;
  double angle2 = std::numbers::pi / 2;
  double upperAngle = std::numbers::pi;

 protected:
  void Exchange(ExchangeMap* map) override;
};
