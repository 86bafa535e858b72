// What a drawing is for: the database being drawn and the kind of output.
#pragma once

class AcDbDatabase;

class AcGiContext {
 public:
  virtual ~AcGiContext() = default;
  virtual bool isPsOut() const = 0;
  virtual bool isPlotGeneration() const = 0;
  // Not owned: the database of the drawables being drawn.
  virtual AcDbDatabase* database() const = 0;
  virtual bool isBoundaryClipping() const = 0;
};
