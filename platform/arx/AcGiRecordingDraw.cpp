/*
 * Forwards the draw queries of the world and viewport drawings to the one session they share, so
 * both see the same traits, context and viewport.
 */
#include "arx/AcGiRecordingDraw.h"

#include "arx/AcGiRecordingSession.h"

template <class Base>
AcGiRegenType AcGiRecordingDrawT<Base>::regenType() const {
  return session_.regenType();
}

template <class Base>
bool AcGiRecordingDrawT<Base>::regenAbort() const {
  return session_.regenAbort();
}

template <class Base>
AcGiSubEntityTraits& AcGiRecordingDrawT<Base>::subEntityTraits() const {
  return session_.traits();
}

template <class Base>
AcGiContext* AcGiRecordingDrawT<Base>::context() {
  return &session_.context();
}

template <class Base>
double AcGiRecordingDrawT<Base>::deviation(AcGiDeviationType, const AcGePoint3d&) const {
  // At 4 pixels per drawing unit this allows a curve to deviate by 0.125 units.
  return 0.5 / session_.viewport().pixelsPerUnit();
}

// The template's member bodies are visible only here, so each base the header declares extern must
// be instantiated here, or linking fails.
template class AcGiRecordingDrawT<AcGiWorldDraw>;
template class AcGiRecordingDrawT<AcGiViewportDraw>;

AcGiWorldGeometry& AcGiRecordingWorldDraw::geometry() const { return session_.worldGeometry(); }

AcGiViewportGeometry& AcGiRecordingViewportDraw::geometry() const { return session_.viewportGeometry(); }

const AcGiViewport& AcGiRecordingViewportDraw::viewport() const { return session_.viewport(); }
