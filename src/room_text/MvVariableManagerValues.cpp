// The values of the variables for one product: where the pattern language meets the
// product model.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "calc/MvDiagram.h"
#include "selector/MvProductBuilder.h"
#include "dataproduct/VDynamicGeometryProduct.h"
#include "dataproduct/VGenericProduct.h"
#include "filing/MvFileFiler.h"
#include "settings/MvAcMain.h"
#include "host/MvAcProductDiscipline.h"
#include "selector/MvWorkspace.h"
#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvInsulation.h"
#include "joint/MvJointIterator.h"
#include "joint/MvRectJoint.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/MvSetGroupManager.h"
#include "products/equipment/VCoil.h"
#include "products/equipment/VRadiator.h"
#include "products/terminal/VGenericTerminal.h"
#include "products/terminal/VTerminal.h"
#include "room_text/DamperDiagramLibrary.h"
#include "joint/MvJointElevation.h"
#include "room_text/MvNumberText.h"
#include "room_text/MvVariableManager.h"
#include "settings/MvContextSystem.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvInstallation.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

namespace {

// One enumerator stands for one way of computing a value, not for one name: the three DATUM_LEVEL
// names share kDatumLevel. A new built-in needs an enumerator, an entry in FindBuiltIn and a case
// in BuiltInValue; without the case its text comes out empty.
enum class BuiltIn {
  kInsulationClass, kInsulationType, kCustomString, kId, kSound, kStatus, kSupplier, kSet, kProdCode,
  kDescription, kProductNo, kCalculationNo, kClass, kSystem, kSysType, kDisplay, kMaterial,
  kDesignStatus, kDimStatus, kFloor, kLength, kDiameter, kHeight, kWidth, kFlow, kVelocity, kPower,
  kDamperPos, kDamping, kHandle, kKFactor, kElevation, kElevUpperSide, kElevLowerSide, kDatumLevel,
  kLittera, kLittId, kUnconEdges, kAutoInserted, kPieceLabel, kDiscipline, kFlowUnit, kPressureUnit,
  kVelocityUnit, kMeasureUnit, kTemperatureUnit,
};

// The built-in names, compared exactly. TEXT_TAB_VIEWPORT is none: only a query answers it.
std::optional<BuiltIn> FindBuiltIn(std::string_view name) {
  // Built once, on the first call. The keys are views of string literals, which live as long as
  // the program; a key taken from a temporary string would dangle.
  static const std::unordered_map<std::string_view, BuiltIn> kNames = {
      {"INSULATION_CLASS", BuiltIn::kInsulationClass}, {"INSULATION_TYPE", BuiltIn::kInsulationType},
      {"CUSTOM_STRING", BuiltIn::kCustomString},       {"ID", BuiltIn::kId},
      {"SOUND", BuiltIn::kSound},                      {"STATUS", BuiltIn::kStatus},
      {"SUPPLIER", BuiltIn::kSupplier},                {"SET", BuiltIn::kSet},
      {"PRODCODE", BuiltIn::kProdCode},                {"DESCRIPTION", BuiltIn::kDescription},
      {"PRODUCTNO", BuiltIn::kProductNo},              {"CALCULATIONNO", BuiltIn::kCalculationNo},
      {"CLASS", BuiltIn::kClass},                      {"SYSTEM", BuiltIn::kSystem},
      {"SYSTYPE", BuiltIn::kSysType},                  {"DISPLAY", BuiltIn::kDisplay},
      {"MATERIAL", BuiltIn::kMaterial},                {"DESIGNSTATUS", BuiltIn::kDesignStatus},
      {"DIMSTATUS", BuiltIn::kDimStatus},              {"FLOOR", BuiltIn::kFloor},
      {"LENGTH", BuiltIn::kLength},                    {"DIAMETER", BuiltIn::kDiameter},
      {"HEIGHT", BuiltIn::kHeight},                    {"WIDTH", BuiltIn::kWidth},
      {"FLOW", BuiltIn::kFlow},                        {"VELOCITY", BuiltIn::kVelocity},
      {"POWER", BuiltIn::kPower},                      {"DAMPERPOS", BuiltIn::kDamperPos},
      {"DAMPING", BuiltIn::kDamping},                  {"HANDLE", BuiltIn::kHandle},
      {"KFACTOR", BuiltIn::kKFactor},                  {"ELEVATION", BuiltIn::kElevation},
      {"ELEV_UPPERSIDE", BuiltIn::kElevUpperSide},     {"ELEV_LOWERSIDE", BuiltIn::kElevLowerSide},
      {"DATUM_LEVEL", BuiltIn::kDatumLevel},           {"DATUM_LEVEL_UPPERSIDE", BuiltIn::kDatumLevel},
      {"DATUM_LEVEL_LOWERSIDE", BuiltIn::kDatumLevel}, {"LITTERA", BuiltIn::kLittera},
      {"LITT_ID", BuiltIn::kLittId},                   {"UNCON_EDGES", BuiltIn::kUnconEdges},
      {"AUTOINSERTED", BuiltIn::kAutoInserted},        {"PIECELABEL", BuiltIn::kPieceLabel},
      {"DISCIPLINE", BuiltIn::kDiscipline},            {"FLOWUNIT", BuiltIn::kFlowUnit},
      {"PRESSUREUNIT", BuiltIn::kPressureUnit},        {"VELOCITYUNIT", BuiltIn::kVelocityUnit},
      {"MEASUREUNIT", BuiltIn::kMeasureUnit},          {"TEMPERATUREUNIT", BuiltIn::kTemperatureUnit},
  };
  const auto found = kNames.find(name);
  return found == kNames.end() ? std::nullopt : std::optional<BuiltIn>(found->second);
}

// A text that starts as the variable's name and becomes the word of the value.
template <class Value>
std::string Word(const char* name, bool (*translate)(std::string&, Value), Value value) {
  // The translate functions act only when text holds their own variable's name, so name must be
  // exactly that one. Their answer is not looked at: a value without a word prints the name
  // itself. Both value and function pointer deduce Value, which is why BuiltInValue casts the
  // product's plain fields to the enumerations.
  std::string text = name;
  translate(text, value);
  return text;
}

// Prints with no decimals. Integer fields such as the id number pass through here as doubles too.
std::string Whole(double value) { return DoubleToText(value, 0); }

// The first insulation segment, or null.
const MvInsulationSegment* FirstInsulationSegment(const MvProduct* product) {
  // Both tests are needed: an insulation object can exist without segments, and front() on an
  // empty container is undefined.
  if (product->insulation == nullptr || product->insulation->segments.empty()) return nullptr;
  return &product->insulation->segments.front();
}

// The set name; for a system whose discipline is no ventilation its pipe series; "Other"
// when that is empty.
std::string SetText(MvProduct* product) {
  std::string text = product->setName;
  // A discipline found here overrules the set name completely. If its pipe series is empty the
  // answer is "Other", not the set name read above. The system is read only once the discipline is
  // known to be there.
  if (const ProductDiscipline other = NonVentilationDiscipline(product); other.discipline != nullptr) {
    text = other.system->pipeSerie;
  }
  return text.empty() ? std::string("Other") : text;
}

// The lining thickness of the product's set in the catalogue's set groups; 0 without a
// catalogue.
double LiningThickness(const std::string& setName) {
  const MvProductBuilder* catalogue = MvAcMain::Workspace().GetCatalogue();
  // Without a catalogue or its set groups the thickness counts as 0, so DiameterText then prints a
  // double-walled duct with its full joint width.
  return catalogue != nullptr && catalogue->pSetGroups != nullptr ? catalogue->pSetGroups->GetLiningThickness(setName)
                                                                   : 0.0;
}

// Three sources are tried in a fixed order: the double-wall rule, the alternative dimension text
// of a generic product, and the width of a circular joint 0. The double-wall branch always
// returns, so the alternative text is not consulted for those two sets. A product with neither a
// circular joint nor an alternative text gives the empty text.
std::string DiameterText(MvProduct* product, const MvJoint* joint) {
  const MvCircJoint* circular = MvCircJoint::Cast(joint);
  const std::string& set = product->setName;
  // The lining lies on both sides of the bore, so it is taken off twice: a joint width of 250 with
  // a lining of 25 prints 250 - 2 * 25 = 200.
  if (set == MvSeriesCircDoubleWall1 || set == MvSeriesCircDoubleWall2) {
    // A double-walled duct is named by its inner, lined diameter.
    return circular != nullptr ? Whole(circular->dimension.GetWidth() - 2.0 * LiningThickness(set)) : std::string();
  }
  if (const VGenericProduct* generic = VGenericProduct::Cast(product); generic != nullptr && !generic->altDimTxt.empty())
    return generic->altDimTxt;
  return circular != nullptr ? Whole(circular->dimension.GetWidth()) : std::string();
}

// HEIGHT (vertical) or WIDTH: a rectangular joint 0 by its orientation in the drawing, a
// flat-oval one by its own sizes.
std::string SectionSizeText(MvProduct* product, const MvJoint* joint, bool vertical) {
  if (MvRectJoint::Cast(joint) != nullptr) {
    // The local joint only decides the kind. Which side is the height depends on how the product
    // is turned in the drawing, so the sizes come from the joint in global coordinates. That joint
    // is owned here and deleted at the end of the block.
    const std::unique_ptr<MvJoint> world(product->GetGlobalJoint(0));
    double height = 0.0;
    double width = 0.0;
    GetOrientedRectSize(MvRectJoint::Cast(world.get()), height, width);
    return Whole(vertical ? height : width);
  }
  if (const MvFlatOvalJoint* oval = MvFlatOvalJoint::Cast(joint))
    return Whole(vertical ? oval->dimension.GetHeight() : oval->dimension.GetWidth());
  return std::string();
}

// The section of joint 0 in mm²; 0 without a circular, rectangular or flat-oval joint 0.
// Sizes in inches (a "US" installation) are taken to millimetres first.
double SectionArea(const MvJoint* joint) {
  // The factor goes on each length before the lengths are multiplied, so the area grows by its
  // square. A 10 inch side counts as 254 mm, and a 10 by 10 inch duct as 64516 mm².
  const double f = MvRegUnits::GetCountryName() == "US" ? 25.4 : 1.0;
  if (const MvCircJoint* circular = MvCircJoint::Cast(joint)) {
    const double d = circular->dimension.GetWidth() * f;
    return std::numbers::pi * d * d / 4.0;
  }
  if (const MvRectJoint* rectangle = MvRectJoint::Cast(joint))
    return rectangle->dimension.GetHeight() * f * (rectangle->dimension.GetWidth() * f);
  if (const MvFlatOvalJoint* oval = MvFlatOvalJoint::Cast(joint)) {
    // The smaller size is taken as the height whichever way the joint stores them; otherwise w - h
    // below could turn negative.
    const double h = std::min(oval->dimension.GetHeight(), oval->dimension.GetWidth()) * f;
    const double w = std::max(oval->dimension.GetHeight(), oval->dimension.GetWidth()) * f;
    // A rectangle between two half circles of diameter h. For 200 by 500 that is 300 * 200 + pi *
    // 200² / 4, about 91416 mm².
    return (w - h) * h + std::numbers::pi * h * h / 4.0;
  }
  return 0.0;
}

// The air velocity at joint 0; empty without a section to divide by.
std::string VelocityText(const MvProduct* product, const MvJoint* joint) {
  const double area = SectionArea(joint);
  // Written as a negated comparison so that a NaN area is refused as well as 0.
  if (!(area > 0.0)) return std::string();
  // With the flow in l/s and the area in mm², the factor 1000 makes the quotient m/s: 100 l/s
  // through a 200 mm circle is 100000 / 31416, about 3.18. Unlike FLOW, this does not fall back to
  // the design flow.
  return MvRegUnits::VelocityValueString(product->flow * 1000.0 / area);
}

// Only radiators and coils carry a calculated heat output; any other product gives the empty text.
std::string PowerText(MvProduct* product) {
  if (const VRadiator* radiator = VRadiator::Cast(product)) return Whole(radiator->calcValues[kCalcHeatOutput]);
  if (const VCoil* coil = VCoil::Cast(product)) return Whole(coil->calcValues[kCalcHeatOutput]);
  return std::string();
}

// The water density of a product whose k-factor is the valve coefficient Kv, or nothing
// for other products.
std::optional<double> WaterDensity(MvProduct* product) {
  // A radiator's density follows from its own calculated values, while coils and the two valve
  // types below use a fixed 1000 kg/m³.
  if (const VRadiator* radiator = VRadiator::Cast(product)) return RadiatorWaterDensity(radiator->calcValues);
  if (VCoil::Cast(product) != nullptr) return 1000.0;
  if (const VGenericProduct* generic = VGenericProduct::Cast(product);
      generic != nullptr && (generic->productType == "RegulatingValve" || generic->productType == "BalancingValve"))
    return 1000.0;
  return std::nullopt;
}

// Later steps overrule earlier ones. The whole pressure drop is the starting text, a terminal's
// k-factor replaces it, and a product with a water density gets a Kv computed from its design flow
// instead. The density thus serves as the switch between the air and the water meaning of the
// variable.
std::string KFactorText(MvProduct* product) {
  std::string text = Whole(product->pressureDrop);
  if (const VTerminal* terminal = VTerminal::Cast(product)) text = MvRegUnits::KfactorValueString(terminal->kFactor);
  if (const VGenericTerminal* terminal = VGenericTerminal::Cast(product))
    text = MvRegUnits::KfactorValueString(terminal->kFactor);
  if (const std::optional<double> density = WaterDensity(product)) {
    const double p = product->pressureDrop;
    // A pressure drop of practically zero would make the division below run to infinity, so it is
    // answered with a word. This test has to come before the one for negative values, so that tiny
    // negative rounding errors also count as open.
    if (std::fabs(p) <= 1e-10) return "Open";
    // No coefficient belongs to a negative pressure drop.
    if (p < 0.0) return std::string();
    // Kv in m³/h at 1 bar: the design flow from l/s, the pressure drop from Pa.
    const double kv = product->designFlow * 0.001 * 3600.0 * std::sqrt(0.1 * *density / (p / 1000.0));
    // For 0.5 l/s, 10000 Pa and a density of 1000 the flow is 1.8 m³/h and the root is sqrt(100 /
    // 10), about 3.162, which prints 5.69.
    text = DoubleToText(kv, 2);
  }
  return text;
}

// ELEVATION (0), ELEV_UPPERSIDE (1) or ELEV_LOWERSIDE (2): of joint 0's section, or,
// for a vertical stretchable product, of its run.
std::string ElevationText(MvProduct* product, MvJoint* joint, int type) {
  // This value stands for every product that is not a vertical stretchable one; the block below
  // only replaces it.
  double elevation = GetJointElevation(joint, product->GetGlobalJointSituation(0), type);
  if (product->IsStretchable()) {
    const AcGePoint3d start = product->StartPoint();
    const AcGePoint3d end = product->EndPoint();
    const AcGeVector3d axis = start - end;
    // The zero-length test comes first because a run without length has no direction to compare.
    // Parallel includes the opposite direction, so rising and falling runs are both taken.
    if (!axis.isZeroLength() && axis.isParallelTo(AcGeVector3d::kZAxis)) {
      // A run may be drawn from either end, hence max and min instead of start and end. With ends
      // at 3000 and 500 the upper side is 3000 and the lower side 500, whichever is the start.
      elevation = type == 0 ? product->GetCenter().z : type == 1 ? std::max(start.z, end.z) : std::min(start.z, end.z);
    }
  }
  return Whole(elevation);
}

// The damper position at the product's operating point, from its own diagram or else from
// the diagram the damper diagram file holds for its stored product code, which the
// product then keeps. Empty without a positive flow and pressure drop or a diagram.
std::string DamperPositionText(MvProduct* product) {
  const double q = product->flow;
  const double p = product->pressureDrop;
  // Tested before the diagram is looked for, so a product without an operating point causes no
  // file access.
  if (q <= 0.0 || p <= 0.0) return std::string();
  if (product->diagram == nullptr) {
    MvFileFiler filer;
    const std::string path = MvInstallation::DatabaseDir() + "\\damper.qpd";
    // A file that cannot be opened leaves the product's diagram null, so the next evaluation tries
    // the file again.
    if (filer.SetFileName(path.c_str(), MvFileFiler::eRead) != MvDef::eOk) return std::string();
    DamperDiagramLibrary library;
    // A damaged file still gives the complete entries before the damage.
    ReadDamperData(library, filer, false);
    // The diagram is taken out of the library, which lives only for this block, and stored in the
    // product. Evaluating a text therefore changes the product, and later evaluations skip the
    // file.
    product->diagram = library.Take(product->productSizeName);
    if (product->diagram == nullptr) return std::string();
  }
  return Whole(product->diagram->GetDamperPosition(q, p));
}

// The class name under which designations know the product: generic products share one.
std::string DesignationTypeName(MvProduct* product) {
  // With one shared type name, generic products are told apart in the registry by maker, model and
  // system class, and for LITT_ID also by size.
  return VGenericProduct::Cast(product) != nullptr ? std::string("VGenericProduct") : product->GetClassName();
}

// Looks the designation up and, when the text found is empty, registers the kind with an empty
// text and prints "LIT" in its place. Evaluating the variable can therefore change the manager's
// registry. "LIT" itself is not stored.
std::string LitteraText(MvProduct* product, MvLittFiler& designations) {
  const std::string type = DesignationTypeName(product);
  const auto systemClass = static_cast<MvDef::SystemClass>(product->systemClass);
  std::string text;
  designations.FindLittera(type, product->maker, product->model, systemClass, text);
  if (!text.empty()) return text;
  designations.AddLittera(type, product->maker, product->model, systemClass, std::string());
  return "LIT";
}

// Works as LitteraText does, but the product size name is part of the key, so two sizes of one
// model have separate designations. "LITID" is printed while the text is empty.
std::string LittIdText(MvProduct* product, MvLittFiler& designations) {
  const std::string type = DesignationTypeName(product);
  const auto systemClass = static_cast<MvDef::SystemClass>(product->systemClass);
  std::string text;
  designations.FindLittera(type, product->maker, product->model, product->productSizeName, systemClass, text);
  if (!text.empty()) return text;
  designations.AddLittId(type, product->maker, product->model, product->productSizeName, systemClass, std::string());
  return "LITID";
}

// "TRUE" when some joint of the product has no connection at its index.
std::string UnconnectedEdgesText(const MvProduct* product) {
  for (MvJointIterator it(&product->joints, false); !it.Done(); it++) {
    // The connection is looked up by the joint's own index, and the first open joint settles the
    // answer. A product without joints gives "FALSE".
    if (it.Joint() != nullptr && !product->connections.Find(it.Index())) return "TRUE";
  }
  return "FALSE";
}

// A product without a discipline gives the empty text.
std::string DisciplineText(MvProduct* product) {
  const MvDisciplineBase* discipline = product->GetDiscipline();
  return discipline != nullptr ? std::string(discipline->queryDiscipline()) : std::string();
}

}  // namespace

