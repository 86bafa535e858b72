// The pair of tolerances every tolerant geometric test takes: how far apart two points
// may be, and how much two vectors (or a sine or cosine of an angle) may differ, and
// still count as equal.
#pragma once

class AcGeTol {
 public:
  // Defaults: points within 1e-10, vectors within 1e-12.
  AcGeTol() = default;

  double equalPoint() const { return equalPoint_; }
  double equalVector() const { return equalVector_; }
  void setEqualPoint(double value) { equalPoint_ = value; }
  void setEqualVector(double value) { equalVector_ = value; }

 private:
  double equalPoint_ = 1e-10;
  double equalVector_ = 1e-12;
};
