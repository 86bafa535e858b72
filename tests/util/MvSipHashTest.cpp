/*
 * Compares the keyed hash with published reference values, for one fixed key and messages of
 * several lengths.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/MvSipHash.h"

namespace {

// The reference vectors of the algorithm's authors: key 00 01 .. 0f, messages 00 01 ..
// of growing length.
TEST(MvSipHash, GivesTheReferenceValues) {
  MvSipHash::Key key{};
  for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(i);
  struct Case {
    std::size_t length;
    std::uint64_t hash;
  };
  // The algorithm takes eight bytes at a time: 7 and 15 leave the longest remainder, 8 leaves
  // none, and 0 is the empty message.
  for (const Case& c : {Case{0, 0x726fdb47dd0e0e31ULL}, Case{1, 0x74f839c593dc67fdULL},
                        Case{7, 0xab0200f58b01d137ULL}, Case{8, 0x93f5f5799a932462ULL},
                        Case{15, 0xa129ca6149be45e5ULL}}) {
    std::string message;
    for (std::size_t i = 0; i < c.length; ++i) message.push_back(static_cast<char>(i));
    EXPECT_EQ(MvSipHash::Hash(key, message), c.hash) << c.length;
  }
}

}  // namespace
