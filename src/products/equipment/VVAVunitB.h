// A VAV unit with circular male joints of its diameter at both ends, its length apart;
// it may be inserted into a straight run. Its named parameters are "diameter" and
// "length" (0 until set); its record after the flow controller's is the diameter (a
// circular-dimension item) and the length (double).
#pragma once

#include <vector>

#include "filing/MvCircDim.h"
#include "products/equipment/VVAVunit.h"

class VVAVunitB : public VVAVunit {
  MV_DECLARE_CLASS(VVAVunitB)

  VVAVunitB();

  // Throws MvDef::eRecordRefused when an item cannot be read; the unit then keeps its
  // sizes as they were.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsInsertable() override { return true; }
  using VProduct::GetParams;
  // [diameter, length]: the body builder relies on this order.
  void GetParams(std::vector<double>& params) override;
  // Places both joints with the unit's diameter, as a straight piece's.
  void UpdateJointStructure() override;

  MvCircDim dimension;
  double length = 0.0;

 protected:
  void Exchange(ExchangeMap* map) override;
  // Two new circular male joints.
  void Initialize() override;
};
