#include "dyngeom/ProductInstance.h"

#include <set>

#include "dyngeom/CatalogueText.h"
#include "dyngeom/SoundInterpolation.h"
#include "filing/MvXMLfilerX.h"
#include "win/WinCrt.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(ProductInstance, "ProductInstance", "ProductNode")

namespace {

// The spectra of the records; false when one of them lacks a band.
bool ToSoundSet(const CurveProperty::SoundRecords& records, SoundSet& set) {
  for (const auto& [flow, sound] : records) {
    if (!sound->HasAllBands()) return false;
    set.emplace(flow, sound->GetSoundArray());
  }
  return true;
}

// The two base spectra of a step: its sounds of type "1", or of type "2" when it does
// not have exactly two of type "1". False when neither type gives exactly two.
bool CollectBaseSounds(const CurveProperty& step, const char*& baseType, SoundSet& set) {
  for (const char* type : {"1", "2"}) {
    CurveProperty::SoundRecords records;
    step.CollectSoundRecords(type, records);
    if (records.size() == 2) {
      baseType = type;
      return ToSoundSet(records, set);
    }
  }
  return false;
}

// The spectrum at W of a product running between the steps a and b (continuous control):
// each step's level at the power at W, interpolated in the logarithm of the power between
// its levels at A and B, then the two steps' levels linearly in the pressure.
bool CalculateBetweenSteps(const CurveProperty& stepA, const CurveProperty& stepB, const AcGePoint3d& W,
                           const AcGePoint3d& A, const AcGePoint3d& B, const char* baseType,
                           const SoundSet& soundsA, MvSoundArray& result) {
  double paA = 0.0;
  double paB = 0.0;
  double pbA = 0.0;
  double pbB = 0.0;
  if (!stepA.GetPower(A.x, paA) || !stepA.GetPower(B.x, paB) || !stepB.GetPower(A.x, pbA) ||
      !stepB.GetPower(B.x, pbB))
    return false;
  // Equal or non-positive powers and equal pressures span no line to interpolate on.
  if (!(paA > 0.0 && paB > 0.0 && pbA > 0.0 && pbB > 0.0) || paA == paB || pbA == pbB || A.y == B.y)
    return false;
  CurveProperty::SoundRecords recordsB;
  stepB.CollectSoundRecords(baseType, recordsB);
  SoundSet soundsB;
  if (recordsB.empty() || !ToSoundSet(recordsB, soundsB)) return false;

  const double pw = InterpolateByDistance(W.distanceTo(A), W.distanceTo(B), paA, pbB);
  MvSoundArray laA;
  MvSoundArray laB;
  MvSoundArray lbA;
  MvSoundArray lbB;
  InterpolateSoundArray(soundsA, A.x, laA);
  InterpolateSoundArray(soundsA, B.x, laB);
  InterpolateSoundArray(soundsB, A.x, lbA);
  InterpolateSoundArray(soundsB, B.x, lbB);
  const double share = (W.y - A.y) / (B.y - A.y);
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) {
    double va = 0.0;
    double vb = 0.0;
    InterpolateBandLevel(band, laA.GetAt(band), laB.GetAt(band), paA, paB, pw, va);
    InterpolateBandLevel(band, lbA.GetAt(band), lbB.GetAt(band), pbA, pbB, pw, vb);
    result.SetAt(band, va + (vb - va) * share);
  }
  return true;
}

// Calls visit (property, polynomial) for the polynomials of the curve properties of that
// direction in order, until it answers false.
template <class Visit>
void VisitPolynoms(const std::vector<CurveProperty>& properties, const char* direction, Visit visit) {
  const std::string_view wanted = CatalogueText(direction);
  for (const CurveProperty& property : properties) {
    if (property.Direction != wanted) continue;
    for (const Polynom& polynom : property.Polynomials) {
      if (!visit(property, polynom)) return;
    }
  }
}

// Appends a copy of the polynomial valid over its property's working air flows.
void AppendInRange(const CurveProperty& property, const Polynom& polynom, std::vector<Polynom>& result) {
  Polynom& copy = result.emplace_back(polynom);
  copy.XMin = property.MinimumAirWorkingFlow;
  copy.XMax = property.MaximumAirWorkingFlow;
}

}  // namespace

