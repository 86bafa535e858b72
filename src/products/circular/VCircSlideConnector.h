// A circular slide connector: female at both ends, with a length that slides between a
// minimum and a maximum length.
//
// Its named parameters are "diameter", "length", "length1" (the minimum length) and
// "length2" (the maximum); its record fields after the product part are the diameter (a
// circular-dimension item), the length, the minimum and the maximum (doubles). Joint 0
// lies at -length/2 facing -x, joint 1 at +length/2 facing +x.
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VCircSlideConnector : public VProduct {
  MV_DECLARE_CLASS(VCircSlideConnector)

  VCircSlideConnector();

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsStretchable() override { return true; }
  double GetLength() override { return length; }
  // Clamped to [minimum, maximum]; re-places the joints.
  void SetLength(double value) override;
  double MinLength() override { return minLength; }
  MvDimension* GetDimension() override { return &diameter; }
  AcGePoint3d StartPoint() override { return GetGlobalJointPosition(0); }
  AcGePoint3d EndPoint() override { return GetGlobalJointPosition(1); }
  using VProduct::GetParams;
  // [diameter, length]
  void GetParams(std::vector<double>& params) override;
  // Joint 0 to start, joint 1 toward end at the length clamped to [minimum, maximum].
  // False, nothing changed, for coincident points.
  bool Stretch(AcGePoint3d start, AcGePoint3d end) override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

  double MaxLength() const { return maxLength; }

  double minLength = 0.0;  // mm
  double maxLength = 0.0;  // mm
  MvCircDim diameter;
  double length = 0.0;  // mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // Joints 0 and 1: female ends.
  void Initialize() override;

 private:
  // In record order.
  std::array<MvCircField, 4> Fields();
};
