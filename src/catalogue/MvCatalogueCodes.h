// The catalogue codes that the module's rules and builders name, keyed by their role:
// the one table of them. Each code is a product id of our own sample catalogue (or the
// prefix that begins the product ids of a family), so the rules find what the sample
// holds, or a model code or the suffix that ends model codes of a kind (the actuators
// of dampers). tools/catalogue reads the table when it writes a catalogue: a catalogue that
// offers a row's series must hold that row's product id.
//
// A product id begins with a code when its first characters, as many as the code has,
// equal the code exactly; a product id shorter than the code never begins with it, and
// no product id begins with an empty code (a role without a code: no family rule
// applies). No code of a family begins with another family's code (a short tee is no
// tee), except the US tee family 1R, whose tees are of family 1 too.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include "util/MvUtil.h"

enum class MvCatalogueCodeRole {
  FallbackProductId,      // the product id of a size without a link outside the US
  DefaultStraightId,      // the circular straight of the default series
  DoubleWallStraightId,   // the circular straight of the first double-wall series
  DoubleWall2StraightId,  // the circular straight of the second double-wall series
  ShortTeeCode,           // the short tee, and the prefix of its variants
  ShortCrossCode,         // the short cross, and the prefix of its variants
  TeeCode,                // the tee, and the prefix of its variants
  CrossCode,              // the cross, and the prefix of its variants
  BootTeeCode,            // the boot tee, and the prefix of its variants
  LateralTeeCode,         // the lateral tee, and the prefix of its variants
  LateralCrossCode,       // the lateral cross, and the prefix of its variants
  YBranchCode,            // the Y-branch, and the prefix of its variants
  // The rectangular family.
  RectStraightCode,              // the rectangular straight, the code of one without a code
  RectShortStraightCode,         // a straight of at most 900 mm (DE, BE, RO, BG names)
  RectNonStandardStraightCode,   // a straight of a length Belgium does not stock
  RectOffsetOutletTeeCode,       // the tee whose outlet may lie off centre
  RectSymmetricReducerCode,      // a centred reducer (DE, BE, RO, BG names)
  RectAsymmetricReducerCode,     // an eccentric reducer (DE, BE, RO, BG names)
  RectCircTransitionCode,        // the transition family whose names tell its two forms
  RectCircSymmetricTransitionCode,   // its centred form
  RectCircAsymmetricTransitionCode,  // its eccentric form
  RectSilencerReworkedName1,     // stored silencer names reworked in every country
  RectSilencerReworkedName2,
  RectSilencerRebuiltPrefix,     // straight silencer names never reworked
  RectBendSilencerRebuiltPrefix,  // bend silencer names never reworked
  UsCircTap45Code,               // the US 45-degree circular taps, by prefix
  UsCircTap45InsulatedCode,
  // The two-letter suffixes that end the model code of a damper with an actuator, one
  // per actuator size, in the order in which a model code is compared with them.
  ActuatorSuffix1,
  ActuatorSuffix2,
  ActuatorSuffix3,
  ActuatorSuffix4,
  ActuatorSuffix5,
  ActuatorSuffix6,
  ActuatorSuffix7,
  // The whole model codes of the two dampers with the small upright actuator; neither
  // ends in a suffix above.
  ActuatorModel1,
  ActuatorModel2,
  // The US market's families, matched where the installation's country is "US".
  UsSharpBendCode1,  // a prefix of the sharp bends (either of the two)
  UsSharpBendCode2,
  UsTeeFamily1,   // three characters; the whole code: the family-1 tee itself
  UsTeeFamily1R,  // four characters, beginning with the family-1 code
  UsTeeFamily2,   // the boot tees, three characters
  UsTeeFamily3,   // four characters
  UsTeeFamily4,   // the 45-degree tees, three characters
  UsCrossFamily1,  // three characters
  UsCrossFamily3,  // four characters
  UsCrossFamily4,  // the 45-degree crosses, three characters
  UsRectOutletFamily,  // the US inspection hatches and taps with a rectangular outlet
  DkHatchFamily,       // the Danish inspection hatches named by code and diameter
  // The parts of a rectangular tap section's product code, in the order they are put
  // together: the spiral-seam prefix, the single- or double-register letter, the code
  // and the suffix of the first or second circular double-wall series.
  TapSectionSpiralPrefix,
  TapSectionSingleLetter,
  TapSectionDoubleLetter,
  TapSectionCode,
  TapSectionDoubleWallSuffix1,
  TapSectionDoubleWallSuffix2,
  // The four-letter grille codes in a register section's product code: that of grille
  // type 1, and that of type 0, which every other type takes too.
  RegisterSectionGrillCode0,
  RegisterSectionGrillCode1,
  DkSingleDiameterRoofTransition,  // the Danish roof transition model of one diameter
  // Damper models drawn with an actuator, and the rectangular constant-flow damper.
  CircCavDamperActuatorModel,
  CircBalancingDamperActuatorModel,
  RectCavDamperModel,
  // The flat-oval family: the prefix of the US bends that the 90-degree rule refuses at
  // a width of 50 or more (four characters), and the whole codes of the long forms of
  // the reducers and of the transitions to circular ducts, compared without regard to
  // case.
  FlatOvalUsBendPrefix,
  FlatOvalLongReducerCode,
  FlatOvalLongEccReducerCode,
  FlatOvalLongCircTransCode,
  FlatOvalLongCircEccTransCode,
  // The models of the rectangular products the catalogue builds from a section alone,
  // when it lists no product id of their class (a straight takes RectStraightCode).
  RectBendModel,
  RectSharpBendModel,
  RectConnectorModel,
  RectDamperModel,
  RectEndCapModel,
  // The maker's series prefix that begins the dimension name of a nozzle tube.
  NozzleTubeSeriesPrefix,
  // Old names of rectangular fittings that drawings of one country still hold; each is
  // renamed to the model of the role beside it in MvRectFittingRenames.
  OldRectBendName,
  OldRectSharpBendName,
  OldRectConnectorName,
  OldRectDamperName,
};

