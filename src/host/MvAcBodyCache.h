// The bodies a product entity built, kept so that a drawing of an unchanged product
// (a second regeneration, the proxy graphics of a save, a DXF or write-block) builds
// none. Up to kBuilds builds are kept, each for one set of what a build depends on
// besides the product (BuildParams): the bodies the entity draws and the body its plan
// outline is projected from; a build the modeler refused is kept as such, so that it is
// not tried again either. Beside the bodies it keeps the plan outline the entity last
// drew, as the geometry that drawing recorded, for the outline's own parameters (the
// build parameters at the outline's resolution and the drawing's context the outline
// depends on, as bytes the caller writes).
//
// The builds are valid while the product is the one they were built from. A look-up
// asks the product's key (MvProduct::bodyKey): while the product holds the key its
// builds were kept under, nothing has changed it since, and the builds serve without
// the product's record being written. A product that dropped its key (a record read
// into it, new parameters, its entity opened for write or changed through its
// editing functions, MvAcEntity.h) or another product in its place is compared by its
// record (class name, then the fields as the drawing file has them) with the record
// the builds were made from: the same record takes the key again, so that a change
// that changed nothing (a table written back as it was) builds nothing; any other
// record lets the next drawing build afresh. Writing the record goes to one scratch
// filer of the module, reused, so that it allocates nothing once the scratch has
// grown to the largest record. Main thread only, as the modeler context of entity
// drawing is.
//
// Ownership: the cache shares its bodies with whoever draws them (a body stays whole
// while a holder keeps it, also after the cache let it go); its entity owns the cache.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "arx/AcGiGeometryRecorder.h"
#include "modeler/Body.h"
#include "dataproduct/MvDrawingReads.h"

class MvProduct;
class MvProportions;

// What a product body depends on besides the product's record.
struct MvAcBodyBuildParams {
  int resolution = 0;                         // facets per turn of the modeler context
  int bodyMode = 0;                           // MvAcisModeler::BodyMode
  const MvProportions* proportions = nullptr;  // the proportion table in use (not owned)
  double unitScale = 0.0;                     // drawing units per millimetre
  // The body the plan outline is projected from (with flanges, without accessories, cut
  // below rising joints), not one the entity draws.
  bool forOutline = false;

  bool operator==(const MvAcBodyBuildParams&) const = default;
  // The parameters now: the resolution and mode given, the program's proportion table
  // and the user's length unit.
  static MvAcBodyBuildParams Current(int resolution, int bodyMode, bool forOutline = false);
};

// A build that is not of the entity's product as it stands but of what its source holds
// (the plan outline's body, of a copy of the product): made on the main thread, built
// on any thread, reading only what it holds.
class MvAcBodySource {
 public:
  virtual ~MvAcBodySource() = default;
  // The body into body: true when built; a refusal of the modeler comes out as its error
  // code.
  virtual bool Build(AModeler::Body& body) = 0;
  // Whether Build makes the body that the entity's own build of its product with the
  // parameters makes, provided that build meets no accessory: the one build then serves
  // for both. False where the source cannot tell.
  virtual bool IsProductBody(const MvAcBodyBuildParams&) const { return false; }
};

// A body build that an entity's drawing will ask for, done ahead of that drawing (on
// any thread) and then kept by the entity as the drawing would have kept it.
struct MvAcBodyBuildJob {
  enum class Outcome {
    kPending,   // not built yet; a build that threw what the drawing itself must see stays so
    kBuilt,     // body holds it
    kFailed,    // no body: the build failed
    kRefused,   // no body: the modeler refused it with refusal
  };
  MvProduct* product = nullptr;  // the entity's product (owned by the product table)
  MvAcBodyBuildParams params;
  std::unique_ptr<MvAcBodySource> source;  // owned; null: the body of product itself
  // What the build of product reads of the drawing, taken when the build was planned
  // (MvHoldDrawingReads; null: nothing); owned, given back on the main thread before the
  // product ends.
  std::unique_ptr<MvDrawingHold> hold;
  Outcome outcome = Outcome::kPending;
  AModeler::ErrorCode refusal = AModeler::eOk;
  // The body built (null without one); shared with the jobs it serves as it stands.
  std::shared_ptr<AModeler::Body> body;
  bool metAccessory = false;  // the build of product itself reached an accessory builder
};

class MvAcBodyCache {
 public:
  static constexpr int kBuilds = 3;

  struct Build {
    MvAcBodyBuildParams params;
    bool built = false;   // false: the build failed or the modeler refused it
    AModeler::ErrorCode refusal = AModeler::eOk;  // the modeler's code for a refused build
    std::shared_ptr<const AModeler::Body> body;  // the body built (null for a failed build)
  };

