/*
 * Keeps the curves of a diagram in a map ordered by integer position, files them, and answers
 * pressure, sound and position queries from them. A query evaluates each curve's law p = k * q^n
 * at the given flow, walks the curves until one reaches the given pressure, and interpolates
 * between that curve and the one before it. Reading goes through a temporary record that replaces
 * the diagram's data only once complete. Which end of the map counts as open depends on the
 * ascending flag; neither reading nor the setters update it, so InitializeCurveOrder has to run
 * after the curves change.
 */
#include "calc/MvDiagram.h"

#include <cmath>

#include "filing/MvFiler.h"
#include "util/MvUtil.h"

namespace {

// The flow at which InitializeCurveOrder compares the laws of the first and last curve.
constexpr double kReferenceFlow = 100.0;
// These two pressures bound the flow range of a curve that has no measured pressure flows: its law
// is solved for the flow at each.
constexpr double kLowerRangePressure = 10.0;
constexpr double kUpperRangePressure = 200.0;

// The flow at which a curve's law reaches a pressure; 0 without a positive k.
double FlowAtPressure(const MvCurveData& curve, double pressure) {
  // Solves p = k * q^n for q. With k = 0.001 and n = 2, a pressure of 10 gives the square root of
  // 10000, a flow of 100. The negated test also turns away a k that is not a number.
  if (!(curve.k > 0.0)) return 0.0;
  return std::pow(pressure / curve.k, 1.0 / curve.n);
}

// The lower and upper end of a curve's flow range; 0 without a curve.
double LowerFlow(const MvCurveData* curve) {
  if (!curve) return 0.0;
  // Measured flows take precedence over the law. The ends are taken without a search, so the list
  // must be ascending.
  if (!curve->pressureFlows.empty()) return curve->pressureFlows.front();
  return FlowAtPressure(*curve, kLowerRangePressure);
}

double UpperFlow(const MvCurveData* curve) {
  if (!curve) return 0.0;
  if (!curve->pressureFlows.empty()) return curve->pressureFlows.back();
  return FlowAtPressure(*curve, kUpperRangePressure);
}

// The first version of the current record; older ones hold exactly two curves.
constexpr int kCurrentRecordVersion = 4;
// The first version whose plain diagram records carry the extension values.
constexpr int kExtensionVersion = 10;
// The map keys given to the two curves of a legacy record, which name no positions of their own.
// The open curve gets the smaller key and so comes first in the map.
constexpr int kOpenPosition = 0;
constexpr int kClosedPosition = 90;

template <class T>
bool Read(MvFiler* filer, T* value) {
  return filer->ReadItem(value) == MvDef::eOk;
}

// A stored count and that many doubles. The filers refuse reads beyond the end of their
// data, so a count too large for what remains fails at its first missing value; the
// list grows only as values arrive.
bool ReadList(MvFiler* filer, std::vector<double>& list) {
  int count = 0;
  // A negative count fails before the list is cleared. A value missing later leaves the list
  // partly filled, so callers must discard it on false.
  if (!Read(filer, &count) || count < 0) return false;
  list.clear();
  for (int i = 0; i < count; ++i) {
    double value = 0.0;
    if (!Read(filer, &value)) return false;
    list.push_back(value);
  }
  return true;
}

bool WriteList(MvFiler* filer, const std::vector<double>& list) {
  bool ok = filer->WriteItem(static_cast<int>(list.size())) == MvDef::eOk;
  // The write stands left of && so that it still runs after an earlier failure; the other way
  // round, the first failure would skip all later items. The other writers here keep the same
  // order.
  for (double value : list) ok = filer->WriteItem(value) == MvDef::eOk && ok;
  return ok;
}

// The correction and attenuation of each band, band by band.
bool ReadSpectra(MvFiler* filer, MvSoundArray& corrFactors, MvSoundArray& attValues) {
  for (int i = 0; i < MvSoundArray::kBandCount; ++i) {
    double corr = 0.0;
    double att = 0.0;
    if (!Read(filer, &corr) || !Read(filer, &att)) return false;
    corrFactors.SetAt(i, corr);
    attValues.SetAt(i, att);
  }
  return true;
}

bool ReadCurrentCurves(MvFiler* filer, MvDiagram::CurveMap& curves) {
  int count = 0;
  if (!Read(filer, &count) || count < 0) return false;
  for (int c = 0; c < count; ++c) {
    int position = 0;
    auto curve = std::make_unique<MvCurveData>();
    // The order of these fields is the file format and must match WriteRecord: position, k, n,
    // sound flows, pressure flows, sound levels, pressures. Each list brings its own count, so
    // their lengths may differ.
    if (!Read(filer, &position) || !Read(filer, &curve->k) || !Read(filer, &curve->n) ||
        !ReadList(filer, curve->soundFlows) || !ReadList(filer, curve->pressureFlows) ||
        !ReadList(filer, curve->soundLevels) || !ReadList(filer, curve->pressures))
      return false;
    // A repeated position keeps the curve read first.
    curves.emplace(position, std::move(curve));
  }
  return true;
}

// The legacy layout: the laws of the closed and the open curve interleaved, then (from
// version 3) the flow range of each, then their sound points.
bool ReadLegacyCurves(MvFiler* filer, int version, bool hasClosedCurve, MvSoundArray& corrFactors,
                      MvSoundArray& attValues, MvDiagram::CurveMap& curves) {
  auto open = std::make_unique<MvCurveData>();
  auto closed = std::make_unique<MvCurveData>();
  // The closed curve comes first in each pair of the laws. It is read even when hasClosedCurve is
  // false, because its values are in the record and skipping them would shift everything after.
  if (!Read(filer, &closed->k) || !Read(filer, &open->k) || !Read(filer, &closed->n) ||
      !Read(filer, &open->n) || !ReadSpectra(filer, corrFactors, attValues))
    return false;
  if (version == 3) {
    // Unlike the laws and the sound points, the flow ranges are stored with the open curve first.
    // The two values become the front and back of pressureFlows, where LowerFlow and UpperFlow
    // look; versions below 3 leave the list empty and get their range from the law.
    for (MvCurveData* curve : {open.get(), closed.get()}) {
      double low = 0.0;
      double high = 0.0;
      if (!Read(filer, &low) || !Read(filer, &high)) return false;
      curve->pressureFlows = {low, high};
    }
  }
  if (!ReadList(filer, closed->soundFlows) || !ReadList(filer, open->soundFlows) ||
      !ReadList(filer, closed->soundLevels) || !ReadList(filer, open->soundLevels))
    return false;
  curves.emplace(kOpenPosition, std::move(open));
  // Without the flag the closed curve just read is dropped, and the single open curve then answers
  // for both ends.
  if (hasClosedCurve) curves.emplace(kClosedPosition, std::move(closed));
  return true;
}

// The scale GetLw hands to InterpolateLw: levels run linearly with the pressure itself, not with
// its logarithm.
double Identity(double v) { return v; }

double Limited(double pressure) {
  return pressure > MvDiagram::kPressureLimit ? MvDiagram::kPressureLimit : pressure;
}

}  // namespace