struct MvCatalogueCode {
  MvCatalogueCodeRole role;
  std::string_view roleName;  // the role as a text, for messages
  std::string_view code;
  // A catalogue that offers this series must hold the code as a product id; empty for
  // codes no series requires.
  std::string_view requiredBySeries;
};

// In role order, one row a role.
inline constexpr MvCatalogueCode kCatalogueCodes[] = {
    {MvCatalogueCodeRole::FallbackProductId, "FallbackProductId", "SR", MvSeriesVexa},
    {MvCatalogueCodeRole::DefaultStraightId, "DefaultStraightId", "SR", MvSeriesVexa},
    {MvCatalogueCodeRole::DoubleWallStraightId, "DoubleWallStraightId", "DWS1", MvSeriesCircDoubleWall1},
    {MvCatalogueCodeRole::DoubleWall2StraightId, "DoubleWall2StraightId", "DWS2", MvSeriesCircDoubleWall2},
    {MvCatalogueCodeRole::ShortTeeCode, "ShortTeeCode", "AXST", ""},
    {MvCatalogueCodeRole::ShortCrossCode, "ShortCrossCode", "AXSX", ""},
    {MvCatalogueCodeRole::TeeCode, "TeeCode", "AXT", ""},
    {MvCatalogueCodeRole::CrossCode, "CrossCode", "AXX", ""},
    {MvCatalogueCodeRole::BootTeeCode, "BootTeeCode", "AXB", ""},
    {MvCatalogueCodeRole::LateralTeeCode, "LateralTeeCode", "AXL", ""},
    {MvCatalogueCodeRole::LateralCrossCode, "LateralCrossCode", "AXK", ""},
    {MvCatalogueCodeRole::YBranchCode, "YBranchCode", "AXY", ""},
    {MvCatalogueCodeRole::RectStraightCode, "RectStraightCode", "AXRS", MvSeriesRect},
    {MvCatalogueCodeRole::RectShortStraightCode, "RectShortStraightCode", "AXRK", ""},
    {MvCatalogueCodeRole::RectNonStandardStraightCode, "RectNonStandardStraightCode", "AXRN", ""},
    {MvCatalogueCodeRole::RectOffsetOutletTeeCode, "RectOffsetOutletTeeCode", "AXRTE", ""},
    {MvCatalogueCodeRole::RectSymmetricReducerCode, "RectSymmetricReducerCode", "RC", ""},
    {MvCatalogueCodeRole::RectAsymmetricReducerCode, "RectAsymmetricReducerCode", "RE", ""},
    {MvCatalogueCodeRole::RectCircTransitionCode, "RectCircTransitionCode", "AXRU", ""},
    {MvCatalogueCodeRole::RectCircSymmetricTransitionCode, "RectCircSymmetricTransitionCode", "UC", ""},
    {MvCatalogueCodeRole::RectCircAsymmetricTransitionCode, "RectCircAsymmetricTransitionCode", "UE", ""},
    {MvCatalogueCodeRole::RectSilencerReworkedName1, "RectSilencerReworkedName1", "AXRL", ""},
    {MvCatalogueCodeRole::RectSilencerReworkedName2, "RectSilencerReworkedName2", "AXRM", ""},
    {MvCatalogueCodeRole::RectSilencerRebuiltPrefix, "RectSilencerRebuiltPrefix", "LDR", ""},
    {MvCatalogueCodeRole::RectBendSilencerRebuiltPrefix, "RectBendSilencerRebuiltPrefix", "LDB", ""},
    {MvCatalogueCodeRole::UsCircTap45Code, "UsCircTap45Code", "AXCT45", ""},
    {MvCatalogueCodeRole::UsCircTap45InsulatedCode, "UsCircTap45InsulatedCode", "AXCTI45", ""},
    {MvCatalogueCodeRole::ActuatorSuffix1, "ActuatorSuffix1", "Q1", ""},
    {MvCatalogueCodeRole::ActuatorSuffix2, "ActuatorSuffix2", "Q2", ""},
    {MvCatalogueCodeRole::ActuatorSuffix3, "ActuatorSuffix3", "Q3", ""},
    {MvCatalogueCodeRole::ActuatorSuffix4, "ActuatorSuffix4", "Q4", ""},
    {MvCatalogueCodeRole::ActuatorSuffix5, "ActuatorSuffix5", "Q5", ""},
    {MvCatalogueCodeRole::ActuatorSuffix6, "ActuatorSuffix6", "Q6", ""},
    {MvCatalogueCodeRole::ActuatorSuffix7, "ActuatorSuffix7", "Q7", ""},
    {MvCatalogueCodeRole::ActuatorModel1, "ActuatorModel1", "DMPA", ""},
    {MvCatalogueCodeRole::ActuatorModel2, "ActuatorModel2", "DMPB", ""},
    {MvCatalogueCodeRole::UsSharpBendCode1, "UsSharpBendCode1", "UBS", ""},
    {MvCatalogueCodeRole::UsSharpBendCode2, "UsSharpBendCode2", "UBM", ""},
    {MvCatalogueCodeRole::UsTeeFamily1, "UsTeeFamily1", "UTE", ""},
    {MvCatalogueCodeRole::UsTeeFamily1R, "UsTeeFamily1R", "UTER", ""},
    {MvCatalogueCodeRole::UsTeeFamily2, "UsTeeFamily2", "UTB", ""},
    {MvCatalogueCodeRole::UsTeeFamily3, "UsTeeFamily3", "UTCR", ""},
    {MvCatalogueCodeRole::UsTeeFamily4, "UsTeeFamily4", "UTF", ""},
    {MvCatalogueCodeRole::UsCrossFamily1, "UsCrossFamily1", "UXE", ""},
    {MvCatalogueCodeRole::UsCrossFamily3, "UsCrossFamily3", "UXCR", ""},
    {MvCatalogueCodeRole::UsCrossFamily4, "UsCrossFamily4", "UXF", ""},
    {MvCatalogueCodeRole::UsRectOutletFamily, "UsRectOutletFamily", "URO", ""},
    {MvCatalogueCodeRole::DkHatchFamily, "DkHatchFamily", "ILU", ""},
    {MvCatalogueCodeRole::TapSectionSpiralPrefix, "TapSectionSpiralPrefix", "S", ""},
    {MvCatalogueCodeRole::TapSectionSingleLetter, "TapSectionSingleLetter", "E", ""},
    {MvCatalogueCodeRole::TapSectionDoubleLetter, "TapSectionDoubleLetter", "D", ""},
    {MvCatalogueCodeRole::TapSectionCode, "TapSectionCode", "AXCRT", ""},
    {MvCatalogueCodeRole::TapSectionDoubleWallSuffix1, "TapSectionDoubleWallSuffix1", "-DW1", ""},
    {MvCatalogueCodeRole::TapSectionDoubleWallSuffix2, "TapSectionDoubleWallSuffix2", "-DW2", ""},
    {MvCatalogueCodeRole::RegisterSectionGrillCode0, "RegisterSectionGrillCode0", "GRLA", ""},
    {MvCatalogueCodeRole::RegisterSectionGrillCode1, "RegisterSectionGrillCode1", "GRLB", ""},
    {MvCatalogueCodeRole::DkSingleDiameterRoofTransition, "DkSingleDiameterRoofTransition", "AXTK1", ""},
    {MvCatalogueCodeRole::CircCavDamperActuatorModel, "CircCavDamperActuatorModel", "AXCAVM", ""},
    {MvCatalogueCodeRole::CircBalancingDamperActuatorModel, "CircBalancingDamperActuatorModel", "AXBDM", ""},
    {MvCatalogueCodeRole::RectCavDamperModel, "RectCavDamperModel", "AXRCAV", ""},
    {MvCatalogueCodeRole::FlatOvalUsBendPrefix, "FlatOvalUsBendPrefix", "UOBS", ""},
    {MvCatalogueCodeRole::FlatOvalLongReducerCode, "FlatOvalLongReducerCode", "AXORL", ""},
    {MvCatalogueCodeRole::FlatOvalLongEccReducerCode, "FlatOvalLongEccReducerCode", "AXOEL", ""},
    {MvCatalogueCodeRole::FlatOvalLongCircTransCode, "FlatOvalLongCircTransCode", "AXOUL", ""},
    {MvCatalogueCodeRole::FlatOvalLongCircEccTransCode, "FlatOvalLongCircEccTransCode", "AXOVL", ""},
    {MvCatalogueCodeRole::RectBendModel, "RectBendModel", "AXRB", ""},
    {MvCatalogueCodeRole::RectSharpBendModel, "RectSharpBendModel", "AXRV", ""},
    {MvCatalogueCodeRole::RectConnectorModel, "RectConnectorModel", "AXRC", ""},
    {MvCatalogueCodeRole::RectDamperModel, "RectDamperModel", "AXRD", ""},
    {MvCatalogueCodeRole::RectEndCapModel, "RectEndCapModel", "AXRE", ""},
    {MvCatalogueCodeRole::NozzleTubeSeriesPrefix, "NozzleTubeSeriesPrefix", "MNT-", ""},
    {MvCatalogueCodeRole::OldRectBendName, "OldRectBendName", "HURB", ""},
    {MvCatalogueCodeRole::OldRectSharpBendName, "OldRectSharpBendName", "HURV", ""},
    {MvCatalogueCodeRole::OldRectConnectorName, "OldRectConnectorName", "HURC", ""},
    {MvCatalogueCodeRole::OldRectDamperName, "OldRectDamperName", "HURD", ""},
};

