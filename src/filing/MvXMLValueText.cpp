#include "filing/MvXMLValueText.h"

#include <charconv>

#include "filing/MvXMLNumberText.h"

namespace {

bool IsStreamSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

const char* SkipSpace(const char* first, const char* last) {
  while (first != last && IsStreamSpace(*first)) ++first;
  return first;
}

// One number at the start of [first, last) after white space, as a stream extracts it;
// the position after it, or null when there is none.
const char* ReadNumber(const char* first, const char* last, double& value) {
  first = SkipSpace(first, last);
  // The stream takes an explicit plus sign, from_chars does not.
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return nullptr;
  }
  double read = 0.0;
  const auto result = std::from_chars(first, last, read);
  if (result.ec != std::errc()) return nullptr;
  value = read;
  return result.ptr;
}

// Three coordinates through the subscript that both point and vector have.
template <class Triple>
void TextToTriple(const std::string& text, Triple& triple) {
  const char* first = text.data();
  const char* last = first + text.size();
  for (unsigned int i = 0; i < 3; ++i) {
    if (i > 0) {
      first = SkipSpace(first, last);
      if (first == last) return;
      ++first;  // the separator, whatever character it is
    }
    first = ReadNumber(first, last, triple[i]);
    if (!first) return;
  }
}

template <class Triple>
void TripleToText(const Triple& triple, std::string& text, const char* prefix) {
  std::string coordinate;
  text.assign(prefix != nullptr ? prefix : "");
  for (unsigned int i = 0; i < 3; ++i) {
    if (i > 0) text += ',';
    ToText<double>(triple[i], coordinate);
    text += coordinate;
  }
}

}  // namespace

void PointToText(const AcGePoint3d& point, std::string& text, const char* prefix) {
  TripleToText(point, text, prefix);
}

void VectorToText(const AcGeVector3d& vector, std::string& text, const char* prefix) {
  TripleToText(vector, text, prefix);
}

void TextToPoint(const std::string& text, AcGePoint3d& point) { TextToTriple(text, point); }

void TextToVector(const std::string& text, AcGeVector3d& vector) { TextToTriple(text, vector); }

void ValueToString(const std::string& value, std::string& text, const char* prefix) {
  text.assign(prefix != nullptr ? prefix : "");
  text += value;
}

void ValueToString(double value, std::string& text, const char* prefix) {
  ToText<double>(value, text, prefix);
}

void ValueToString(const AcGePoint3d& value, std::string& text, const char* prefix) {
  PointToText(value, text, prefix);
}

void ValueToString(const AcGeVector3d& value, std::string& text, const char* prefix) {
  VectorToText(value, text, prefix);
}
