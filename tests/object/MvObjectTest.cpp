/*
 * Checks what an object does with its own data: GetData and SetData exchange named parameters with
 * a map, Clone makes a copy, and Make gives a new default object. Clone needs a class that can be
 * created through the registry and a function in the static MvObject::fieldCopy; if either is
 * missing it returns null. Where a copy fails, the count in TestBend::alive shows whether an
 * object was left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "TestClasses.h"
#include "filing/MvDef.h"
#include "support/ScopedValue.h"

namespace {

class MvObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MvObjectClass::DestroyClasses();
    RegisterTestClasses();
  }
  void TearDown() override { MvObjectClass::DestroyClasses(); }
};

TEST_F(MvObjectTest, GetDataOnAClassThatPublishesNothingEmptiesTheMap) {
  TestProduct product;
  // The map starts with an entry so that a GetData that left it untouched would fail.
  MvObject::DataMap data{{"length", 3.0}};
  product.GetData(data);
  EXPECT_TRUE(data.empty());
}

TEST_F(MvObjectTest, GetDataGivesExactlyThePublishedParameters) {
  TestBend bend;
  bend.SetData({{"diameter1", 250.0}, {"width", 9.0}});
  MvObject::DataMap data;
  bend.GetData(data);
  // "width" is not a published parameter and does not come back, while "angle" was never set and
  // comes back with its default.
  EXPECT_EQ(data, (MvObject::DataMap{{"angle", 0.5}, {"diameter1", 250.0}}));
}

TEST_F(MvObjectTest, SetDataIgnoresUnknownNamesAndRunsDefaultsOnce) {
  struct Case {
    const char* label;
    MvObject::DataMap data;
  };
  const Case cases[] = {
      {"unknown name", {{"width", 1.0}}},
      {"capital letter", {{"Diameter1", 1.0}}},
      {"empty", {}},
  };
  // No case names a published parameter, so both fields must hold their defaults. A new bend for
  // each case keeps defaultCalls from adding up.
  for (const Case& c : cases) {
    TestBend bend;
    bend.SetData(c.data);
    EXPECT_EQ(bend.diameter1, 100.0) << c.label;
    EXPECT_EQ(bend.angle, 0.5) << c.label;
    EXPECT_EQ(bend.defaultCalls, 1) << c.label;
  }
}

TEST_F(MvObjectTest, ASecondExchangeItemOfOneNameKeepsTheFirstField) {
  TestSharpBend sharp;
  sharp.SetData({{"diameter1", 55.0}});
  EXPECT_EQ(sharp.diameter1, 55.0);
  // Two fields are offered under "diameter1"; the value reaches the first, and this one keeps its
  // default.
  EXPECT_EQ(sharp.ownDiameter, 7.0);
}

TEST_F(MvObjectTest, CloneRoundTripsEveryFiledField) {
  TestBend bend;
  bend.diameter1 = 315.0;
  bend.angle = 1.25;
  // The explicit length keeps the zero byte inside the string, so a copy that stopped at the zero
  // would lose "b" and fail.
  bend.code = std::string("a\0b", 3);
  std::unique_ptr<MvObject> copy(bend.Clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(typeid(*copy), typeid(TestBend));
  auto* typed = TestBend::Cast(copy.get());
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->diameter1, 315.0);
  EXPECT_EQ(typed->angle, 1.25);
  EXPECT_EQ(typed->code, bend.code);
}

TEST_F(MvObjectTest, ACopyWhoseReaderRefusesTheRecordIsFreed) {
  TestBend bend;
  bend.code = TestBend::kRefusedCode;
  // Taken after bend exists, so an equal count later means that the half-read copy was freed as
  // the exception left Clone.
  const int alive = TestBend::alive;
  EXPECT_THROW(std::unique_ptr<MvObject>(bend.Clone()), MvDef::ErrorStatus);
  EXPECT_EQ(TestBend::alive, alive);
}

TEST_F(MvObjectTest, CloneCarriesTheFieldsFromTheObjectToItsCopyThroughTheInstalledFieldCopy) {
  // Static variables can be used in the lambda without a capture.
  static const MvObject* source = nullptr;
  static const MvObject* target = nullptr;
  aerodux::test::ScopedValue<MvObject::FieldCopy> recording(MvObject::fieldCopy, [](MvObject& from, MvObject& to) {
    source = &from;
    target = &to;
  });
  TestBend bend;
  bend.diameter1 = 315.0;
  std::unique_ptr<MvObject> copy(bend.Clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(source, &bend);
  EXPECT_EQ(target, copy.get());
  EXPECT_EQ(TestBend::Cast(copy.get())->diameter1, 100.0);  // the recording copied nothing
}

TEST_F(MvObjectTest, WithoutAFieldCopyCloneMakesNoCopy) {
  aerodux::test::ScopedValue<MvObject::FieldCopy> none(MvObject::fieldCopy, nullptr);
  TestBend bend;
  const int alive = TestBend::alive;
  EXPECT_EQ(bend.Clone(), nullptr);
  EXPECT_EQ(TestBend::alive, alive);
}

TEST_F(MvObjectTest, CloneOfALooseOrUnregisteredClassIsNull) {
  // The first class has a descriptor outside the tree, the second has none at all.
  TestLoose loose;
  TestNeverRegistered never;
  EXPECT_EQ(loose.Clone(), nullptr);
  EXPECT_EQ(never.Clone(), nullptr);
}

TEST_F(MvObjectTest, CloneOfAClassWithoutItsOwnFamilyIsItsRegisteredAncestor) {
  TestPlainLink link;
  std::unique_ptr<MvObject> copy(link.Clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(typeid(*copy), typeid(TestProduct));
}

TEST_F(MvObjectTest, MakeOnAChangedPrototypeGivesADefaultObject) {
  auto* prototype = static_cast<TestBend*>(TestBend::Desc()->GetPrototype());
  prototype->diameter1 = 1.0;
  std::unique_ptr<MvObject> made(prototype->Make());
  // The value 1.0 set on the prototype must not show up, so Make does not copy the object it is
  // called on.
  EXPECT_EQ(TestBend::Cast(made.get())->diameter1, 100.0);
}

TEST_F(MvObjectTest, IsKindOfFollowsTheRegistry) {
  TestSharpBend sharp;
  TestNeverRegistered never;
  EXPECT_TRUE(sharp.IsKindOf(TestProduct::Desc()));
  EXPECT_TRUE(sharp.IsKindOf(MvObject::Desc()));
  EXPECT_FALSE(sharp.IsKindOf(TestMeasureUnit::Desc()));
  EXPECT_FALSE(sharp.IsKindOf(nullptr));
  EXPECT_FALSE(never.IsKindOf(MvObject::Desc()));
}

}  // namespace
