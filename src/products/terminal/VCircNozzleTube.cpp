#include "products/terminal/VCircNozzleTube.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "product/MvGraphicalChain.h"
#include "calc/MvStandardDiagram.h"
#include "catalogue/MvCatalogueCodes.h"
#include "joint/MvCircJoint.h"
#include "joint/VCircFemale.h"
#include "products/rectangular/MvRectJoints.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VCircNozzleTube, "VCircNozzleTube", "VTerminal")

namespace {

// The pattern names and their values; "2x90" and "0" blow like "180" and "90".
constexpr std::pair<const char*, int> kFlowPatterns[] = {{"300", 300}, {"270", 270}, {"180", 180},
                                                         {"90", 90},   {"2x90", 180}, {"0", 90}};
// The value the diagram takes for a pattern name the tube does not know.
constexpr int kDefaultPatternValue = 90;
// The pattern whose code in the dimension name is not its value.
constexpr const char* kTwinPattern = "2x90";
constexpr int kTwinPatternCode = 290;

// The diagram's one damper position.
constexpr int kNozzlePosition = 0;

// The correction factors of the sound power, by the largest diameter of each row (mm),
// bands 63 Hz to 8 kHz; a larger tube takes the last row.
struct NozzleCorrections {
  double upToDiameter;
  double factors[MvSoundArray::kBandCount];
};
constexpr NozzleCorrections kNozzleCorrections[] = {
    {200, {-3, -7, 0, 1, -6, -15, -21, -27}},       {250, {0, -5, 1, -1, -5, -11, -18, -22}},
    {315, {4, 1, 2, -2, -4, -11, -16, -19}},        {400, {3, -1, -1, -3, -4, -9, -14, -17}},
    {std::numeric_limits<double>::infinity(), {8, 4, 0, -3, -4, -9, -16, -14}},
};

MvSoundArray NozzleCorrectionFactors(double diameter) {
  for (const NozzleCorrections& row : kNozzleCorrections)
    if (diameter <= row.upToDiameter) return MvSoundArray(row.factors);
  return MvSoundArray(std::prev(std::end(kNozzleCorrections))->factors);  // not a number
}

// The measured laws of the nozzle tube: d the diameter (mm), n the pattern's value, L
// the length (m), q a flow (l/s).
struct NozzleLaws {
  double d;
  double n;
  double L;

  // The flow of the tube's nozzles at their design velocity.
  double NominalFlow() const { return L * 0.00261 * d * n / 3.6; }
  // The flow per metre (m3/h) and the velocities in the nozzles and in the duct (m/s).
  double FlowPerMetre(double q) const { return 3.6 * q / L; }
  double NozzleVelocity(double q) const { return FlowPerMetre(q) / n / d / 0.000307; }
  double DuctVelocity(double q) const { return (q / 1000) * 4 / std::numbers::pi / std::pow(d / 1000, 2); }
  // Pa.
  double Pressure(double q) const { return 0.68 * std::pow(NozzleVelocity(q), 2) + 0.6 * std::pow(DuctVelocity(q), 2); }
  // dB: the nozzles' and the duct's sound powers together.
  double SoundPower(double q) const {
    const double nozzles = 240 - 91 * std::log10(d * n) + 101 * std::log10(FlowPerMetre(q)) + 10 * std::log10(L);
    const double duct = 2 + 60 * std::log10(DuctVelocity(q));
    return 10 * std::log10(std::pow(10, nozzles / 10) + std::pow(10, duct / 10));
  }
};

// The diagram of the laws at 80, 90, 100 and 110 % of the flow (the nominal flow for a
// flow of 0), its pressure law fitted through the first and the last point.
std::unique_ptr<MvStandardDiagram> NozzleDiagram(const NozzleLaws& laws, double flow) {
  const double nominal = flow == 0.0 ? laws.NominalFlow() : flow;
  std::vector<double> flows, pressures, levels;
  for (int tenths = 8; tenths <= 11; ++tenths) {
    const double q = (10.0 * tenths + 0.0001) / 100 * nominal;
    flows.push_back(q);
    pressures.push_back(laws.Pressure(q));
    levels.push_back(laws.SoundPower(q));
  }
  auto diagram = std::make_unique<MvStandardDiagram>();
  double k = 0.0, exponent = 0.0;
  MvDiagram::RegAnalyze(flows.front(), pressures.front(), flows.back(), pressures.back(), &k, &exponent);
  diagram->SetPressure(kNozzlePosition, k, exponent);
  diagram->SetPressureData(kNozzlePosition, flows, pressures);
  diagram->SetSound(kNozzlePosition, flows, levels);
  diagram->SetCorrFactors(NozzleCorrectionFactors(laws.d));
  diagram->SetHasClosedCurve(false);
  return diagram;
}

}  // namespace

