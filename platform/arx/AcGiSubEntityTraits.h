// The properties with which the following geometry is drawn: colour, layer, linetype,
// fill, line weight. The host sets them from the entity before its drawing; a drawable
// may change them for parts of its graphics.
#pragma once

#include "arx/AcCmEntityColor.h"
#include "arx/AcDbObjectId.h"
#include "arx/AcGi.h"
#include "arx/AcRxObject.h"

class AcGiSubEntityTraits : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcGiSubEntityTraits)

  ~AcGiSubEntityTraits() override = default;

  virtual void setColor(Adesk::UInt16 color) = 0;
  virtual Adesk::UInt16 color() const = 0;
  // The colour as the host's four-byte colour, which can give red, green and blue of
  // its own.
  virtual void setTrueColor(const AcCmEntityColor& color) = 0;
  virtual AcCmEntityColor trueColor() const = 0;
  virtual void setLayer(AcDbObjectId layerId) = 0;
  virtual AcDbObjectId layerId() const = 0;
  virtual void setLineType(AcDbObjectId linetypeId) = 0;
  virtual AcDbObjectId lineTypeId() const = 0;
  virtual void setSelectionMarker(Adesk::IntPtr marker) = 0;
  virtual void setFillType(AcGiFillType fillType) = 0;
  virtual AcGiFillType fillType() const = 0;
  virtual void setLineWeight(AcDb::LineWeight lineWeight) = 0;
  virtual AcDb::LineWeight lineWeight() const = 0;
  virtual void setLineTypeScale(double scale) = 0;
  virtual double lineTypeScale() const = 0;
  virtual void setThickness(double thickness) = 0;
  virtual double thickness() const = 0;
};
