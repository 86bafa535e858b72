/*
 * Forwards to the installed preview; without one, answers false and draws nothing.
 */
#include "host/MvAcPlanPreview.h"

bool MvAcPlanPreview::On() { return installed != nullptr && installed->IsEnabled(); }

bool MvAcPlanPreview::DrawPlan(AcGiViewportDraw* draw, AcDbEntity* entity) {
  return installed != nullptr && installed->Draw(draw, entity);
}
