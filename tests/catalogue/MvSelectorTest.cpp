// The selector's data, index ownership and clearing, the measure map and the measure
// index's value search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/MvMeasureMap.h"
#include "selector/MvProductBuilder.h"
#include "catalogue/MvProportions.h"
#include "selector/MvSelector.h"
#include "selector/MvSelectorJointGroup.h"

namespace {

using Ids = std::vector<std::string>;

// The group is allocated with new and passes to the caller, which wraps it in a unique_ptr. Sizes
// are added in list order, and the order matters where two codes share a value, as E1 and E2 do
// below.
MvSelectorJointGroup* GroupWith(const std::string& measure, std::initializer_list<std::pair<double, const char*>> sizes) {
  auto* group = new MvSelectorJointGroup;
  for (const auto& [value, id] : sizes) group->addValue(measure, value, id);
  return group;
}

}  // namespace

// The second "diameter" neither overwrites 100 nor adds an entry, so three calls leave two names.
TEST(MvMeasureMap, FirstValueOfANameStays) {
  MvMeasureMap map;
  map.Add("diameter", 100);
  map.Add("diameter", 125);
  map.Add("length", 1000);
  EXPECT_EQ(map.GetMap().at("diameter"), 100);
  EXPECT_EQ(map.GetMap().size(), 2u);
}

TEST(MvSelector, NewSelectorIsEmpty) {
  MvSelector selector(nullptr);
  EXPECT_EQ(selector.GetCurrent(), "");
  EXPECT_EQ(selector.GetSystem(), "");
  EXPECT_EQ(selector.GetSystemType(), "");
  EXPECT_TRUE(selector.GetIndex().empty());
  EXPECT_FALSE(selector.GetSilentFlag());
  // Clearing an index that holds nothing is allowed and changes nothing.
  selector.Clear();
  EXPECT_TRUE(selector.GetIndex().empty());
}

// B is registered before A, so an empty name that merely returned the first group added would give
// b and fail here.
TEST(MvSelector, EmptyJointGroupNameGivesTheLowestAndTakenNamesKeepTheirGroup) {
  MvSelector selector(nullptr);
  auto* b = new MvSelectorJointGroup;
  auto* a = new MvSelectorJointGroup;
  selector.addMvSelectorJointGroup("Vexa", "VCircBend", "B", b);
  selector.addMvSelectorJointGroup("Vexa", "VCircBend", "A", a);
  EXPECT_EQ(selector.getSelectorJointGroup("Vexa", "VCircBend", ""), a);
  EXPECT_EQ(selector.getSelectorJointGroup("Vexa", "VCircBend", "B"), b);
  EXPECT_EQ(selector.getSelectorJointGroup("Vexa", "VCircBend", "C"), nullptr);
  EXPECT_EQ(selector.getSelectorJointGroup("Vexa", "VCircTee", ""), nullptr);
  // This group lives on the stack and is destroyed before the selector. Because the name A is
  // taken, the selector must not keep or release the pointer; ownership passes only with a group
  // that is entered.
  MvSelectorJointGroup second;
  selector.addMvSelectorJointGroup("Vexa", "VCircBend", "A", &second);
  EXPECT_EQ(selector.getSelectorJointGroup("Vexa", "VCircBend", "A"), a);
}

// A key is made of the first two names alone, so clearing needs no joint group name. Three
// distinct pairs are entered, which is why the index counts 3.
TEST(MvSelector, ClearingKeysRemovesExactlyTheirEntries) {
  MvSelector selector(nullptr);
  selector.addMvSelectorJointGroup("Vexa", "VCircBend", "", new MvSelectorJointGroup);
  selector.addMvSelectorJointGroup("Vexa", "VCircStraight", "", new MvSelectorJointGroup);
  // A piping entry holds no joint group; releasing it must touch none.
  selector.addMvSelectorJointGroup("Piping", "VCircBend", "", nullptr);
  // A key with no entry is passed over and leaves the other entries alone.
  selector.Clear({{"Nowhere", "VCircBend"}});
  EXPECT_EQ(selector.GetIndex().size(), 3u);
  selector.Clear({{"Vexa", "VCircBend"}, {"Piping", "VCircBend"}});
  ASSERT_EQ(selector.GetIndex().size(), 1u);
  EXPECT_EQ(selector.GetIndex().begin()->first, MvSelector::Key("Vexa", "VCircStraight"));
}

// D2 lies 1e-9 from D1 and falls under the same key; D3 lies 1e-5 away and gets its own.
TEST(MvSelectorMeasureIndex, ValuesCloserThan1e8AreOneKey) {
  MvSelectorMeasureIndex index;
  index.addValue("diameter", 100.0, "D1");
  index.addValue("diameter", 100.000000001, "D2");
  index.addValue("diameter", 100.00001, "D3");
  const auto& list = index.measureValues.at("diameter");
  EXPECT_EQ(list.count(100.0), 2u);
  EXPECT_EQ(list.count(100.00001), 1u);
  // Both of the one key match a request within 1e-10 only where they are that close.
  Ids ids;
  // Sharing a key is not enough for an exact match: D2 is 1e-9 away from the request, ten times
  // the 1e-10 tolerance, so only D1 is returned.
  index.findCodes("diameter", 100.0, true, ids);
  EXPECT_EQ(ids, (Ids{"D1"}));
}

