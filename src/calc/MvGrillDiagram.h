// The diagram of a grille: formulas instead of measured curves. It has no damper
// positions; its pressure range and sound power follow from two operating values u and
// v passed by the caller and from the grille's free area, and its flow range is a pair
// of stored limits. The area acts only on the sound: every level rises by
// 10 log10(area / 0.05) dB. It never holds curves or sound points.
#pragma once

#include "calc/MvDiagram.h"

class MvGrillDiagram : public MvDiagram {
 public:
  // The free area at which the sound formulas need no area correction.
  static constexpr double kReferenceArea = 0.05;

  // The flow limits start at 0; creators set them with the area.
  MvGrillDiagram();
  MvGrillDiagram(const MvGrillDiagram& other) = default;
  MvGrillDiagram& operator=(const MvGrillDiagram& other) = default;
  // Moves copy, like the other diagram kinds.
  MvGrillDiagram(MvGrillDiagram&& other) : MvGrillDiagram(static_cast<const MvGrillDiagram&>(other)) {}
  MvGrillDiagram& operator=(MvGrillDiagram&& other) {
    return *this = static_cast<const MvGrillDiagram&>(other);
  }
  ~MvGrillDiagram() override = default;

  MvDef::DiagramType IsKindOf() const override { return MvDef::eGrillDiagram; }

  // The grille record (the version is not consulted): 1 when it was read whole and
  // replaced the kind, flag, both spectra, area, auxiliary value and flow limits, 0 when
  // it was refused and the diagram left as it was.
  int InFields(MvFiler* filer, int version) override;
  // Writes the grille record; 1, or 0 when a write failed.
  int OutFields(MvFiler* filer) const override;

  // A grille has no curves: the curve setters are ignored.
  void SetPressure(int, double, double) override {}
  void SetSound(int, const std::vector<double>&, const std::vector<double>&) override {}
  void SetPressureData(int, const std::vector<double>&, const std::vector<double>&) override {}

  // The pressure range at the operating values: 2.7 v^2 + 0.3 u^2, and the same with
  // 1.5 v in place of v. The one-value forms answer 0.
  double MinPressure(double) const override { return 0.0; }
  double MinPressure(double u, double v) const override;
  double MaxPressure(double) const override { return 0.0; }
  double MaxPressure(double u, double v) const override;

  using MvDiagram::GetSound;
  // Every band GetLw (u, v, p) plus that band's correction.
  MvSoundArray GetSound(double u, double v, double p) const override;
  // Linear in log10 of the pressure between the level at the lower and at the upper
  // end of the pressure range, extrapolated on the same line outside it.
  double GetLw(double u, double v, double p) const override;
  double GetLw(double, double) const override { return 0.0; }

  double GetPressure(double, double, double) const override { return 0.0; }
  double GetSoundPoint(double, const MvCurveData*) const override { return 0.0; }
  int GetAngle(double, double) const override { return 0; }
  int GetClosestPosition(double, double, double&) const override { return 0; }
  bool GetClosestFixedPositionFlow(double, double, double&) const override { return false; }
  double GetDamperPosition(double, double) const override { return 0.0; }

  double MinFlow() const override { return minimumFlow; }
  double MaxFlow() const override { return maximumFlow; }
  double MinFlowOpenDamper() const override { return minimumFlow; }
  double MaxFlowOpenDamper() const override { return maximumFlow; }
  double MinFlowClosedDamper() const override { return minimumFlow; }
  double MaxFlowClosedDamper() const override { return maximumFlow; }

  // The total level at the lower and the upper end of the pressure range; v must be
  // positive.
  double GetSoundMin(double u, double v) const;
  double GetSoundMax(double u, double v) const;

  double GetFreeArea() const { return freeArea; }
  void SetFreeArea(double area) { freeArea = area; }
  double GetAuxValue() const { return auxValue; }
  void SetAuxValue(double value) { auxValue = value; }
  void SetMinimumFlow(double flow) { minimumFlow = flow; }
  void SetMaximumFlow(double flow) { maximumFlow = flow; }

 private:
  // The level formula at one end, with w the end's v (v or 1.5 v).
  double SoundAt(double u, double w) const;

  double minimumFlow = 0.0;
  double maximumFlow = 0.0;
};
