// One recording regeneration: the world and viewport drawings, their geometry, traits,
// context and viewport, drawing entities into a geometry recorder. The host makes one
// per REGEN; tests make one to draw a single drawable.
#pragma once

#include <functional>
#include <vector>

#include "arx/AcGiRecordingContext.h"
#include "arx/AcGiRecordingDraw.h"
#include "arx/AcGiRecordingTraits.h"
#include "arx/AcGiRecordingViewport.h"

class AcDbEntity;
class AcGiDrawable;

class AcGiRecordingSession {
 public:
  // recorder and database are not owned; both outlive the session.
  AcGiRecordingSession(AcGiGeometryRecorder& recorder, AcDbDatabase* database,
                       const AcGiRecordingViewport& viewport = AcGiRecordingViewport(),
                       AcGiRegenType regenType = kAcGiStandardDisplay);
  AcGiRecordingSession(const AcGiRecordingSession&) = delete;
  AcGiRecordingSession& operator=(const AcGiRecordingSession&) = delete;

  // Draws one top-level entity: its own properties as traits, the world drawing, and the
  // viewport drawing when the world drawing asks for it. What the entity throws passes
  // to the caller; the model transforms it left pushed are dropped either way. An entity
  // on a layer that is off or frozen draws nothing, and false says so.
  bool drawEntity(AcDbEntity* entity);
  // The same for any drawable, with the traits as they are.
  void drawDrawable(AcGiDrawable* drawable, AcDbObjectId entityId = AcDbObjectId::kNull);

  void setRegenAbort(bool abort) { abort_ = abort; }
  // Once the break key is watched, a break that arrived (acedUsrBrk) aborts the session.
  void watchBreakKey() { watchBreakKey_ = true; }
  bool regenAbort() const;
  AcGiRegenType regenType() const { return regenType_; }

  AcGiRecordingTraits& traits() { return traits_; }
  AcGiRecordingContext& context() { return context_; }
  const AcGiRecordingViewport& viewport() const { return viewport_; }
  AcGiRecordingWorldDraw& worldDraw() { return worldDraw_; }
  AcGiRecordingViewportDraw& viewportDraw() { return viewportDraw_; }
  AcGiRecordingWorldGeometry& worldGeometry() { return worldGeometry_; }
  AcGiRecordingViewportGeometry& viewportGeometry() { return viewportGeometry_; }

  // For the geometry: the model transform stack and the recorder.
  const AcGeMatrix3d& modelToWorld() const { return transforms_.back(); }
  void pushModelTransform(const AcGeMatrix3d& modelToParent);
  // False when nothing is left to pop (the entity's own frame stays).
  bool popModelTransform();
  // Stamps the item with the current traits and entity and keeps it.
  void record(AcGiRecordedItem item);
  // A drawable drawn inside another, under the current transform; an entity among them
  // brings its own properties except where they are ByBlock, and one whose layer (the
  // inserting entity's for one on layer 0) is off or frozen draws nothing. Nesting deeper than
  // kMaxNesting is refused, so a block that contains itself cannot recurse forever.
  bool drawNested(AcGiDrawable* drawable);

  static constexpr int kMaxNesting = 64;

  // Given an entity drawn inside another drawable and the transform it would be drawn
  // under, answers true when it took the entity instead (it is then not drawn). Explode
  // takes the entities of nested blocks so.
  using NestedEntityTaker = std::function<bool(const AcDbEntity& entity, const AcGeMatrix3d& modelToWorld)>;
  void setNestedEntityTaker(NestedEntityTaker taker) { taker_ = std::move(taker); }

 private:
  void applyEntityTraits(const AcDbEntity& entity, bool keepByBlock);
  void drawBoth(AcGiDrawable* drawable);

  AcGiGeometryRecorder& recorder_;
  AcGiRecordingViewport viewport_;
  AcGiRegenType regenType_;
  AcGiRecordingTraits traits_;
  AcGiRecordingContext context_;
  AcGiRecordingWorldGeometry worldGeometry_;
  AcGiRecordingViewportGeometry viewportGeometry_;
  AcGiRecordingWorldDraw worldDraw_;
  AcGiRecordingViewportDraw viewportDraw_;
  std::vector<AcGeMatrix3d> transforms_;
  AcDbObjectId entityId_;
  bool inViewportDraw_ = false;
  mutable bool abort_ = false;
  bool watchBreakKey_ = false;
  NestedEntityTaker taker_;
  int nesting_ = 0;
};
