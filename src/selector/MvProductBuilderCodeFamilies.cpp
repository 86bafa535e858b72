// Tees, crosses and Y-branches of the code families: circular fittings of one fixed
// catalogue product id each, built from formulas over the snapped nominal diameters.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "catalogue/MvCatalogueCodes.h"
#include "selector/MvProductBuilder.h"
#include "product/MvProduct.h"

namespace {

using Role = MvCatalogueCodeRole;

// Turns a catalogue role, or a text that begins with a catalogue code, into a circular tee, cross
// or Y-branch. A table row gives each role its product class, shape and size limit. The creators
// lead to CreateCodeFamily, which has CodeFamilyMeasures check the request and compute the named
// measures before a product is made. Those measures are then written over the new product's own
// data, so a refused request gives null and constructs nothing.
enum class Shape { Tee, Cross, YBranch };

struct Family {
  Role role;
  const char* className;
  Shape shape;
  // The short variants stop at 84, lining included.
  bool limited;
};

// In the order a text is matched against the codes: crosses first, then tees, each with
// the longer codes first, so that no code is hidden behind a shorter one.
constexpr Family kFamilies[] = {
    {Role::ShortCrossCode, "VCircXTee", Shape::Cross, true},
    {Role::CrossCode, "VCircXTee", Shape::Cross, false},
    {Role::LateralCrossCode, "VCircXTee", Shape::Cross, false},
    {Role::ShortTeeCode, "VCircTee", Shape::Tee, true},
    {Role::BootTeeCode, "VCircTee", Shape::Tee, false},
    {Role::TeeCode, "VCircTee", Shape::Tee, false},
    {Role::LateralTeeCode, "VCircTee", Shape::Tee, false},
    {Role::YBranchCode, "VCircYBranch", Shape::YBranch, false},
};

// Fails when a later code begins with an earlier one, equal codes included, because
// CreateCodeFamilyProduct stops at the first match and would never reach the later row. The
// static_assert runs it at compile time, so a badly placed row stops the build.
constexpr bool NoCodeHiddenBehindAnEarlierOne() {
  for (std::size_t i = 0; i < std::size(kFamilies); ++i)
    for (std::size_t j = i + 1; j < std::size(kFamilies); ++j)
      if (CatalogueCode(kFamilies[j].role).starts_with(CatalogueCode(kFamilies[i].role))) return false;
  return true;
}
static_assert(NoCodeHiddenBehindAnEarlierOne(), "a text is matched against the longer codes first");

// Compared with >, so exactly 84 passes: diameter 82 with lining 1 is accepted, 83 gives 85 and is
// refused.
constexpr double kLimit = 84.0;
constexpr double kQuarter = std::numbers::pi / 4.0;

// Points into the static table, so the result is not to be deleted; null for a role without a row.
const Family* FamilyOf(Role role) {
  const auto found = std::find_if(std::begin(kFamilies), std::end(kFamilies),
                                  [role](const Family& family) { return family.role == role; });
  return found != std::end(kFamilies) ? found : nullptr;
}

// The lengths and angles of a tee: D and d with the lining.
void TeeMeasures(Role role, double D, double d, std::map<std::string, double>& m) {
  m["diameter1"] = m["diameter2"] = D;
  m["diameter3"] = d;
  // Zeroed first, so that roles without a boot or an angle still overwrite these entries when
  // CreateCodeFamily merges the measures into the product's data.
  m["length4"] = m["bootAngle"] = m["angle"] = 0.0;
  switch (role) {
    case Role::BootTeeCode:
      // With D = 12 and d = 8, length is 16 and length3 and length4 are both 10.
      m["length"] = 1.5 * d + 4;
      m["length3"] = D / 2 + d / 2;
      m["length4"] = d + 2;
      m["bootAngle"] = kQuarter;
      break;
    case Role::ShortTeeCode:
      m["length"] = d + 6;
      m["length3"] = D / 2 + 2;
      break;
    case Role::TeeCode:
      m["length"] = d + 8.625;
      m["length3"] = D / 2 + 4;
      break;
    default:  // the lateral tee
      // With D = 12 and d = 8, length is 11.31 + 3 = 14.31 and length3 is 8.49 + 4 + 2 = 14.49.
      m["length"] = d / std::sin(kQuarter) + 3;
      m["length3"] = D / (2 * std::sin(kQuarter)) + d / (2 * std::tan(kQuarter)) + 2;
      m["angle"] = kQuarter;
      break;
  }
}

// The lengths of a cross come from the diameters without the lining (M, X).
void CrossMeasures(Role role, int twiceLining, double M, double B, double B2, std::map<std::string, double>& m) {
  m["diameter1"] = m["diameter2"] = M + twiceLining;
  m["diameter3"] = B + twiceLining;
  m["diameter4"] = B2 + twiceLining;
  m["length4"] = m["angle"] = 0.0;
  // The wider branch sets the lengths for both. With lining 1, M = 12, B = 8 and B2 = 6, X is 8
  // and a short cross gets length 14 and length3 8, while the stored diameters are 14, 10 and 8.
  const double X = std::max(B, B2);
  switch (role) {
    case Role::ShortCrossCode:
      m["length"] = X + 6;
      m["length3"] = M / 2 + 2;
      break;
    case Role::CrossCode:
      m["length"] = X + 8.625;
      m["length3"] = M / 2 + 4;
      break;
    default:  // the lateral cross
      m["length"] = X / std::sin(kQuarter) + 3;
      m["length3"] = M / (2 * std::sin(kQuarter)) + X / (2 * std::tan(kQuarter)) + 2;
      m["angle"] = kQuarter;
      break;
  }
}

// False when the first length would not be positive.
bool YBranchMeasures(double D, double d, std::map<std::string, double>& m) {
  // Unequal diameters need d above about 0.707 D: for D = 10, d = 8 gives 0.66, but d = 7 gives
  // -0.05 and is refused before anything is written to m.
  const double length1 = D == d ? 0.257 * D + 1 : std::cos(kQuarter) * d - 0.5 * D;
  if (length1 <= 0) return false;
  m["diameter1"] = D;
  m["diameter3"] = m["diameter4"] = d;
  m["length1"] = length1;
  m["length2"] = D == d ? 0.55 * D + 1 : 0.5656 * D + 0.0414 * d;
  m["angle"] = kQuarter;
  return true;
}

}  // namespace