MvDiagram::MvDiagram(int type) : type(type) {}

// The curves are held by unique_ptr, so the map cannot be copied member by member and every field
// is listed by hand. A new field must be added here and in operator= or copies will lose it.
MvDiagram::MvDiagram(const MvDiagram& other)
    : type(other.type),
      corrFactors(other.corrFactors),
      attValues(other.attValues),
      soundPoints(other.soundPoints),
      notStored(other.notStored),
      hasClosedCurve(other.hasClosedCurve),
      freeArea(other.freeArea),
      auxValue(other.auxValue),
      extValue1(other.extValue1),
      extValue2(other.extValue2),
      extFlag(other.extFlag),
      extValue3(other.extValue3),
      extValue4(other.extValue4),
      ascending(other.ascending) {
  CopyCurves(other.curves);
}

MvDiagram& MvDiagram::operator=(const MvDiagram& other) {
  if (this == &other) return *this;
  type = other.type;
  corrFactors = other.corrFactors;
  attValues = other.attValues;
  soundPoints = other.soundPoints;
  CopyCurves(other.curves);
  notStored = other.notStored;
  hasClosedCurve = other.hasClosedCurve;
  freeArea = other.freeArea;
  auxValue = other.auxValue;
  extValue1 = other.extValue1;
  extValue2 = other.extValue2;
  extFlag = other.extFlag;
  extValue3 = other.extValue3;
  extValue4 = other.extValue4;
  ascending = other.ascending;
  return *this;
}

