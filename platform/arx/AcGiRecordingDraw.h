// The world and viewport drawings of a recording session: they answer the draw queries
// from the session and hand out its traits, context, geometry and viewport.
#pragma once

#include "arx/AcGiRecordingGeometry.h"
#include "arx/AcGiViewportDraw.h"
#include "arx/AcGiWorldDraw.h"

class AcGiRecordingSession;

template <class Base>
class AcGiRecordingDrawT : public Base {
 public:
  // session is not owned and outlives the drawing.
  explicit AcGiRecordingDrawT(AcGiRecordingSession& session) : session_(session) {}

  AcGiRegenType regenType() const override;
  bool regenAbort() const override;
  AcGiSubEntityTraits& subEntityTraits() const override;
  AcGiGeometry* rawGeometry() const override { return &this->geometry(); }
  bool isDragging() const override { return false; }
  AcGiContext* context() override;
  // Half a pixel of the session's viewport.
  double deviation(AcGiDeviationType type, const AcGePoint3d& point) const override;
  Adesk::UInt32 numberOfIsolines() const override { return 4; }

 protected:
  AcGiRecordingSession& session_;
};

class AcGiRecordingWorldDraw : public AcGiRecordingDrawT<AcGiWorldDraw> {
 public:
  using AcGiRecordingDrawT::AcGiRecordingDrawT;
  AcGiWorldGeometry& geometry() const override;
};

class AcGiRecordingViewportDraw : public AcGiRecordingDrawT<AcGiViewportDraw> {
 public:
  using AcGiRecordingDrawT::AcGiRecordingDrawT;
  AcGiViewportGeometry& geometry() const override;
  const AcGiViewport& viewport() const override;
  Adesk::UInt32 sequenceNumber() const override { return 1; }
};

extern template class AcGiRecordingDrawT<AcGiWorldDraw>;
extern template class AcGiRecordingDrawT<AcGiViewportDraw>;
