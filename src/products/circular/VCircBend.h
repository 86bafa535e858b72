// A circular bend with two legs of their own lengths: length from the corner to joint 0,
// length1 from the corner to joint 1 (length1 sets the radius); both ends are male.
//
// Its named parameters are "diameter1", "length", "length1" and "angle" (radians); its
// record fields after the product part are the diameter (a circular-dimension item),
// length, angle and, from record version 501 on, length1 (older records: length1 =
// length).
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VCircBend : public VProduct {
  MV_DECLARE_CLASS(VCircBend)

  VCircBend();
  // Both legs of that length; places the joints, no defaults.
  VCircBend(double diameter, double length, double angle);

  // A special bend (maker "SPECIAL") first takes legs of a quarter circle's arc per
  // right angle; then legs from the system's pipe-series bend radius, else from the
  // discipline's bend length; length1 follows length when unset.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  double GetLength() override { return length; }
  MvDimension* GetDimension() override { return &diameter; }
  // The corner (GetCrossPoint).
  AcGePoint3d GetCenter() override { return GetCrossPoint(); }
  // The middle of the centre-line arc, in the drawing.
  AcGePoint3d GetVisualCenter() override;
  using VProduct::GetParams;
  // [diameter, length1, angle, length]
  void GetParams(std::vector<double>& params) override;
  // Where the two legs meet, (radius, length1, 0) local, in the drawing.
  AcGePoint3d GetCrossPoint() override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

  double GetAngle() const { return angle; }
  double GetDiameter() const { return diameter.GetWidth(); }
  bool IsPerpendicular() const;

  MvCircDim diameter;
  double length = 0.0;   // corner to joint 0, mm
  double length1 = 0.0;  // corner to joint 1, mm
  double angle = 0.0;    // radians

 protected:
  void Exchange(ExchangeMap* map) override;
  // The two male ends; length1 back to unset.
  void Initialize() override;

 private:
  std::array<MvCircField, 4> Fields();
  double Radius() const;
};
