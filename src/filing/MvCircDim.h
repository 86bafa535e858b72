// A circular cross-section: one diameter, which is also its width, height and
// equivalent diameter.
#pragma once

#include "filing/MvDimension.h"

class MvCircDim : public MvDimension {
  MV_DECLARE_CLASS(MvCircDim)

  MvCircDim() = default;
  explicit MvCircDim(double diameter) : diameter(diameter) {}

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  double EqDim() const override { return diameter; }
  double GetWidth() const override { return diameter; }
  double GetHeight() const override { return diameter; }
  bool Equals(const MvDimension* other) const override;
  void Add(double x) override { diameter += x; }

  void Set(double newDiameter) { diameter = newDiameter; }
  void Set(const MvCircDim& other) { diameter = other.diameter; }
  // The diameter as a field, so that a product can publish it as a named parameter.
  double* DiameterField() { return &diameter; }

 private:
  double diameter = 0.0;
};
