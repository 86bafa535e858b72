// The context of a recording drawing: screen output of one database.
#pragma once

#include "arx/AcGiContext.h"

class AcGiRecordingContext : public AcGiContext {
 public:
  // database is not owned.
  explicit AcGiRecordingContext(AcDbDatabase* database) : database_(database) {}
  bool isPsOut() const override { return false; }
  bool isPlotGeneration() const override { return false; }
  AcDbDatabase* database() const override { return database_; }
  bool isBoundaryClipping() const override { return false; }

 private:
  AcDbDatabase* database_;
};
