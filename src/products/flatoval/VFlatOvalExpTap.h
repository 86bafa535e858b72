// A flat-oval expanded tap: a saddle whose outlet lies the proportions' tap branch
// length beyond the host's side, straight out above the mouth, facing +y.
#pragma once

#include "products/flatoval/VFlatOvalSaddle.h"

class VFlatOvalExpTap : public VFlatOvalSaddle {
  MV_DECLARE_CLASS(VFlatOvalExpTap)

  VFlatOvalExpTap() = default;
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalExpTap(double height, double width, double height1);

  void UpdateJoints() override;
};
