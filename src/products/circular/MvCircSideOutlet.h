// What the rectangular outlets mounted on the side of a circular duct share (the
// inspection hatch and the rectangular tap): the diameter of the duct that carries
// them, the rectangular section of the outlet and how far it stands out. Joint 0 grips
// the duct: a grasp of the diameter at (0, diameter/4, 0) facing -y, so that the local
// origin lies on the duct axis and the outlet stands out along +y. After placing its
// joints the outlet keeps its dimension name as its catalogue key. Not a registered
// class: its subclasses are.
//
// Its named parameters are "diameter", "height", "width" and "length"; its record
// fields after the product part are the diameter (a circular-dimension item), the
// section (a rectangular-dimension item) and the length (a double).
//
// The US rectangular-outlet family (product codes beginning with its catalogue code, in
// a "US" installation) stands out 6 (inches) by default and is made only in the sizes
// its rule below allows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvCircDim.h"
#include "filing/MvRectDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class MvCircSideOutlet : public VProduct {
 public:
  // The product core's defaults; then an unset length becomes 100 mm in the user's
  // measure unit, or 6 for the US family.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  double GetLength() override { return length; }
  MvDimension* GetDimension() override { return &section; }
  using VProduct::GetParams;
  // [diameter, height, width, length]
  void GetParams(std::vector<double>& params) override;
  // Places joint 0 (the subclass its other joints), then keeps the dimension name as
  // the catalogue key.
  void UpdateJointStructure() override;

  double GetDiameter() const { return diameter.GetWidth(); }
  // Does not move the joints: the caller calls UpdateJointStructure.
  void SetDiameter(double value) { diameter.Set(value); }

  MvCircDim diameter;
  MvRectDim section;
  double length = 0.0;  // mm, from the duct surface

 protected:
  // range: the product range (series text) the outlet is made in, a literal.
  explicit MvCircSideOutlet(const char* range);
  // Sets the measures; the subclass makes and places the joints.
  MvCircSideOutlet(const char* range, double diameter, double length, double width, double height);

  void Exchange(ExchangeMap* map) override;
  // The range; the subclass makes the joints.
  void Initialize() override;
  // The subclass's joints other than joint 0.
  virtual void PlaceOutletJoints() {}

  // Whether the product belongs to the US rectangular-outlet family here.
  bool IsUsOutletFamily();
  // The US family's sizes (measures truncated to whole numbers): stand-out 6, an even
  // width of 6 to 48, an even height of 4 to 14, the height not above the width. True
  // for every product outside the family.
  bool HasUsOutletSize();
  // The product code, then the width, height, diameter and length, each after "-",
  // without decimals.
  std::string SizeName();

 private:
  std::array<MvCircField, 3> Fields();

  const char* range;
};
