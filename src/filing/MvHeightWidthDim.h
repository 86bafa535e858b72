// What the rectangular and flat-oval dimensions share: a height and a width, filed as
// the width then the height, with the equivalent diameter of duct design. Not a
// registered class of its own; its two subclasses are.
#pragma once

#include "filing/MvDimension.h"

class MvHeightWidthDim : public MvDimension {
 public:
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // 1.3 (w h)^0.625 / (w + h)^0.25, in complex arithmetic; NaN for a 0 by 0 section.
  double EqDim() const override;
  double GetWidth() const override { return width; }
  double GetHeight() const override { return height; }
  void Add(double x) override;

  void Set(double newHeight, double newWidth);
  // The fields themselves, for publishing them as named parameters.
  double* HeightField() { return &height; }
  double* WidthField() { return &width; }

 protected:
  MvHeightWidthDim() = default;
  MvHeightWidthDim(double height, double width) : height(height), width(width) {}

  // True when other is a D (by the registry) with exactly these sizes.
  template <class D>
  bool EqualsAs(const MvDimension* other) const {
    const D* same = D::Cast(other);
    return same && same->height == height && same->width == width;
  }

  double height = 0.0;
  double width = 0.0;
};