// The base name chooses the source and the full name chooses the replacement. For SYSTYPE#2 the
// query or built-in of SYSTYPE gives, say, "SUPPLY", and then the value words of SYSTYPE#2 decide
// what is printed. A query is asked first, so registering one under a built-in name overrides it,
// and it is called even when product is null.
std::string MvVariableManager::GetVarValue(MvProduct* product, const std::string& name) {
  // Without a "#" find gives npos and substr keeps the whole name.
  const std::string base = name.substr(0, name.find('#'));
  std::string text;
  if (const auto query = queries.find(base); query != queries.end()) {
    // Held for the call, so a query that removes itself lives to its end.
    const std::shared_ptr<MvVariableManagerQuery> held = query->second;
    text = held->GetValue(product);
  } else if (FindBuiltIn(base) == BuiltIn::kDatumLevel) {
    // The datum levels are variables per measure unit (DATUM_LEVEL_MM), which only
    // queries answer; their text is taken as it comes.
    return GetVarValue(product, base + "_" + ToUpperAscii(MvRegUnits::Unit("measure")));
  } else {
    // An unknown name also ends here and gives the empty text.
    text = BuiltInValue(product, base);
  }
  // The answer can be ignored, because text stays as it is when no replacement applies. An empty
  // replacement text counts as none.
  GetVarValue(name, text);
  return text;
}

