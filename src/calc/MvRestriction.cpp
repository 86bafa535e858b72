/*
 * Carries two pressure limits from one flow to others by power laws, pressure = coefficient *
 * flow^n. SetData fixes coefficients and exponents, the two queries evaluate them, and the filing
 * pair stores the coefficients themselves, so a restriction read back needs no SetData.
 */
#include "calc/MvRestriction.h"

#include <cmath>

#include "filing/MvFiler.h"

int MvRestriction::InFields(MvFiler* filer) {
  int stored = 0;
  if (filer->ReadItem(&stored) != MvDef::eOk || stored > version) return 0;
  // Read into a copy so that a record that fails part-way leaves nothing half-read.
  double values[6];
  for (double& value : values)
    if (filer->ReadItem(&value) != MvDef::eOk) return 0;
  minCoefficient = values[0];
  maxCoefficient = values[1];
  openK = values[2];
  closedK = values[3];
  openN = values[4];
  closedN = values[5];
  return 1;
}

int MvRestriction::OutFields(MvFiler* filer) const {
  bool ok = filer->WriteItem(int{version}) == MvDef::eOk;
  // The order must match the indices InFields uses: both k values come before both exponents.
  for (double value : {minCoefficient, maxCoefficient, openK, closedK, openN, closedN})
    ok = filer->WriteItem(value) == MvDef::eOk && ok;
  return ok ? 1 : 0;
}

void MvRestriction::SetData(double flow, double minPressure, double maxPressure, double k1,
                            double n1, double k2, double n2) {
  // With flow 100, pressure 50 and exponent 2 the coefficient is 0.005, and MinPressure(200) gives
  // 200.
  minCoefficient = minPressure / std::pow(flow, n1);
  maxCoefficient = maxPressure / std::pow(flow, n2);
  openK = k1;
  openN = n1;
  closedK = k2;
  closedN = n2;
}

double MvRestriction::MinPressure(double flow) const { return minCoefficient * std::pow(flow, openN); }

double MvRestriction::MaxPressure(double flow) const { return maxCoefficient * std::pow(flow, closedN); }
