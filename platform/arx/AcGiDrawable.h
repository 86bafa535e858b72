// Something the host can draw: it is asked once per regeneration for its view-independent
// graphics (worldDraw) and, when that answers false, once per viewport (viewportDraw).
#pragma once

#include "arx/AcRxObject.h"

class AcGiWorldDraw;
class AcGiViewportDraw;

class AcGiDrawable : public AcRxObject {
 public:
  // True when the drawable is completely drawn; false asks for viewportDraw.
  bool worldDraw(AcGiWorldDraw* mode) { return subWorldDraw(mode); }
  void viewportDraw(AcGiViewportDraw* mode) { subViewportDraw(mode); }

 protected:
  // A drawable with no graphics of its own is completely drawn.
  virtual bool subWorldDraw(AcGiWorldDraw* mode) { return true; }
  virtual void subViewportDraw(AcGiViewportDraw* mode) {}
};