// Picks the computation for a base name. GetVarValue passes the name without its suffix and
// applies the value words afterwards, so the texts returned here are still the raw ones.
std::string MvVariableManager::BuiltInValue(MvProduct* product, const std::string& baseName) {
  const std::optional<BuiltIn> builtIn = FindBuiltIn(baseName);
  // This must precede the first use of product. It also means that the unit names, which need no
  // product, are empty when there is none.
  if (product == nullptr || !builtIn) return std::string();
  // Joint 0 is read once for the size, velocity and elevation cases. std::as_const selects the
  // const subscript, and the helpers find out the joint's kind themselves.
  MvJoint* joint = std::as_const(product->joints)[0u];
  switch (*builtIn) {
    case BuiltIn::kInsulationClass: {
      const MvInsulationSegment* segment = FirstInsulationSegment(product);
      return segment != nullptr ? segment->InsulationClass() : std::string();
    }
    case BuiltIn::kInsulationType: {
      const MvInsulationSegment* segment = FirstInsulationSegment(product);
      return segment != nullptr ? segment->InsulationType() : std::string();
    }
    case BuiltIn::kCustomString: return product->customString;
    case BuiltIn::kId: return Whole(product->idNumber);
    case BuiltIn::kSound: return Whole(product->sound);
    case BuiltIn::kStatus: return Word("STATUS", TranslateStatus, product->status);
    case BuiltIn::kSupplier: return product->maker;
    case BuiltIn::kSet: return SetText(product);
    case BuiltIn::kProdCode:
      // Products of dynamic geometry print their stored size name; the others print the name they
      // form from their dimensions.
      return VDynamicGeometryProduct::Cast(product) != nullptr ? product->productSizeName : product->GetDimensionName();
    case BuiltIn::kDescription: return product->model;
    case BuiltIn::kProductNo: return IntToText(product->productNumber);
    case BuiltIn::kCalculationNo: return IntToText(product->calculationNumber);
    case BuiltIn::kClass: return product->IsA()->GetName();
    case BuiltIn::kSystem: return product->systemName;
    case BuiltIn::kSysType:
      return Word("SYSTYPE", TranslateSystemClass, static_cast<MvDef::SystemClass>(product->systemClass));
    // The one value that comes from the manager and not from the product, so the same product can
    // give different words as displayType changes.
    case BuiltIn::kDisplay: return Word("DISPLAY", TranslateDisplay, static_cast<DisplayType>(displayType));
    case BuiltIn::kMaterial: return Word("MATERIAL", TranslateMaterial, static_cast<MvDef::Material>(product->material));
    case BuiltIn::kDesignStatus:
      return Word("DESIGNSTATUS", TranslateDesignStatus, static_cast<MvDef::DesignStatus>(product->designStatus));
    case BuiltIn::kDimStatus:
      return Word("DIMSTATUS", TranslateDimensionStatus, static_cast<MvDef::DimensionStatus>(product->dimensionStatus));
    case BuiltIn::kFloor: return product->floor;
    case BuiltIn::kLength: return Whole(product->GetLength());
    case BuiltIn::kDiameter: return DiameterText(product, joint);
    case BuiltIn::kHeight: return SectionSizeText(product, joint, true);
    case BuiltIn::kWidth: return SectionSizeText(product, joint, false);
    // A flow that is not above 0 is replaced by the design flow, so a product that has not been
    // calculated still prints one.
    case BuiltIn::kFlow: return MvRegUnits::FlowValueString(product->flow > 0.0 ? product->flow : product->designFlow);
    case BuiltIn::kVelocity: return VelocityText(product, joint);
    case BuiltIn::kPower: return PowerText(product);
    case BuiltIn::kDamperPos: return DamperPositionText(product);
    case BuiltIn::kDamping: return MvRegUnits::PressureValueString(product->pressureDrop);
    case BuiltIn::kHandle: return product->handle.text;
    case BuiltIn::kKFactor: return KFactorText(product);
    case BuiltIn::kElevation: return ElevationText(product, joint, 0);
    case BuiltIn::kElevUpperSide: return ElevationText(product, joint, 1);
    case BuiltIn::kElevLowerSide: return ElevationText(product, joint, 2);
    case BuiltIn::kDatumLevel: return std::string();  // answered by GetVarValue
    // The registry is the manager's own, so the designation printed depends on which template
    // evaluates the product.
    case BuiltIn::kLittera: return LitteraText(product, designations);
    case BuiltIn::kLittId: return LittIdText(product, designations);
    case BuiltIn::kUnconEdges: return UnconnectedEdgesText(product);
    case BuiltIn::kAutoInserted: return Word("AUTOINSERTED", TranslateAutoInserted, product->autoInserted);
    case BuiltIn::kPieceLabel: return product->GetPieceLabel();
    case BuiltIn::kDiscipline: return DisciplineText(product);
    case BuiltIn::kFlowUnit: return MvRegUnits::GetUnitName("flow");
    case BuiltIn::kPressureUnit: return MvRegUnits::GetUnitName("pressure");
    case BuiltIn::kVelocityUnit: return MvRegUnits::GetUnitName("velocity");
    case BuiltIn::kMeasureUnit: return MvRegUnits::GetUnitName("measure");
    case BuiltIn::kTemperatureUnit: return MvRegUnits::GetUnitName("temperature");
  }
  // Each enumerator returns from its case, so this is reached only if an enumerator is added
  // without one.
  return std::string();
}