VCircNozzleTube::VCircNozzleTube() { VCircNozzleTube::Initialize(); }

VCircNozzleTube::VCircNozzleTube(double diameter, double length, std::string flowPattern, bool optionFlag)
    : length(length), flowPattern(std::move(flowPattern)), optionFlag(optionFlag) {
  dimension.Set(diameter);
  VCircNozzleTube::Initialize();
  VCircNozzleTube::UpdateJointStructure();
}

void VCircNozzleTube::Initialize() {
  ResetJoints<VCircFemale>(joints);
  flowPatterns.clear();
  for (const auto& [name, value] : kFlowPatterns) flowPatterns.emplace(name, value);
}

std::array<MvCircField, 5> VCircNozzleTube::Fields() {
  return {MvCircField::Section("diameter", dimension), MvCircField::Real("length", length),
          MvCircField::Text(flowPattern), MvCircField::Flag(optionFlag), MvCircField::Int(circJointType)};
}

void VCircNozzleTube::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  ReadCircFields(filer, version, Fields());
  PlaceJointsOfRecord();
  if (diagram) diagramBasis = Basis();
  UpdateDiagram();
}

void VCircNozzleTube::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircNozzleTube::Exchange(ExchangeMap* map) {
  VTerminal::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VCircNozzleTube::SetLength(double value) {
  length = value >= kMinLength ? value : kMinLength;
  UpdateJointStructure();
}

AcGePoint3d VCircNozzleTube::GetCenter() {
  AcGePoint3d center(-length / 2, 0, 0);
  return center.transformBy(GetMatrix());
}

std::string VCircNozzleTube::GetDimensionName() {
  int code = 0;
  if (flowPattern == kTwinPattern) {
    code = kTwinPatternCode;
  } else if (const auto it = flowPatterns.find(flowPattern); it != flowPatterns.end()) {
    code = it->second;
  }
  return std::string(CatalogueCode(MvCatalogueCodeRole::NozzleTubeSeriesPrefix)) +
         FormatNumber(dimension.GetWidth(), 0) + "-" + FormatNumber(code, 0) + "-" + FormatNumber(length, 0) +
         (optionFlag ? "-1" : "-0");
}

void VCircNozzleTube::UpdateJointStructure() { PlaceJointOf<MvCircJoint>(joints, 0, dimension, MvSituation()); }

void VCircNozzleTube::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  grips.emplace_back(AcGePoint3d(0, 0, 0), "Connection");
}

void VCircNozzleTube::GetGraphicalChain(MvGraphicalChain& chain) {
  RunChainBackAlongX(chain);
  chain.AddPipeLink(dimension.GetWidth(), length);
}

void VCircNozzleTube::GetPlacementParams(int& defaultPlacement, int& allowedPlacements) {
  defaultPlacement = PlacementWall;
  allowedPlacements = PlacementWall;
}

double VCircNozzleTube::GetLocalHeight(HeightLocation location, PlacementType) { return GetLocalHeight(location); }

double VCircNozzleTube::GetLocalHeight(HeightLocation location) {
  return SymmetricLocalHeight(location, dimension.GetWidth() / 2);
}

VCircNozzleTube::DiagramBasis VCircNozzleTube::Basis() const {
  const auto it = flowPatterns.find(flowPattern);
  return {dimension.GetWidth(), length, it != flowPatterns.end() ? it->second : kDefaultPatternValue};
}

void VCircNozzleTube::UpdateDiagram() {
  const DiagramBasis basis = Basis();
  // The laws take logarithms of every size and divide by them.
  if (!(basis.diameter > 0 && basis.length > 0 && basis.pattern > 0)) return;
  // A diagram of other sizes is stale whatever the flow.
  if (diagram && basis == diagramBasis && (flow == diagramFlow || flow == 0.0)) {
    diagramFlow = flow;
    return;
  }
  diagram = NozzleDiagram({basis.diameter, static_cast<double>(basis.pattern), basis.length / 1000}, flow);
  diagramBasis = basis;
  diagramFlow = flow;
}

void VCircNozzleTube::GetFlowPatternMap(std::map<std::string, int>& patterns) const {
  patterns.insert(flowPatterns.begin(), flowPatterns.end());
}
