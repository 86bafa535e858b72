/*
 * Runs one top-level drawable at a time: its traits are set, its world drawing is called, then its
 * viewport drawing if the first returns false, and each geometry call comes back through record.
 * The trait state, the transform stack, the nesting depth and the viewport flag are shared by all
 * of these. Nested drawables re-enter through drawNested, which restores the traits afterwards,
 * while transforms are only cut back when the top-level drawing ends.
 */
#include "arx/AcGiRecordingSession.h"

#include <cstdlib>

#include "arx/AcDbEntity.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcEdStatusBar.h"
#include "arx/AcGiDrawable.h"

// The geometries and draws receive this session while it is still being built. The stack starts
// with the identity and keeps that entry, so modelToWorld always has a top to return.
AcGiRecordingSession::AcGiRecordingSession(AcGiGeometryRecorder& recorder, AcDbDatabase* database,
                                           const AcGiRecordingViewport& viewport, AcGiRegenType regenType)
    : recorder_(recorder),
      viewport_(viewport),
      regenType_(regenType),
      context_(database),
      worldGeometry_(*this),
      viewportGeometry_(*this),
      worldDraw_(*this),
      viewportDraw_(*this),
      transforms_{AcGeMatrix3d::kIdentity} {}

namespace {

// True when the layer is off or frozen: what lies on it is neither shown nor plotted.
bool IsLayerHidden(AcDbObjectId layerId) {
  // A null layer, or one that cannot be opened, counts as visible, so the entity is still drawn.
  AcDbLayerTableRecord* layer = nullptr;
  if (layerId.isNull() || acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return false;
  const bool hidden = layer->isHidden();
  layer->close();
  return hidden;
}

}  // namespace

bool AcGiRecordingSession::drawEntity(AcDbEntity* entity) {
  // Defaults come first so nothing leaks from the previous entity. The layer test has to follow
  // applyEntityTraits because it reads the layer just set.
  traits_.setState(AcGiRecordedTraits{});
  applyEntityTraits(*entity, false);
  if (IsLayerHidden(traits_.layerId())) return false;
  drawDrawable(entity, entity->objectId());
  return true;
}

void AcGiRecordingSession::drawDrawable(AcGiDrawable* drawable, AcDbObjectId entityId) {
  entityId_ = entityId;
  nesting_ = 0;
  // Whatever happens inside, the next drawable starts in world coordinates.
  struct Reset {
    AcGiRecordingSession& s;
    ~Reset() {
      s.transforms_.resize(1);
      // Needed when a drawing throws, since drawBoth then never reaches the line that restores the
      // flag.
      s.inViewportDraw_ = false;
    }
  } reset{*this};
  drawBoth(drawable);
}

void AcGiRecordingSession::drawBoth(AcGiDrawable* drawable) {
  // A drawable nested in a viewport drawing begins with its own world drawing. The saved flag
  // makes the outer drawable's later items count as viewport items again.
  const bool wasInViewport = inViewportDraw_;
  inViewportDraw_ = false;
  const bool complete = drawable->worldDraw(&worldDraw_);
  if (!complete && !regenAbort()) {
    inViewportDraw_ = true;
    drawable->viewportDraw(&viewportDraw_);
  }
  inViewportDraw_ = wasInViewport;
}

bool AcGiRecordingSession::regenAbort() const {
  // Once set, the flag stays set until setRegenAbort clears it, and the break key is no longer
  // asked.
  if (!abort_ && watchBreakKey_ && acedUsrBrk()) abort_ = true;
  return abort_;
}

void AcGiRecordingSession::pushModelTransform(const AcGeMatrix3d& modelToParent) {
  // The new matrix goes on the right, so it acts on points first: a scale of 2 pushed under a
  // shift of (10,0,0) takes (1,0,0) to (12,0,0).
  transforms_.push_back(transforms_.back() * modelToParent);
}

bool AcGiRecordingSession::popModelTransform() {
  if (transforms_.size() <= 1) return false;
  transforms_.pop_back();
  return true;
}

void AcGiRecordingSession::record(AcGiRecordedItem item) {
  item.entityId = entityId_;
  item.fromViewportDraw = inViewportDraw_;
  item.traits = traits_.state();
  recorder_.append(std::move(item));
}

bool AcGiRecordingSession::drawNested(AcGiDrawable* drawable) {
  if (drawable == nullptr || nesting_ >= kMaxNesting) return abort_;
  const AcGiRecordedTraits saved = traits_.state();
  const AcDbEntity* entity = AcDbEntity::cast(drawable);
  // The taker runs before the entity's traits are applied, so the session still holds those of the
  // drawable around it.
  if (entity != nullptr && taker_ && taker_(*entity, modelToWorld())) return abort_;
  if (entity != nullptr) applyEntityTraits(*entity, true);
  if (entity != nullptr && IsLayerHidden(traits_.layerId())) {
    // The restoring guard does not exist yet on this path, so the traits are put back by hand.
    traits_.setState(saved);
    return abort_;
  }
  ++nesting_;
  // Its destructor runs on a throw as well, keeping depth and traits right for a caller that
  // catches and goes on.
  struct Restore {
    AcGiRecordingSession& s;
    AcGiRecordedTraits traits;
    ~Restore() {
      --s.nesting_;
      s.traits_.setState(traits);
    }
  } restore{*this, saved};
  drawBoth(drawable);
  return abort_;
}

namespace {

// The colour index of the layer, or ByLayer when it cannot be opened.
Adesk::UInt16 LayerColour(AcDbObjectId layerId) {
  AcDbLayerTableRecord* layer = nullptr;
  if (layerId.isNull() || acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return 256;
  // The sign is dropped, so -3 is taken as 3.
  const auto colour = static_cast<Adesk::UInt16>(std::abs(static_cast<int>(layer->colorIndex())));
  layer->close();
  return colour;
}

bool IsLayerZero(AcDbObjectId layerId) {
  AcDbLayerTableRecord* layer = nullptr;
  if (layerId.isNull() || acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return false;
  const bool zero = layer->getName() == L"0";
  layer->close();
  return zero;
}

}  // namespace

void AcGiRecordingSession::applyEntityTraits(const AcDbEntity& entity, bool keepByBlock) {
  // Inside a block, colour 0 and a null linetype take the inserting entity's values (its
  // layer's colour when that is ByLayer), and an entity on layer 0 takes the inserting
  // entity's layer.
  if (keepByBlock && entity.colorIndex() == 0) {
    // Must come before setLayer below: here the traits still name the inserting entity's layer,
    // whose colour is wanted. A true colour already in force is left alone.
    if (traits_.state().color == 256 && !traits_.state().trueColor) traits_.setColor(LayerColour(traits_.layerId()));
  } else {
    traits_.setColor(entity.colorIndex());
  }
  if (!keepByBlock || !entity.linetypeId().isNull()) traits_.setLineType(entity.linetypeId());
  if (!keepByBlock || traits_.layerId().isNull() || !IsLayerZero(entity.layerId())) traits_.setLayer(entity.layerId());
  traits_.setLineTypeScale(entity.linetypeScale());
}
