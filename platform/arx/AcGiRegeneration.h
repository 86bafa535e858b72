// The host's regeneration of a drawing: every entity of model space is drawn, world
// drawing first and then its viewport drawing for the given view, into a recorder, for
// the kind of regeneration asked (the standard display, hide, shade) and for the screen
// or a plot. An entity whose drawing throws is reported on the command line, what it
// drew is dropped, and the regeneration goes on with the next one. The break key
// (acedUsrBrk) aborts it: drawables then see regenAbort, and no further entity is drawn.
// The picks draw only some of the entities, each as the whole regeneration draws it.
#pragma once

#include <vector>

#include "arx/AcDbObjectId.h"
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
                                           AcGiGeometryRecorder& recorder,
                                           AcGiRegenType type = kAcGiStandardDisplay, bool plotGeneration = false);
  // The same for the model-space entities of the ids alone, in the order given (ids of
  // other entities, erased or not, are passed over).
  static AcGiRegenerationResult regenerate(AcDbDatabase* database, const std::vector<AcDbObjectId>& entities,
                                           const AcGiRecordingViewport& viewport, AcGiGeometryRecorder& recorder,
                                           AcGiRegenType type = kAcGiStandardDisplay);
};
