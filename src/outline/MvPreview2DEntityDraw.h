// The plan preview of the product entities, answered by the preview database of
// MvPreview2D.
#pragma once

#include "host/MvAcPlanPreview.h"

class MvPreview2DEntityDraw : public MvAcPlanPreview {
 public:
  bool IsEnabled() const override;
  bool Draw(AcGiViewportDraw* draw, AcDbEntity* entity) const override;
};
