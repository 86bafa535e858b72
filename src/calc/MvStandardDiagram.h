// The usual diagram of a product with damper positions. It adds no data to the plain
// diagram; its queries follow the curve order (see MvDiagram) instead of the position
// order, interpolate sound logarithmically in the pressure and extrapolate sound levels
// beyond the measured flows.
//
// A diagram read from a record has its curve order set from its curves, so a single
// curve with a positive pressure at flow 100 reads as descending, while the same curve
// built with the setters stays ascending until InitializeCurveOrder runs; the two then
// extrapolate sound in opposite directions.
#pragma once

#include "calc/MvDiagram.h"

class MvStandardDiagram : public MvDiagram {
 public:
  MvStandardDiagram();
  MvStandardDiagram(const MvStandardDiagram& other) = default;
  MvStandardDiagram& operator=(const MvStandardDiagram& other) = default;
  // Moves copy, so the source keeps its curves.
  MvStandardDiagram(MvStandardDiagram&& other) : MvDiagram(other) {}
  MvStandardDiagram& operator=(MvStandardDiagram&& other) {
    MvDiagram::operator=(other);
    return *this;
  }
  ~MvStandardDiagram() override = default;

  MvDef::DiagramType IsKindOf() const override { return MvDef::eStandardDiagram; }

  // The shared record without the extension values; sets the curve order after reading.
  int InFields(MvFiler* filer, int version) override;
  int OutFields(MvFiler* filer) const override;

  using MvDiagram::MinPressure;
  using MvDiagram::MaxPressure;
  using MvDiagram::GetLw;
  // The open curve's pressure.
  double MinPressure(double flow) const override;
  // The largest pressure of any curve (and at least 0), held at the limit.
  double MaxPressure(double flow) const override;
  // Logarithmic in the pressure, walking in curve order.
  double GetLw(double flow, double pressure) const override;
  // Extrapolates along the chord of the curve's sound points beyond them, toward large
  // flows when ascending and toward small flows when not, up to 1.5 times the end level.
  double GetSoundPoint(double flow, const MvCurveData* curve) const override;
  // Among the flows at which each curve reaches the pressure, divided by 1000, the one
  // nearest flow; false when that is 0.
  bool GetClosestFixedPositionFlow(double flow, double pressure, double& flowOut) const override;
  // The interpolated position, not truncated.
  double GetDamperPosition(double flow, double pressure) const override;

  // k and n of the open or closed curve; false and outputs unchanged without curves.
  bool GetOpenCurveData(double& k, double& n) const;
  bool GetClosedCurveData(double& k, double& n) const;

 private:
  static double ExtrapolateAscending(double flow, const std::vector<double>& x,
                                     const std::vector<double>& y, std::size_t m);
  static double SoundPointDescending(double flow, const std::vector<double>& x,
                                     const std::vector<double>& y, std::size_t m);
};
