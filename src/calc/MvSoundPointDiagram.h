// The diagram of a product whose sound was measured as spectra at single working points.
// Its pressure side is the standard diagram's (one pressure curve per damper position,
// the same pressure and flow queries); its sound comes from the measured points in
// `soundPoints`, interpolated at the working point through an MvSoundPointGrid, with
// neither the correction factors nor the curves taking part.
//
// The curves carry no sound lists, and the record files the attenuation spectrum, the
// curves' pressure lists and the sound points; the diagram owns its curves like every
// diagram.
#pragma once

#include "calc/MvStandardDiagram.h"

class MvSoundPointDiagram : public MvStandardDiagram {
 public:
  MvSoundPointDiagram();
  MvSoundPointDiagram(const MvSoundPointDiagram& other) = default;
  MvSoundPointDiagram& operator=(const MvSoundPointDiagram& other) = default;
  // Moves copy, so the source keeps its curves.
  MvSoundPointDiagram(MvSoundPointDiagram&& other) : MvStandardDiagram(other) {}
  MvSoundPointDiagram& operator=(MvSoundPointDiagram&& other) {
    MvStandardDiagram::operator=(other);
    return *this;
  }
  ~MvSoundPointDiagram() override = default;

  MvDef::DiagramType IsKindOf() const override { return MvDef::eSoundPointDiagram; }

  // Reads the sound-point record (the version is not consulted): 1 when it was read
  // whole and replaced the diagram's kind, flag, attenuation, curves and sound points
  // (the curve order then set from the curves), 0 when it was refused and the diagram
  // left as it was. A repeated position keeps the curve read first.
  int InFields(MvFiler* filer, int version) override;
  // Writes the sound-point record; 1, or 0 when a write failed.
  int OutFields(MvFiler* filer) const override;

  // The curves keep no sound lists: ignored.
  void SetSound(int position, const std::vector<double>& flows,
                const std::vector<double>& levels) override;

  using MvStandardDiagram::GetSound;
  using MvStandardDiagram::GetLw;
  // Each band interpolated from the sound points, a band the grid cannot answer or a
  // negative level read as 0; all zeros without points. The flag is not written.
  MvSoundArray GetSound(double flow, double pressure, bool& flag) const override;
  // The energetic total of that spectrum.
  double GetLw(double flow, double pressure) const override;
  double GetSoundPoint(double, const MvCurveData*) const override { return 0.0; }

  // The closed curve's lower flow, where the standard diagram takes the open curve's.
  double MinFlow() const override;
};
