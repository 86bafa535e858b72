// Filling the selection index from a catalogue built in memory, the product code lookup
// over it, the piping entries and the range checks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CatalogueTestBase.h"
#include "selector/MvSelector.h"
#include "selector/MvSelectorJointGroup.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircStraight.h"
#include "util/MvUtil.h"

namespace {

using Ids = std::vector<std::string>;
using Measures = std::map<std::string, double>;

// The selector reads what it indexes from a builder filled by hand, so a test first adds its
// products, then calls InitializeIndices and looks at the groups that result. Nothing is indexed
// by adding a product alone.
class SelectorIndices : public CatalogueTest {
 protected:
  // VProduct is set up before the two circular classes, and the hierarchy is built once all three
  // descriptors have been initialised.
  void SetUp() override {
    CatalogueTest::SetUp();
    VProduct::ClassInit();
    VCircStraight::ClassInit();
    VCircBend::ClassInit();
    MvObjectClass::BuildHierarchy();
    // The names stand in the order of the parameter lists given to AddProduct: {100, 90, 200} is
    // diameter1 100, angle 90, length 200. A list in another order would index its values under
    // the wrong measure.
    builder.classMeasures["VCircBend"] = {{"diameter1", true}, {"angle", false}, {"length", false}};
    builder.classMeasures["VCircStraight"] = {{"diameter", true}, {"length", false}};
  }

  // A product record with its sizes (dimension id, parameter values) in catalogue order.
  void AddProduct(const std::string& productId, const std::string& className, const std::string& setName,
                  const std::string& jointGroup, int priority,
                  std::initializer_list<std::pair<const char*, std::vector<double>>> sizes) {
    // The record is created on first use of the id; a second call with the same id would overwrite
    // these fields rather than make another record.
    MvProductBuilder::GroupInfo& record = builder.groupInfos[productId];
    record.className = className;
    record.setName = setName;
    record.jointGroupName = jointGroup;
    record.priority = priority;
    // An empty size list is allowed and leaves a record without items, which is enough for the
    // range checks that read records only.
    for (const auto& [dimensionId, params] : sizes) builder.AddItem(productId, dimensionId, params, "");
  }

  // Gives null when the range, class and joint group have no filled group, which several tests use
  // as their check.
  MvSelectorJointGroup* Group(const std::string& range, const std::string& className, const std::string& jointGroup) {
    return selector.getSelectorJointGroup(range, className, jointGroup);
  }

  // hasMeasure is asked first because at() throws for a measure that was not indexed; such a
  // measure counts as 0. The group itself must not be null.
  std::size_t Entries(const MvSelectorJointGroup* group, const std::string& measure) {
    return group->hasMeasure(measure) ? group->measureValues.at(measure).size() : 0;
  }

  MvObjectClass* Bend() { return VCircBend::Desc(); }

