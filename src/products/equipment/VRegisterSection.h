// A register section: a straight piece of circular duct that carries a register (an air
// grille) in its wall, or two when it is a double register. Its ends are circular male
// joints, joint 0 at -length/2 facing -x and joint 1 at +length/2 facing +x; the length
// follows the wider register (SetDefaultData and reading make it max(width1, width2) +
// 10). It owns a grille diagram whose free area is 70 % of the register face, built only
// by Initialize (from a constructor): changing sizes later does not rebuild it.
//
// Its product code is put together from what it is: spiral-seamed or not, single or
// double register, its grille type and the double-wall series of its product range.
//
// Its named parameters are "diameter1", "length", "height1", "width1", "height2",
// "width2", "angle", "minductdiameter", "doubleregister", "grilltype" and "spiralseam";
// its record after the catalogue product's (the flow controller's fields are not
// filed) is diameter1 (a circular-dimension item), height1, width1, height2, width2,
// angle, minductdiameter and doubleregister, and from record version 400 on grilltype and
// spiralseam (doubles). The length is not filed. The flags and the grille type are held
// as numbers and count by their nearest integer.
#pragma once

#include <vector>

#include "filing/MvCircDim.h"
#include "product/VFlowControler.h"
#include "products/equipment/MvGrillType.h"

class VRegisterSection : public VFlowControler {
  MV_DECLARE_CLASS(VRegisterSection)

  // Joints and a grille diagram from the members as they stand (all 0).
  VRegisterSection();
  VRegisterSection(double flow, double diameter1, double width1, double height1, double minductdiameter,
                   bool doubleregister, double angle, double width2, double height2, bool spiralseam);
  // values: width1, height1, width2, height2 and minductdiameter at places 0, 1, 4, 5 and
  // 8, the flow at 9; the other places are not read, and a place the list lacks gives 0.
  VRegisterSection(double diameter1, std::vector<double> values, bool doubleregister, double angle, bool spiralseam);

  // The flow controller's defaults, the length and the product code.
  void SetDefaultData() override;
  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  double GetLength() override { return length; }
  MvDimension* GetDimension() override { return &dimension; }
  using VProduct::GetParams;
  // [diameter1, width1, height1, width2, height2, angle, minductdiameter,
  // doubleregister, grilltype, spiralseam]: the catalogue's resize relies on this order.
  void GetParams(std::vector<double>& params) override;
  // The code-pattern name; else the code, the inner diameter (diameter1 less the
  // double-wall series' walls) and the first register's width and height, and for a
  // double register the second's and the angle in degrees, all after "-".
  std::string GetDimensionName() override;
  // Places both joints with the section's diameter; nothing else of them changes.
  void UpdateJointStructure() override;
  // One grip, "Mid", at (length/2, 0, 0): at joint 1, not at the origin.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  bool IsAirDevice() override { return true; }

  // The angle of the double register (radians); nothing else follows it.
  virtual double GetAngle() { return angle; }
  virtual void SetAngle(double value) { angle = value; }

  MvDef::GrillType GetGrillType() const;
  bool IsGrillTypeZero() const { return GetGrillType() == MvDef::eGrillType0; }
  bool IsGrillTypeOne() const { return GetGrillType() == MvDef::eGrillType1; }
  bool IsDoubleRegister() const;
  bool IsSpiralSeam() const;

  MvCircDim dimension;  // the duct and both joints
  double width1 = 0.0;
  double height1 = 0.0;
  double width2 = 0.0;
  double height2 = 0.0;
  double angle = 0.0;            // radians, of the double register
  double minductdiameter = 0.0;  // the smallest diameter the catalogue may resize it to
  double doubleregister = 0.0;
  double grilltype = 0.0;
  double spiralseam = 0.0;
  double length = 0.0;  // derived from the widths

 protected:
  void Exchange(ExchangeMap* map) override;
  // Male ends at 0 and 1 and a new grille diagram from the register sizes.
  void Initialize() override;
  // Sets the flow and the members the arguments name (not grilltype or length), then
  // Initialize and UpdateJointStructure.
  virtual void InitializeClass(double flow, double diameter1, double width1, double height1, double minductdiameter,
                               bool doubleregister, double angle, double width2, double height2, bool spiralseam);

 private:
  std::string ProductCode() const;
};
