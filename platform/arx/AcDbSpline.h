// A spline through fit points: a C2 piecewise cubic (order 4) that passes through every
// fit point (fit tolerance 0), parametrised by chord length, with zero curvature at both
// ends. Drawn as a polyline of kSamplesPerSpan pieces per span.
#pragma once

#include <vector>

#include "acge/AcGePoint3d.h"
#include "arx/AcDbEntity.h"
#include "arx/AcGePoint3dArray.h"

class AcGiGeometry;

class AcDbSpline : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbSpline)

  static constexpr int kSamplesPerSpan = 16;

  AcDbSpline() = default;
  // Only order 4 and fit tolerance 0 are made; other values are taken as those.
  AcDbSpline(const AcGePoint3dArray& fitPoints, int order = 4, double fitTolerance = 0.0);

  int numFitPoints() const { return static_cast<int>(fitPoints_.size()); }
  Acad::ErrorStatus getFitPointAt(int index, AcGePoint3d& point) const;
  int degree() const { return 3; }
  // The drawn polyline: the fit points and kSamplesPerSpan − 1 points inside each span.
  std::vector<AcGePoint3d> samplePoints() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // The "AcDbSpline" subclass with its fit points (group codes 11), degree 3, no knots or
  // control points, fit tolerance 0.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  void subViewportDraw(AcGiViewportDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  void draw(AcGiGeometry& geometry) const;

  std::vector<AcGePoint3d> fitPoints_;
};
