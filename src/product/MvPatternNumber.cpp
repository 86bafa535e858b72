#include "product/MvPatternNumber.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

// The C locale as an object, made once; it lives until the process ends.
locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return locale;
}

}  // namespace

double ReadPatternNumber(std::string_view text) {
  // strtod needs a terminated text; a view may not end where the number ends.
  const std::string terminated(text);
  return strtod_l(terminated.c_str(), nullptr, CLocale());
}
