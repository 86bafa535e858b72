// SipHash-2-4: a keyed 64-bit hash (a pseudo-random function of a 128-bit key), for
// values that must follow from a text and a secret together and must not be worked out
// from the text alone.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class MvSipHash {
 public:
  using Key = std::array<std::uint8_t, 16>;

  // The hash of data under key; the key's bytes are read as two little-endian words.
  static std::uint64_t Hash(const Key& key, std::string_view data);
};
