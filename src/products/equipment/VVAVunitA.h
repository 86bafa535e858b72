// A VAV unit with a circular male joint (0) of its diameter at one end and a rectangular
// flanged joint (1) of its height and width at the other, its length apart. It is not
// inserted into a straight run. Its named parameters are "diameter", "length", "height"
// and "width" (0 until set); its record after the flow controller's is the diameter (a
// circular-dimension item), length, height and width (doubles).
#pragma once

#include <vector>

#include "filing/MvCircDim.h"
#include "products/equipment/VVAVunit.h"

class VVAVunitA : public VVAVunit {
  MV_DECLARE_CLASS(VVAVunitA)

  VVAVunitA();

  // Throws MvDef::eRecordRefused when an item cannot be read; the unit then keeps its
  // sizes as they were.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsInsertable() override { return false; }
  using VProduct::GetParams;
  // [diameter, length, height, width]: the body builder relies on this order.
  void GetParams(std::vector<double>& params) override;
  // Places both joints and gives them their sections; the flange data of joint 1 stay.
  void UpdateJointStructure() override;

  MvCircDim dimension;
  double length = 0.0;
  double height = 0.0;
  double width = 0.0;

 protected:
  void Exchange(ExchangeMap* map) override;
  // A new circular male joint 0 and rectangular flanged joint 1.
  void Initialize() override;
};
