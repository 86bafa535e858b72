#include "outline/MvPreview2DEntityDraw.h"

#include "outline/MvPreview2D.h"

bool MvPreview2DEntityDraw::IsEnabled() const { return IsPreview2DEnabled(); }

bool MvPreview2DEntityDraw::Draw(AcGiViewportDraw* draw, AcDbEntity* entity) const {
  return DrawPreview2D(draw, entity);
}
