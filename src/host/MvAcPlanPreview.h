// The plan preview that product entities draw through: while it is on, a product's
// standard display leaves its body out and a plan viewport shows the product's plan
// outline instead. The plan outlines implement it (MvPreview2DEntityDraw) and the module
// installs the one instance with its load-time objects; without one, entities draw their
// bodies.
//
// The outline of most products is projected from a body of its own; the preview tells
// which drawings will build one, and how, so that it can be built ahead of them
// (MvAcParallelBodies.h) and kept by the entity (MvAcBodyCache.h).
#pragma once

#include <memory>

#include "arx/AcGi.h"

class AcDbEntity;
class AcGiViewport;
class AcGiViewportDraw;
class MvAcBodySource;
class MvAcEntity;
class MvProduct;
struct MvAcBodyBuildParams;

class MvAcPlanPreview {
 public:
  virtual ~MvAcPlanPreview() = default;

  // Whether the preview is on.
  virtual bool IsEnabled() const = 0;
  // Draws the product entity's plan outline into the viewport; true when it drew.
  virtual bool Draw(AcGiViewportDraw* draw, AcDbEntity* entity) const = 0;
  // Whether the viewport drawing of the type in the viewport will project the product
  // entity's outline from a body, with the parameters of that body's build. Main thread.
  virtual bool ProjectsOutline(const AcGiViewport& viewport, AcGiRegenType type, MvAcEntity& entity,
                               MvAcBodyBuildParams& params) const = 0;
  // That body's build, of a copy of the product made now, for any thread. Main thread.
  virtual std::unique_ptr<MvAcBodySource> OutlineBodySource(MvProduct& product) const = 0;

  // The installed preview's answers; off and nothing drawn without one.
  static bool On();
  static bool DrawPlan(AcGiViewportDraw* draw, AcDbEntity* entity);

  // The installed preview (not owned: it lives as long as the module), or null.
  static const MvAcPlanPreview* installed;
};
