/*
 * Files one sound record and turns its list of levels, which may have any length, into a fixed
 * octave-band array.
 */
#include "dyngeom/Sound.h"

#include <algorithm>

#include "filing/MvXMLfilerX.h"
#include "product/MvPatternNumber.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(Sound, "Sound", "MvObject")

bool Sound::Serialize(MvXMLfilerX* filer) {
  filer->ExchangeValue(SoundType, "SoundType");
  filer->ExchangeValue(Airflow, "Airflow");
  filer->ExchangeDoubleList(Values, "values");
  return true;
}

MvSoundArray Sound::GetSoundArray() const {
  MvSoundArray levels;
  // The smaller size wins: three values set bands 0 to 2 only, and of ten values the last two are
  // dropped.
  const int count = static_cast<int>(std::min<std::size_t>(Values.size(), MvSoundArray::kBandCount));
  for (int band = 0; band < count; ++band) levels.SetAt(band, Values[band]);
  return levels;
}

double Sound::GetAirflow() const {
  return ReadPatternNumber(Airflow);
}

}  // namespace DynamicGeometry
