// The rectangular bend: a duct of constant height a that turns in the plane of its width
// by an angle of at most a right angle (a hundredth of a radian more is allowed) along an
// arc of inner radius r, with a straight leg at each end: f at joint 0 (width b) and e at
// joint 1 (width d). Both ends are flanged. It keeps the side product's empty wall list,
// so no tap can be placed on it.
//
// Local frame: the bend lies in the xy plane, the height centred on z = 0. Joint 1 opens
// from x = 0 to d at y = 0 facing -y; its leg runs along +y; the bend turns towards -x
// about +z, and joint 0 faces u = (-sin angle, cos angle, 0). The inner wall runs along
// x = 0 for e, follows the arc about (-r, e, 0), then runs for f along u.
//
// Named parameters "a" height, "b" width, "d" width at joint 1, "e", "f", "angle"
// (radians), "r". The record after the product part: the section item, d, the tangent
// length, e, the angle, then from record version 13 on r and f.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "products/rectangular/MvRectField.h"
#include "products/rectangular/VRectSideProduct.h"

class VRectBend : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectBend)

  // Two unplaced flanged joints, the sizes 0, the angle a right angle.
  VRectBend();
  // The radius takes the proportions' minimum leg plus bend radius, f is 0; places the
  // joints. No defaults are applied.
  VRectBend(double a, double b, double d, double length, double e, double angle);
  VRectBend(double a, double b, double d, double length, double e, double angle, double r, double f);

  // The shortest distance from the crossing point to an end of a bend of width b with
  // the proportions' default radius and minimum leg. a and d play no part.
  static double CalcMinLength(double a, double b, double d, double angle);
  // (x / tan(angle/2) + b/2) · tan(angle/2), for callers outside the module.
  static double CalcLength(double a, double b, double d, double x, double angle);
  // y - x, for callers outside the module.
  static double CalcLength3(double a, double b, double d, double x, double y, double angle);

  // Radius by country, d from b, the legs to the minimum, the country's and the flanges'
  // needs, and the tangent length from them. Does not place the joints.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // The tangent length: from the crossing point of the leg axes to the start of the arc.
  double GetLength() override { return length; }
  MvDimension* GetDimension() override { return &section; }
  // The crossing point, world coordinates.
  AcGePoint3d GetCenter() override { return GetCrossPoint(); }
  AcGePoint3d GetVisualCenter() override { return GetCrossPoint(); }
  // The common point of the two joint rays, else (d/2, length + e, 0); world coordinates.
  AcGePoint3d GetCrossPoint() override;
  using VProduct::GetParams;
  // [a, b, d, length, e, angle, r, f]
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  bool GeometryOK() override;
  std::string GetDimensionName() override;
  // Joint 0 the pair ("a", "b"), joint 1 ("a", "d").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;
  // The largest of a, b and d.
  double MaxSideLength() override;
  // The surface (mm²), each side of the section grown by x outside "DE", "BE", "RO" and
  // "BG".
  double Area(double x) override;

  // A copy of the section at joint 0.
  virtual MvRectDim GetRDimension() { return section; }
  double GetAngle() const { return angle; }

  MvRectDim section;                                     // height "a", width "b"
  double width1 = 0.0;                                   // "d", mm
  double length = 0.0;                                   // tangent length, mm
  double leg1Length = 0.0;                               // "e", mm
  double leg0Length = 0.0;                               // "f", mm
  double angle = 1.5707963267948966;                     // "angle", radians
  double radius = 0.0;                                   // "r", mm

 protected:
  // In "DE", "BE", "RO" and "BG": what a leg below the minimum becomes, the longest leg
  // and the largest radius (mm).
  static constexpr double kDinRaisedLeg = 50.0;
  static constexpr double kDinMaxLeg = 500.0;
  static constexpr double kDinMaxRadius = 400.0;

  void Exchange(ExchangeMap* map) override;
  // Two new flanged joints (the product owns them), the sizes 0, the angle a right
  // angle, the series "Rect".
  void Initialize() override;
  // The distance from the crossing point of the leg axes to where the inner wall leaves
  // its leg at joint 1, for the bend's radius r: (b/2 + r) · tan(angle/2).
  virtual double TangentLength(double r) const;
  // The joint rays' crossing point in product coordinates.
  AcGePoint3d LocalCrossPoint() const;
  // The first defaults of every bend: a negative radius, or outside "DE", "BE", "RO"
  // and "BG" a zero one, takes the table's; a missing width d is b.
  void DefaultRadiusAndWidth(bool din);
  // Raises the leg that goes with each flanged joint so that its straight part (the leg
  // less corner) holds the flange's in/out length in the country.
  void FitLegsToFlanges(const std::string& country, double corner, double& joint0Leg, double& joint1Leg);
  // Raises a leg below the table's minimum to it, in "DE", "BE", "RO" and "BG" to 50.
  void RaiseLegsToMinimum(bool din);
  // The outer edge points of the openings of joint 0 and joint 1 as the joints stand,
  // product coordinates; the origin for a missing joint.
  void OuterEdgePoints(AcGePoint3d& joint0, AcGePoint3d& joint1) const;
  // The rules every bend shape keeps: the outer edge of joint 0 lies at a smaller x than
  // that of joint 1, the angle lies in (0, π/2 + 0.01], the section is not empty.
  bool ShapeOK() const;
  // The leg the article text shows for a leg and radius read to four decimals: the leg
  // itself.
  virtual double NamedLegStraight(double leg, double r) const;
  // The larger of the two widths.
  double SurfaceWidth() const;
  // The surface outside "DE", "BE", "RO" and "BG": every side grown by x, the legs'
  // lengths added to the larger width, by 2.1 for more than 45 degrees, else by 1.25.
  double OutsideArea(double x, double legs) const;

 private:
  std::array<MvRectField, 5> Fields();
  std::array<MvRectField, 2> LaterFields();
};
