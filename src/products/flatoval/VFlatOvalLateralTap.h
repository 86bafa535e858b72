// A flat-oval lateral tap: a saddle whose outlet leaves at 45 degrees towards +x. Its
// mouth is the branch section stretched along the host to width / sin 45°; the outlet
// axis starts on the host's side above the origin and the outlet lies
// width/2 · tan 45° + the proportions' lateral tap length along it.
//
// It adds the named parameter "angle", pi/4 after construction and last in the
// parameter vector. The angle is neither filed nor read by the joints (nor by the body,
// which is always drawn at 45 degrees): a value set by name changes the vector alone,
// and a record read gives pi/4 again.
#pragma once

#include <vector>

#include "products/flatoval/VFlatOvalSaddle.h"

class VFlatOvalLateralTap : public VFlatOvalSaddle {
  MV_DECLARE_CLASS(VFlatOvalLateralTap)

  // An unplaced grasp and male outlet, every measure 0, the angle pi/4.
  VFlatOvalLateralTap();
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalLateralTap(double height, double width, double height1);

  // A copy that keeps the angle as this tap has it.
  MvObject* Clone() override;
  // The saddle's record; the angle, which the record does not hold, pi/4 again (the
  // product part clears every published value before it reads).
  void InFields(MvFiler* filer) override;
  // The local point (-height1/2, 0, 0), in the drawing.
  AcGePoint3d GetCenter() override;
  using VProduct::GetParams;
  // [height, width, height1, angle]
  void GetParams(std::vector<double>& params) override;
  void UpdateJoints() override;

  double angle = 0.0;  // radians; published only

 protected:
  void Exchange(ExchangeMap* map) override;
  // The angle pi/4 (the saddle's joints are made first).
  void Initialize() override;
};
