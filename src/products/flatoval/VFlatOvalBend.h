// A flat-oval bend: two male ends of one section that turn the duct by an angle (at most
// a right angle and a hundredth of a radian) along a circular centre-line arc tangent to
// two legs of equal length that meet at the cross point. This class turns in the plane
// of the width; the variants turn the easy way (the height in the plane of the turn) or
// take another length rule.
//
// Local frame: joint 1 lies at (s/2, 0, 0) facing -y, s being the size in the plane of
// the turn; the turn goes towards -x about +z, joint 0 facing (-sin a, cos a, 0). The
// cross point is (s/2, L, 0) and the arc of radius L / tan(a/2) is centred on
// (s/2 - R, 0, 0).
//
// Named parameters "height", "width", "length", "angle" (radians); the record after the
// product part is the section item, the length and the angle, with no version switch.
// The value constructor sets the length by the class's rule and places the joints but
// applies no defaults. A read length stays until the next SetDefaultData, except in the
// classes whose length always follows their rule.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvFlatOvalDim.h"
#include "products/flatoval/MvFlatOvalField.h"
#include "product/VProduct.h"

class MvDimension;

class VFlatOvalBend : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalBend)

  // Two unplaced male ends, every measure 0.
  VFlatOvalBend();
  // Note the order; the angle in radians. The length by the bend's rule on the width.
  VFlatOvalBend(double height, double width, double angle);

  // The leg length of a radius 1.5 times the size: 1.5 · size · tan(angle/2).
  static double CalcLength(double size, double angle);
  // The leg length of a radius of half the width: 0.5 · width · tan(angle/2).
  static double CalcMinLength(double height, double width, double angle);

  // A copy that keeps the lining allowance as this bend has it.
  MvObject* Clone() override;
  // The lining allowance cleared, the length by the class's rule.
  void SetDefaultData() override;
  // Throws MvDef::eRecordRefused when the class's items cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  double GetLength() override { return length; }
  MvDimension* GetDimension() override { return &dimension; }
  // The cross point.
  AcGePoint3d GetCenter() override { return GetCrossPoint(); }
  // The midpoint of the centre-line arc; the cross point for a bend that does not turn.
  AcGePoint3d GetVisualCenter() override;
  // The legs' common point, world coordinates.
  AcGePoint3d GetCrossPoint() override;
  using VProduct::GetParams;
  // [height, width, length, angle]
  void GetParams(std::vector<double>& params) override;
  // A line break, eleven blanks, "Angle: " and the angle in whole degrees.
  std::string List() override;
  bool GeometryOK() override;
  // The pattern's text when it gives one; else the code, the angle in degrees, the degree
  // sign and a blank, width x height less the lining allowance, the flange text of joint 0.
  std::string GetDimensionName() override;
  // Both ends ("height", "width").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJoints() override;

  double GetAngle() const { return angle; }
  // A copy of the section.
  MvFlatOvalDim GetRDimension() const { return dimension; }

  MvFlatOvalDim dimension;       // height, width
  double length = 0.0;           // leg length: from each end to the cross point, mm
  double angle = 0.0;            // radians
  double liningAllowance = 0.0;  // twice the lining thickness, mm

 protected:
  // Whether the bend turns the easy way: the height in the plane of the turn, the width
  // across it.
  virtual bool EasyWay() const { return false; }
  // The leg length the class's rule gives for the present section and angle.
  virtual double RuleLength() const { return CalcLength(TurnSize(), angle); }
  // Whether every placement of the joints sets the length by the rule first.
  virtual bool LengthFollowsRule() const { return false; }
  // The size in the plane of the turn.
  double TurnSize() const { return EasyWay() ? dimension.GetHeight() : dimension.GetWidth(); }
  // The length by the rule and the joints placed again: what a value constructor of a
  // variant does after its parent's.
  void ApplyRule();
  // The checks the easy-way bends add: an angle in range and a section no higher than wide.
  bool EasyWayOK() const;

  void Exchange(ExchangeMap* map) override;
  // Two new male ends (the product owns them), the series "FlatOval".
  void Initialize() override;

 private:
  std::array<MvFlatOvalField, 3> Fields();
};
