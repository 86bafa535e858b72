// The bodies of many product entities built together before the host draws them (a
// regeneration, the proxy graphics of a save or of a DXF file): the entities whose
// drawing will build a body they do not keep yet, and whose body depends on nothing but
// their product (MvAcEntity::PlanBodyBuild), get it built on the machine's cores, each
// thread with a modeler context of its own; so does the body a plan viewport's preview
// projects an entity's outline from (MvAcEntity::PlanOutlineBuild), built from a copy
// of the product made beforehand on the main thread, unless the entity's own body is that
// body too (MvAcBodySource::IsProductBody), which then serves for both; and entities whose
// products are alike but for their placement, identity and calculated values, and build
// their bodies in their own frame (MvAcisModeler::BuildsInOwnFrame), share one build of
// an unplaced copy, each placing the body at its own situation. The outcomes are then kept
// in the entities' caches on the main thread, in the order of the ids, where the drawings
// find them. The drawings themselves are the host's as before, one after the other, so what
// they draw is byte for byte what they draw without this.
//
// A build reads its own product only (and what every build only reads: the proportion
// table, the project settings, the class registry), and what the main thread took of the
// drawing for it when the build was planned (MvHoldDrawingReads: a definition
// kept in the drawing); no build opens an object of the drawing, which is the main
// thread's alone. Products of one drawing are built side by side, never the same product
// twice.
//
// Ownership: the module owns its object (Module), installed as the host's drawing
// preparer while the module is loaded.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "arx/AcGiDrawingPreparer.h"

class MvAcParallelBodies : public AcGiDrawingPreparer {
 public:
  // Builds on threads threads, the main thread among them; 0 takes the machine's cores,
  // 1 builds nothing ahead.
  explicit MvAcParallelBodies(unsigned threads = 0);

  // The module's, on the machine's cores (a load-time object).
  static MvAcParallelBodies& Module();

  unsigned Threads() const { return threads_; }
  // The builds of the process that another build's body served, not made again.
  static std::int64_t Served() { return served.load(std::memory_order_relaxed); }
  void prepareDrawings(const std::vector<AcDbObjectId>& ids, AcGiRegenType type,
                       const AcGiViewport* viewport) override;

 private:
  unsigned threads_;
  static std::atomic<std::int64_t> served;
};
