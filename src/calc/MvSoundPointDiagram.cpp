/*
 * Files a diagram whose sound comes from measured points and answers its sound queries. InFields
 * and OutFields walk the same field order: kind, flag, attenuation, counted curves, counted
 * points. A sound query builds a fresh grid from soundPoints, asks it for one band after another
 * and returns the spectrum, which GetLw then totals. No query result is kept, so changed points
 * take effect at the next call.
 */
#include "calc/MvSoundPointDiagram.h"

#include "calc/MvSoundPointGrid.h"
#include "filing/MvFiler.h"

// The base constructor has already set the standard kind, so it is overwritten here; a record read
// later replaces it again.
MvSoundPointDiagram::MvSoundPointDiagram() { type = MvDef::eSoundPointDiagram; }

int MvSoundPointDiagram::InFields(MvFiler* filer, int) {
  // Everything is read into locals first, so a record that fails part-way leaves the
  // diagram as it was.
  int kind = 0;
  bool closed = false;
  MvSoundArray attenuation;
  int curveCount = 0;
  if (filer->ReadItem(&kind) != MvDef::eOk || filer->ReadItem(&closed) != MvDef::eOk ||
      !ReadLevels(filer, attenuation) || filer->ReadItem(&curveCount) != MvDef::eOk ||
      curveCount < 0)
    return 0;
  CurveMap read;
  for (int c = 0; c < curveCount; ++c) {
    int position = 0;
    double k = 0.0;
    double n = 0.0;
    if (filer->ReadItem(&position) != MvDef::eOk || filer->ReadItem(&k) != MvDef::eOk ||
        filer->ReadItem(&n) != MvDef::eOk)
      return 0;
    auto curve = std::make_unique<MvCurveData>(k, n);
    if (!ReadDoubles(filer, curve->pressureFlows) || !ReadDoubles(filer, curve->pressures))
      return 0;
    // The curve has been read in full even when its position is already taken, so the next read
    // starts at the right field.
    read.emplace(position, std::move(curve));
  }
  int pointCount = 0;
  if (filer->ReadItem(&pointCount) != MvDef::eOk || pointCount < 0) return 0;
  // The filers refuse reads beyond their data, so an impossible count fails at its first
  // missing point; the list grows only as points arrive.
  MvSoundPoints points;
  for (int i = 0; i < pointCount; ++i) {
    MvSoundPoint point;
    if (filer->ReadItem(&point.flow) != MvDef::eOk ||
        filer->ReadItem(&point.pressure) != MvDef::eOk || !ReadLevels(filer, point.sound))
      return 0;
    points.push_back(point);
  }

  // Reading is finished, so no refusal can follow the first change. The curve order comes last
  // because it is set from the new curves.
  Clear();
  type = kind;
  hasClosedCurve = closed;
  attValues = attenuation;
  curves = std::move(read);
  soundPoints = std::move(points);
  InitializeCurveOrder();
  return 1;
}

int MvSoundPointDiagram::OutFields(MvFiler* filer) const {
  bool ok = filer->WriteItem(type) == MvDef::eOk;
  // The write stands before && ok so that it still runs after an earlier failure.
  ok = filer->WriteItem(hasClosedCurve) == MvDef::eOk && ok;
  ok = WriteLevels(filer, attValues) && ok;
  ok = filer->WriteItem(static_cast<int>(curves.size())) == MvDef::eOk && ok;
  for (const auto& [position, curve] : curves) {
    ok = filer->WriteItem(int{position}) == MvDef::eOk && ok;
    ok = filer->WriteItem(curve->k) == MvDef::eOk && ok;
    ok = filer->WriteItem(curve->n) == MvDef::eOk && ok;
    ok = WriteDoubles(filer, curve->pressureFlows) && ok;
    ok = WriteDoubles(filer, curve->pressures) && ok;
  }
  ok = filer->WriteItem(static_cast<int>(soundPoints.size())) == MvDef::eOk && ok;
  for (const MvSoundPoint& point : soundPoints) {
    ok = filer->WriteItem(point.flow) == MvDef::eOk && ok;
    ok = filer->WriteItem(point.pressure) == MvDef::eOk && ok;
    ok = WriteLevels(filer, point.sound) && ok;
  }
  return ok ? 1 : 0;
}

void MvSoundPointDiagram::SetSound(int, const std::vector<double>&, const std::vector<double>&) {}

MvSoundArray MvSoundPointDiagram::GetSound(double flow, double pressure, bool&) const {
  MvSoundPointGrid grid;
  grid.Build(soundPoints);
  MvSoundArray spectrum;
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) {
    double level = 0.0;
    // A refused band or a level not above 0 leaves the 0 the spectrum started with.
    if (grid.GetLevel(band, flow, pressure, level) && level > 0.0) spectrum.SetAt(band, level);
  }
  return spectrum;
}

double MvSoundPointDiagram::GetLw(double flow, double pressure) const {
  bool unused = false;
  // The total counts 0 dB bands as energy, so a diagram without points answers about 9.03 dB, not
  // 0.
  return GetSound(flow, pressure, unused).dB();
}

double MvSoundPointDiagram::MinFlow() const { return MinFlowClosedDamper(); }
