// What world and viewport drawings share: the kind of regeneration, the abort test, the
// traits and the context.
#pragma once

#include "acge/AcGePoint3d.h"
#include "arx/AcGi.h"
#include "arx/AcRxObject.h"

class AcGiContext;
class AcGiGeometry;
class AcGiSubEntityTraits;

class AcGiCommonDraw : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcGiCommonDraw)

  ~AcGiCommonDraw() override = default;
  virtual AcGiRegenType regenType() const = 0;
  // True when the user broke the regeneration off: drawables stop drawing.
  virtual bool regenAbort() const = 0;
  // The objects below belong to the drawing and live as long as it.
  virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
  virtual AcGiGeometry* rawGeometry() const = 0;
  virtual bool isDragging() const = 0;
  virtual AcGiContext* context() = 0;
  // Largest allowed distance between a curve and its tessellation.
  virtual double deviation(AcGiDeviationType type, const AcGePoint3d& point) const = 0;
  virtual Adesk::UInt32 numberOfIsolines() const = 0;
};
