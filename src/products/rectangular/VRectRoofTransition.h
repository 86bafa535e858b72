// The rectangular roof transition: an upright piece of rectangular duct through a roof,
// flanged at its bottom (joint 0) and top (joint 1), with the roof line length1 below the
// top and the roof's angle.
//
// Local frame: z along the piece from the bottom (z = -length/2) to the top (z =
// length/2); the value of "height" spans x and that of "width" spans y. The names cross
// over in the section: "width" is its height member, "height" its width member.
//
// Named parameters "height", "width", "length", "length1", "angle" (radians). The record
// after the product part: the section item, length, length1, angle.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "product/VProduct.h"
#include "products/rectangular/MvRectField.h"
#include "products/rectangular/MvRectRules.h"

class VRectRoofTransition : public VProduct {
  MV_DECLARE_CLASS(VRectRoofTransition)

  // Two flanged joints with empty sections at the origin, every size 0.
  VRectRoofTransition();
  // The section's height member takes width, its width member height; places the joints.
  VRectRoofTransition(double width, double height, double length, double length1, double angle);

  // Does nothing: the ends keep the flange kind their class gives them.
  void SetJointTypes() {}
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsInsertable() override { return true; }
  int CalcType() override { return eRectSilencerCalc; }
  double GetLength() override { return length; }
  // The top, the roof line (for the centre) and the bottom; 0 for any other location.
  double GetLocalHeight(HeightLocation location) override;
  MvDimension* GetDimension() override { return &dimension; }
  using VProduct::GetParams;
  // ["width", "height", length, length1, angle]: the body is built from them.
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  // Both sides and the length greater than 0.
  bool GeometryOK() override;
  std::string GetDimensionName() override;
  void UpdateJointStructure() override;
  // "Insertion" on the roof line, half the value of "height" out along x.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  // The larger side.
  double MaxSideLength() override;
  // The four walls over the length, each side grown by 2t.
  double Area(double t) override;

  MvRectDim dimension;   // height member "width", width member "height"
  double length = 0.0;   // "length", mm
  double length1 = 0.0;  // "length1": from the top down to the roof line, mm
  double angle = 0.0;    // "angle": the roof's, radians

 protected:
  void Exchange(ExchangeMap* map) override;
  // Two new flanged joints (the product owns them), the series "Rect".
  void Initialize() override;

 private:
  std::array<MvRectField, 4> Fields();
};
