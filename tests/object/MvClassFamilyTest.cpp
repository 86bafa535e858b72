/*
 * Checks how objects are made from a class name, cast through the class registry and given product
 * code patterns that belong to their class. The fixture empties the registry and registers the
 * test classes before each test and empties it again afterwards, so a test may destroy or relink
 * classes without affecting the next one. The pattern tests use a derived fixture that also clears
 * the pattern maps, which are static members and would otherwise carry entries from test to test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "TestClasses.h"

namespace {

class MvClassFamilyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MvObjectClass::DestroyClasses();
    RegisterTestClasses();
  }
  void TearDown() override { MvObjectClass::DestroyClasses(); }
};

TEST_F(MvClassFamilyTest, CreateMakesANewObjectOfTheNamedClassEachTime) {
  std::unique_ptr<MvObject> a(MvObject::Create("VCircBend"));
  std::unique_ptr<TestProduct> b(TestProduct::Create("VCircBend"));
  std::unique_ptr<TestBend> c(TestBend::Create("VCircBend"));
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(typeid(*a), typeid(TestBend));
  EXPECT_EQ(typeid(*b), typeid(TestBend));
  // All three objects are still owned here, so different addresses prove separate objects and not
  // reused memory.
  EXPECT_NE(a.get(), static_cast<MvObject*>(b.get()));
  EXPECT_NE(b.get(), static_cast<TestProduct*>(c.get()));
}

TEST_F(MvClassFamilyTest, CreateRefusesUnknownNullAndWronglyCasedNames) {
  const char* none = nullptr;
  EXPECT_EQ(MvObject::Create(none), nullptr);
  EXPECT_EQ(MvObject::Create(""), nullptr);
  EXPECT_EQ(MvObject::Create("vcircbend"), nullptr);
  EXPECT_EQ(MvObject::Create("VNever"), nullptr);
  // VLoose is a registered class, but its parent's name matches no class, so it stands outside the
  // tree that names are looked up in.
  EXPECT_EQ(MvObject::Create("VLoose"), nullptr);
}

TEST_F(MvClassFamilyTest, CreateThroughAClassOfANameThatIsNotOfItDeletesTheObject) {
  // The count is compared with its value before the call, not with zero, because the registry can
  // hold a TestBend prototype of its own. The null result alone would not show that the TestBend
  // made for the name was freed.
  const int before = TestBend::alive;
  EXPECT_EQ(TestSharpBend::Create("VCircBend"), nullptr);
  EXPECT_EQ(TestBend::alive, before);
  EXPECT_EQ(TestMeasureUnit::Create("VProduct"), nullptr);
}

TEST_F(MvClassFamilyTest, CastFollowsTheRegistryAndTheCppType) {
  TestSharpBend sharp;
  TestBend bend;
  TestMeasureUnit unit;
  EXPECT_EQ(TestBend::Cast(&sharp), &sharp);
  EXPECT_EQ(TestProduct::Cast(&sharp), &sharp);
  EXPECT_EQ(MvObject::Cast(&sharp), &sharp);
  EXPECT_EQ(TestSharpBend::Cast(&bend), nullptr);
  // Registered below "VCircBend" but not a TestBend in C++: no typed pointer.
  EXPECT_TRUE(unit.IsKindOf(TestBend::Desc()));
  EXPECT_EQ(TestBend::Cast(&unit), nullptr);
  const MvObject& constant = sharp;
  EXPECT_EQ(TestBend::Cast(&constant), &sharp);
}

TEST_F(MvClassFamilyTest, CastOfNullOrOfAnObjectWithoutDescriptorIsNull) {
  MvObject* none = nullptr;
  EXPECT_EQ(TestBend::Cast(none), nullptr);
  TestNeverRegistered never;
  // Without a descriptor even the cast to the root class fails, although the object is an MvObject
  // in C++.
  EXPECT_EQ(MvObject::Cast(&never), nullptr);
  EXPECT_EQ(TestNeverRegistered::Cast(&never), nullptr);
  TestPlainLink link;  // answers its registered ancestor's descriptor
  EXPECT_EQ(TestProduct::Cast(&link), &link);
}

TEST_F(MvClassFamilyTest, BeforeLinkingCastAcceptsOnlyTheExactClass) {
  // Registers three classes but stops short of BuildHierarchy, so the descriptors exist without
  // parent links. A cast to the exact class needs only the descriptor, while the cast to
  // TestProduct has to climb from VCircBend to VProduct and works for the same object once the
  // tree is built.
  MvObjectClass::DestroyClasses();
  MvObject::ClassInit();
  TestProduct::ClassInit();
  TestBend::ClassInit();
  TestBend bend;
  EXPECT_EQ(TestBend::Cast(&bend), &bend);
  EXPECT_EQ(TestProduct::Cast(&bend), nullptr);
  MvObjectClass::BuildHierarchy();
  EXPECT_EQ(TestProduct::Cast(&bend), &bend);
}

TEST_F(MvClassFamilyTest, DescIsNullBeforeRegistrationAndForNeverRegisteredClasses) {
  EXPECT_EQ(TestNeverRegistered::Desc(), nullptr);
  MvObjectClass::DestroyClasses();
  EXPECT_EQ(TestBend::Desc(), nullptr);
  TestBend bend;
  EXPECT_EQ(bend.IsA(), nullptr);
}

TEST_F(MvClassFamilyTest, EveryPrototypeAnswersItsOwnDescriptor) {
  for (MvObjectClass* desc : {MvObject::Desc(), TestProduct::Desc(), TestBend::Desc(),
                              TestSharpBend::Desc(), TestMeasureUnit::Desc()}) {
    ASSERT_TRUE(desc->GetPrototype());
    // Both the prototype and a newly made object must point back to the descriptor they came from;
    // a class that still answered its ancestor's descriptor would fail here.
    EXPECT_EQ(desc->GetPrototype()->IsA(), desc) << desc->GetName();
    std::unique_ptr<MvObject> made(desc->CreateMvObject());
    EXPECT_EQ(made->IsA(), desc) << desc->GetName();
  }
}

class ProductCodePatternTest : public MvClassFamilyTest {
 protected:
  void SetUp() override {
    MvClassFamilyTest::SetUp();
    // These are the maps that the tests below fill or expect to be empty. The first pattern of a
    // key wins, so an entry left by an earlier test would block a new one.
    for (auto* map : {&MvObject::productCodePatterns, &TestProduct::productCodePatterns,
                      &TestBend::productCodePatterns, &TestSharpBend::productCodePatterns}) {
      map->clear();
    }
  }
};

TEST_F(ProductCodePatternTest, TheFirstPatternOfAKeyStays) {
  TestBend a;
  TestBend b;
  a.SetProductCodePattern("BU", "first");
  // Although b is another object, its "BU" is dropped, because the map belongs to the class and
  // the key is taken. "bu" differs in case and counts as a new key.
  b.SetProductCodePattern("BU", "second");
  b.SetProductCodePattern("bu", "lower");
  EXPECT_EQ(a.GetProductCodePatterns(),
            (MvObject::PatternMap{{"BU", "first"}, {"bu", "lower"}}));
}

TEST_F(ProductCodePatternTest, AnEmptyPatternStoredFirstBlocksLaterOnes) {
  TestBend bend;
  // The presence of the key decides, not its text, so an empty pattern is kept like any other.
  bend.SetProductCodePattern("BU", "");
  bend.SetProductCodePattern("BU", "x");
  EXPECT_EQ(bend.GetProductCodePatterns(), (MvObject::PatternMap{{"BU", ""}}));
}

TEST_F(ProductCodePatternTest, EditingTheReturnedCopyChangesNothing) {
  TestBend bend;
  bend.SetProductCodePattern("BU", "p");
  MvObject::PatternMap copy = bend.GetProductCodePatterns();
  copy["BU"] = "changed";
  copy["NEW"] = "n";
  EXPECT_EQ(bend.GetProductCodePatterns(), (MvObject::PatternMap{{"BU", "p"}}));
}

TEST_F(ProductCodePatternTest, AKeyIsFoundInPlaceWhateverOrderTheKeysCameIn) {
  TestBend bend;
  // "B2" comes twice and must add no second entry: six calls leave five patterns.
  for (const char* key : {"B2", "B3", "A1", "B2", "C9", "B1"}) bend.SetProductCodePattern(key, std::string("p") + key);
  EXPECT_EQ(bend.GetProductCodePatterns(), (MvObject::PatternMap{{"A1", "pA1"}, {"B1", "pB1"}, {"B2", "pB2"},
                                                                 {"B3", "pB3"}, {"C9", "pC9"}}));
  const std::string* found = bend.FindProductCodePattern("B2");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(*found, "pB2");
  // The class's own text, not a copy: every object of the class finds the same one.
  EXPECT_EQ(TestBend().FindProductCodePattern("B2"), found);
  EXPECT_EQ(bend.FindProductCodePattern("b2"), nullptr);
  EXPECT_EQ(TestProduct().FindProductCodePattern("B2"), nullptr);
}

TEST_F(ProductCodePatternTest, EachClassHasItsOwnMap) {
  TestBend bend;
  bend.SetProductCodePattern("BU", "p");
  // Neither the parent class nor the subclass sees a pattern stored through a TestBend.
  EXPECT_TRUE(TestProduct().GetProductCodePatterns().empty());
  EXPECT_TRUE(TestSharpBend().GetProductCodePatterns().empty());
  // A class without a family of its own shares its ancestor's map.
  TestPlainLink link;
  link.SetProductCodePattern("LINK", "l");
  EXPECT_EQ(TestProduct().GetProductCodePatterns(), (MvObject::PatternMap{{"LINK", "l"}}));
  EXPECT_TRUE(MvObject().GetProductCodePatterns().empty());
}

}  // namespace
