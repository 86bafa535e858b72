// A flow point on a circular duct end: a male joint of the duct's diameter and a stub
// cylinder 50 mm wider than the duct, running from the joint back along -x.
//
// Named parameters: "diameter" and "length". Record after the terminal part: the
// diameter (a circular-dimension item), length, the declared flow and pressure loss.
#pragma once

#include "filing/MvCircDim.h"
#include "products/terminal/VFlowPoint.h"

class VCircFlowPoint : public VFlowPoint {
  MV_DECLARE_CLASS(VCircFlowPoint)

  // An empty section; the joint is placed by the first UpdateJointStructure.
  VCircFlowPoint();
  // Declares flow (l/s) and pressure loss (Pa) and places the joint.
  VCircFlowPoint(double diameter, double flow, double pressureLoss);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // Joint 0 takes the section at the origin, facing +x.
  void UpdateJointStructure() override;
  void GetGraphicalChain(MvGraphicalChain& chain) override;

  MvCircDim dimension;

 protected:
  void Exchange(ExchangeMap* map) override;
  // A new male joint 0 and the default stub length.
  void Initialize() override;
  double SectionHeight() const override { return dimension.GetHeight(); }
};
