// What a drawing is for: the database being drawn and the kind of output.
#pragma once

#include "arx/AcRxObject.h"

class AcDbDatabase;

class AcGiContext : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcGiContext)

  ~AcGiContext() override = default;
  virtual bool isPsOut() const = 0;
  virtual bool isPlotGeneration() const = 0;
  // Not owned: the database of the drawables being drawn.
  virtual AcDbDatabase* database() const = 0;
  virtual bool isBoundaryClipping() const = 0;
};