MvDiagram::~MvDiagram() { Clear(); }

void MvDiagram::CopyCurves(const CurveMap& source) {
  // The copy is completed before it replaces the old curves, so an exception while allocating
  // leaves them intact. Each curve is duplicated, and later changes to one diagram do not reach
  // the other.
  CurveMap copy;
  for (const auto& [position, curve] : source)
    copy.emplace(position, std::make_unique<MvCurveData>(*curve));
  curves = std::move(copy);
}

void MvDiagram::Clear() {
  // Only the lists go; the type, the spectra, the extension values and the curve order stay.
  curves.clear();
  soundPoints.clear();
}

bool MvDiagram::ReadRecord(MvFiler* filer, int version, Record& record) {
  if (!Read(filer, &record.type) || !Read(filer, &record.hasClosedCurve)) return false;
  // The type and the closed flag lead both layouts; from here on the version decides.
  if (version < kCurrentRecordVersion)
    return ReadLegacyCurves(filer, version, record.hasClosedCurve, record.corrFactors,
                            record.attValues, record.curves);
  return ReadSpectra(filer, record.corrFactors, record.attValues) &&
         ReadCurrentCurves(filer, record.curves);
}

// Writes the current layout whatever version the data was read from, and does not write a version
// itself. The curves go out in ascending position.
bool MvDiagram::WriteRecord(MvFiler* filer) const {
  bool ok = filer->WriteItem(type) == MvDef::eOk;
  ok = filer->WriteItem(hasClosedCurve) == MvDef::eOk && ok;
  ok = WriteBandPairs(filer, corrFactors, attValues) && ok;
  ok = filer->WriteItem(static_cast<int>(curves.size())) == MvDef::eOk && ok;
  for (const auto& [position, curve] : curves) {
    ok = filer->WriteItem(int{position}) == MvDef::eOk && ok;
    ok = filer->WriteItem(curve->k) == MvDef::eOk && ok;
    ok = filer->WriteItem(curve->n) == MvDef::eOk && ok;
    ok = WriteList(filer, curve->soundFlows) && ok;
    ok = WriteList(filer, curve->pressureFlows) && ok;
    ok = WriteList(filer, curve->soundLevels) && ok;
    ok = WriteList(filer, curve->pressures) && ok;
  }
  return ok;
}

bool MvDiagram::ReadDoubles(MvFiler* filer, std::vector<double>& list) {
  return ReadList(filer, list);
}

bool MvDiagram::WriteDoubles(MvFiler* filer, const std::vector<double>& list) {
  return WriteList(filer, list);
}

bool MvDiagram::ReadLevels(MvFiler* filer, MvSoundArray& levels) {
  for (int i = 0; i < MvSoundArray::kBandCount; ++i) {
    double level = 0.0;
    if (!Read(filer, &level)) return false;
    levels.SetAt(i, level);
  }
  return true;
}

bool MvDiagram::WriteLevels(MvFiler* filer, const MvSoundArray& levels) {
  bool ok = true;
  for (int i = 0; i < MvSoundArray::kBandCount; ++i)
    ok = filer->WriteItem(levels.GetAt(i)) == MvDef::eOk && ok;
  return ok;
}

bool MvDiagram::ReadBandPairs(MvFiler* filer, MvSoundArray& corrFactors, MvSoundArray& attValues) {
  return ReadSpectra(filer, corrFactors, attValues);
}

bool MvDiagram::WriteBandPairs(MvFiler* filer, const MvSoundArray& corrFactors,
                               const MvSoundArray& attValues) {
  bool ok = true;
  for (int i = 0; i < MvSoundArray::kBandCount; ++i) {
    ok = filer->WriteItem(corrFactors.GetAt(i)) == MvDef::eOk && ok;
    ok = filer->WriteItem(attValues.GetAt(i)) == MvDef::eOk && ok;
  }
  return ok;
}

