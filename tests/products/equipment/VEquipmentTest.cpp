// Air start points of equipment: the base's empty map, the default record for an index
// without a start point, and the map offered entry by entry.
#include <gtest/gtest.h>

#include <memory>

#include "object/MvBuildAllClasses.h"
#include "products/equipment/VAirHandler.h"
#include "products/equipment/VEquipment.h"
#include "products/equipment/VStartSymbol.h"

namespace {

class Equipment : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

// In a default record only the system class differs from zero: it is 8. Record uses 1, so the two
// cannot be mistaken for each other.
void ExpectDefault(const MvCalcStartData& data) {
  EXPECT_EQ(data.systemClass, 8);
  EXPECT_EQ(data.value1, 0);
  EXPECT_EQ(data.value2, 0);
  EXPECT_EQ(data.flow, 0);
  EXPECT_EQ(data.value3, 0);
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) EXPECT_EQ(data.sound.GetAt(band), 0) << band;
}

// Each number is different, so a swapped field shows. For base 100 the values are 101, 102, 103
// and 104, and the sound bands start at 110.
MvCalcStartData Record(double base) {
  MvCalcStartData data;
  data.systemClass = 1;
  data.value1 = base + 1;
  data.value2 = base + 2;
  data.flow = base + 3;
  data.value3 = base + 4;
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) data.sound.SetAt(band, base + 10 + band);
  return data;
}

void ExpectRecord(const MvCalcStartData& data, double base) {
  EXPECT_EQ(data.systemClass, 1);
  EXPECT_EQ(data.value1, base + 1);
  EXPECT_EQ(data.value2, base + 2);
  EXPECT_EQ(data.flow, base + 3);
  EXPECT_EQ(data.value3, base + 4);
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) EXPECT_EQ(data.sound.GetAt(band), base + 10 + band);
}

// The base can still be created by name; being abstract here is what IsConcrete reports, not a C++
// restriction.
TEST_F(Equipment, OnlyTheBaseIsAbstract) {
  std::unique_ptr<MvProduct> base(MvProduct::Create("VEquipment"));
  ASSERT_NE(base, nullptr);
  EXPECT_FALSE(dynamic_cast<VEquipment&>(*base).IsConcrete());
  EXPECT_TRUE(VAirHandler().IsConcrete());
  EXPECT_TRUE(VStartSymbol().IsConcrete());
}

TEST_F(Equipment, TheBaseHasNoStartPointsAndTakesNone) {
  VEquipment equipment;
  EXPECT_TRUE(equipment.GetStartPoints().empty());
  // Index 0 is refused as well, because the base holds no start point that could take the record.
  EXPECT_FALSE(equipment.SetStartPointData(0, Record(0)));
  for (int index : {-1, 0, 1, 9999}) ExpectDefault(equipment.GetStartPointData(index));
}

TEST_F(Equipment, AnIndexWithoutAStartPointGivesTheDefaultRecord) {
  VAirHandler unit;
  // The two calls give the start points 0 and 1, so index 5 lies outside and index 1 is the last
  // valid one.
  unit.AddStartJoint();
  unit.AddStartJoint();
  ASSERT_TRUE(unit.SetStartPointData(1, Record(100)));
  ExpectDefault(unit.GetStartPointData(5));
  ExpectRecord(unit.GetStartPointData(1), 100);
}

TEST_F(Equipment, EveryEntryOfAMapIsOfferedAndAnIndexWithoutAStartPointSkipped) {
  VAirHandler unit;
  unit.AddStartJoint();
  // An empty map offers nothing, so the start point that exists keeps its default record.
  unit.SetStartPoints({});
  ExpectDefault(unit.GetStartPointData(0));
  // An entry before and one after the start point are skipped; the start point still
  // takes its own.
  unit.SetStartPoints({{-1, Record(50)}, {0, Record(100)}, {7, Record(200)}});
  ExpectRecord(unit.GetStartPointData(0), 100);
  // The skipped entries must not create start points: the map read back holds index 0 alone.
  EXPECT_EQ(unit.GetStartPoints().size(), 1u) << "indices -1 and 7 are ignored";
}

}  // namespace
