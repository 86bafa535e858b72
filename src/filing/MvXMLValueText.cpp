/*
 * Builds and parses the element texts of strings, doubles, points and vectors. Points and vectors
 * share one pair of templates that reach the coordinates by index and leave the single numbers to
 * ToText and ReadNumberText.
 */
#include "filing/MvXMLValueText.h"

#include "filing/MvXMLNumberText.h"

namespace {

// Three coordinates through the subscript that both point and vector have.
template <class Triple>
void TextToTriple(const std::string& text, Triple& triple) {
  const char* first = text.data();
  const char* last = first + text.size();
  for (unsigned int i = 0; i < 3; ++i) {
    if (i > 0) {
      // White space before the separator is passed over, so "4 ; 5" sets x to 4 and y to 5; the
      // text then ends and z keeps its value.
      first = SkipStreamSpace(first, last);
      if (first == last) return;
      ++first;  // the separator, whatever character it is
    }
    // Continues from where the previous number stopped; null means no number here, and coordinates
    // already set stay set.
    first = ReadNumberText(first, last, triple[i]);
    if (!first) return;
  }
}

template <class Triple>
void TripleToText(const Triple& triple, std::string& text, const char* prefix) {
  std::string coordinate;
  text.assign(prefix != nullptr ? prefix : "");
  for (unsigned int i = 0; i < 3; ++i) {
    if (i > 0) text += ',';
    // ToText replaces its output, so the number goes through a string of its own; writing straight
    // into text would erase the prefix and earlier coordinates.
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
