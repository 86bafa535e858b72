// A flat-oval boot tap: a saddle whose outlet lies as far out as the expanded tap's,
// facing +y, shifted along +x by (height1 + 2b)/b, b the proportions' tap branch length
// (3.97 mm for a host 300 high): stored joint positions follow that rule as it stands.
#pragma once

#include "products/flatoval/VFlatOvalSaddle.h"

class VFlatOvalBootTap : public VFlatOvalSaddle {
  MV_DECLARE_CLASS(VFlatOvalBootTap)

  VFlatOvalBootTap() = default;
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalBootTap(double height, double width, double height1);

  void UpdateJoints() override;
};
