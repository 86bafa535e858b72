// A performance diagram: the measured characteristic of a flow-controlling product. For
// each damper position (an integer key, the damper angle in degrees) one curve tells how
// the pressure drop and the sound power level depend on the air flow; one correction
// spectrum turns a total level into bands and one attenuation spectrum belongs to the
// whole product. This class is the plain diagram; derived classes are the other kinds.
//
// The diagram owns its curves; copies are deep. Flows, pressures and levels are in the
// units the curves were built with (the system uses l/s, Pa and dB).
//
// Curve order: ascending positions while `ascending` is true, descending otherwise; the
// open curve is the first in curve order, the closed curve the last (with one curve both
// are that curve). Only InitializeCurveOrder sets `ascending`.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "calc/MvCurveData.h"
#include "calc/MvDiagramType.h"
#include "calc/MvSoundArray.h"
#include "calc/MvSoundPoint.h"

class MvFiler;

class MvDiagram {
 public:
  // Damper position to its curve, in ascending position order.
  using CurveMap = std::map<std::int32_t, std::unique_ptr<MvCurveData>>;

  // Every pressure a curve gives is held at this value.
  static constexpr double kPressureLimit = 3000.0;

  explicit MvDiagram(int type = MvDef::eDiagram);
  MvDiagram(const MvDiagram& other);
  MvDiagram& operator=(const MvDiagram& other);
  virtual ~MvDiagram();

  virtual MvDef::DiagramType IsKindOf() const { return MvDef::eDiagram; }

  // Reads one diagram record; version is that of the record holding the diagram (up to
  // 600; 3 or less is the legacy two-curve layout). Counts are checked and every item
  // must read: 1 when the record was read whole and replaced the diagram's kind, flag,
  // spectra and curves (the sound points are emptied), 0 when it was refused, the
  // diagram then left as it was and the owner to refuse its own record. Plain diagrams
  // carry five extension values from version 10 on.
  virtual int InFields(MvFiler* filer, int version);
  // Writes the current record; 1, or 0 when a write failed.
  virtual int OutFields(MvFiler* filer) const;

  // Replaces k and n of the curve at position, adding a curve when there is none.
  virtual void SetPressure(int position, double k, double n);
  // Replaces the sound points of the curve at position (adding a curve when there is
  // none): flows[i] with levels[i]; levels beyond the flows are ignored.
  virtual void SetSound(int position, const std::vector<double>& flows,
                        const std::vector<double>& levels);

  // The pressure range at a flow; 0 without curves. Plain: the lowest and the highest
  // position's curve.
  virtual double MinPressure(double flow) const;
  virtual double MinPressure(double, double) const { return 0.0; }
  virtual double MaxPressure(double flow) const;
  virtual double MaxPressure(double, double) const { return 0.0; }

  // The spectrum at a flow and pressure: GetLw plus the correction of each band. The
  // flag is for derived kinds.
  virtual MvSoundArray GetSound(double flow, double pressure, bool& flag) const;
  virtual MvSoundArray GetSound(double, double, double) const { return MvSoundArray(); }
  virtual double GetLw(double, double, double) const { return 0.0; }
  // The total sound power level between the curves on either side of the pressure.
  // Plain: linear in the pressure, walking in position order.
  virtual double GetLw(double flow, double pressure) const;

  // k * flow^n, held at kPressureLimit.
  virtual double GetPressure(double flow, double k, double n) const;
  // The level of one curve at a flow. Plain: interpolated between sound points, held at
  // the first and the last point outside them.
  virtual double GetSoundPoint(double flow, const MvCurveData* curve) const;

  // The position interpolated between the curves on either side of the pressure,
  // truncated toward zero.
  virtual int GetAngle(double flow, double pressure) const;
  // The nearer of those two positions, with its pressure at the flow in pressureOut.
  virtual int GetClosestPosition(double flow, double pressure, double& pressureOut) const;
  // Plain: false, flowOut unchanged.
  virtual bool GetClosestFixedPositionFlow(double flow, double pressure, double& flowOut) const;
  // Plain: 0.
  virtual double GetDamperPosition(double flow, double pressure) const;

  // Flow ranges of the open and the closed curve: from the curve's pressure points when
  // it has any, else where its law reaches 10 (lower end) or 200 (upper end); 0 without
  // curves or without a positive k.
  virtual double MinFlow() const;
  virtual double MaxFlow() const;
  virtual double MinFlowOpenDamper() const;
  virtual double MaxFlowOpenDamper() const;
  virtual double MinFlowClosedDamper() const;
  virtual double MaxFlowClosedDamper() const;

  // Replaces the pressure points of the curve at position (adding a curve when there is
  // none); the lists are taken whole, each by its own length.
  virtual void SetPressureData(int position, const std::vector<double>& flows,
                               const std::vector<double>& pressures);

  // Sets `ascending`: false when the first curve's pressure at flow 100 is above the
  // last curve's. With one curve "last" is 0, so a single curve with a positive pressure
  // makes the diagram descending.
  virtual void InitializeCurveOrder();

