#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "TestClasses.h"

namespace {

class MvObjectClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MvObjectClass::DestroyClasses();
    RegisterTestClasses();
  }
  void TearDown() override { MvObjectClass::DestroyClasses(); }
};

std::vector<std::string> Names(const std::vector<MvObjectClass*>& classes) {
  std::vector<std::string> names;
  for (const MvObjectClass* c : classes) names.push_back(c->GetName());
  return names;
}

TEST_F(MvObjectClassTest, AChildRegisteredBeforeItsParentIsLinkedBelowIt) {
  MvObjectClass* bend = MvObjectClass::Get("VCircBend");
  ASSERT_TRUE(bend);
  EXPECT_EQ(bend, TestBend::Desc());
  EXPECT_EQ(bend->GetParent(), TestProduct::Desc());
  EXPECT_EQ(MvObject::Desc()->GetParent(), nullptr);
  EXPECT_EQ(MvObjectClass::Get("MvUnknown"), nullptr);
}

TEST_F(MvObjectClassTest, LookupIsExactAndSearchesTheWholeTree) {
  EXPECT_EQ(MvObjectClass::Get("vcircbend"), nullptr);
  EXPECT_EQ(MvObjectClass::Get(""), nullptr);
  const char* none = nullptr;
  EXPECT_EQ(MvObjectClass::Get(none), nullptr);
  // Called on a leaf, the lookup by zero-terminated text still starts at the root.
  EXPECT_EQ(TestSharpBend::Desc()->Get("VMeasureUnit"), TestMeasureUnit::Desc());
  // The lookup by std::string searches the subtree only.
  EXPECT_EQ(TestSharpBend::Desc()->Get(std::string("VMeasureUnit")), nullptr);
  EXPECT_EQ(TestProduct::Desc()->Get(std::string("VCircSharpBend")), TestSharpBend::Desc());
}

TEST_F(MvObjectClassTest, IsAIncludesAncestorsAndIsKindOfIsExact) {
  MvObjectClass* bend = TestBend::Desc();
  MvObjectClass* product = TestProduct::Desc();
  EXPECT_TRUE(bend->IsA(bend));
  EXPECT_TRUE(bend->IsA(product));
  EXPECT_FALSE(product->IsA(bend));
  EXPECT_FALSE(bend->IsKindOf(product));
  EXPECT_TRUE(bend->IsKindOf(bend));
  EXPECT_FALSE(bend->IsA(nullptr));
  EXPECT_FALSE(bend->IsKindOf(nullptr));
  EXPECT_TRUE(TestMeasureUnit::Desc()->IsA(bend));
}

TEST_F(MvObjectClassTest, AMisspeltParentLeavesTheClassLoose) {
  MvObjectClass* loose = TestLoose::Desc();
  ASSERT_TRUE(loose);
  EXPECT_EQ(MvObjectClass::Get("VLoose"), nullptr);
  EXPECT_FALSE(loose->IsA(MvObject::Desc()));
  EXPECT_TRUE(loose->IsA(loose));
  EXPECT_EQ(loose->GetParent(), nullptr);
}

TEST_F(MvObjectClassTest, ChildrenStandInTheirOrderOfRegistration) {
  std::vector<MvObjectClass*> level0;
  TestProduct::Desc()->GetChildrenAtLevel(0, level0);
  EXPECT_EQ(Names(level0), (std::vector<std::string>{"VCircBend"}));
  std::vector<MvObjectClass*> level1;
  TestProduct::Desc()->GetChildrenAtLevel(1, level1);
  EXPECT_EQ(Names(level1), (std::vector<std::string>{"VCircSharpBend", "VMeasureUnit"}));
  std::vector<MvObjectClass*> none;
  TestProduct::Desc()->GetChildrenAtLevel(-1, none);
  TestProduct::Desc()->GetChildrenAtLevel(9, none);
  EXPECT_TRUE(none.empty());
}

TEST_F(MvObjectClassTest, SubSequentChildrenOfALeafIsTheLeaf) {
  std::set<MvObjectClass*> leaf;
  TestSharpBend::Desc()->GetSubSequentChildren(leaf);
  EXPECT_EQ(leaf, (std::set<MvObjectClass*>{TestSharpBend::Desc()}));
  std::set<MvObjectClass*> all;
  TestProduct::Desc()->GetSubSequentChildren(all);
  EXPECT_EQ(all.size(), 4u);
}

TEST_F(MvObjectClassTest, ClassInitRegistersOnce) {
  MvObjectClass* first = TestBend::Desc();
  EXPECT_EQ(TestBend::ClassInit(), first);
  MvObjectClass::BuildHierarchy();
  std::vector<MvObjectClass*> children;
  TestProduct::Desc()->GetChildrenAtLevel(0, children);
  EXPECT_EQ(children.size(), 1u);
}

TEST_F(MvObjectClassTest, ADuplicateNameIsUnlinkedButStaysValidForItsClass) {
  // A second class under a name already linked.
  auto* duplicate = new MvObjectClass;
  duplicate->AddClass("VCircBend", "VProduct");
  MvObjectClass::BuildHierarchy();
  EXPECT_EQ(MvObjectClass::Get("VCircBend"), TestBend::Desc());
  EXPECT_EQ(duplicate->GetName(), "VCircBend");  // not freed: still readable
  EXPECT_EQ(duplicate->GetParent(), nullptr);
  std::vector<MvObjectClass*> children;
  TestProduct::Desc()->GetChildrenAtLevel(0, children);
  EXPECT_EQ(children.size(), 1u);
  // DestroyClasses frees it with the rest.
}

TEST_F(MvObjectClassTest, BuildHierarchyWithoutARootLinksNothingUntilItRegisters) {
  MvObjectClass::DestroyClasses();
  TestBend::ClassInit();
  TestProduct::ClassInit();
  MvObjectClass::BuildHierarchy();
  EXPECT_EQ(MvObjectClass::Get("VProduct"), nullptr);
  EXPECT_EQ(TestBend::Desc()->GetParent(), nullptr);
  MvObject::ClassInit();
  MvObjectClass::BuildHierarchy();
  EXPECT_EQ(TestBend::Desc()->GetParent(), TestProduct::Desc());
}

TEST_F(MvObjectClassTest, DestroyClassesEmptiesTheRegistryAndClearsDescriptors) {
  MvObjectClass::DestroyClasses();
  EXPECT_EQ(MvObjectClass::Get("MvObject"), nullptr);
  EXPECT_EQ(MvObject::Desc(), nullptr);
  EXPECT_EQ(TestLoose::Desc(), nullptr);
  // Nothing of the old registry is left behind: the loose class stays out of a new tree.
  MvObject::ClassInit();
  TestProduct::ClassInit();
  MvObjectClass::BuildHierarchy();
  std::vector<MvObjectClass*> children;
  MvObject::Desc()->GetChildrenAtLevel(0, children);
  EXPECT_EQ(Names(children), (std::vector<std::string>{"VProduct"}));
}

TEST_F(MvObjectClassTest, CreateMvObjectWithoutAPrototypeIsNull) {
  MvObjectClass bare;
  EXPECT_EQ(bare.CreateMvObject(), nullptr);
}

}  // namespace
