/*
 * Evaluates a polynomial curve and samples it into points. Sampling takes each point from
 * CalculatePoint, which relies on CalculateValue, so samples agree exactly with direct evaluation
 * at the same x.
 */
#include "dyngeom/Polynom.h"

#include "filing/MvXMLfilerX.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(Polynom, "Polynom", "MvObject")

bool Polynom::Serialize(MvXMLfilerX* filer) {
  filer->ExchangeValue(Quantity, "Quantity");
  filer->ExchangeValue(Name, "name");
  filer->ExchangeValue(Unit, "unit");
  filer->ExchangeDouble(YMin, "ymin");
  filer->ExchangeDouble(YMax, "ymax");
  filer->ExchangeDoubleList(Values, "values");
  return true;
}

double Polynom::CalculateValue(double x) const {
  // Term by term from the constant up, as the curve is defined; Horner's rule would
  // round differently, and working points compare curve values exactly.
  double value = 0.0;
  // Holds x to the current exponent: coefficients 2, 3, 1 at x = 2 add 2, 6 and 4, giving 12.
  double power = 1.0;
  for (const double coefficient : Values) {
    value += coefficient * power;
    power *= x;
  }
  return value;
}

bool Polynom::CalculatePoint(double x, AcGePoint3d& point) const {
  const double y = CalculateValue(x);
  point.set(x, y, 0.0);
  // With limits 100 and 200, 99.5 passes and 98 fails; the point is set in both cases.
  return !(y < YMin * 0.99 || y > YMax * 1.01);
}

void Polynom::GetCurvePoints(std::vector<AcGePoint3d>& points, int count) const {
  GetCurvePoints(XMin, XMax, points, count);
}

void Polynom::GetCurvePoints(double from, double to, std::vector<AcGePoint3d>& points, int count) const {
  // Also keeps the division for the step from meeting zero.
  if (count <= 0) return;
  points.reserve(points.size() + static_cast<std::size_t>(count) + 1);
  const double step = (to - from) / count;
  AcGePoint3d point;
  // Both ends are included: 0 to 100 with count 4 gives 0, 25, 50, 75, 100.
  for (int i = 0; i <= count; ++i) {
    CalculatePoint(from + step * i, point);
    points.push_back(point);
  }
}

std::string Polynom::GetDisplayName() const {
  return Name.empty() ? Quantity : Name;
}

}  // namespace DynamicGeometry
