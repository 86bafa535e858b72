// A circular bend with a cleaning opening: equal legs (length), male ends of diameter1
// and a male cleaning branch (joint 2) of diameter3 at the middle of the arc, pointing
// up (+z) length3 above the centre line. An angle of 0 gives radius 0. Flipping turns it
// over about the bisector of its axes, so that the opening points down.
//
// Its named parameters and, after the product part, its record fields are "diameter1",
// "diameter3" (circular-dimension items), "length", "length3" and "angle" (doubles).
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VCircCleanBend : public VProduct {
  MV_DECLARE_CLASS(VCircCleanBend)

  VCircCleanBend();
  // Sets the measures and places the joints; no defaults.
  VCircCleanBend(double diameter1, double diameter3, double length, double length3, double angle);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  double GetLength() override { return length; }
  MvDimension* GetDimension() override { return &diameter1; }
  AcGePoint3d GetCenter() override { return GetCrossPoint(); }
  AcGePoint3d GetVisualCenter() override;
  using VProduct::GetParams;
  // [diameter1, diameter3, length, length3, angle]
  void GetParams(std::vector<double>& params) override;
  // Where the legs meet, (radius, length, 0) local, in the drawing.
  AcGePoint3d GetCrossPoint() override;
  // Swaps the placement's x and y axes, keeps the cross point and, with a table, moves
  // the connections of joints 0 and 1 to each other's joint.
  bool Flip(MvProductTable* table) override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

  double GetAngle() const { return angle; }
  double GetDiameter() const { return diameter1.GetWidth(); }
  double GetDiameter3() const { return diameter3.GetWidth(); }
  bool IsPerpendicular() const;

  MvCircDim diameter1;
  MvCircDim diameter3;
  double length = 0.0;   // corner to either end, mm
  double length3 = 0.0;  // cleaning joint from the centre line, mm
  double angle = 0.0;    // radians

 protected:
  void Exchange(ExchangeMap* map) override;
  // The three male joints.
  void Initialize() override;
  // The centre-line radius of the bend.
  double Radius() const;

 private:
  std::array<MvCircField, 5> Fields();
};
