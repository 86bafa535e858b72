// The viewport drawing handed to AcGiDrawable::viewportDraw: one call per viewport.
#pragma once

#include "arx/AcGiCommonDraw.h"
#include "arx/AcGiViewport.h"
#include "arx/AcGiViewportGeometry.h"

class AcGiViewportDraw : public AcGiCommonDraw {
 public:
  // Both belong to the drawing.
  virtual AcGiViewportGeometry& geometry() const = 0;
  virtual const AcGiViewport& viewport() const = 0;
  virtual Adesk::UInt32 sequenceNumber() const = 0;
};
