// Common base of the 2D curves, so that a list of curves of different kinds can be
// handed on as one (the boundary edges of a drawing). Not made on its own.
#pragma once

class AcGeCurve2d {
 public:
  virtual ~AcGeCurve2d() = default;

 protected:
  AcGeCurve2d() = default;
  AcGeCurve2d(const AcGeCurve2d&) = default;
  AcGeCurve2d& operator=(const AcGeCurve2d&) = default;
};
