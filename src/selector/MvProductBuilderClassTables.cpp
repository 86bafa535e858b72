// The two class tables of the catalogue that do not come from its file.
#include "selector/MvProductBuilder.h"

namespace {

// Classes made to measure from the requested measures: the rectangular products and
// rectangular-to-flat-oval parts, the flat-oval products, and four others. VRectSBend
// is listed twice; the set holds it once.
constexpr const char* kConfigClasses[] = {
    "VRectStraight", "VRectBend", "VRectSharpBend", "VRectTee", "VRectRadiusTee",
    "VRectSharpRadiusTee", "VRectCircTrans", "VRectCircRoofTrans", "VRectCircShortTrans",
    "VRectReducer", "VRectSBend", "VRectEndCap", "VRectBranch", "VRectOffsetSilencer",
    "VRectSilencer", "VRectBendSilencer", "VRectDamper", "VRectFireDamper", "VRectConnector",
    "VRectYBranch", "VRectDovetail", "VRectSharpDovetail", "VRectXTee", "VRectDovetailX",
    "VRectDouble", "VRectLouvreDamper", "VRectCleaningHatch", "VRectFlatOvalTap",
    "VRectFlatOvalBellmouthTap", "VRectFlowPoint", "VRectSBend",

    "VFlatOvalStraight", "VFlatOvalEndCap", "VFlatOvalBend", "VFlatOvalEasyBend",
    "VFlatOvalSharpBend", "VFlatOvalSharpEasyBend", "VFlatOvalShortBend",
    "VFlatOvalShortEasyBend", "VFlatOvalSBend", "VFlatOvalSEasyBend", "VFlatOvalCircTrans",
    "VFlatOvalCircEccTrans", "VFlatOvalRectTrans", "VFlatOvalRectEccTrans", "VFlatOvalReducer",
    "VFlatOvalEccReducer", "VFlatOvalInsulationStop", "VFlatOvalTee", "VFlatOvalReducerTee",
    "VFlatOvalBootTee", "VFlatOvalReducerBootTee", "VFlatOvalExpTee", "VFlatOvalReducerExpTee",
    "VFlatOvalFlatTee", "VFlatOvalReducerFlatTee", "VFlatOvalLateralTee",
    "VFlatOvalReducerLateralTee", "VFlatOvalCircTee", "VFlatOvalCircReducerTee",
    "VFlatOvalBootCircTee", "VFlatOvalReducerBootCircTee", "VFlatOvalCircExpTee",
    "VFlatOvalReducerCircExpTee", "VFlatOvalFlatCircTee", "VFlatOvalReducerFlatCircTee",
    "VFlatOvalRadiussedCircTee", "VFlatOvalReducerRadiussedCircTee", "VFlatOvalLateralCircTee",
    "VFlatOvalReducerLateralCircTee", "VFlatOvalBullheadTee", "VFlatOvalReducerBullheadTee",
    "VFlatOvalBullheadCircTee", "VFlatOvalY", "VFlatOvalConnector", "VFlatOvalFittingConnector",
    "VFlatOvalSaddle", "VFlatOvalLateralTap", "VFlatOvalBootTap", "VFlatOvalExpTap",
    "VFlatOvalX", "VFlatOvalReducerX", "VFlatOvalExpX", "VFlatOvalReducerExpX", "VFlatOvalBootX",
    "VFlatOvalReducerBootX", "VFlatOvalLateralX", "VFlatOvalReducerLateralX", "VFlatOvalFlatX",
    "VFlatOvalReducerFlatX", "VFlatOvalCircX", "VFlatOvalCircReducerX", "VFlatOvalCircExpX",
    "VFlatOvalReducerCircExpX", "VFlatOvalFlatCircX", "VFlatOvalReducerFlatCircX",
    "VFlatOvalBootCircX", "VFlatOvalReducerBootCircX", "VFlatOvalLateralCircX",
    "VFlatOvalReducerLateralCircX", "VFlatOvalRadiussedCircX", "VFlatOvalReducerRadiussedCircX",

    "VCircRectTap", "VRegisterSection", "VCircRectTapSection", "VPlenumChamber"};

// The short and sharp flat-oval bends, and each base bend itself, count as their base
// bend when priority products are looked up by class.
constexpr const char* kClassAliases[][2] = {
    {"VFlatOvalBend", "VFlatOvalBend"},
    {"VFlatOvalShortBend", "VFlatOvalBend"},
    {"VFlatOvalSharpBend", "VFlatOvalBend"},
    {"VFlatOvalEasyBend", "VFlatOvalEasyBend"},
    {"VFlatOvalShortEasyBend", "VFlatOvalEasyBend"},
    {"VFlatOvalSharpEasyBend", "VFlatOvalEasyBend"}};

}  // namespace

void MvProductBuilder::FillClassTables() {
  configClasses.insert(std::begin(kConfigClasses), std::end(kConfigClasses));
  for (const auto& [name, alias] : kClassAliases) classAliases.emplace(name, alias);
}
