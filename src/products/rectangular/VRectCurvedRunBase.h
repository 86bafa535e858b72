// What the radius tee and the dovetail cross share, as a C++ base of both (not a
// registered class): the curved branches of VRectCurvedBranchBase and a main run that
// goes on to an outlet of width d (at most b) opposite the inlet, l from the inlet end.
//
// Named parameters "a", "b", "m", "h", "d", "r", "l". The record after the product part:
// the section item, h, d, the angle, r, m, l.
#pragma once

#include <array>

#include "products/rectangular/MvRectField.h"
#include "products/rectangular/VRectCurvedBranchBase.h"

class VRectCurvedRunBase : public VRectCurvedBranchBase {
 public:
  // The branch and outlet as wide as the inlet, the proportions' radius, and a run that
  // reaches past the branch by as much again as the inlet part. Does not place the
  // joints.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool GeometryOK() override;
  // The largest of a, b, h and d.
  double MaxSideLength() override;

  double outletWidth = 0.0;  // "d", mm
  double length = 0.0;       // "l": inlet end to outlet end, mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // Every member as after construction, the series "Rect".
  void ResetRunMembers();
  // Whether a missing radius is 150 in "PT".
  virtual bool TakesPortugueseRadius() const { return false; }
  // The outlet joint at the index: a × d at (x, l - m - r - h/2, 0) facing +y.
  void PlaceOutlet(int index, double x);

 private:
  std::array<MvRectField, 7> Fields();
};
