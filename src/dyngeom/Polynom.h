// One performance curve of a catalogue curve property: y = P(x) over the air flow x,
// with the coefficients in ascending powers (the constant term first).
#pragma once

#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "object/MvClassFamily.h"

class MvXMLfilerX;

namespace DynamicGeometry {

class Polynom : public MvObject {
  MV_DECLARE_CLASS(Polynom)

  Polynom() = default;

  // "Quantity", "name", "unit", the attributes "ymin" and "ymax" and the coefficients as
  // "values" (joined by ";"). XMin and XMax are not filed. Always true.
  bool Serialize(MvXMLfilerX* filer);

  // The sum of Values[i] x^i; 0 without coefficients.
  double CalculateValue(double x) const;
  // point := (x, P(x), 0); true unless P(x) lies below YMin 0.99 or above YMax 1.01.
  bool CalculatePoint(double x, AcGePoint3d& point) const;
  // Appends count + 1 points at x = from + (to - from) / count i, i = 0 .. count, in range
  // or not; count 0 (or less) appends nothing. The first form runs from XMin to XMax.
  void GetCurvePoints(std::vector<AcGePoint3d>& points, int count) const;
  void GetCurvePoints(double from, double to, std::vector<AcGePoint3d>& points, int count) const;
  // Name, or Quantity when Name is empty.
  std::string GetDisplayName() const;

  // The code of the quantity the curve gives: "1" pressure, "3" power.
  std::string Quantity;
  std::string Name;
  std::string Unit;
  double YMin = 0.0;
  double YMax = 0.0;
  // The valid air flow, set from the curve property when polynomials are collected.
  double XMin = 0.0;
  double XMax = 0.0;
  std::vector<double> Values;
};

}  // namespace DynamicGeometry
