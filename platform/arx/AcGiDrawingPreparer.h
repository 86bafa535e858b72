// A module's preparation of many drawings at once. Before the host draws a number of
// entities one after the other (a regeneration; the proxy graphics of a save or of a DXF
// file) it hands the installed preparer their ids and the kind of drawing, so that the
// module can do beforehand, all together, the work those drawings will need (build
// their bodies on every core of the machine, say). The drawings themselves stay the
// host's, one entity after the other in their order: a preparer must never change what
// they draw, only how soon.
#pragma once

#include <vector>

#include "arx/AcDbObjectId.h"
#include "arx/AcGi.h"

class AcGiViewport;

class AcGiDrawingPreparer {
 public:
  virtual ~AcGiDrawingPreparer() = default;
  // Called on the main thread with the ids in the order they will be drawn (erased
  // ones and objects that are no entities among them); nothing is open. The viewport is
  // the one the drawings' viewport drawing is made for (a regeneration's), null when
  // they make none (proxy graphics).
  virtual void prepareDrawings(const std::vector<AcDbObjectId>& ids, AcGiRegenType type,
                               const AcGiViewport* viewport) = 0;
};

// Installs the preparer (not owned; it must stay until replaced or removed, null removes
// it) and gives back the one installed before.
AcGiDrawingPreparer* acgiSetDrawingPreparer(AcGiDrawingPreparer* preparer);
// Hands the ids to the installed preparer; nothing without one.
void acgiPrepareDrawings(const std::vector<AcDbObjectId>& ids, AcGiRegenType type,
                         const AcGiViewport* viewport = nullptr);
// Told by a preparer, from any of its threads, each time it has prepared one drawing:
// the progress meter of a long regeneration moves with it (AcGiRegenerationMeter).
void acgiDrawingPrepared();
