// A short circular duct section with one rectangular flanged outlet on its side (a
// single register) or two (a double register, the second turned by angle about the duct
// axis). Its ends are male, joint 0 at -length/2 facing -x and joint 1 at +length/2
// facing +x; the outlets (joints 2 and 3) lie 6 mm outside the duct surface. The length
// follows the wider outlet: SetDefaultData and reading make it max(width1, width2) + 10.
//
// Its product code is put together from catalogue codes by what it is: spiral-seamed or
// not, single or double register, and the double-wall series of its product range.
//
// Its named parameters are "diameter1", "length", "height1", "width1", "height2",
// "width2", "angle", "minductdiameter", "doubleregister" and "spiralseam"; its record
// fields after the product part are diameter1 (a circular-dimension item), the two
// outlet sections (rectangular-dimension items) and angle, minductdiameter,
// doubleregister and spiralseam (doubles). The length is not filed. The two flags are
// held as numbers and count by their nearest integer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvCircDim.h"
#include "filing/MvRectDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VCircRectTapSection : public VProduct {
  MV_DECLARE_CLASS(VCircRectTapSection)

  VCircRectTapSection();

  // The product core's defaults, the length and the product code; a double register
  // also gets those of its four joints it lacks (the joints it has keep what they hold).
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  double GetLength() override { return length; }
  MvDimension* GetDimension() override { return &diameter1; }
  using VProduct::GetParams;
  // [diameter1, width1, height1, width2, height2, angle, minductdiameter,
  // doubleregister, spiralseam]
  void GetParams(std::vector<double>& params) override;
  // The code-pattern name; else the code, the inner diameter (diameter1 less the
  // double-wall series' walls) and the first outlet's width and height, and for a
  // double register the second's and the angle in degrees, all after "-".
  std::string GetDimensionName() override;
  // Places the joints the list holds.
  void UpdateJointStructure() override;
  // One grip, "Mid", at (length/2, 0, 0).
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;

  virtual double GetAngle() { return angle; }
  virtual void SetAngle(double value) { angle = value; }

  bool IsDoubleRegister() const;
  bool IsSpiralSeam() const;

  MvCircDim diameter1;
  MvRectDim section1;
  MvRectDim section2;
  double angle = 0.0;  // radians about the duct axis, from the first outlet to the second
  double minductdiameter = 0.0;  // mm; carried only
  double doubleregister = 0.0;
  double spiralseam = 0.0;
  double length = 0.0;  // mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // Male ends at 0 and 1, a flanged outlet at 2.
  void Initialize() override;

 private:
  std::array<MvCircField, 7> Fields();
  void SetLengthFromOutlets();
  std::string ProductCode() const;
};