  // The build kept for the parameters while the product is the one the builds were
  // kept for (by its key, else by its record); null when there is none (also for a
  // product whose record cannot be written).
  const Build* Find(MvProduct& product, const MvAcBodyBuildParams& params);
  // The build kept for the parameters, whatever the product holds now.
  const Build* FindKept(const MvAcBodyBuildParams& params) const;
  // Keeps the outcome of a build for the parameters, for the product as it is now
  // (after the build, which may have repaired the product's geometry: its record is
  // written and compared), and gives it back; the product takes the builds' key. The
  // body of a good build moves into the cache (it is left empty). Builds kept for
  // another record are dropped; with every place taken, the build kept longest gives
  // way. A product whose record cannot be written keeps nothing: null, the body as it
  // was. A failed build the modeler refused keeps its code.
  const Build* Keep(MvProduct& product, const MvAcBodyBuildParams& params, bool built, AModeler::Body& body,
                    AModeler::ErrorCode refusal = AModeler::eOk);
  // The same for a body built ahead (MvAcBodyBuildJob), which the cache then shares.
  const Build* Keep(MvProduct& product, const MvAcBodyBuildParams& params, bool built,
                    std::shared_ptr<AModeler::Body> body, AModeler::ErrorCode refusal = AModeler::eOk);
  // The plan outline kept for the parameters and context while the product is the one
  // the builds were kept for; null when there is none.
  const AcGiGeometryRecorder* FindOutline(MvProduct& product, const MvAcBodyBuildParams& params,
                                          const std::string& context);
  // Keeps the drawing of the plan outline for the parameters and context for the
  // product as it is now, in place of the outline kept before (the drawing moves into
  // the cache), and gives it back; builds kept for another record are dropped. Null,
  // nothing kept, for a product whose record cannot be written.
  const AcGiGeometryRecorder* KeepOutline(MvProduct& product, const MvAcBodyBuildParams& params,
                                          const std::string& context, AcGiGeometryRecorder& drawing);
  // Drops every build, the outline, the record and the key.
  void Clear();
  // The product's record as the builds are kept under it, into record; false when the
  // record cannot be written.
  static bool RecordOf(MvProduct& product, std::string& record);

  // The drawings of the process served from a kept build and those that had to build,
  // counted by Find.
  static std::int64_t Reused() { return reused.load(std::memory_order_relaxed); }
  static std::int64_t Missed() { return missed.load(std::memory_order_relaxed); }
  // The product records written to key builds, by every look-up and keeping.
  static std::int64_t RecordsWritten() { return recordsWritten.load(std::memory_order_relaxed); }
  // The same for plan outlines, counted by FindOutline.
  static std::int64_t OutlinesReused() { return outlinesReused.load(std::memory_order_relaxed); }
  static std::int64_t OutlinesMissed() { return outlinesMissed.load(std::memory_order_relaxed); }

 private:
  // Writes the product's record into the scratch filer; false when the record cannot
  // be written.
  static bool WriteRecord(MvProduct& product);
  // Whether the product is the one the builds were kept for: it holds their key, or
  // its record is the one kept (it then takes the key). False with nothing kept.
  bool IsCurrent(MvProduct& product);
  // Writes the product's record and makes it the one kept, dropping what was kept for
  // another under a new key, which the product takes; false, everything dropped, when
  // the record cannot be written.
  bool TakeRecord(MvProduct& product);
  // Puts the outcome of a build into its place (see Keep).
  const Build* Put(const MvAcBodyBuildParams& params, bool built, std::shared_ptr<AModeler::Body> body,
                   AModeler::ErrorCode refusal);
  static const std::string& ScratchRecord();

  std::string record;  // the record the builds were made from
  std::uint64_t key = 0;  // given to the product with the record; 0 while nothing is kept
  std::array<Build, kBuilds> builds;
  int count = 0;   // the places in use, from the first
  int oldest = 0;  // the place that gives way next once all are in use

  struct Outline {
    bool kept = false;
    MvAcBodyBuildParams params;
    std::string context;
    AcGiGeometryRecorder drawing;
  };
  Outline outline;

  static std::uint64_t lastKey;  // the key given out last, counted from 1
  static std::atomic<std::int64_t> reused;
  static std::atomic<std::int64_t> missed;
  static std::atomic<std::int64_t> outlinesReused;
  static std::atomic<std::int64_t> outlinesMissed;
  static std::atomic<std::int64_t> recordsWritten;
};
