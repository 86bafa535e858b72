// The context of a recording drawing: screen output of one database, or the graphics of
// a plot when the host regenerates for plotting.
#pragma once

#include "arx/AcGiContext.h"

class AcGiRecordingContext : public AcGiContext {
 public:
  // database is not owned.
  explicit AcGiRecordingContext(AcDbDatabase* database) : database_(database) {}
  bool isPsOut() const override { return false; }
  bool isPlotGeneration() const override { return plotGeneration_; }
  void setPlotGeneration(bool plot) { plotGeneration_ = plot; }
  AcDbDatabase* database() const override { return database_; }
  bool isBoundaryClipping() const override { return false; }

 private:
  AcDbDatabase* database_;
  bool plotGeneration_ = false;
};
