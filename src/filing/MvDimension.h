// The size of a duct or pipe cross-section: the base of the circular, rectangular and
// flat-oval dimensions. Small value classes: a joint or product holds one by value and
// copies are independent. The base itself has no size: its sizes and equivalent
// diameter are 0 and it equals nothing.
#pragma once

#include "object/MvClassFamily.h"

class MvDimension : public MvObject {
  MV_DECLARE_CLASS(MvDimension)

  // The equivalent diameter: the diameter of a circular section of the same flow
  // behaviour.
  virtual double EqDim() const;
  virtual double GetWidth() const;
  virtual double GetHeight() const;
  // True when other is of the same shape (by the registry) with exactly equal sizes.
  virtual bool Equals(const MvDimension* other) const;
  // Grows every size by x.
  virtual void Add(double x);
};
