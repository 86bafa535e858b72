/*
 * Turns one master set of values in millimetres into the set that callers read, and moves part of
 * the master to and from a catalogue file. Two lists of member pointers split the members into
 * filed and unfiled ones and drive reading, writing, resetting and conversion. A change to the
 * master goes through Derive, or, for the flange limit, sets both copies itself. Block reads fill
 * a local copy first, so a failed read leaves the table as it was; CompleteCatalogueRead then
 * switches the working copy to the user's unit.
 */
#include "catalogue/MvProportions.h"

#include <array>
#include <iterator>
#include <span>
#include <utility>

#include "catalogue/MvCatalogueReader.h"
#include "filing/MvFiler.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

namespace {

using Member = double MvProportionValues::*;
using V = MvProportionValues;

// The filed values in file order: the first block, the second, the third.
constexpr MvProportions::FiledValue kFiled[] = {
    {"spigotAddition", &V::spigotAddition},
    {"rectBendStraight", &V::rectBendStraight},
    {"rectBendRadius", &V::rectBendRadius},
    {"reserved2", &V::reserved2},
    {"reserved1", &V::reserved1},
    {"rectEndCapLength", &V::rectEndCapLength},
    {"rectConnectorLength", &V::rectConnectorLength},
    {"rectConnectorThickness", &V::rectConnectorThickness},
    {"rectStraightMinLength", &V::rectStraightMinLength},
    {"foSharpBendAddition", &V::foSharpBendAddition},
    {"foTeeBranchAddition", &V::foTeeBranchAddition},
    {"foExpTeeBranchAddition", &V::foExpTeeBranchAddition},
    {"reserved3", &V::reserved3},
    {"foYOffset", &V::foYOffset},
    {"foStraightMinLength", &V::foStraightMinLength},
    {"foConnectorLength", &V::foConnectorLength},
    {"foConnectorThickness", &V::foConnectorThickness},
    {"foFlangeLimit", &V::foFlangeLimit},
    {"reserved4", &V::reserved4},
    {"foFlangeCollar", &V::foFlangeCollar},
    {"foFlangeThickness", &V::foFlangeThickness}};
// The blocks are cut from kFiled by position: entries 0 to 8, 9 to 16 and 17 to 20. Moving or
// inserting an entry changes the file layout, and an entry beyond the last span would be converted
// but neither read nor written.
constexpr std::span<const MvProportions::FiledValue> kFirstBlock(kFiled, 9);
constexpr std::span<const MvProportions::FiledValue> kSecondBlock(kFiled + 9, 8);
constexpr std::span<const MvProportions::FiledValue> kThirdBlock(kFiled + 17, 4);

// The members the catalogue does not file.
constexpr auto kNotFiled = std::to_array<Member>({
    &V::foBootOffset,          &V::foRadiussedTeeAddition,     &V::foTeeLengthAddition,
    &V::foBootCircTeeAddition, &V::foBootTeeAddition,          &V::foReducerTeeAddition,
    &V::foRadiussedMaxSize,    &V::foRadiussedMaxBranch,       &V::foBullheadAddition,
    &V::foBullheadDeduction,   &V::foSBendMinLength,           &V::foSBendMaxLength,
    &V::foSBendStraight,       &V::foTransLength,              &V::foTransLengthAlt,
    &V::foReducerLengthAlt,    &V::foInsulationStopMaleLength, &V::foInsulationStopLength,
    &V::foTapAddition,         &V::foLateralTapAddition,       &V::foRectTransA,
    &V::foRectTransB,          &V::foRectTransC});

// Every member is in exactly one of the lists above.
static_assert(sizeof(MvProportionValues) == (std::size(kFiled) + kNotFiled.size()) * sizeof(double));

// The two coefficients are ratios, not lengths: no unit applies to them.
bool IsLength(Member member) { return member != &V::foRectTransA && member != &V::foRectTransB; }

// Reads a block into target (a copy that the caller takes only when all was read).
bool ReadBlock(MvCatalogueReader& reader, std::span<const MvProportions::FiledValue> block,
               MvProportionValues& target) {
  // After a failure the target holds the values read so far, which is why callers pass a copy.
  for (const MvProportions::FiledValue& value : block)
    if (!reader.Double(target.*value.member)) return false;
  return true;
}

void WriteBlock(MvFiler* filer, std::span<const MvProportions::FiledValue> block,
                const MvProportionValues& source) {
  for (const MvProportions::FiledValue& value : block) filer->WriteItem(source.*value.member);
}

void ConvertToUserUnit(Member member, const MvProportionValues& from, MvProportionValues& to) {
  to.*member = IsLength(member) ? MvRegUnits::MeasureValue(from.*member) : from.*member;
}

}  // namespace

