/*
 * Stores a curve as its fit points alone and works out the shape anew each time it is needed. Both
 * draw hooks go through draw(), which asks samplePoints() for a polyline; that drops repeated
 * neighbours, measures chord lengths and solves x, y and z separately with
 * NaturalSecondDerivatives(). The DWG reader and writer must handle the same fields in the same
 * order, the base class first.
 */
#include "arx/AcDbSpline.h"

#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfFiler.h"
#include "arx/AcGiViewportDraw.h"
#include "arx/AcGiWorldDraw.h"
#include "arx/AcRxClass.h"
#include "arx/AcUt.h"

namespace {

AcRxObject* NewSpline() { return new AcDbSpline; }

// The second derivatives at the knots of the natural cubic through the values at the
// parameters (a tridiagonal solve; zero at both ends).
std::vector<double> NaturalSecondDerivatives(const std::vector<double>& t, const std::vector<double>& y) {
  const size_t n = t.size();
  std::vector<double> m(n, 0.0);
  // With no inner knot the zeros are the whole answer. The return also protects the loops below,
  // where n - 2 would wrap around for n under 2.
  if (n < 3) return m;
  std::vector<double> diagonal(n, 0.0), right(n, 0.0);
  for (size_t i = 1; i + 1 < n; ++i) {
    const double h0 = t[i] - t[i - 1], h1 = t[i + 1] - t[i];
    diagonal[i] = 2.0 * (h0 + h1);
    // With t = 0, 1, 2 and y = 0, 1, 0 the one inner row has diagonal 2 * (1 + 1) = 4 and right
    // side 6 * (-1 - 1) = -12, so m[1] becomes -3.
    right[i] = 6.0 * ((y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0);
  }
  // Forward elimination over the inner rows, then back substitution.
  for (size_t i = 2; i + 1 < n; ++i) {
    const double h = t[i] - t[i - 1];
    const double factor = h / diagonal[i - 1];
    diagonal[i] -= factor * h;
    right[i] -= factor * right[i - 1];
  }
  // Starts from m[n - 1], already the zero end value, and stops at row 1, so the unsigned index
  // never drops below zero.
  for (size_t i = n - 2; i >= 1; --i) {
    const double h1 = t[i + 1] - t[i];
    m[i] = (right[i] - h1 * m[i + 1]) / diagonal[i];
  }
  return m;
}

}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbSpline, AcDbEntity, L"SPLINE", NewSpline)

AcDbSpline::AcDbSpline(const AcGePoint3dArray& fitPoints, int, double) {
  for (int i = 0; i < fitPoints.length(); ++i) fitPoints_.push_back(fitPoints[i]);
}

Acad::ErrorStatus AcDbSpline::getFitPointAt(int index, AcGePoint3d& point) const {
  if (index < 0 || index >= numFitPoints()) return Acad::eInvalidInput;
  point = fitPoints_[static_cast<size_t>(index)];
  return Acad::eOk;
}

std::vector<AcGePoint3d> AcDbSpline::samplePoints() const {
  // Repeated fit points carry no span.
  std::vector<AcGePoint3d> points;
  for (const AcGePoint3d& p : fitPoints_) {
    // Equal neighbours would give a parameter step of zero, by which the solver divides. Points
    // that repeat later stay, so a curve returning to its start keeps both.
    if (points.empty() || points.back().distanceTo(p) > 0.0) points.push_back(p);
  }
  const size_t n = points.size();
  if (n < 3) return points;
  std::vector<double> t(n, 0.0);
  for (size_t i = 1; i < n; ++i) t[i] = t[i - 1] + points[i - 1].distanceTo(points[i]);
  std::vector<double> coordinate[3], second[3];
  for (int c = 0; c < 3; ++c) {
    for (const AcGePoint3d& p : points) coordinate[c].push_back(c == 0 ? p.x : c == 1 ? p.y : p.z);
    second[c] = NaturalSecondDerivatives(t, coordinate[c]);
  }
  std::vector<AcGePoint3d> samples{points.front()};
  for (size_t i = 0; i + 1 < n; ++i) {
    const double h = t[i + 1] - t[i];
    for (int k = 1; k <= kSamplesPerSpan; ++k) {
      // The span's end is copied, not computed, so the polyline meets the fit point without
      // rounding.
      if (k == kSamplesPerSpan) {
        samples.push_back(points[i + 1]);
        break;
      }
      const double b = static_cast<double>(k) / kSamplesPerSpan, a = 1.0 - b;
      double value[3];
      for (int c = 0; c < 3; ++c) {
        // Linear interpolation plus a cubic correction that vanishes at both ends. Halfway along a
        // span of length 1 from 0 to 1, with second derivatives 0 and -3, this gives 0.5 + (-0.375
        // * -3) / 6 = 0.6875.
        value[c] = a * coordinate[c][i] + b * coordinate[c][i + 1] +
                   ((a * a * a - a) * second[c][i] + (b * b * b - b) * second[c][i + 1]) * h * h / 6.0;
      }
      samples.emplace_back(value[0], value[1], value[2]);
    }
  }
  return samples;
}

Acad::ErrorStatus AcDbSpline::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // Moving the fit points is enough, as chord lengths and curvature are derived from them when
  // next sampled.
  for (AcGePoint3d& p : fitPoints_) p.transformBy(xform);
  return Acad::eOk;
}

void AcDbSpline::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"  Number of fit points: %d\n", numFitPoints());
  for (const AcGePoint3d& p : fitPoints_) acutPrintf(L"  fit point, X=%g  Y=%g  Z=%g\n", p.x, p.y, p.z);
}

bool AcDbSpline::subWorldDraw(AcGiWorldDraw* mode) {
  draw(mode->geometry());
  return true;
}

void AcDbSpline::subViewportDraw(AcGiViewportDraw* mode) { draw(mode->geometry()); }

void AcDbSpline::draw(AcGiGeometry& geometry) const {
  const std::vector<AcGePoint3d> samples = samplePoints();
  if (samples.size() >= 2) geometry.polyline(static_cast<Adesk::UInt32>(samples.size()), samples.data());
}

Acad::ErrorStatus AcDbSpline::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  // The points grow as they are read: a count larger than the record ends with the
  // filer's failure.
  std::vector<AcGePoint3d> points;
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint3d p;
    filer->readPoint3d(&p);
    points.push_back(p);
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Replaced only after the whole list was read, so a failed read keeps the old fit points.
  fitPoints_ = std::move(points);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(static_cast<Adesk::UInt32>(fitPoints_.size()));
  for (const AcGePoint3d& p : fitPoints_) filer->writePoint3d(p);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSpline::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbSpline");
  filer->writeInt16(70, 0);
  filer->writeInt16(71, 3);
  filer->writeInt16(72, 0);
  filer->writeInt16(73, 0);
  filer->writeInt16(74, static_cast<Adesk::Int16>(fitPoints_.size()));
  filer->writeDouble(44, 0.0);
  for (const AcGePoint3d& p : fitPoints_) filer->writePoint3d(11, p);
  return filer->filerStatus();
}
