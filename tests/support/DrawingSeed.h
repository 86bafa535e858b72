// A drawing file's bytes without the two things a command that failed and took back what
// it had made still changes: the handle seed (the objects taken back used handles) and
// the checksum over it. Everything else must be as it was, byte for byte.
#pragma once

#include <cstddef>
#include <string>

namespace aerodux::test {

inline std::string WithoutHandleSeed(std::string bytes) {
  // After the signature (16 bytes) and the version (4): the seed as a handle item, its
  // tag byte and eight bytes; the checksum is the last four bytes.
  constexpr std::size_t kSeedTag = 20;
  constexpr std::size_t kSeedSize = 8;
  constexpr char kHandleTag = 17;
  if (bytes.size() < kSeedTag + 1 + kSeedSize + 4 || bytes[kSeedTag] != kHandleTag) return bytes;
  bytes.replace(kSeedTag + 1, kSeedSize, kSeedSize, '\0');
  bytes.replace(bytes.size() - 4, 4, 4, '\0');
  return bytes;
}

}  // namespace aerodux::test