MvProportions::MvProportions() : MvProportions(MvRegUnits::GetCountryName()) {}

// Both country values are filed members, so InitializeNonfiled leaves them alone, while a
// catalogue block that is read replaces them. They are set before that call because it ends in
// Derive, which copies them to the working values.
MvProportions::MvProportions(std::string countryCode) : country(std::move(countryCode)) {
  if (country == "DK") millimetres.rectBendStraight = 0.0;
  if (country == "IT") millimetres.foConnectorLength = 15.0;
  InitializeNonfiled();
}

std::span<const MvProportions::FiledValue> MvProportions::FiledValues() { return kFiled; }

MvProportions& MvProportions::Instance() {
  // Made by the module's load (the product classes keep its address) and unmade when the
  // module leaves the process; no product reads it while being destroyed.
  static MvProportions instance;
  return instance;
}

void MvProportions::SetMillimetres(const MvProportionValues& values) {
  millimetres = values;
  Derive();
}

void MvProportions::SetFoFlangeLimit(double value) {
  // The master stays in millimetres, so a value in the user's unit is converted back first; before
  // the switch it already is in millimetres.
  millimetres.foFlangeLimit = userUnit ? MvRegUnits::MeasureRootValue(value) : value;
  // The given value is kept as it came, so reading it back gives exactly what was set.
  current.foFlangeLimit = value;
}

void MvProportions::InitializeNonfiled() {
  const MvProportionValues defaults;
  for (Member member : kNotFiled) millimetres.*member = defaults.*member;
  Derive();
}

void MvProportions::Derive() {
  // Conversion reads from the master, not from the working copy, so repeated calls never convert
  // twice.
  current = millimetres;
  if (!userUnit) return;
  for (const FiledValue& value : kFiled) ConvertToUserUnit(value.member, millimetres, current);
  for (Member member : kNotFiled) ConvertToUserUnit(member, millimetres, current);
}

double MvProportions::GetCircMinLength(double diameter, std::string series) const {
  double result = 10.0;
  // The length is taken before the key is tested, so the last one stands when every key is
  // smaller. With 100 -> 50 and 200 -> 80, diameter 100 gives 50, while 150 and 250 both give 80.
  for (const auto& [key, length] : circMinLengths) {
    result = length;
    if (!(key < diameter)) break;
  }
  if (country == "US") {
    if (series == MvSeriesCircDoubleWall1 || series == MvSeriesCircDoubleWall2) {
      // These two series ignore the table. In the first, diameter 14 leaves 12 and gives 12, and
      // 15 leaves 13 and gives 16; in the second the step lies at 16.
      const double inner = diameter - (series == MvSeriesCircDoubleWall1 ? 2.0 : 4.0);
      return inner <= 12.0 ? 12.0 : 16.0;
    }
    if (series == MvSeriesVexa && result < 5.0) result = 5.0;
  }
  return result;
}

bool MvProportions::ReadFirstBlock(MvCatalogueReader& reader) {
  MvProportionValues read = millimetres;
  if (!ReadBlock(reader, kFirstBlock, read)) return false;
  // Taken only when read whole.
  std::map<double, double> lengths;
  // Values and pairs must both be read before either is stored, or a failure here would leave new
  // values beside the old length table.
  if (!reader.DoublePairs(lengths)) return false;
  circMinLengths = std::move(lengths);
  SetMillimetres(read);
  return true;
}

bool MvProportions::ReadBlockWhole(MvCatalogueReader& reader, std::span<const FiledValue> block) {
  MvProportionValues read = millimetres;
  if (!ReadBlock(reader, block, read)) return false;
  SetMillimetres(read);
  return true;
}

bool MvProportions::ReadSecondBlock(MvCatalogueReader& reader) { return ReadBlockWhole(reader, kSecondBlock); }

bool MvProportions::ReadThirdBlock(MvCatalogueReader& reader) { return ReadBlockWhole(reader, kThirdBlock); }

// Must keep the order of ReadFirstBlock: the nine values, then the pairs.
void MvProportions::WriteFirstBlock(MvFiler* filer) const {
  WriteBlock(filer, kFirstBlock, millimetres);
  WriteDoublePairs(filer, circMinLengths);
}

void MvProportions::WriteSecondBlock(MvFiler* filer) const {
  WriteBlock(filer, kSecondBlock, millimetres);
}

void MvProportions::WriteThirdBlock(MvFiler* filer) const {
  WriteBlock(filer, kThirdBlock, millimetres);
}

void MvProportions::CompleteCatalogueRead() {
  // Set before InitializeNonfiled, whose Derive converts only when the flag is on; in the reverse
  // order the working values would stay in millimetres.
  userUnit = true;
  InitializeNonfiled();
}
