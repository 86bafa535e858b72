// The rectangular surplus piece: a free-standing piece of surplus duct length, a middle
// part of its own section with a frame at each end, and no joints. Its origin lies at its
// start, its end at (length, 0, 0); y runs across the width, z across the height.
//
// Named parameters, in record order after the product part (doubles): "width1" and
// "height1" (the frames), "width2" and "height2" (the middle part), "length" (the middle
// part) and "thickness" (each frame along x). Its section is always the frames'.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "product/VProduct.h"
#include "products/rectangular/MvRectField.h"

class VRectSurplus : public VProduct {
  MV_DECLARE_CLASS(VRectSurplus)

  VRectSurplus();
  // Note the order: thickness before length. No defaults are applied.
  VRectSurplus(double width1, double height1, double width2, double height2, double thickness, double length);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsStretchable() override { return true; }
  bool IsInsertable() override { return true; }
  // At least three frame thicknesses.
  void SetLength(double value) override;
  // Top +height1/2, bottom -height1/2, the centre line 0.
  double GetLocalHeight(HeightLocation location) override;
  MvDimension* GetDimension() override { return &dimension; }
  AcGePoint3d StartPoint() override;
  AcGePoint3d EndPoint() override;
  using VProduct::GetParams;
  // [width1, height1, width2, height2, length, thickness]
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  // The stored text as it stands: no pattern is consulted.
  std::string GetDimensionName() override { return MvProduct::GetDimensionName(); }
  // Starts at start and runs toward end, at least three frame thicknesses long. False,
  // nothing changed, for coincident points.
  bool Stretch(AcGePoint3d start, AcGePoint3d end) override;
  // No joints to place; the section follows the frames, so that it is right after the
  // named parameters change too.
  void UpdateJointStructure() override;
  // "Middle", "Left" (the start) and "Right" (the end), local.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  // Its body is the modeler's surplus body of its own sizes (the middle part between two
  // frames), asked before the body table.
  bool Draw(MvAcisModeler* context) override;

  MvRectDim dimension;     // height height1, width width1
  double width1 = 0.0;     // frames, mm
  double height1 = 0.0;    // frames, mm
  double width2 = 0.0;     // middle part, mm
  double height2 = 0.0;    // middle part, mm
  double thickness = 0.0;  // each frame along x, mm
  double length = 0.0;     // middle part, mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // The section from the frames; no joints, the series untouched.
  void Initialize() override;

 private:
  // In record order.
  std::array<MvRectField, 6> Fields();
};
