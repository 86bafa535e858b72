// The world drawing handed to AcGiDrawable::worldDraw.
#pragma once

#include "arx/AcGiCommonDraw.h"
#include "arx/AcGiWorldGeometry.h"

class AcGiWorldDraw : public AcGiCommonDraw {
  ACRX_DECLARE_MEMBERS(AcGiWorldDraw)

  // Belongs to the drawing.
  virtual AcGiWorldGeometry& geometry() const = 0;
};