void MvDiagram::Adopt(Record&& record) {
  // Also drops the sound points, which a record does not carry. The extension values and the curve
  // order are not part of a record and stay as they were.
  Clear();
  type = record.type;
  hasClosedCurve = record.hasClosedCurve;
  corrFactors = record.corrFactors;
  attValues = record.attValues;
  curves = std::move(record.curves);
}

int MvDiagram::InFields(MvFiler* filer, int version) {
  // Everything is read into locals first, so a failure at any item returns 0 with the diagram
  // unchanged.
  Record record;
  if (!ReadRecord(filer, version, record)) return 0;
  double ext1 = 0.0, ext2 = 0.0, ext3 = 0.0, ext4 = 0.0;
  bool flag = false;
  if (version >= kExtensionVersion &&
      !(Read(filer, &ext1) && Read(filer, &ext2) && Read(filer, &flag) && Read(filer, &ext3) &&
        Read(filer, &ext4)))
    return 0;
  // From here nothing can fail on the filer. Records older than version 10 reset the extension
  // values to 0 and false rather than keeping the previous ones.
  Adopt(std::move(record));
  extValue1 = ext1;
  extValue2 = ext2;
  extFlag = flag;
  extValue3 = ext3;
  extValue4 = ext4;
  return 1;
}

int MvDiagram::OutFields(MvFiler* filer) const {
  // The extension values follow the record unconditionally, so this output has to be read back
  // with a version of at least 10.
  bool ok = WriteRecord(filer);
  ok = filer->WriteItem(extValue1) == MvDef::eOk && ok;
  ok = filer->WriteItem(extValue2) == MvDef::eOk && ok;
  ok = filer->WriteItem(extFlag) == MvDef::eOk && ok;
  ok = filer->WriteItem(extValue3) == MvDef::eOk && ok;
  ok = filer->WriteItem(extValue4) == MvDef::eOk && ok;
  return ok ? 1 : 0;
}

MvCurveData& MvDiagram::CurveAt(int position) {
  // Indexing the map creates an empty slot for an unknown position, which is filled at once so
  // that no null curve stays in the map; the queries dereference the entries unchecked.
  std::unique_ptr<MvCurveData>& slot = curves[position];
  if (!slot) slot = std::make_unique<MvCurveData>();
  return *slot;
}

const MvCurveData* MvDiagram::OpenCurve() const {
  if (curves.empty()) return nullptr;
  // With curves at 0 and 90, ascending makes 0 the open one, otherwise 90 is. A single curve is
  // both open and closed. The pointer belongs to the map and dies when the curves are cleared or
  // replaced.
  return ascending ? curves.begin()->second.get() : curves.rbegin()->second.get();
}

const MvCurveData* MvDiagram::ClosedCurve() const {
  if (curves.empty()) return nullptr;
  return ascending ? curves.rbegin()->second.get() : curves.begin()->second.get();
}

void MvDiagram::SetPressure(int position, double k, double n) {
  MvCurveData& curve = CurveAt(position);
  curve.k = k;
  curve.n = n;
}

void MvDiagram::SetPressureData(int position, const std::vector<double>& flows,
                                const std::vector<double>& pressures) {
  // The law set by SetPressure is left alone: the flows given here change the curve's flow range,
  // not the pressures computed from k and n.
  MvCurveData& curve = CurveAt(position);
  curve.pressureFlows = flows;
  curve.pressures = pressures;
}

void MvDiagram::SetSound(int position, const std::vector<double>& flows,
                         const std::vector<double>& levels) {
  MvCurveData& curve = CurveAt(position);
  curve.soundFlows.clear();
  curve.soundLevels.clear();
  // A level list shorter than the flows ends the points there rather than reading past
  // its end.
  for (std::size_t i = 0; i < flows.size() && i < levels.size(); ++i) {
    curve.soundFlows.push_back(flows[i]);
    curve.soundLevels.push_back(levels[i]);
  }
}

double MvDiagram::GetPressure(double flow, double k, double n) const {
  const double p = k * std::pow(flow, n);
  // A result that is not a number, as from a negative flow with a fractional exponent, fails the
  // comparison and comes out as the limit too.
  return p < kPressureLimit ? p : kPressureLimit;
}

