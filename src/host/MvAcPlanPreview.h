// The plan preview that product entities draw through: while it is on, a product's
// standard display leaves its body out and a plan viewport shows the product's plan
// outline instead. The plan outlines implement it (MvPreview2DEntityDraw) and the module
// installs the one instance with its load-time objects; without one, entities draw their
// bodies.
#pragma once

class AcDbEntity;
class AcGiViewportDraw;

class MvAcPlanPreview {
 public:
  virtual ~MvAcPlanPreview() = default;

  // Whether the preview is on.
  virtual bool IsEnabled() const = 0;
  // Draws the product entity's plan outline into the viewport; true when it drew.
  virtual bool Draw(AcGiViewportDraw* draw, AcDbEntity* entity) const = 0;

  // The installed preview's answers; off and nothing drawn without one.
  static bool On();
  static bool DrawPlan(AcGiViewportDraw* draw, AcDbEntity* entity);

  // The installed preview (not owned: it lives as long as the module), or null.
  static const MvAcPlanPreview* installed;
};
