// A circular sliding gate: a gate plate of height2 by width centred on the local origin,
// with the duct through it on an axis at y0 = diameter/2 + length2 - height1/2. Its two
// ends are transfer ends, joint 0 at (-length/2, y0, 0) facing -x and joint 1 at
// (+length/2, y0, 0) facing +x, each taking the diameter.
//
// It keeps the damper's diameter1 and length unused (0): VCircDamper::GetDiameter answers
// 0 for it. Its named parameters are "diameter", "length", "length2", "height1",
// "height2" and "width"; its record is the product record alone (no flow-controller
// values, so a gate read back keeps their defaults), then the diameter (a
// circular-dimension item) and the five reals in that order. Records up to version 500
// hold no length2: it becomes diameter/2.
#pragma once

#include <array>
#include <vector>

#include "products/circular/VCircDamper.h"

class VCircSlidingGate : public VCircDamper {
  MV_DECLARE_CLASS(VCircSlidingGate)

  VCircSlidingGate();
  // Sets the five measures (length2 stays 0) and places the joints; no defaults.
  VCircSlidingGate(double diameter, double length, double height1, double height2, double width);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  double GetLength() override { return gateLength; }
  MvDimension* GetDimension() override { return &diameter; }
  // The middle of the plate's reach: (0, (height1 - height2)/2, 0), placed.
  AcGePoint3d GetCenter() override;
  using VProduct::GetParams;
  // [diameter, length, length2, height1, height2, width]
  void GetParams(std::vector<double>& params) override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

  MvCircDim diameter;
  double gateLength = 0.0;  // "length", mm along x; the damper's length stays unused
  double length2 = 0.0;
  double height1 = 0.0;
  double height2 = 0.0;
  double width = 0.0;  // of the plate, along z

 protected:
  void Exchange(ExchangeMap* map) override;

 private:
  std::array<MvCircField, 6> Fields();
};
