/*
 * Reads, writes and compares one pipe size whose values are all kept as text. A single table pairs
 * the string fields with their element names, and both comparisons and Serialize walk it, so its
 * order decides the file layout as well as the order of comparing. PipeItemNumber stands apart and
 * turns such a text into a number when a caller needs one.
 */
#include "settings/MvPipeItem.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

MV_DEFINE_CLASS(MvPipeItem, "MvPipeItem", "MvXMLstorable")

namespace {

// The fields in the element order of the files, the order the comparisons follow too.
using FieldRef = std::string MvPipeItem::*;
constexpr std::array<std::pair<FieldRef, const char*>, 15> kElements = {{
    {&MvPipeItem::SeriesName, "SeriesName"},
    {&MvPipeItem::Material, "Material"},
    {&MvPipeItem::Discipline, "Discipline"},
    {&MvPipeItem::NominalDimension, "NominalDimension"},
    {&MvPipeItem::NominalDimensionInch, "NominalDimensionInch"},
    {&MvPipeItem::OuterDiameter, "OuterDiameter"},
    {&MvPipeItem::InnerDiameter, "InnerDiameter"},
    {&MvPipeItem::WallThickness, "WallThickness"},
    {&MvPipeItem::WeightPerMeter, "WeightPerMeter"},
    {&MvPipeItem::StandardLength, "StandardLength"},
    {&MvPipeItem::Ytrahet, "Ytrahet"},
    {&MvPipeItem::BendRadius, "BendRadius"},
    {&MvPipeItem::ReductionAngle, "ReductionAngle"},
    {&MvPipeItem::BranchLengthDiameter, "BranchLengthDiameter"},
    {&MvPipeItem::LengthExpansionFactor, "LengthExpansionFactor"},
}};

}  // namespace

bool MvPipeItem::operator==(const MvPipeItem& other) const {
  for (const auto& [field, name] : kElements) {
    // Discipline is skipped here but not in operator<, so two items that differ only in Discipline
    // are equal while one of them is still less than the other.
    if (field != &MvPipeItem::Discipline && this->*field != other.*field) return false;
  }
  return true;
}

bool MvPipeItem::operator<(const MvPipeItem& other) const {
  for (const auto& [field, name] : kElements) {
    if (this->*field < other.*field) return true;
  }
  return false;
}

bool MvPipeItem::Serialize(MvXMLfiler* filer) {
  if (!MvXMLstorable::Serialize(filer)) return false;
  bool last = false;
  // The loop does not stop at an element that fails, so the fields after a missing one are still
  // exchanged.
  for (const auto& [field, name] : kElements) last = filer->Exchange(this->*field, name);
  return last;
}

// Skips white space and one plus sign, then converts as far as the text is a number: " +12.5 mm"
// gives 12.5. For "+-5" the plus stays in place, so the conversion fails and gives 0.
double PipeItemNumber(const std::string& text) {
  const char* first = text.data();
  const char* const end = first + text.size();
  while (first != end && std::isspace(static_cast<unsigned char>(*first))) ++first;
  // from_chars takes a '-' but not a '+'.
  if (first != end && *first == '+' && end - first > 1 && first[1] != '-') ++first;
  double value = 0.0;
  // A number outside the range of double, such as "1e999", sets an error code too and gives 0, not
  // infinity.
  return std::from_chars(first, end, value).ec == std::errc() ? value : 0.0;
}
