// The base of products whose shape is a chain of points that other modules lay out
// point by point: it answers true to IsMultiSegmentProduct and adds the two operations
// that add a point, which do nothing here.
#pragma once

#include "acge/AcGePoint3d.h"
#include "product/VProduct.h"

class VMultiSegmentProduct : public VProduct {
  MV_DECLARE_CLASS(VMultiSegmentProduct)

  VMultiSegmentProduct() = default;

  bool IsMultiSegmentProduct() const override { return true; }

  // A point in product coordinates: before the first point when at is 0, else after the
  // last.
  virtual void AddSegment(int at, AcGePoint3d point);
  // The same with a point in drawing coordinates.
  virtual void AddWorldSegment(int at, AcGePoint3d point);
};
