/*
 * Checks that a default-constructed sound constraint uses the dBA type and 35.0.
 */
#include "calc/MvSoundConstraint.h"

#include <gtest/gtest.h>

namespace {

TEST(MvSoundConstraint, LimitsTheAWeightedLevelTo35) {
  const MvSoundConstraint c;
  EXPECT_EQ(c.soundType, MvSoundConstraint::eDBA);
  EXPECT_EQ(c.maxValue, 35.0);
}

}  // namespace