TEST(MvSelectorMeasureIndex, ValueSearchPrefersExactThenLargerThenLargest) {
  std::unique_ptr<MvSelectorJointGroup> group(
      GroupWith("diameter", {{100, "D1"}, {125, "D2"}, {160, "D3"}, {200, "D4"}}));
  struct Case {
    double value;
    bool exact;
    Ids expected;
  };
  // Without the exact flag, 130 moves up to 160 and 250, above every size, falls back to 200. With
  // it, 130 finds nothing, while the last request is only 1e-11 off 100 and still counts as equal.
  const Case cases[] = {
      {125, false, {"D2"}}, {130, false, {"D3"}}, {130, true, {}}, {250, false, {"D4"}}, {100.00000000001, true, {"D1"}},
  };
  for (const Case& c : cases) {
    Ids ids;
    group->findCodes("diameter", c.value, c.exact, ids);
    EXPECT_EQ(ids, c.expected) << c.value;
  }
  // A measure the group has never indexed yields no codes, even when an inexact match is allowed.
  Ids none;
  group->findCodes("width", 100, false, none);
  EXPECT_TRUE(none.empty());
}

// For 150 the next larger value is 160 and its codes come in the order they were added. For 300
// the search falls back to the largest value from the end, so E2 comes first. Callers that take
// the first code therefore get a different product in the two cases.
TEST(MvSelectorMeasureIndex, EqualSizesComeInIndexOrderAndBackwardsAboveTheLargest) {
  std::unique_ptr<MvSelectorJointGroup> group(GroupWith("diameter", {{160, "E1"}, {160, "E2"}}));
  Ids below, above;
  group->findCodes("diameter", 150, false, below);
  group->findCodes("diameter", 300, false, above);
  EXPECT_EQ(below, (Ids{"E1", "E2"}));
  EXPECT_EQ(above, (Ids{"E2", "E1"}));
}

// Narrowing edits the given list in place. D1 has no length and drops out; D2 stays because its
// 500 is the next larger length for 400. No code has an angle, so the second call leaves nothing.
TEST(MvSelectorMeasureIndex, NarrowingByAMeasureNoCandidateHasEmptiesTheList) {
  MvSelectorMeasureIndex index;
  index.addValue("diameter", 100, "D1");
  index.addValue("diameter", 125, "D2");
  index.addValue("length", 500, "D2");
  Ids ids{"D1", "D2"};
  index.narrowCodes("length", 400, false, ids);
  EXPECT_EQ(ids, (Ids{"D2"}));
  index.narrowCodes("angle", 90, false, ids);
  EXPECT_TRUE(ids.empty());
}

TEST(MvSelectorJointGroup, ProductIndicesAndFirstCode) {
  MvSelectorJointGroup group;
  EXPECT_EQ(group.firstCode(), "");
  EXPECT_EQ(group.findProductIndex(""), nullptr);
  // productIndex makes the sub-index on first use, whereas findProductIndex only looks and gives
  // null for an unknown id such as P2.
  group.productIndex("P1").addValue("diameter", 100, "D1");
  group.addValue("length", 1, "L1");
  group.addValue("diameter", 100, "D1");
  // L1 entered the group before D1, yet D1 is expected: the first code does not follow the order
  // of adding, and "diameter" sorts ahead of "length".
  EXPECT_EQ(group.firstCode(), "D1");
  ASSERT_NE(group.findProductIndex("P1"), nullptr);
  EXPECT_TRUE(group.findProductIndex("P1")->hasMeasure("diameter"));
  EXPECT_EQ(group.findProductIndex("P2"), nullptr);
}

// Values reach the joint group (made on first use) and its sub-index of the size's
// product id; a name held by a piping entry indexes nothing.
TEST(MvSelector, AddMeasureIndexesTheGroupAndTheProductsSubIndex) {
  // The builder is given a pointer to the proportions and the selector one to the builder, so the
  // declarations stand in this order and are destroyed in reverse.
  MvProportions proportions("SE");
  MvProductBuilder builder(&proportions);
  builder.AddItem("AXS", "AXS100", {100}, "");
  builder.AddItem("AXT", "AXT100", {100}, "");
  MvSelector selector(&builder);
  // Only the size code is passed; its product id, AXS for AXS100, comes from the items added to
  // the builder.
  selector.addMeasure("Vexa", "VCircStraight", "J", "diameter", 100, "AXS100");
  selector.addMeasure("Vexa", "VCircStraight", "J", "diameter", 100, "AXT100");
  const MvSelectorJointGroup* group = selector.getSelectorJointGroup("Vexa", "VCircStraight", "J");
  ASSERT_NE(group, nullptr);
  Ids ids;
  group->findCodes("diameter", 100, true, ids);
  EXPECT_EQ(ids, (Ids{"AXS100", "AXT100"}));
  ASSERT_NE(group->findProductIndex("AXS"), nullptr);
  // The list is emptied so that the next check sees only what the sub-index returns.
  ids.clear();
  group->findProductIndex("AXS")->findCodes("diameter", 100, true, ids);
  EXPECT_EQ(ids, (Ids{"AXS100"}));

  selector.addMvSelectorJointGroup("Piping", "VCircBend", "", nullptr);
  // The name is already held by a null entry, so the measure must neither dereference it nor put a
  // new group in its place.
  selector.addMeasure("Piping", "VCircBend", "", "diameter", 100, "AXS100");
  EXPECT_EQ(selector.getSelectorJointGroup("Piping", "VCircBend", ""), nullptr);

  // With no builder the code cannot be traced to a product id. The joint group is still made and
  // filled, but it gets no sub-index.
  MvSelector withoutCatalogue(nullptr);
  withoutCatalogue.addMeasure("Vexa", "VCircStraight", "", "diameter", 100, "AXS100");
  group = withoutCatalogue.getSelectorJointGroup("Vexa", "VCircStraight", "");
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->hasMeasure("diameter"));
  EXPECT_TRUE(group->productIndices.empty());
}