  // Declared before the selector, which takes its address: the builder then exists first and is
  // destroyed last.
  MvProductBuilder builder{&proportions};
  MvSelector selector{&builder};
};

// Bends of one range: two joint groups, priorities 2, 1 and 0, and a product of another
// range.
class BendIndices : public SelectorIndices {
 protected:
  // Later counts rest on these records. "MaMa" in "Vexa" yields four entries per measure, two each
  // from B1 and B2, since B0 has priority 0; "FeFe" yields one. B1 is added before B2 although B2
  // has the better priority, so insertion order cannot pass for priority order.
  void SetUp() override {
    SelectorIndices::SetUp();
    AddProduct("B1", "VCircBend", "Vexa", "MaMa", 2, {{"B1-100", {100, 90, 200}}, {"B1-125", {125, 90, 250}}});
    AddProduct("B2", "VCircBend", "Vexa", "MaMa", 1, {{"B2-100", {100, 90, 210}}, {"B2-125", {125, 90, 260}}});
    AddProduct("B0", "VCircBend", "Vexa", "MaMa", 0, {{"B0-100", {100, 90, 220}}});
    AddProduct("BF", "VCircBend", "Vexa", "FeFe", 1, {{"BF-100", {100, 45, 230}}});
    AddProduct("BX", "VCircBend", "Other", "MaMa", 1, {{"BX-100", {100, 90, 240}}});
  }
};

// Exact 100 finds B2-100 (priority 1) ahead of B1-100 (priority 2), and B0-100 is missing. For 110
// the inexact search moves up to the next size, 125, and returns both products that have it, while
// the exact search returns nothing.
TEST_F(BendIndices, FillingOrdersEqualSizesByPriorityAndSkipsPriorityZero) {
  Measures diameter{{"diameter1", 100}};
  selector.InitializeIndices(Bend(), diameter, "Vexa", "MaMa");
  const MvSelectorJointGroup* group = Group("Vexa", "VCircBend", "MaMa");
  ASSERT_NE(group, nullptr);
  // Only requested measures are indexed, even though the class also has an angle and a length.
  EXPECT_FALSE(group->hasMeasure("angle"));
  const struct {
    double value;
    bool exact;
    Ids expected;
  } cases[] = {{100, true, {"B2-100", "B1-100"}}, {110, false, {"B2-125", "B1-125"}}, {110, true, {}}};
  for (const auto& c : cases) {
    // A fresh list for each case, so the codes of one search cannot act as candidates in the next.
    Ids ids;
    Measures request{{"diameter1", c.value}};
    selector.FindProductCodes(request, group, c.exact, ids);
    EXPECT_EQ(ids, c.expected) << c.value;
  }
  // Every joint group of the class in the range is filled in the one call.
  const MvSelectorJointGroup* female = Group("Vexa", "VCircBend", "FeFe");
  ASSERT_NE(female, nullptr);
  EXPECT_EQ(Entries(female, "diameter1"), 1u);
  // BX has the same class and joint group, but its range was not requested.
  EXPECT_EQ(Group("Other", "VCircBend", "MaMa"), nullptr);
  // The product's own sub-index holds its sizes only.
  Ids own;
  group->findProductIndex("B1")->findCodes("diameter1", 100, true, own);
  EXPECT_EQ(own, (Ids{"B1-100"}));
  EXPECT_EQ(group->findProductIndex("B0"), nullptr);
}

// The group pointer is fetched once and used after the later calls, so those must extend the
// existing group, not replace it. Indexing diameter1 twice would show as 8 entries instead of 4.
TEST_F(BendIndices, ARepeatedRequestIndexesOnlyNewMeasures) {
  Measures diameter{{"diameter1", 100}};
  selector.InitializeIndices(Bend(), diameter, "Vexa", "MaMa");
  const MvSelectorJointGroup* group = Group("Vexa", "VCircBend", "MaMa");
  ASSERT_EQ(Entries(group, "diameter1"), 4u);
  selector.InitializeIndices(Bend(), diameter, "Vexa", "MaMa");
  EXPECT_EQ(Entries(group, "diameter1"), 4u);
  Measures more{{"diameter1", 100}, {"angle", 90}};
  // With an empty joint group the new measure still reaches both "MaMa" and "FeFe".
  selector.InitializeIndices(Bend(), more, "Vexa", "");
  EXPECT_EQ(Entries(group, "diameter1"), 4u);
  EXPECT_EQ(Entries(group, "angle"), 4u);
  EXPECT_EQ(Entries(Group("Vexa", "VCircBend", "FeFe"), "angle"), 1u);
  // The first measure selects, the others narrow, in name order.
  Ids ids;
  // The map sorts its keys, so angle comes first although diameter1 is written first. Angle 90
  // selects all four entries, then diameter1 125 leaves B2-125 and B1-125, still in priority
  // order.
  Measures request{{"diameter1", 125}, {"angle", 90}};
  selector.FindProductCodes(request, group, true, ids);
  EXPECT_EQ(ids, (Ids{"B2-125", "B1-125"}));
  // B2 wins with priority 1 over B1 with 2.
  EXPECT_EQ(selector.getProductGroupName(Bend(), "Vexa", "MaMa", "unused"), "B2");
}

TEST_F(BendIndices, PipingEntriesAndDroppedEntries) {
  Measures diameter{{"diameter1", 100}};
  selector.InitializeIndices(Bend(), diameter, "Vexa", "MaMa");
  // The call without arguments adds the piping entries beside the filled ones and leaves those
  // alone.
  selector.InitializeIndices();
  EXPECT_NE(Group("Vexa", "VCircBend", "MaMa"), nullptr);
  // This refers to the live index, so the counts after the drop below see the change.
  const auto& index = selector.GetIndex();
  for (const char* className : {"VCircBend", "VCircStraight"}) {
    const auto piping = index.find({"Piping", className});
    ASSERT_NE(piping, index.end()) << className;
    ASSERT_EQ(piping->second->size(), 1u);
    EXPECT_EQ(piping->second->begin()->first, "");
    // A piping entry holds a null group under an empty joint group name, so whoever walks the
    // index must expect null there.
    EXPECT_EQ(piping->second->begin()->second, nullptr);
  }
  EXPECT_EQ(index.count({"Piping", "VProduct"}), 0u) << "an abstract class";
  EXPECT_EQ(selector.getProductGroupName(Bend(), "Piping", "", ""), "");

  // The argument type picks the overload: a key named in a set stays, while a key named in the
  // vector below is removed.
  std::set<MvSelector::Key> keep{{"Vexa", "VCircBend"}};
  selector.InitializeIndices(keep);
  EXPECT_NE(Group("Vexa", "VCircBend", "MaMa"), nullptr);

  // The key is listed twice on purpose: the second time there is nothing left to remove.
  std::vector<MvSelector::Key> drop{{"Vexa", "VCircBend"}, {"Vexa", "VCircBend"}};
  selector.InitializeIndices(drop);
  EXPECT_EQ(index.count({"Vexa", "VCircBend"}), 0u);
  EXPECT_EQ(index.count({"Piping", "VCircBend"}), 1u);
  // A dropped entry can be filled again from the builder, with the same four entries. The group is
  // looked up anew, since a pointer from before the drop is no longer valid.
  selector.InitializeIndices(Bend(), diameter, "Vexa", "MaMa");
  ASSERT_NE(Group("Vexa", "VCircBend", "MaMa"), nullptr);
  EXPECT_EQ(Entries(Group("Vexa", "VCircBend", "MaMa"), "diameter1"), 4u);
}

// The value search through the lookup, over 100, 125, 160, 200 (D1-D4), narrowed by a
// second measure.
TEST_F(SelectorIndices, ProductCodesAroundAStandardSize) {
  // D4 and D5 share diameter 200, so only the length of 3000 tells them apart.
  AddProduct("S", "VCircStraight", "Vexa", "FeFe", 1,
             {{"D1", {100, 3000}}, {"D2", {125, 3000}}, {"D3", {160, 3000}}, {"D4", {200, 3000}}, {"D5", {200, 6000}}});
  Measures both{{"diameter", 100}, {"length", 3000}};
  selector.InitializeIndices(VCircStraight::Desc(), both, "Vexa", "FeFe");
  const MvSelectorJointGroup* group = Group("Vexa", "VCircStraight", "FeFe");
  ASSERT_NE(group, nullptr);
  // The exact search accepts a deviation of 5e-11 but not 5e-9. The inexact one still takes 160 at
  // 5e-9 above it, yet at 2e-8 above it moves up to 200. Beyond the largest size, as for 300, it
  // falls back to the largest.
  const struct {
    double diameter;
    bool exact;
    Ids expected;
  } cases[] = {
      {160.00000000005, true, {"D3"}}, {160.000000005, true, {}}, {160.000000005, false, {"D3"}},
      {160.00000002, false, {"D4"}},   {300, false, {"D4"}},
  };
  for (const auto& c : cases) {
    Ids ids;
    Measures request{{"diameter", c.diameter}, {"length", 3000}};
    selector.FindProductCodes(request, group, c.exact, ids);
    EXPECT_EQ(ids, c.expected) << c.diameter;
  }
  // Nothing without an index or a measure; candidates passed in stay then.
  Ids kept{"X"};
  Measures none;
  selector.FindProductCodes(none, group, false, kept);
  selector.FindProductCodes(both, nullptr, false, kept);
  EXPECT_EQ(kept, (Ids{"X"}));
}

TEST(RangeChecks, FlatOvalClassesAreOfferedInTheDoubleWallSeries) {
  // No flat-oval class is listed, so its fit can come only from the range name: "fodw-" in either
  // case with something after it. For listed classes the reported range is the first one entered,
  // hence "Vexa" even where "Double Wall" fits.
  std::multimap<std::string, std::string> ranges{{"VCircBend", "Vexa"}, {"VCircBend", "Double Wall"}};
  const struct {
    const char* className;
    const char* range;
    bool fits;
    const char* found;
  } cases[] = {
      {"VFlatOvalBend", MvSeriesFlatOvalDoubleWall1, true, ""},
      {"VFlatOvalBend", "fodw-50", true, ""},
      {"VFlatOvalStraight", "FoDw-25", true, ""},
      {"VFlatOvalBend", "FlatOval", false, ""},
      {"VFlatOvalBend", "FODW-", false, ""},
      {"VFlatOvalBend", "Double Wall", false, ""},
      {"VCircStraight", MvSeriesFlatOvalDoubleWall1, false, ""},
      {"VCircBend", "Double Wall", true, "Vexa"},
      {"VCircBend", "Rect", false, "Vexa"},
  };
  for (const auto& c : cases) {
    std::string found;
    EXPECT_EQ(RangeFitsClass(ranges, c.className, c.range, found), c.fits) << c.className << " " << c.range;
    EXPECT_EQ(found, c.found) << c.className << " " << c.range;
  }
}

TEST_F(SelectorIndices, AJointGroupOfferedElsewhereDoesNotFit) {
  // No sizes are needed, as the check looks at the record's range and joint group.
  AddProduct("R", "VCircBend", "R2", "ReMa", 1, {});
  // R1 is offered for the class through the priority sets alone; no record ties it to a joint
  // group.
  builder.prioritySets.emplace("VCircBend", "R1");
  const struct {
    const char* range;
    const char* jointGroup;
    bool fits;
    const char* found;
  } cases[] = {
      {"R1", "ReMa", false, "R2"},  // offered in this joint group, but in R2 only
      {"R2", "ReMa", true, "R2"},
      {"R1", "MaMa", true, "R1"},   // a joint group no record names: the class's ranges
      {"R1", "", true, "R1"},
      {"R3", "", false, "R1"},
  };
  for (const auto& c : cases) {
    std::string found;
    EXPECT_EQ(RangeFitsJointGroup(builder, "VCircBend", c.range, c.jointGroup, found), c.fits)
        << c.range << " " << c.jointGroup;
    EXPECT_EQ(found, c.found) << c.range << " " << c.jointGroup;
  }
}

}  // namespace
