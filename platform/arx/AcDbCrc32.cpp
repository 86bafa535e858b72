// CRC-32 of drawing files. Every SAVE and OPEN runs it over the whole image, so it folds
// 64 bytes a step with carry-less multiplication where the processor has it, and takes
// eight bytes a step from tables elsewhere and for the last bytes.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "arx/AcDbDrawingFile.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace acdb_detail {

namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320u;

std::uint32_t LoadU32(const char* p) {
  std::uint32_t value = 0;
  std::memcpy(&value, p, sizeof value);
  return value;
}

// Slicing by eight: tables[k][b] is the remainder of byte b followed by k zero bytes,
// so the eight lookups of a step are independent. Takes and gives the running register.
std::uint32_t UpdateByTables(std::uint32_t crc, const char* p, std::size_t left) {
  static_assert(std::endian::native == std::endian::little, "the steps load bytes little-endian");
  using Table = std::array<std::uint32_t, 256>;
  static const std::array<Table, 8> tables = [] {
    std::array<Table, 8> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? kPolynomial ^ (c >> 1) : c >> 1;
      t[0][i] = c;
    }
    for (std::size_t k = 1; k < 8; ++k) {
      for (std::size_t i = 0; i < 256; ++i) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    }
    return t;
  }();
  for (; left >= 8; left -= 8, p += 8) {
    const std::uint32_t low = LoadU32(p) ^ crc;
    const std::uint32_t high = LoadU32(p + 4);
    crc = tables[7][low & 0xFF] ^ tables[6][(low >> 8) & 0xFF] ^ tables[5][(low >> 16) & 0xFF] ^
          tables[4][low >> 24] ^ tables[3][high & 0xFF] ^ tables[2][(high >> 8) & 0xFF] ^
          tables[1][(high >> 16) & 0xFF] ^ tables[0][high >> 24];
  }
  for (; left > 0; --left, ++p) crc = tables[0][(crc ^ static_cast<unsigned char>(*p)) & 0xFF] ^ (crc >> 8);
  return crc;
}

#if defined(__x86_64__)

#define AERODUX_CLMUL __attribute__((target("pclmul,sse4.1")))

AERODUX_CLMUL __m128i Load(const char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

// One lane folded onto the 16 bytes that follow it.
AERODUX_CLMUL __m128i Fold(__m128i lane, __m128i next, __m128i k) {
  return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(lane, k, 0x00), _mm_clmulepi64_si128(lane, k, 0x11)),
                       next);
}

// Folding by carry-less multiplication over the bit-reflected polynomial: four 128-bit
// lanes are folded 64 bytes forward (x^(512±64) mod P), then into one lane (x^(128±64)
// mod P), 16 bytes a step over what is left of whole blocks, reduced to 64 and 32 bits,
// and brought to the register by Barrett reduction (mu = x^64 / P, and P itself). The
// constants are those powers of x modulo the polynomial, reflected and shifted by one.
// Takes and gives the running register over a multiple of 16 bytes, at least 64.
AERODUX_CLMUL std::uint32_t FoldByMultiplication(std::uint32_t crc, const char* p, std::size_t length) {
  const __m128i k1k2 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
  const __m128i k3k4 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
  const __m128i k5 = _mm_set_epi64x(0, 0x163cd6124);
  const __m128i poly = _mm_set_epi64x(0x1f7011641, 0x1db710641);
  const __m128i mask32 = _mm_set_epi32(0, 0, 0, -1);
  __m128i x1 = _mm_xor_si128(Load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
  __m128i x2 = Load(p + 16);
  __m128i x3 = Load(p + 32);
  __m128i x4 = Load(p + 48);
  p += 64;
  length -= 64;
  for (; length >= 64; length -= 64, p += 64) {
    x1 = Fold(x1, Load(p), k1k2);
    x2 = Fold(x2, Load(p + 16), k1k2);
    x3 = Fold(x3, Load(p + 32), k1k2);
    x4 = Fold(x4, Load(p + 48), k1k2);
  }
  x1 = Fold(x1, x2, k3k4);
  x1 = Fold(x1, x3, k3k4);
  x1 = Fold(x1, x4, k3k4);
  for (; length >= 16; length -= 16, p += 16) x1 = Fold(x1, Load(p), k3k4);

  // 128 bits to 64, then to 32.
  x1 = _mm_xor_si128(_mm_clmulepi64_si128(x1, k3k4, 0x10), _mm_srli_si128(x1, 8));
  x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask32), k5, 0x00), _mm_srli_si128(x1, 4));
  // Barrett reduction.
  __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x1, mask32), poly, 0x10);
  t = _mm_clmulepi64_si128(_mm_and_si128(t, mask32), poly, 0x00);
  return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, t), 1));
}

bool HasCarrylessMultiply() {
  static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
  return has;
}

#undef AERODUX_CLMUL

#endif

}  // namespace

std::uint32_t Crc32(std::string_view bytes, std::uint32_t before) {
  std::uint32_t crc = before ^ 0xFFFFFFFFu;
  const char* p = bytes.data();
  std::size_t left = bytes.size();
#if defined(__x86_64__)
  if (left >= 64 && HasCarrylessMultiply()) {
    const std::size_t folded = left & ~std::size_t{15};
    crc = FoldByMultiplication(crc, p, folded);
    p += folded;
    left -= folded;
  }
#endif
  return UpdateByTables(crc, p, left) ^ 0xFFFFFFFFu;
}

}  // namespace acdb_detail
