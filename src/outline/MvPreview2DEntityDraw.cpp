/*
 * Forwards each call of the plan preview interface to the free functions of MvPreview2D and keeps
 * no state of its own, so every instance answers from the same preview database and follows the
 * same on/off switch.
 */
#include "outline/MvPreview2DEntityDraw.h"

#include "host/MvAcBodyCache.h"
#include "host/MvAcEntity.h"
#include "outline/MvPreview2D.h"

bool MvPreview2DEntityDraw::IsEnabled() const { return IsPreview2DEnabled(); }

bool MvPreview2DEntityDraw::Draw(AcGiViewportDraw* draw, AcDbEntity* entity) const {
  return DrawPreview2D(draw, entity);
}

bool MvPreview2DEntityDraw::ProjectsOutline(const AcGiViewport& viewport, AcGiRegenType type, MvAcEntity& entity,
                                            MvAcBodyBuildParams& params) const {
  return ProjectsPreview2DOutline(viewport, type, &entity, params);
}

std::unique_ptr<MvAcBodySource> MvPreview2DEntityDraw::OutlineBodySource(MvProduct& product) const {
  return MakePreview2DOutlineSource(product);
}
