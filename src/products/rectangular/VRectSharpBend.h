// The rectangular sharp bend: the bend's fitting (height a, width b at joint 0, d at
// joint 1, legs e and f, an angle of at most a right angle) whose walls meet at corners:
// the inner walls at the inner corner (0, e, 0), the outer walls at a mitre. Its r is a
// radius at the inner corner: the straight part of each leg is the leg less
// r · tan(angle/2), which the defaults, the validity rules and the article text count;
// the joints and the walls do not use r. The joints sit as the bend's, with the tangent
// length (b/2) · tan(angle/2).
//
// Unlike the bend it offers its eight faces to taps.
//
// It holds the bend's members (one set); the named parameters and the record are the
// bend's, the old-record conversion at its own tangent length.
#pragma once

#include <vector>

#include "products/rectangular/VRectBend.h"

class VRectSharpBend : public VRectBend {
  MV_DECLARE_CLASS(VRectSharpBend)

  // As the bend's; the two leg lengths of SetDIN 0.
  VRectSharpBend() = default;
  // As the bend's, then SetDIN.
  VRectSharpBend(double a, double b, double d, double length, double e, double angle);
  VRectSharpBend(double a, double b, double d, double length, double e, double angle, double r, double f);

  // Radius and legs by country and flanges; joint 0's flange sizes e and joint 1's f.
  // Does not run SetDIN nor place the joints.
  void SetDefaultData() override;
  using VRectBend::GetParams;
  // [a, b, d, length + f, e - f, angle, r, f, dinLeg1Length, dinLeg0Length]
  void GetParams(std::vector<double>& params) override;
  bool GeometryOK() override;
  double Area(double x) override;

  // The leg lengths from the crossing point: length + e - tan(angle/2)·b/2 at joint 1,
  // length + f - tan(angle/2)·d/2 at joint 0. Run by the value constructors only.
  void SetDIN();

  // The eight faces: the outer and inner walls, the tops and the bottoms of the leg at
  // joint 0 and the leg at joint 1 in turn (the tops and bottoms overlap at the corner).
  void GetLocalSides(std::vector<MvRectSide>& sides) override;

  double dinLeg1Length = 0.0;  // mm, not filed
  double dinLeg0Length = 0.0;  // mm, not filed

 protected:
  // (b/2) · tan(angle/2), whatever the radius.
  double TangentLength(double r) const override;
  // The straight part: leg - tan(angle/2) · r.
  double NamedLegStraight(double leg, double r) const override;
};
