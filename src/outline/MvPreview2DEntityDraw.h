// The plan preview of the product entities, answered by the preview database of
// MvPreview2D.
#pragma once

#include "host/MvAcPlanPreview.h"

class MvPreview2DEntityDraw : public MvAcPlanPreview {
 public:
  bool IsEnabled() const override;
  bool Draw(AcGiViewportDraw* draw, AcDbEntity* entity) const override;
  bool ProjectsOutline(const AcGiViewport& viewport, AcGiRegenType type, MvAcEntity& entity,
                       MvAcBodyBuildParams& params) const override;
  std::unique_ptr<MvAcBodySource> OutlineBodySource(MvProduct& product) const override;
};
