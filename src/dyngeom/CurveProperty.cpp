/*
 * Files one set of curves and looks things up in it. Polynomials are found by quantity and
 * evaluated at a given x, and sounds are gathered by type into maps keyed by air flow. The
 * spectrum collector builds on the record collector, so both select by the same rule.
 */
#include "dyngeom/CurveProperty.h"

#include "dyngeom/CatalogueText.h"
#include "filing/MvXMLfilerX.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(CurveProperty, "CurveProperty", "MvObject")

bool CurveProperty::Serialize(MvXMLfilerX* filer) {
  filer->ExchangeValue(Id, "Id");
  filer->ExchangeValue(StepName, "StepName");
  filer->ExchangeValue(Direction, "Direction");
  filer->ExchangeDouble(MaximumAirFlow, "maximum_air_flow");
  filer->ExchangeDouble(MaximumAirWorkingFlow, "maximum_air_working_flow");
  filer->ExchangeDouble(MinimumAirFlow, "minimum_air_flow");
  filer->ExchangeDouble(MinimumAirWorkingFlow, "minimum_air_working_flow");
  filer->ExchangeVectorElement(Polynomials, "Polynomials", "Polynom");
  filer->ExchangeVectorElement(Sounds, "Sounds", "Sound");
  return true;
}

const Polynom* CurveProperty::GetPolynom(const char* quantity) const {
  const std::string_view wanted = CatalogueText(quantity);
  for (const Polynom& polynom : Polynomials) {
    // The pointer leads into the vector, so it holds only until Polynomials is changed.
    if (polynom.Quantity == wanted) return &polynom;
  }
  return nullptr;
}

bool CurveProperty::GetPolynomValue(const char* quantity, double x, double& value) const {
  const Polynom* polynom = GetPolynom(quantity);
  if (polynom == nullptr) return false;
  value = polynom->CalculateValue(x);
  return true;
}

bool CurveProperty::GetPower(double x, double& value) const {
  return GetPolynomValue("3", x, value);
}

void CurveProperty::CollectSounds(const char* type, SoundSet& set) const {
  SoundRecords records;
  CollectSoundRecords(type, records);
  // records starts empty here, so the first sound of each flow is settled before the caller's set
  // is touched.
  for (const auto& [flow, sound] : records) set.try_emplace(flow, sound->GetSoundArray());
}

void CurveProperty::CollectSoundRecords(const char* type, SoundRecords& records) const {
  const std::string_view wanted = CatalogueText(type);
  for (const Sound& sound : Sounds) {
    // The key is the exact double: flows 100.0 and 100.1 make two entries, while a second sound at
    // 100.0 is dropped.
    if (sound.SoundType == wanted) records.try_emplace(sound.GetAirflow(), &sound);
  }
}

}  // namespace DynamicGeometry
