// Standard sizes of the circular series and the size rules of the tee and cross families.
#include <cctype>
#include <charconv>
#include <string_view>

#include "catalogue/MvCatalogueCodes.h"
#include "selector/MvProductBuilder.h"
#include "util/MvUtil.h"
#include "win/WinCrt.h"

namespace {

using Role = MvCatalogueCodeRole;

// The straight duct whose sizes are the series' standard sizes; empty for other series.
std::string_view StraightOf(const std::string& series) {
  if (!_stricmp(series.c_str(), MvSeriesVexa)) return CatalogueCode(Role::DefaultStraightId);
  if (!_stricmp(series.c_str(), MvSeriesCircDoubleWall1)) return CatalogueCode(Role::DoubleWallStraightId);
  if (!_stricmp(series.c_str(), MvSeriesCircDoubleWall2)) return CatalogueCode(Role::DoubleWall2StraightId);
  return std::string_view();
}

// The decimal number at the start of the text, in the C locale: blanks skipped, read up
// to the first character that cannot continue it; 0 when no number starts there (also
// for texts that spell "inf" or "nan", which begin with a letter).
double LeadingDecimal(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  std::size_t digits = start;
  if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
  if (digits == text.size() || !(std::isdigit(static_cast<unsigned char>(text[digits])) || text[digits] == '.'))
    return 0.0;
  double value = 0.0;
  const char* begin = text.data() + digits;
  if (std::from_chars(begin, text.data() + text.size(), value).ec != std::errc()) return 0.0;
  return text[start] == '-' ? -value : value;
}

bool IsTeeOrCross(const std::string& productId) {
  return BeginsWithCatalogueCode(productId, Role::TeeCode) || BeginsWithCatalogueCode(productId, Role::CrossCode);
}

bool IsTeeOrCrossFamily(const std::string& productId) {
  return IsTeeOrCross(productId) || BeginsWithCatalogueCode(productId, Role::ShortTeeCode) ||
         BeginsWithCatalogueCode(productId, Role::ShortCrossCode);
}

}  // namespace

void MvProductBuilder::GetStandardDimensions(const std::string& series, std::vector<double>& sizes) const {
  const std::string_view straight = StraightOf(series);
  if (straight.empty()) return;
  std::vector<std::string> ids;
  int diameterIndex = 0;
  GetDimensionIds(std::string(straight), ids, diameterIndex, 0.0);
  for (const std::string& id : ids) {
    const std::size_t dash = id.find('-');
    sizes.push_back(LeadingDecimal(dash == std::string::npos ? std::string_view(id)
                                                             : std::string_view(id).substr(dash + 1)));
  }
}

void MvProductBuilder::GetStandardDimensionsForProduct(const std::string& productId, const std::string& series,
                                                       std::vector<double>& sizes, int limit) const {
  std::vector<double> standard;
  GetStandardDimensions(series, standard);
  for (double size : standard)
    if (size <= limit && StandardDimensionIsValidForProduct(TruncateToInt32(size), productId, series))
      sizes.push_back(size);
}

bool MvProductBuilder::StandardDimensionIsValidForProduct(int size, const std::string& productId,
                                                          const std::string& series) {
  const bool odd = size % 2 != 0;
  if (odd && IsTeeOrCrossFamily(productId) &&
      ((series == MvSeriesCircDoubleWall1 && size > 9) || (series == MvSeriesCircDoubleWall2 && size > 7)))
    return false;
  if (IsTeeOrCross(productId) && ((series == MvSeriesVexa && size > 60) ||
                                  (series == MvSeriesCircDoubleWall1 && size > 58) ||
                                  (series == MvSeriesCircDoubleWall2 && size > 56)))
    return false;
  return true;
}

bool MvProductBuilder::StandardDimensionIsValid(double& size, const std::string& productId,
                                                const std::string& series) const {
  std::vector<double> standard;
  GetStandardDimensions(series, standard);
  const auto allowed = [&](std::size_t i) {
    return StandardDimensionIsValidForProduct(TruncateToInt32(standard[i]), productId, series);
  };
  const std::size_t count = standard.size();
  std::size_t next = 0;  // 0: no larger size from position 1 on
  for (std::size_t i = 0; i < count; ++i) {
    if (next == 0 && i + 1 < count && standard[i + 1] > size) next = i + 1;
    if (standard[i] == size && allowed(i)) return true;
  }
  for (std::size_t i = next; next != 0 && i < count; ++i) {
    if (!allowed(i)) continue;
    size = standard[i];
    return true;
  }
  // Downwards, never to the smallest size: that one is taken only when asked for.
  for (std::size_t i = next != 0 ? next : count - 1; count > 1 && i >= 1; --i) {
    if (!allowed(i)) continue;
    size = standard[i];
    return true;
  }
  return false;
}