double MvDiagram::MinPressure(double flow) const {
  if (curves.empty()) return 0.0;
  // Lowest means the smallest position, whatever the pressures or the ascending flag say;
  // MaxPressure takes the largest position in the same way.
  const MvCurveData& lowest = *curves.begin()->second;
  return Limited(GetPressure(flow, lowest.k, lowest.n));
}

double MvDiagram::MaxPressure(double flow) const {
  if (curves.empty()) return 0.0;
  const MvCurveData& highest = *curves.rbegin()->second;
  return Limited(GetPressure(flow, highest.k, highest.n));
}

MvSoundArray MvDiagram::GetSound(double flow, double pressure, bool&) const {
  const double lw = GetLw(flow, pressure);
  MvSoundArray spectrum;
  // The same total level is shifted by each band's correction: 50 with a correction of -8 gives
  // 42. The attenuation values take no part.
  for (int i = 0; i < MvSoundArray::kBandCount; ++i) spectrum.SetAt(i, lw + corrFactors.GetAt(i));
  return spectrum;
}

double MvDiagram::InterpolateLw(double flow, double pressure, bool inCurveOrder,
                                double (*scale)(double)) const {
  const MvCurveData* prev = nullptr;
  const MvCurveData* stop = nullptr;
  const MvCurveData* last = nullptr;
  WalkCurves(inCurveOrder, [&](int, const MvCurveData& curve) {
    const double p = GetPressure(flow, curve.k, curve.n);
    // A curve within less than 1 of the pressure, above or below, answers by itself.
    if (pressure < p || std::fabs(p - pressure) < 1.0) {
      stop = &curve;
      return true;
    }
    prev = last = &curve;
    return false;
  });
  // No curve reached the pressure: the last one walked gives its level at this flow, without
  // extrapolation. If the very first curve stops the walk there is nothing to interpolate with,
  // and it answers alone.
  if (!stop) return last ? GetSoundPoint(flow, last) : 0.0;
  if (!prev) return GetSoundPoint(flow, stop);

  const double p0 = GetPressure(flow, prev->k, prev->n);
  const double p1 = GetPressure(flow, stop->k, stop->n);
  const double l0 = GetSoundPoint(flow, prev);
  const double l1 = GetSoundPoint(flow, stop);
  const double span = scale(p1) - scale(p0);
  // Pressures of 0 or less all have logarithm 0; the span then says nothing.
  if (pressure == p0 || span == 0.0) return l0;
  // With curves at pressures 20 and 60 and levels 30 and 50, a pressure of 30 on the identity
  // scale gives 30 + 10 / 40 * 20 = 35.
  return l0 + (scale(pressure) - scale(p0)) / span * (l1 - l0);
}

double MvDiagram::GetLw(double flow, double pressure) const {
  return InterpolateLw(flow, pressure, false, Identity);
}

double MvDiagram::GetSoundPoint(double flow, const MvCurveData* curve) const {
  if (!curve) return 0.0;
  const std::vector<double>& x = curve->soundFlows;
  const std::vector<double>& y = curve->soundLevels;
  // The two lists are read from files with counts of their own; only their common
  // length is used.
  const std::size_t m = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < m; ++i) {
    // Finds the first measured flow not below the one asked for, which needs ascending flows.
    // Flows 100 and 200 with levels 30 and 40 give 35 at 150; below the first point its level
    // holds, beyond the last point the last level does.
    if (!(flow <= x[i])) continue;
    if (flow == x[i]) return y[i];
    if (i > 0 && x[i] != x[i - 1])
      return y[i - 1] + (flow - x[i - 1]) / (x[i] - x[i - 1]) * (y[i] - y[i - 1]);
    return y[i];
  }
  return m == 0 ? 0.0 : y[m - 1];
}

MvDiagram::PositionScan MvDiagram::ScanPositions(double flow, double pressure) const {
  PositionScan scan;
  bool first = true;
  WalkCurves(true, [&](int position, const MvCurveData& curve) {
    const double p = GetPressure(flow, curve.k, curve.n);
    if (pressure <= p) {
      // The scan still holds the previous curve here, so it must be saved before the hit
      // overwrites it. With position 0 at pressure 20 and position 45 at 60, a pressure of 30
      // gives t = 10 / 40 = 0.25.
      if (!first) {
        scan.between = true;
        scan.prevPosition = scan.position;
        scan.prevPressure = scan.pressure;
        scan.t = p == scan.pressure ? 0.0 : (pressure - scan.pressure) / (p - scan.pressure);
      }
      scan.found = true;
      scan.position = position;
      scan.pressure = p;
      return true;
    }
    // Not a hit (yet): remembered as the previous curve, and as the answer when no
    // later curve is hit.
    first = false;
    scan.found = true;
    scan.position = position;
    scan.pressure = p;
    return false;
  });
  return scan;
}