// The renaming of old rectangular fitting names: (old name, new name) by role.
struct MvRectFittingRename {
  MvCatalogueCodeRole oldName;
  MvCatalogueCodeRole newName;
};
inline constexpr MvRectFittingRename kRectFittingRenames[] = {
    {MvCatalogueCodeRole::OldRectBendName, MvCatalogueCodeRole::RectBendModel},
    {MvCatalogueCodeRole::OldRectSharpBendName, MvCatalogueCodeRole::RectSharpBendModel},
    {MvCatalogueCodeRole::OldRectConnectorName, MvCatalogueCodeRole::RectConnectorModel},
    {MvCatalogueCodeRole::OldRectDamperName, MvCatalogueCodeRole::RectDamperModel},
};

// The code of a role.
constexpr std::string_view CatalogueCode(MvCatalogueCodeRole role) {
  return kCatalogueCodes[static_cast<std::size_t>(role)].code;
}

// The code of a role in a table of codes; empty when the table has no row of the role.
constexpr std::string_view CatalogueCodeIn(std::span<const MvCatalogueCode> table, MvCatalogueCodeRole role) {
  for (const MvCatalogueCode& row : table)
    if (row.role == role) return row.code;
  return {};
}

// Whether the product id begins with the code (never with an empty one).
constexpr bool BeginsWithCode(std::string_view productId, std::string_view code) {
  return !code.empty() && productId.starts_with(code);
}

// Whether the product id begins with the code of the role.
constexpr bool BeginsWithCatalogueCode(std::string_view productId, MvCatalogueCodeRole role) {
  return BeginsWithCode(productId, CatalogueCode(role));
}

namespace MvCatalogueCodesCheck {
constexpr bool RowsInRoleOrder() {
  for (std::size_t i = 0; i < std::size(kCatalogueCodes); ++i)
    if (static_cast<std::size_t>(kCatalogueCodes[i].role) != i) return false;
  return true;
}
static_assert(RowsInRoleOrder(), "one row a role, in role order");
}  // namespace MvCatalogueCodesCheck
