/*
 * Parses into a local and hands the number over only after the end-of-text, trailing-blank and
 * finiteness checks have passed.
 */
#include "room_text/MvSpaceExchangeNumber.h"

#include <cmath>

#include "filing/MvXMLNumberText.h"

bool ReadExchangeNumber(const std::string& text, double& value) {
  const char* const end = text.data() + text.size();
  double read = 0.0;
  const char* after = ReadNumberText(text.data(), end, read);
  if (after == nullptr || SkipStreamSpace(after, end) != end || !std::isfinite(read)) return false;
  value = read;
  return true;
}
