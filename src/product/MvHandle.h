// The drawing handle of a product's entity, as the hexadecimal text the host prints,
// with a source text that marks a handle of another drawing (foreign: never looked up in
// the current one). Handles order by source, then by text, both as byte strings: the
// order is textual, so "A" follows "10".
#pragma once

#include <string>

class MvHandle {
 public:
  MvHandle() = default;

  bool IsNull() const { return text.empty(); }
  bool IsForeign() const { return !source.empty(); }
  void Reset() {
    text.clear();
    source.clear();
  }

  bool operator==(const MvHandle& other) const {
    return source == other.source && text == other.text;
  }
  bool operator!=(const MvHandle& other) const { return !(*this == other); }
  bool operator<(const MvHandle& other) const {
    // std::string compares its bytes as unsigned characters, a prefix first.
    return source < other.source || (source == other.source && text < other.text);
  }
  bool operator>(const MvHandle& other) const { return other < *this; }

  std::string text;
  std::string source;
};
