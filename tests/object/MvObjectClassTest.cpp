/*
 * Checks the registry that links class descriptors into a tree below MvObject. A class registers
 * its own name and its parent's name, in any order, and BuildHierarchy then places what it can;
 * the tests read the result through lookups, parents, children and type tests. Descriptors that
 * cannot be placed stay readable but unlinked until DestroyClasses. The second suite feeds random
 * registrations to the registry and compares the outcome with ReferenceTree, a small model that
 * works on names alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TestClasses.h"

namespace {

class MvObjectClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MvObjectClass::DestroyClasses();
    RegisterTestClasses();
  }
  // Runs even when an ASSERT ends a test early, so the registry is emptied in that case too.
  void TearDown() override { MvObjectClass::DestroyClasses(); }
};

// Comparing names instead of pointers checks the order as well and prints readable text when a
// test fails.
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
  // VCircSharpBend stands two levels below VProduct, under VCircBend, so the subtree search goes
  // deeper than the direct children.
  EXPECT_EQ(TestProduct::Desc()->Get(std::string("VCircSharpBend")), TestSharpBend::Desc());
}

// The two names are easily mixed up: on a descriptor only IsA climbs to the ancestors and IsKindOf
// compares the class alone, whereas IsKindOf on an MvObject accepts ancestors too.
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
  // The class did register, so it has a descriptor, but BuildHierarchy finds no parent of the
  // given name and leaves it out of the tree. The lookup by name starts at the root and misses it.
  MvObjectClass* loose = TestLoose::Desc();
  ASSERT_TRUE(loose);
  EXPECT_EQ(MvObjectClass::Get("VLoose"), nullptr);
  EXPECT_FALSE(loose->IsA(MvObject::Desc()));
  EXPECT_TRUE(loose->IsA(loose));
  EXPECT_EQ(loose->GetParent(), nullptr);
}

TEST_F(MvObjectClassTest, ChildrenStandInTheirOrderOfRegistration) {
  std::vector<MvObjectClass*> level0;
  // Level 0 holds the direct children and level 1 the grandchildren.
  TestProduct::Desc()->GetChildrenAtLevel(0, level0);
  EXPECT_EQ(Names(level0), (std::vector<std::string>{"VCircBend"}));
  std::vector<MvObjectClass*> level1;
  TestProduct::Desc()->GetChildrenAtLevel(1, level1);
  EXPECT_EQ(Names(level1), (std::vector<std::string>{"VCircSharpBend", "VMeasureUnit"}));
  std::vector<MvObjectClass*> none;
  // A negative level and one deeper than the tree are both accepted and leave the vector empty.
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
  // The starting class counts as well: VProduct, VCircBend and the two classes below that make
  // four.
  EXPECT_EQ(all.size(), 4u);
}

TEST_F(MvObjectClassTest, ClassInitRegistersOnce) {
  MvObjectClass* first = TestBend::Desc();
  // A repeated ClassInit answers the existing descriptor, so the next BuildHierarchy has nothing
  // new to place and VProduct keeps its single child.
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
  // The class linked first keeps the name. The later one is set aside and does not become a second
  // child of VProduct.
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
  // Both VCircBend and its parent are registered, yet they are not linked: a class goes only below
  // a parent that is itself in the tree, and without MvObject there is no tree. They wait, and the
  // BuildHierarchy after the root registers places both.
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
  // This descriptor lives on the stack and must not be given to AddClass, since DestroyClasses
  // frees the descriptors registered that way.
  MvObjectClass bare;
  EXPECT_EQ(bare.CreateMvObject(), nullptr);
}

// The linking rule stated plainly, on names alone: again and again the earliest
// registered loose class that can be placed is placed (set aside when its name is in the
// tree, else linked when its parent is), until none can. Each batch is one
// BuildHierarchy over the classes registered so far.
struct ReferenceTree {
  // Doubles as the set of names in the tree: each linked class has a key here, even without
  // children. The root is there from the start because it is not in the list of classes.
  std::map<std::string, std::vector<std::string>> children{{"MvObject", {}}};
  std::vector<std::string> parentOf;  // per class: its parent's name, "" when not linked
  std::vector<bool> placed;           // linked or set aside

  // Takes the first registered entries of classes into account. The vectors only grow between
  // calls, so the placements of an earlier batch are kept.
  void Build(const std::vector<std::pair<std::string, std::string>>& classes, std::size_t registered) {
    parentOf.resize(registered);
    placed.resize(registered, false);
    // Each pass places at most one class and then starts again at the first, because a placement
    // can open the way for an earlier class. With A below B registered first and B below MvObject
    // second, the first pass skips A and links B, the second links A, and the third places nothing
    // and ends the loop.
    for (bool changed = true; changed;) {
      changed = false;
      for (std::size_t i = 0; i < registered && !changed; ++i) {
        if (placed[i]) continue;
        const auto& [name, parent] = classes[i];
        // The name is tested before the parent, so a repeated name is set aside even when its
        // parent is in the tree. It counts as placed and is not tried again, while its parentOf
        // stays empty.
        if (children.count(name)) {
          placed[i] = changed = true;
        } else if (children.count(parent)) {
          children[parent].push_back(name);
          // Indexing creates an empty list, which is what marks the name as linked for the classes
          // still waiting.
          children[name];
          parentOf[i] = parent;
          placed[i] = changed = true;
        }
      }
    }
  }
};

TEST(MvObjectClassLinking, PlacesEveryClassAsTheRuleSaysWhateverTheOrder) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    // The generator's numbers are fixed by the standard and are used without a distribution, so
    // the seed shown with a failure gives the same classes again.
    std::mt19937 random(seed);
    const int count = 20 + static_cast<int>(random() % 60);
    std::vector<std::pair<std::string, std::string>> classes;
    for (int i = 0; i < count; ++i) {
      // Fewer names than classes, so some names repeat; a few parents are never registered.
      const std::string name = "C" + std::to_string(random() % static_cast<unsigned>(count * 9 / 10));
      // With a count of 20 there are 18 names, C0 to C17, and pick runs from 0 to 23: 0 and 1 give
      // the root, 2 and 3 a missing parent, and 19 wraps round to C1. A class may draw itself as
      // parent, or several may form a ring.
      const unsigned pick = random() % static_cast<unsigned>(count + 4);
      const std::string parent = pick < 2   ? "MvObject"
                                 : pick < 4 ? "Nowhere"
                                            : "C" + std::to_string(pick % static_cast<unsigned>(count * 9 / 10));
      classes.emplace_back(name, parent);
    }
    MvObjectClass::DestroyClasses();
    MvObject::ClassInit();
    ReferenceTree reference;
    std::vector<MvObjectClass*> descriptors;
    // Two batches: the second BuildHierarchy meets the first one's leftovers before the
    // classes registered since.
    const std::size_t firstBatch = classes.size() / 2;
    for (std::size_t registered : {firstBatch, classes.size()}) {
      // Continues where the previous batch stopped. Descriptors are added in the order of classes,
      // so one index means the same class in descriptors, classes and parentOf.
      while (descriptors.size() < registered) {
        auto* descriptor = new MvObjectClass;
        const auto& [name, parent] = classes[descriptors.size()];
        descriptor->AddClass(name.c_str(), parent.c_str());
        descriptors.push_back(descriptor);
      }
      MvObjectClass::BuildHierarchy();
      reference.Build(classes, registered);
    }
    for (std::size_t i = 0; i < descriptors.size(); ++i) {
      const MvObjectClass* parent = descriptors[i]->GetParent();
      EXPECT_EQ(parent ? parent->GetName() : std::string(), reference.parentOf[i]) << classes[i].first;
      // An empty name covers both a class set aside as a repeat and one whose parent never got
      // into the tree.
      if (!reference.parentOf[i].empty()) {
        EXPECT_EQ(MvObjectClass::Get(classes[i].first.c_str()), descriptors[i]);
        EXPECT_TRUE(descriptors[i]->IsA(MvObject::Desc()));
        EXPECT_EQ(MvObject::Desc()->Get(classes[i].first), descriptors[i]);
      } else {
        EXPECT_EQ(descriptors[i]->Get(classes[i].first), descriptors[i]) << "an unlinked class finds only itself";
      }
    }
    for (const auto& [name, expected] : reference.children) {
      std::vector<MvObjectClass*> found;
      MvObjectClass::Get(name.c_str())->GetChildrenAtLevel(0, found);
      // The order counts too: the children must stand as the rule linked them.
      EXPECT_EQ(Names(found), expected) << name;
    }
  }
  MvObjectClass::DestroyClasses();
}

TEST(MvObjectClassLinking, TypeTestsOfUnlinkedClassesGoByName) {
  // This suite has no fixture, so its tests empty the registry themselves at both ends.
  MvObjectClass::DestroyClasses();
  MvObject::ClassInit();
  auto* linked = new MvObjectClass;
  linked->AddClass("VBend", "MvObject");
  auto* duplicate = new MvObjectClass;
  duplicate->AddClass("VBend", "MvObject");
  auto* loose = new MvObjectClass;
  loose->AddClass("VLoose", "Nowhere");
  MvObjectClass::BuildHierarchy();
  ASSERT_EQ(linked->GetParent(), MvObject::Desc());
  ASSERT_EQ(duplicate->GetParent(), nullptr);
  // The set-aside descriptor still answers as its name does.
  EXPECT_TRUE(duplicate->IsA(linked));
  // The two are separate descriptors, so it is the shared name that makes this hold in both
  // directions.
  EXPECT_TRUE(linked->IsA(duplicate));
  EXPECT_TRUE(duplicate->IsKindOf(linked));
  EXPECT_TRUE(linked->IsKindOf(duplicate));
  // The duplicate has no parent to climb to, so it shares the name of the linked class but not its
  // ancestors.
  EXPECT_FALSE(duplicate->IsA(MvObject::Desc()));
  EXPECT_FALSE(loose->IsA(linked));
  EXPECT_TRUE(linked->IsA(MvObject::Desc()));
  EXPECT_FALSE(MvObject::Desc()->IsA(linked));
  EXPECT_EQ(MvObject::Desc()->Get(std::string("VLoose")), nullptr);
  EXPECT_EQ(linked->Get(std::string("MvObject")), nullptr) << "an ancestor is outside the subtree";
  MvObjectClass::DestroyClasses();
  EXPECT_EQ(MvObjectClass::Get("VBend"), nullptr) << "the index empties with the registry";
}

}  // namespace
