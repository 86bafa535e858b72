// The sound levels of a catalogue curve property at one air flow: an octave-band
// spectrum tagged with the kind of level it is.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "calc/MvSoundArray.h"
#include "object/MvClassFamily.h"

class MvXMLfilerX;

namespace DynamicGeometry {

// Spectra by air flow, lowest flow first, one per flow.
using SoundSet = std::map<double, MvSoundArray>;

class Sound : public MvObject {
  MV_DECLARE_CLASS(Sound)

  Sound() = default;

  // "SoundType", "Airflow" and the levels as "values" (joined by ";"). Always true.
  bool Serialize(MvXMLfilerX* filer);

  // The first eight values as the bands 63 to 8000 Hz; bands without a value are 0.
  MvSoundArray GetSoundArray() const;
  // True when the sound has a level for each of the eight bands.
  bool HasAllBands() const { return Values.size() >= MvSoundArray::kBandCount; }
  // The air flow the levels belong to: the leading number of Airflow, 0 without one.
  double GetAirflow() const;

  std::string SoundType;
  std::string Airflow;
  std::vector<double> Values;
};

}  // namespace DynamicGeometry
