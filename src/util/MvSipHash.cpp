/*
 * Computes SipHash-2-4, a keyed 64-bit hash of a byte string. The two key halves seed a four-word
 * state, which absorbs the data word by word, then a closing word, and is finally mixed and folded
 * by XOR.
 */
#include "util/MvSipHash.h"

#include <bit>

namespace {

// Assembles bytes lowest first by shifting, so the result is the same on any host byte order and
// needs no alignment; count must not exceed 8, and 0 yields 0.
std::uint64_t LoadWord(const unsigned char* bytes, std::size_t count) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i) word |= std::uint64_t{bytes[i]} << (8 * i);
  return word;
}

struct State {
  std::uint64_t v0, v1, v2, v3;

  void Round() {
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
  }

  // Two compression rounds per message word.
  void Absorb(std::uint64_t word) {
    v3 ^= word;
    Round();
    Round();
    v0 ^= word;
  }
};

}  // namespace

std::uint64_t MvSipHash::Hash(const Key& key, std::string_view data) {
  const std::uint64_t k0 = LoadWord(key.data(), 8);
  const std::uint64_t k1 = LoadWord(key.data() + 8, 8);
  State s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
          k1 ^ 0x7465646279746573ULL};
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  // For 19 bytes this is 16: two full words, then three bytes left for the last word, under length
  // byte 19.
  const std::size_t whole = data.size() / 8 * 8;
  for (std::size_t at = 0; at < whole; at += 8) s.Absorb(LoadWord(bytes + at, 8));
  // The last word holds the remaining bytes and the length's low byte at the top.
  const std::uint64_t last = LoadWord(bytes + whole, data.size() - whole) |
                             (static_cast<std::uint64_t>(data.size() & 0xff) << 56);
  s.Absorb(last);
  // Four finalisation rounds.
  s.v2 ^= 0xff;
  for (int i = 0; i < 4; ++i) s.Round();
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}
