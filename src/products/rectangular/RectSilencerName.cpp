/*
 * Builds and renews the article texts of silencers. A stored name goes through ReworkSilencerName,
 * which cuts flange texts off its end and appends those of the joints as they are now. A newly
 * built name goes through FinishSilencerName, which adds the code and the flange texts. The search
 * for flange texts walks the separators from the end of the name towards its start.
 */
#include "products/rectangular/RectSilencerName.h"

#include <algorithm>
#include <string_view>

#include "product/VRectFlanged.h"
#include "object/ExchangeMap.h"
#include "product/MvProduct.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

namespace {

// What AppendFlangeToDimensionName writes behind the name of a loose flange.
constexpr std::string_view kLooseFlangeText = "-LOOSE";

// Whether the text is the name of a flange type, as the flange table spells it.
bool IsFlangeTypeName(const std::string& text) {
  // A text counts only if turning it into the flange enum and back gives the same text, so a
  // spelling that the table does not return is no flange name.
  return !text.empty() && VRectFlanged::GetFlangeTypeAsString(VRectFlanged::GetFlangeEnumFromString(text)) == text;
}

// Whether the text is a joint's flange text: a flange type name, loose or not.
bool IsFlangeText(const std::string& text) {
  if (IsFlangeTypeName(text)) return true;
  return text.ends_with(kLooseFlangeText) && IsFlangeTypeName(text.substr(0, text.size() - kLooseFlangeText.size()));
}

// The position of the separator before the longest flange text that ends the first
// `end` characters of the name; npos when none does.
std::size_t TrailingFlangeText(const std::string& name, std::size_t end) {
  std::size_t found = std::string::npos;
  // A flange name may itself hold a separator, so the walk goes on after a match and a longer one
  // overwrites found. At p = 0 it has to end here, as p - 1 would wrap to npos and restart the
  // search from the end.
  for (std::size_t p = end == 0 ? std::string::npos : FindLastNameSeparator(name, end - 1);
       p != std::string::npos; p = p == 0 ? std::string::npos : FindLastNameSeparator(name, p - 1)) {
    if (p + 1 < end && IsFlangeText(name.substr(p + 1, end - p - 1))) found = p;
  }
  return found;
}

}  // namespace

bool IsSilencerFlangeCountry(const std::string& country) {
  return country == "DK" || country == "SE" || IsCountryDeBeRoBg(country);
}

bool GetSilencerCode(double, double, double, bool, bool, int&, const char*) { return true; }

void ExchangeSilencerCode(ExchangeMap* map, const MvProduct& product, double& code, double width, double bt, double ba,
                          bool bend) {
  if (product.model.empty()) return;
  int looked = 0;
  GetSilencerCode(width, bt, ba, false, bend, looked, product.model.c_str());
  code = looked;
  AddExchangeItem(map, "code", &code);
}

std::string SilencerCodeText(double width, double bt, double ba, bool offset, bool bend, const std::string& product) {
  int code = 0;
  GetSilencerCode(width, bt, ba, offset, bend, code, product.c_str());
  return (code < 10 ? "0" : "") + FormatNumber(code, 0);
}

std::size_t FindLastNameSeparator(std::string text, std::size_t pos) {
  const std::size_t hyphen = text.rfind('-', pos);
  const std::size_t blank = text.rfind(' ', pos);
  // npos is the largest size_t, so without these two checks std::max would report no separator
  // when just one of the two kinds occurs.
  if (hyphen == std::string::npos) return blank;
  if (blank == std::string::npos) return hyphen;
  return std::max(hyphen, blank);
}

std::string ReworkSilencerName(MvProduct& product, const std::string& name, bool denmark) {
  if (FindLastNameSeparator(name, std::string::npos) == std::string::npos) return name;
  std::string reworked = name;
  const std::size_t last = TrailingFlangeText(name, name.size());
  if (denmark) {
    // With F and G as flange names, "BOX-200-F-G" gives last = 9 and before = 7, and the cut
    // leaves "BOX-200". A name with a single flange text is not cut.
    const std::size_t before = last == std::string::npos ? last : TrailingFlangeText(name, last);
    if (before != std::string::npos) reworked.resize(before);
    AppendFlangeToDimensionName(reworked, &product, 0);
    AppendFlangeToDimensionName(reworked, &product, 1);
    return reworked;
  }
  if (last != std::string::npos && last > 0 && FindLastNameSeparator(name, last - 1) != std::string::npos) {
    reworked.resize(last);
  }
  AppendFlangeToDimensionName(reworked, &product, 0);
  return reworked;
}

std::string FinishSilencerName(MvProduct& product, const MvRectName& name, const std::string& typeWord,
                               const std::string& codeText) {
  const std::string country = MvRegUnits::GetCountryName();
  if (country == "DK") return RectNameWithWord(name, codeText).Flanges(product, {0, 1}).Text();
  MvRectName typed = RectNameWithWord(name, typeWord + codeText);
  if (IsSilencerFlangeCountry(country)) typed.Flanges(product, {0});
  return typed.Text();
}
