// Values as the binary filers store them, little-endian, for records written out by hand:
// 32-bit ints and words, booleans as words, doubles as their eight bytes, texts as their
// count (length + 1), characters and closing zero byte.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

namespace aerodux::test {

struct Bytes {
  std::string data;
  Bytes& Int(std::int32_t v) { return Word(static_cast<std::uint32_t>(v)); }
  Bytes& Word(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>(v >> (8 * i)));
    return *this;
  }
  Bytes& Bool(bool v) { return Word(v ? 1 : 0); }
  Bytes& Double(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) data.push_back(static_cast<char>(bits >> (8 * i)));
    return *this;
  }
  Bytes& Doubles(std::initializer_list<double> values) {
    for (double v : values) Double(v);
    return *this;
  }
  Bytes& String(const std::string& text) {
    Word(static_cast<std::uint32_t>(text.size() + 1));
    data += text;
    data.push_back('\0');
    return *this;
  }
  Bytes& Raw(const std::string& bytes) {
    data += bytes;
    return *this;
  }
};

}  // namespace aerodux::test
