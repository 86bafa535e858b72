// The catalogue codes that the module's rules and builders name, keyed by their role:
// the one table of them. Each code is a product id of our own sample catalogue (or the
// prefix that begins the product ids of a family), so the rules find what the sample
// holds. tools/catalogue reads the table when it writes a catalogue: a catalogue that
// offers a row's series must hold that row's product id.
//
// A product id begins with a code when its first characters, as many as the code has,
// equal the code exactly; a product id shorter than the code never begins with it. No
// code of a family begins with another family's code (a short tee is no tee).
#pragma once

#include <cstddef>
#include <iterator>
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
};

// The code of a role.
constexpr std::string_view CatalogueCode(MvCatalogueCodeRole role) {
  return kCatalogueCodes[static_cast<std::size_t>(role)].code;
}

// Whether the product id begins with the code of the role.
constexpr bool BeginsWithCatalogueCode(std::string_view productId, MvCatalogueCodeRole role) {
  return productId.starts_with(CatalogueCode(role));
}

namespace MvCatalogueCodesCheck {
constexpr bool RowsInRoleOrder() {
  for (std::size_t i = 0; i < std::size(kCatalogueCodes); ++i)
    if (static_cast<std::size_t>(kCatalogueCodes[i].role) != i) return false;
  return true;
}
static_assert(RowsInRoleOrder(), "one row a role, in role order");
}  // namespace MvCatalogueCodesCheck