double MvDiagram::ScanPosition(const PositionScan& scan) {
  // Outside the curves' pressures, the nearest end curve's position is returned unblended. In
  // between, t = 0.25 from 0 to 45 gives 11.25, which GetAngle cuts to 11.
  if (!scan.between) return scan.position;
  return scan.prevPosition + scan.t * static_cast<double>(scan.position - scan.prevPosition);
}

int MvDiagram::GetAngle(double flow, double pressure) const {
  // The interpolated position lies between two integer positions, so the conversion
  // stays in range.
  return static_cast<int>(ScanPosition(ScanPositions(flow, pressure)));
}

int MvDiagram::GetClosestPosition(double flow, double pressure, double& pressureOut) const {
  const PositionScan scan = ScanPositions(flow, pressure);
  // A tie at 0.5 goes to the curve that was hit. The pressure handed back is the chosen curve's
  // own at this flow, not the one asked for.
  if (scan.between && scan.t < 0.5) {
    pressureOut = scan.prevPressure;
    return scan.prevPosition;
  }
  pressureOut = scan.pressure;
  return scan.position;
}

bool MvDiagram::GetClosestFixedPositionFlow(double, double, double&) const { return false; }

double MvDiagram::GetDamperPosition(double, double) const { return 0.0; }

double MvDiagram::MinFlow() const { return LowerFlow(OpenCurve()); }
double MvDiagram::MaxFlow() const { return UpperFlow(ClosedCurve()); }
double MvDiagram::MinFlowOpenDamper() const { return LowerFlow(OpenCurve()); }
double MvDiagram::MaxFlowOpenDamper() const { return UpperFlow(OpenCurve()); }
double MvDiagram::MinFlowClosedDamper() const { return LowerFlow(ClosedCurve()); }
double MvDiagram::MaxFlowClosedDamper() const { return UpperFlow(ClosedCurve()); }

void MvDiagram::InitializeCurveOrder() {
  double first = 0.0;
  double last = 0.0;
  bool isFirst = true;
  for (const auto& entry : curves) {
    // Each later curve overwrites last, so only the smallest and largest positions are compared.
    // With n = 2, k of 0.001 and 0.01 give 10 and 100 at the reference flow, hence ascending;
    // equal pressures or no curves count as ascending too.
    const double p = entry.second->k * std::pow(kReferenceFlow, entry.second->n);
    (isFirst ? first : last) = p;
    isFirst = false;
  }
  ascending = !(first > last);
}

// Fits p = k * q^n through two points as a straight line in logarithms, with n the slope and log k
// the intercept. Points (10, 1) and (100, 100) give n = 2 and k = 0.01. Both output pointers are
// written unconditionally and must be valid.
void MvDiagram::RegAnalyze(double q1, double p1, double q2, double p2, double* k, double* n) {
  const double x1 = PositiveLog10(q1);
  const double y1 = PositiveLog10(p1);
  const double x2 = PositiveLog10(q2);
  const double y2 = PositiveLog10(p2);
  const double sx = x1 + x2;
  const double sy = y1 + y2;
  const double sxx = std::pow(x1, 2.0) + std::pow(x2, 2.0);
  const double sxy = x1 * y1 + x2 * y2;
  // Equals half the squared difference of the two logarithms, so it vanishes when the flows agree.
  // The exponent is then fixed, and k makes the law pass through the geometric mean of the two
  // pressures.
  const double d = sxx - std::pow(sx, 2.0) / 2.0;
  // Two equal flows leave no slope to fit; the square law is taken.
  const double exponent = IsZeroTol(d, 1e-10) ? 2.0 : (sxy - sx * sy / 2.0) / d;
  *n = exponent;
  *k = std::pow(10.0, (sy - exponent * sx) / 2.0);
}
