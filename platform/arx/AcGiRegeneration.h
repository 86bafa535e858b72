// The host's regeneration of a drawing: every entity of model space is drawn, world
// drawing first and then its viewport drawing for the given view, into a recorder. An
// entity whose drawing throws is reported on the command line, what it drew is dropped,
// and the regeneration goes on with the next one.
#pragma once

#include "arx/AcGiGeometryRecorder.h"
#include "arx/AcGiRecordingViewport.h"

class AcDbDatabase;

struct AcGiRegenerationResult {
  int drawn = 0;   // entities drawn to their end
  int failed = 0;  // entities whose drawing threw
  bool aborted = false;
};

class AcGiRegeneration {
 public:
  // Clears the recorder first. Invisible and erased entities are not drawn.
  static AcGiRegenerationResult regenerate(AcDbDatabase* database, const AcGiRecordingViewport& viewport,
                                           AcGiGeometryRecorder& recorder);
};
