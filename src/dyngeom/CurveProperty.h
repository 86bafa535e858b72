// One set of performance curves of a catalogue product instance: the polynomials and
// measured sounds of one operating step and air direction, with its air flow limits.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dyngeom/Polynom.h"
#include "dyngeom/Sound.h"
#include "object/MvClassFamily.h"

class MvXMLfilerX;

namespace DynamicGeometry {

class CurveProperty : public MvObject {
  MV_DECLARE_CLASS(CurveProperty)

  // The sounds of one type by air flow, the first of each flow; the records stay the
  // property's.
  using SoundRecords = std::map<double, const Sound*>;

  CurveProperty() = default;

  // "Id", "StepName", "Direction", the four air flows as attributes
  // ("maximum_air_flow", "maximum_air_working_flow", "minimum_air_flow",
  // "minimum_air_working_flow"), then the lists "Polynomials" (items "Polynom") and
  // "Sounds" (items "Sound"). Always true.
  bool Serialize(MvXMLfilerX* filer);

  // The first polynomial of that quantity, or null; it stays the property's.
  const Polynom* GetPolynom(const char* quantity) const;
  // That polynomial's value at x; false, value untouched, when there is none.
  bool GetPolynomValue(const char* quantity, double x, double& value) const;
  // The power (quantity "3") at the air flow x.
  bool GetPower(double x, double& value) const;
  // Adds the spectra of the sounds of exactly that type by air flow; a flow already in
  // the set keeps its spectrum. The set is not emptied first.
  void CollectSounds(const char* type, SoundSet& set) const;
  // The same with the sound records themselves.
  void CollectSoundRecords(const char* type, SoundRecords& records) const;

  std::string Id;
  // The operating step and the air direction the curves belong to.
  std::string StepName;
  std::string Direction;
  double MaximumAirFlow = 0.0;
  double MaximumAirWorkingFlow = 0.0;
  double MinimumAirFlow = 0.0;
  double MinimumAirWorkingFlow = 0.0;
  std::vector<Polynom> Polynomials;
  std::vector<Sound> Sounds;
};

}  // namespace DynamicGeometry
