// A circular surplus piece: a tube with a collar at each end, without joints, which
// builds its own solid body. Its origin lies at its start, its end at (length, 0, 0).
//
// Its named parameters "diameter1" (the collar diameter), "diameter2" (the tube
// diameter), "length" (the tube length) and "thickness" (the collar thickness) are, in
// this order after the product part, its record fields (doubles). Its section always
// equals the collar diameter.
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class MvAcisModeler;

class VCircSurplus : public VProduct {
  MV_DECLARE_CLASS(VCircSurplus)

  VCircSurplus();
  // Sets the four measures and the section; no defaults are applied.
  VCircSurplus(double diameter1, double diameter2, double thickness, double length);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsStretchable() override { return true; }
  bool IsInsertable() override { return true; }
  // At least three collar thicknesses.
  void SetLength(double value) override;
  // Top +diameter1/2, bottom -diameter1/2, the centre line 0.
  double GetLocalHeight(HeightLocation location) override;
  MvDimension* GetDimension() override { return &section; }
  AcGePoint3d StartPoint() override;
  AcGePoint3d EndPoint() override;
  using VProduct::GetParams;
  // [diameter1, diameter2, length, thickness]
  void GetParams(std::vector<double>& params) override;
  // The catalogue key as it stands: the class has no product-code pattern.
  std::string GetDimensionName() override { return MvProduct::GetDimensionName(); }
  // Starts at start and runs toward end, at least three collar thicknesses long. False,
  // nothing changed, for coincident points.
  bool Stretch(AcGePoint3d start, AcGePoint3d end) override;
  // No joints to place; keeps the section equal to the collar diameter.
  void UpdateJointStructure() override;
  // "Middle", "Left" (the start) and "Right" (the end), local.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  // Builds its own body into the context's result body (local coordinates) and answers
  // true, so that the body builder takes it as it stands.
  bool Draw(MvAcisModeler* context) override;

  MvCircDim section;
  double diameter1 = 0.0;  // collar, mm
  double diameter2 = 0.0;  // tube, mm
  double thickness = 0.0;  // collar, mm
  double length = 0.0;     // tube, mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // The section from the collar diameter.
  void Initialize() override;

 private:
  // In record order.
  std::array<MvCircField, 4> Fields();
};
