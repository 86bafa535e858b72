/*
 * Computes a grille's pressure range and sound from two operating values and the free area, and
 * files its record. GetSound takes one total from GetLw and shifts it per band; GetLw interpolates
 * between the two ends of the range, which use v and 1.5 v in the same formulas. InFields and
 * OutFields must keep the same item order.
 */
#include "calc/MvGrillDiagram.h"

#include <algorithm>
#include <cmath>

#include "filing/MvFiler.h"

namespace {

// The upper end of the range takes the second operating value this much larger.
constexpr double kUpperFactor = 1.5;

// With u = 2 and v = 1 the lower end is 2.7 + 1.2 = 3.9, the upper 2.7 * 2.25 + 1.2 = 7.275.
double PressureAt(double u, double w) { return 2.7 * w * w + 0.3 * u * u; }

}  // namespace

MvGrillDiagram::MvGrillDiagram() : MvDiagram(MvDef::eGrillDiagram) {}

int MvGrillDiagram::InFields(MvFiler* filer, int) {
  int kind = 0;
  bool closed = false;
  MvSoundArray corrections;
  MvSoundArray attenuation;
  double area = 0.0;
  double aux = 0.0;
  double lowest = 0.0;
  double highest = 0.0;
  if (filer->ReadItem(&kind) != MvDef::eOk || filer->ReadItem(&closed) != MvDef::eOk ||
      !ReadBandPairs(filer, corrections, attenuation) || filer->ReadItem(&area) != MvDef::eOk ||
      filer->ReadItem(&aux) != MvDef::eOk || filer->ReadItem(&lowest) != MvDef::eOk ||
      filer->ReadItem(&highest) != MvDef::eOk)
    return 0;
  // Reached only once every item has been read into locals, so a refused record changes nothing.
  Clear();
  type = kind;
  hasClosedCurve = closed;
  corrFactors = corrections;
  attValues = attenuation;
  freeArea = area;
  auxValue = aux;
  minimumFlow = lowest;
  maximumFlow = highest;
  return 1;
}

int MvGrillDiagram::OutFields(MvFiler* filer) const {
  bool ok = filer->WriteItem(type) == MvDef::eOk;
  // The write stands before "&& ok" so that it still runs after an earlier failure.
  ok = filer->WriteItem(hasClosedCurve) == MvDef::eOk && ok;
  ok = WriteBandPairs(filer, corrFactors, attValues) && ok;
  ok = filer->WriteItem(freeArea) == MvDef::eOk && ok;
  ok = filer->WriteItem(auxValue) == MvDef::eOk && ok;
  ok = filer->WriteItem(minimumFlow) == MvDef::eOk && ok;
  ok = filer->WriteItem(maximumFlow) == MvDef::eOk && ok;
  return ok ? 1 : 0;
}

double MvGrillDiagram::MinPressure(double u, double v) const { return PressureAt(u, v); }

double MvGrillDiagram::MaxPressure(double u, double v) const {
  return PressureAt(u, kUpperFactor * v);
}

double MvGrillDiagram::SoundAt(double u, double w) const {
  // w must be positive, as 0 to a negative power is infinite. At the reference area, u = 10 and w
  // = 1 give 5 + 0 + 50 + 0 = 55.
  return 5.0 + 60.0 * PositiveLog10(w) + 50.0 * PositiveLog10(u) * std::pow(w, -0.6) +
         10.0 * PositiveLog10(freeArea / kReferenceArea);
}

double MvGrillDiagram::GetSoundMin(double u, double v) const { return SoundAt(u, v); }

double MvGrillDiagram::GetSoundMax(double u, double v) const {
  return SoundAt(u, kUpperFactor * v);
}

double MvGrillDiagram::GetLw(double u, double v, double p) const {
  const double pMin = MinPressure(u, v);
  const double pMax = MaxPressure(u, v);
  // End levels below 0 count as 0 before the line is drawn.
  const double lwMin = std::max(GetSoundMin(u, v), 0.0);
  const double lwMax = std::max(GetSoundMax(u, v), 0.0);
  if (lwMin == lwMax) return lwMin;
  const double span = PositiveLog10(pMax) - PositiveLog10(pMin);
  // An empty pressure range (v of 0) leaves no line to follow; the lower end answers
  // instead of a division by zero.
  if (span == 0.0) return lwMin;
  // For pressures 4 to 9 and levels 30 to 40, p = 6 lies halfway in log10 and gives 35.
  return lwMin + (PositiveLog10(p) - PositiveLog10(pMin)) / span * (lwMax - lwMin);
}

MvSoundArray MvGrillDiagram::GetSound(double u, double v, double p) const {
  const double lw = GetLw(u, v, p);
  MvSoundArray spectrum;
  for (int i = 0; i < MvSoundArray::kBandCount; ++i) spectrum.SetAt(i, lw + corrFactors.GetAt(i));
  return spectrum;
}