bool ProductInstance::Serialize(MvXMLfilerX* filer) {
  if (!ProductNode::Serialize(filer)) return false;
  filer->ExchangeValue(InstanceID, "ID");
  filer->ExchangeStringMapElement(WebLinks, "WebLinks", "WebLink", "country", "value");
  filer->ExchangeStringMapElement(Pictures, "Pictures", "FileName", "country", "value");
  filer->ExchangeValue(Picture, "Picture");
  filer->ExchangeStringMapElement(TechnicalParameters, "TechnicalParameters", "Parameter", "ID", "value");
  filer->ExchangeVectorElement(CurveProperties, "CurveProperties", "CurveProperty");
  MvXMLfilerXMarkState shape(filer, "Shape");
  if (!shape.entered) return false;
  Shape.Serialize(filer);
  return true;
}

void ProductInstance::CollectPolynoms(const char* direction, const char* quantity,
                                      std::vector<Polynom>& result) const {
  const std::string_view wanted = CatalogueText(quantity);
  VisitPolynoms(CurveProperties, direction, [&](const CurveProperty& property, const Polynom& polynom) {
    if (polynom.Quantity == wanted) AppendInRange(property, polynom, result);
    return true;
  });
}

void ProductInstance::CollectPolynomsByName(const char* direction, const char* name,
                                            std::vector<Polynom>& result) const {
  const std::string_view wanted = CatalogueText(name);
  VisitPolynoms(CurveProperties, direction, [&](const CurveProperty& property, const Polynom& polynom) {
    if (polynom.GetDisplayName() == wanted) AppendInRange(property, polynom, result);
    return true;
  });
}

void ProductInstance::GetPolynomName(const char* direction, const char* quantity, std::string& name) const {
  if (!name.empty()) return;
  const std::string_view wanted = CatalogueText(quantity);
  VisitPolynoms(CurveProperties, direction, [&](const CurveProperty&, const Polynom& polynom) {
    if (polynom.Quantity != wanted) return true;
    name = polynom.GetDisplayName();
    return false;
  });
}

void ProductInstance::SelectCurveDirections(std::vector<std::string>& directions) const {
  std::set<std::string> distinct;
  for (const CurveProperty& property : CurveProperties) distinct.insert(property.Direction);
  directions.insert(directions.end(), distinct.begin(), distinct.end());
}

bool ProductInstance::QueryDiagram(int, int, MvDiagramFan*&) const {
  return false;
}

void ProductInstance::GetCurrentPicture(const char* country, std::string& text) const {
  const std::string* found = FindCountryText(Pictures, country);
  text = found != nullptr ? *found : Picture;
}

void ProductInstance::GetCurrentWebLink(const char* country, std::string& text) const {
  if (const std::string* found = FindCountryText(WebLinks, country)) text = *found;
}

void ProductInstance::GetSound(const char* direction, const char* stepName, const char* type,
                               SoundSet& set) const {
  const std::string_view wantedDirection = CatalogueText(direction);
  const std::string_view wantedStep = CatalogueText(stepName);
  for (const CurveProperty& property : CurveProperties) {
    if (property.Direction == wantedDirection && property.StepName == wantedStep) property.CollectSounds(type, set);
  }
}

const CurveProperty* ProductInstance::PropertyAt(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < CurveProperties.size() ? &CurveProperties[index] : nullptr;
}

bool ProductInstance::CalculateSound(ControlSetting setting, int a, int b, const AcGePoint3d& W,
                                     const AcGePoint3d& A, const AcGePoint3d& B, const char* type,
                                     MvSoundArray& result) const {
  const CurveProperty* stepA = PropertyAt(a);
  if (stepA == nullptr) return false;
  const char* baseType = nullptr;
  SoundSet soundsA;
  if (!CollectBaseSounds(*stepA, baseType, soundsA)) return false;
  if (setting == kElectronic) {
    const CurveProperty* stepB = PropertyAt(b);
    if (stepB == nullptr || !CalculateBetweenSteps(*stepA, *stepB, W, A, B, baseType, soundsA, result)) return false;
  } else {
    InterpolateSoundArray(soundsA, A.x, result);
  }
  const std::string requestedType(CatalogueText(type));
  if (_stricmp(requestedType.c_str(), baseType) == 0) return true;
  // Another kind of level is the base spectrum plus that kind's lowest-flow spectrum; a
  // product without one adds nothing.
  CurveProperty::SoundRecords requested;
  CurveProperties.front().CollectSoundRecords(requestedType.c_str(), requested);
  if (requested.empty()) return true;
  const Sound& lowest = *requested.begin()->second;
  if (!lowest.HasAllBands()) return false;
  const MvSoundArray added = lowest.GetSoundArray();
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) result.SetAt(band, result.GetAt(band) + added.GetAt(band));
  return true;
}

}  // namespace DynamicGeometry
