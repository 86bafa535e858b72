// The registry the flange tests need, and the little-endian bytes of stored items.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "joint/JointTestClasses.h"
#include "joint/VFlatOvalFemale.h"
#include "product/VFlatOvalFlanged.h"
#include "joint/VFlatOvalMale.h"
#include "product/VRectFlanged.h"
#include "joint/VRectOpening.h"

// Registers the flanged, opening, male and female joint classes on top of the basic joint classes,
// so that they can be found by name and cast.
class FlangeRegistryTest : public JointRegistryTest {
 protected:
  void SetUp() override {
    JointRegistryTest::SetUp();
    VRectFlanged::ClassInit();
    VRectOpening::ClassInit();
    VFlatOvalFlanged::ClassInit();
    VFlatOvalMale::ClassInit();
    VFlatOvalFemale::ClassInit();
    MvObjectClass::BuildHierarchy();
    // The current flange type is static and outlives a test, so it is set to 0 here and again in
    // TearDown; otherwise one test's choice would reach the next.
    VRectFlanged::SetCurrentFlangeType(0);
  }
  void TearDown() override {
    VRectFlanged::SetCurrentFlangeType(0);
    JointRegistryTest::TearDown();
  }
};

inline std::string Int32Bytes(std::int32_t value) {
  std::string out;
  // The cast to unsigned makes the shift well defined for negative values too: -1 gives four FF
  // bytes.
  for (int i = 0; i < 4; ++i) out += static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
  return out;
}

inline std::string DoubleBytes(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  std::string out;
  for (int i = 0; i < 8; ++i) out += static_cast<char>(bits >> (8 * i));
  return out;
}

// A stored text: its length with the closing NUL, the bytes, the NUL.
inline std::string TextBytes(const std::string& text) {
  return Int32Bytes(static_cast<std::int32_t>(text.size() + 1)) + text + std::string(1, '\0');
}