  // Deletes every curve and empties the sound points; spectra, flags and kind stay.
  void Clear();

  // Fits p = k * q^n through (q1, p1) and (q2, p2) in log10 space; two equal flows give
  // n = 2. Flows or pressures of 0 or less count as log 0.
  static void RegAnalyze(double q1, double p1, double q2, double p2, double* k, double* n);

  MvSoundArray GetCorrFactors() const { return corrFactors; }
  void SetCorrFactors(MvSoundArray factors) { corrFactors = factors; }
  MvSoundArray GetAttValues() const { return attValues; }
  void SetAttValues(MvSoundArray values) { attValues = values; }

  // Ratings of a spectrum, as shortcuts for the terminals.
  static double A(MvSoundArray s) { return s.dBA(); }
  static double C(MvSoundArray s) { return s.dBC(); }
  static double NC(MvSoundArray s) { return s.NC(); }
  static double NR(MvSoundArray s) { return s.NR(); }

  int GetType() const { return type; }
  const CurveMap& GetCurves() const { return curves; }
  const MvSoundPoints& GetSoundPoints() const { return soundPoints; }
  MvSoundPoints& GetSoundPoints() { return soundPoints; }
  bool IsAscending() const { return ascending; }
  bool IsNotStored() const { return notStored; }
  void SetNotStored(bool value) { notStored = value; }
  bool HasClosedCurve() const { return hasClosedCurve; }
  void SetHasClosedCurve(bool value) { hasClosedCurve = value; }

 protected:
  // The part of a record every kind shares: all but the extension values.
  struct Record {
    int type = MvDef::eDiagram;
    bool hasClosedCurve = true;
    MvSoundArray corrFactors;
    MvSoundArray attValues;
    CurveMap curves;
  };
  // Reads the current (version 4 or more) or the legacy record; false when an item
  // cannot be read or a count is negative.
  static bool ReadRecord(MvFiler* filer, int version, Record& record);
  bool WriteRecord(MvFiler* filer) const;

  // Items shared by the records of every kind. A count and that many doubles: false on
  // a failed item or a negative count, the list then partly filled.
  static bool ReadDoubles(MvFiler* filer, std::vector<double>& list);
  static bool WriteDoubles(MvFiler* filer, const std::vector<double>& list);
  // Eight levels, 63 Hz first.
  static bool ReadLevels(MvFiler* filer, MvSoundArray& levels);
  static bool WriteLevels(MvFiler* filer, const MvSoundArray& levels);
  // The correction and the attenuation of each band, interleaved band by band.
  static bool ReadBandPairs(MvFiler* filer, MvSoundArray& corrFactors, MvSoundArray& attValues);
  static bool WriteBandPairs(MvFiler* filer, const MvSoundArray& corrFactors,
                             const MvSoundArray& attValues);
  // Takes a record read whole in place of the diagram's own data.
  void Adopt(Record&& record);

  // The curve at position, created empty when there is none.
  MvCurveData& CurveAt(int position);
  // First and last curve in curve order; null without curves.
  const MvCurveData* OpenCurve() const;
  const MvCurveData* ClosedCurve() const;

  // The Lw walk shared by both GetLw versions: walks in curve order or in position
  // order and interpolates between the two curves around the pressure on the scale
  // given (the pressure itself, or its logarithm).
  double InterpolateLw(double flow, double pressure, bool inCurveOrder,
                       double (*scale)(double)) const;

  // Where the pressure falls among the curves walked in curve order.
  struct PositionScan {
    bool found = false;        // some curve answers
    int position = 0;          // the answering curve (the hit, or the last one walked)
    double pressure = 0.0;     // its pressure at the flow
    bool between = false;      // the hit lies after the first curve of the walk
    int prevPosition = 0;      // the curve walked before the hit
    double prevPressure = 0.0;
    double t = 0.0;            // where the pressure lies from prev (0) to the hit (1)
  };
  PositionScan ScanPositions(double flow, double pressure) const;
  // The interpolated position of a scan.
  static double ScanPosition(const PositionScan& scan);

  // Calls visit(position, curve) in curve order (or in position order) until it
  // answers true.
  template <class Visit>
  void WalkCurves(bool inCurveOrder, Visit&& visit) const {
    if (!inCurveOrder || ascending) {
      for (const auto& [position, curve] : curves)
        if (visit(position, *curve)) return;
    } else {
      for (auto it = curves.rbegin(); it != curves.rend(); ++it)
        if (visit(it->first, *it->second)) return;
    }
  }

  int type;
  MvSoundArray corrFactors;
  MvSoundArray attValues;
  MvSoundPoints soundPoints;
  CurveMap curves;
  bool notStored = false;
  bool hasClosedCurve = true;
  // Only the grille diagram uses these two.
  double freeArea = 0.0;
  double auxValue = 0.0;
  // Extension values carried by plain diagram records; read by no query.
  double extValue1 = 0.0;
  double extValue2 = 0.0;
  bool extFlag = false;
  double extValue3 = 0.0;
  double extValue4 = 0.0;
  bool ascending = true;

 private:
  void CopyCurves(const CurveMap& source);
};
