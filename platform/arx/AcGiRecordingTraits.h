// The traits of a recording drawing: the last value set for each, copied into every
// recorded item.
#pragma once

#include "arx/AcGiGeometryRecorder.h"
#include "arx/AcGiSubEntityTraits.h"

class AcGiRecordingTraits : public AcGiSubEntityTraits {
 public:
  const AcGiRecordedTraits& state() const { return state_; }
  void setState(const AcGiRecordedTraits& state) { state_ = state; }

  void setColor(Adesk::UInt16 color) override {
    state_.color = color;
    state_.trueColor.reset();
  }
  Adesk::UInt16 color() const override { return state_.color; }
  // A true colour stands in place of the colour index until the next setColor; while
  // none is set the index is answered as a colour.
  void setTrueColor(const AcCmEntityColor& color) override { state_.trueColor = color; }
  AcCmEntityColor trueColor() const override { return state_.trueColor.value_or(AcCmEntityColor(state_.color)); }
  void setLayer(AcDbObjectId layerId) override { state_.layerId = layerId; }
  AcDbObjectId layerId() const override { return state_.layerId; }
  void setLineType(AcDbObjectId linetypeId) override { state_.linetypeId = linetypeId; }
  AcDbObjectId lineTypeId() const override { return state_.linetypeId; }
  void setSelectionMarker(Adesk::IntPtr marker) override { state_.selectionMarker = marker; }
  void setFillType(AcGiFillType fillType) override { state_.fillType = fillType; }
  AcGiFillType fillType() const override { return state_.fillType; }
  void setLineWeight(AcDb::LineWeight lineWeight) override { state_.lineWeight = lineWeight; }
  AcDb::LineWeight lineWeight() const override { return state_.lineWeight; }
  void setLineTypeScale(double scale) override { state_.linetypeScale = scale; }
  double lineTypeScale() const override { return state_.linetypeScale; }
  void setThickness(double thickness) override { state_.thickness = thickness; }
  double thickness() const override { return state_.thickness; }

 private:
  AcGiRecordedTraits state_;
};