bool MvProductBuilder::CodeFamilyMeasures(Role role, int lining, double mainDiameter, double branchDiameter,
                                          double secondBranchDiameter, std::map<std::string, double>& measures) const {
  const Family* family = FamilyOf(role);
  if (family == nullptr) return false;
  const bool cross = family->shape == Shape::Cross;
  const int twiceLining = 2 * lining;
  if (family->limited && (mainDiameter + twiceLining > kLimit || branchDiameter + twiceLining > kLimit ||
                          (cross && secondBranchDiameter + twiceLining > kLimit)))
    return false;
  const std::string code(CatalogueCode(role));
  const std::string set = GetSetName(code);
  // The standard sizes are checked without the lining, unlike the limit above. The second branch
  // counts for crosses only, since the other shapes are passed 0.0 for it.
  if (!StandardDimensionIsValid(mainDiameter, code, set) || !StandardDimensionIsValid(branchDiameter, code, set) ||
      (cross && !StandardDimensionIsValid(secondBranchDiameter, code, set)))
    return false;
  // Measures are written only from here on, so a false result leaves the caller's map as it was.
  switch (family->shape) {
    case Shape::Tee:
      TeeMeasures(role, mainDiameter + twiceLining, branchDiameter + twiceLining, measures);
      return true;
    case Shape::Cross:
      CrossMeasures(role, twiceLining, mainDiameter, branchDiameter, secondBranchDiameter, measures);
      return true;
    case Shape::YBranch:
      return YBranchMeasures(mainDiameter + twiceLining, branchDiameter + twiceLining, measures);
  }
  return false;
}

MvProduct* MvProductBuilder::CreateCodeFamily(Role role, int lining, double mainDiameter, double branchDiameter,
                                              double secondBranchDiameter) {
  std::map<std::string, double> measures;
  if (!CodeFamilyMeasures(role, lining, mainDiameter, branchDiameter, secondBranchDiameter, measures)) return nullptr;
  // FamilyOf cannot be null here, because CodeFamilyMeasures has already refused roles without a
  // row. The unique_ptr owns the product until release hands it to the caller.
  std::unique_ptr<MvProduct> product(CreateProduct(FamilyOf(role)->className));
  if (product == nullptr) return nullptr;
  std::map<std::string, double> data;
  product->GetData(data);
  // Entries the formulas do not name keep the product's own values.
  for (auto& [name, value] : measures) data[name] = value;
  product->SetData(data);
  return product.release();
}

MvProduct* MvProductBuilder::CreateCodeFamilyProduct(const std::string& text, int lining, double mainDiameter,
                                                     double branchDiameter, double secondBranchDiameter) {
  // The first matching code decides: if its family refuses the sizes, the result is null and no
  // later row is tried.
  for (const Family& family : kFamilies)
    if (BeginsWithCatalogueCode(text, family.role))
      return CreateCodeFamily(family.role, lining, mainDiameter, branchDiameter, secondBranchDiameter);
  return nullptr;
}

MvProduct* MvProductBuilder::CreateBootTee(int lining, double mainDiameter, double branchDiameter) {
  return CreateCodeFamily(Role::BootTeeCode, lining, mainDiameter, branchDiameter, 0.0);
}

MvProduct* MvProductBuilder::CreateShortTee(int lining, double mainDiameter, double branchDiameter) {
  return CreateCodeFamily(Role::ShortTeeCode, lining, mainDiameter, branchDiameter, 0.0);
}

MvProduct* MvProductBuilder::CreateTee(int lining, double mainDiameter, double branchDiameter) {
  return CreateCodeFamily(Role::TeeCode, lining, mainDiameter, branchDiameter, 0.0);
}

MvProduct* MvProductBuilder::CreateLateralTee(int lining, double mainDiameter, double branchDiameter) {
  return CreateCodeFamily(Role::LateralTeeCode, lining, mainDiameter, branchDiameter, 0.0);
}

// The one branch diameter serves both arms, as YBranchMeasures stores it as diameter3 and
// diameter4.
MvProduct* MvProductBuilder::CreateYBranch(int lining, double mainDiameter, double branchDiameter) {
  return CreateCodeFamily(Role::YBranchCode, lining, mainDiameter, branchDiameter, 0.0);
}

MvProduct* MvProductBuilder::CreateShortCross(int lining, double mainDiameter, double branchDiameter,
                                              double secondBranchDiameter) {
  return CreateCodeFamily(Role::ShortCrossCode, lining, mainDiameter, branchDiameter, secondBranchDiameter);
}

MvProduct* MvProductBuilder::CreateCross(int lining, double mainDiameter, double branchDiameter,
                                         double secondBranchDiameter) {
  return CreateCodeFamily(Role::CrossCode, lining, mainDiameter, branchDiameter, secondBranchDiameter);
}

MvProduct* MvProductBuilder::CreateLateralCross(int lining, double mainDiameter, double branchDiameter,
                                                double secondBranchDiameter) {
  return CreateCodeFamily(Role::LateralCrossCode, lining, mainDiameter, branchDiameter, secondBranchDiameter);
}
