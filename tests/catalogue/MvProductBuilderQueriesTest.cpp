// The catalogue's queries over catalogues built in memory.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "CatalogueTestBase.h"
#include "joint/MvDimensionGroupManager.h"

namespace {

using Ids = std::vector<std::string>;

// Fills the builder's tables directly, so each query can be tested without reading a catalogue
// file. Record writes both the product's record and its class link; queries that start from a
// class depend on the second, so a test that set only groupInfos would find nothing by class.
class Queries : public CatalogueTest {
 protected:
  MvProductBuilder::GroupInfo& Record(const std::string& productId, const std::string& className,
                                      const std::string& setName = "Vexa", const std::string& jointGroup = "MaMa",
                                      int priority = 0) {
    MvProductBuilder::GroupInfo& record = builder.groupInfos[productId];
    record.className = className;
    record.setName = setName;
    record.jointGroupName = jointGroup;
    record.priority = priority;
    builder.classProducts.emplace(className, productId);
    return record;
  }

  // The builder keeps to the proportions of the base fixture, which is constructed before this
  // member and destroyed after it.
  MvProductBuilder builder{&proportions};
};

TEST_F(Queries, RecordFieldsAndClassTables) {
  MvProductBuilder::GroupInfo& record = Record("B", "VCircBend", "Vexa", "MaMa");
  record.description = "Bend";
  record.picture = "bend.png";
  Record("S", "VCircStraight", "Rect");
  Record("S2", "VCircStraight", "Vexa");
  builder.typeDescriptions["VCircBend"] = "Circular bend";
  // The indexing parameter expected below is diameter1: neither the unflagged angle in front of it
  // nor the second flagged diameter.
  builder.classMeasures["VCircBend"] = {{"angle", false}, {"diameter1", true}, {"diameter2", true}};
  builder.pDimensionGroups->AddGroup("G");
  builder.setNames = {"Vexa", "Rect"};

  // The result points into the map itself, so it is the address of the stored record; an unknown
  // id gives null.
  EXPECT_EQ(MvProductBuilder::GetGroupInfo(builder.groupInfos, "B"), &builder.groupInfos.at("B"));
  EXPECT_EQ(MvProductBuilder::GetGroupInfo(builder.groupInfos, "X"), nullptr);
  const struct {
    std::string got, expected;
  } fields[] = {
      {builder.GetSetName("B"), "Vexa"},           {builder.GetSetName("X"), ""},
      {builder.GetProductDescription("B"), "Bend"}, {builder.GetProductPicture("B"), "bend.png"},
      {builder.GetJointGroupName("B"), "MaMa"},     {builder.GetJointGroupName("X"), ""},
      {builder.GetTypeDescription("VCircBend"), "Circular bend"}, {builder.GetTypeDescription("VCircTee"), ""},
      {builder.GetIndexingParameterName("VCircBend"), "diameter1"}, {builder.GetIndexingParameterName("X"), ""},
  };
  for (const auto& f : fields) EXPECT_EQ(f.got, f.expected);
  EXPECT_NE(builder.GetDimensionGroup("G"), nullptr);
  EXPECT_EQ(builder.GetDimensionGroup("H"), nullptr);

  // Names are appended behind what the list already holds. For a class without measures the call
  // returns false and leaves all four names in place.
  Ids names{"kept"};
  EXPECT_TRUE(builder.GetMeasureNames("VCircBend", names));
  EXPECT_EQ(names, (Ids{"kept", "angle", "diameter1", "diameter2"}));
  EXPECT_FALSE(builder.GetMeasureNames("VCircTee", names));
  EXPECT_EQ(names.size(), 4u);

  Ids ids;
  builder.GetProductIds("VCircStraight", ids, "Vexa");
  EXPECT_EQ(ids, (Ids{"S2"}));
  // The list is not cleared between the calls. The first, limited to the set Vexa, gives S2; the
  // second, without a set, appends S and S2, hence S2 twice.
  builder.GetProductIds("VCircStraight", ids);
  EXPECT_EQ(ids, (Ids{"S2", "S", "S2"}));
  Ids sets;
  builder.GetSetList(sets);
  // The sets come back in name order, although they were assigned with Vexa first.
  EXPECT_EQ(sets, (Ids{"Rect", "Vexa"}));
}

TEST_F(Queries, ProductNamesOfAnEmptyCatalogue) {
  Ids names;
  EXPECT_FALSE(builder.GetProductNames(names));
  EXPECT_TRUE(names.empty());
  names.push_back("earlier");
  // The result tells whether the list holds anything after the call, not whether the call added
  // something: the catalogue is still empty here and the earlier entry alone makes it true.
  EXPECT_TRUE(builder.GetProductNames(names));
  Record("B", "VCircBend");
  Record("A", "VCircBend");
  EXPECT_TRUE(builder.GetProductNames(names));
  // Products are appended in id order, A before B, and not in the order they were recorded.
  EXPECT_EQ(names, (Ids{"earlier", "A", "B"}));
}

TEST_F(Queries, ParametersAndLinks) {
  builder.AddItem("P2", "D3", {1, 2, 3}, "");
  builder.AddItem("P1", "D2", {1, 2}, "");
  builder.AddItem("P2", "D1", {1}, "");
  const struct {
    const char* id;
    int minCount;
    std::size_t size;  // 0: null
  } cases[] = {{"D3", 3, 3}, {"D2", 3, 0}, {"D2", 2, 2}, {"D2", 0, 2}, {"D2", -1, 0}, {"D9", 0, 0}};
  // A size with fewer values than minCount gives null: D2 has two, so 3 fails while 2 and 0
  // succeed. A negative count gives null even for a known size, and so does the unknown D9. Null
  // and an empty vector both count as 0 here.
  for (const auto& c : cases) {
    const std::vector<double>* params = builder.GetParams(c.id, c.minCount);
    EXPECT_EQ(params != nullptr ? params->size() : 0u, c.size) << c.id << " " << c.minCount;
  }
  // The stored vector is handed out, not a copy, so the pointer depends on the builder's table.
  EXPECT_EQ(builder.GetParams("D3"), &builder.dimensionParams.at("D3"));
  Ids linked, scanned, all;
  builder.GetDimensionIds("P2", linked);
  builder.GetGroupCodes("P2", scanned);
  builder.GetAllDimensionIds(all);
  // One product's sizes keep the order in which they were linked, D3 before D1. The list of all
  // sizes goes by product id first, so P1's D2 leads although it was added second.
  EXPECT_EQ(linked, (Ids{"D3", "D1"}));
  EXPECT_EQ(scanned, linked);
  EXPECT_EQ(all, (Ids{"D2", "D3", "D1"}));
}

// Sizes by diameter: the first measure beginning with "dia" is the third ("Dia" is not
// one), equal diameters in link order, sizes without a diameter left out.
TEST_F(Queries, DimensionIdsSortedByDiameter) {
  Record("T", "VCircTee");
  builder.classMeasures["VCircTee"] = {{"length", false}, {"Dia", false}, {"diameter", true}};
  const std::pair<const char*, std::vector<double>> sizes[] = {
      {"T-200", {1, 1, 200}}, {"T-125a", {1, 1, 125}}, {"T-160", {1, 1, 160}},
      {"T-125b", {1, 1, 125}}, {"T-short", {1, 1}},    {"T-nan", {1, 1, std::nan("")}},
      {"T-160", {9, 9, 9}},  // linked twice: listed once
  };
  // Adding T-160 again leaves its first values in force, so it sorts at 160 and not at 9. T-short
  // has two values where the diameter is the third, and is therefore left out.
  for (const auto& [id, params] : sizes) builder.AddItem("T", id, params, "");
  Ids ids{"kept"};
  int index = 7;
  // The record's class decides the position, so the 7 passed in is overwritten with 2. Of the two
  // sizes with diameter 125 the later one, T-125b, is returned. The size whose diameter is not a
  // number is kept, but behind all the others.
  EXPECT_EQ(builder.GetDimensionIds("T", ids, index, 125), "T-125b");
  EXPECT_EQ(index, 2);
  EXPECT_EQ(ids, (Ids{"kept", "T-125a", "T-125b", "T-160", "T-200", "T-nan"}));
  ids.clear();
  // No size has the diameter 170, so the returned id is empty, yet the list is still filled with
  // all five sizes.
  EXPECT_EQ(builder.GetDimensionIds("T", ids, index, 170), "");
  EXPECT_EQ(ids.size(), 5u);

  // Without a record the index passed is the position.
  builder.AddItem("Loose", "L-2", {2, 50}, "");
  builder.AddItem("Loose", "L-1", {1, 40}, "");
  ids.clear();
  // Position 1 is the second value, 50 for L-2 and 40 for L-1, so the sizes are sorted against
  // their link order and 40 finds L-1.
  index = 1;
  EXPECT_EQ(builder.GetDimensionIds("Loose", ids, index, 40), "L-1");
  EXPECT_EQ(index, 1);
  EXPECT_EQ(ids, (Ids{"L-1", "L-2"}));
  // Without a record there is nothing to correct a negative position, so neither an id nor a list
  // entry comes back.
  index = -1;
  ids.clear();
  EXPECT_EQ(builder.GetDimensionIds("Loose", ids, index, 40), "");
  EXPECT_TRUE(ids.empty());

  // A record whose class has no measures, or none beginning with "dia": nothing.
  Record("N", "VCircNone");
  Record("M", "VCircMeasured");
  builder.classMeasures["VCircMeasured"] = {{"length", false}};
  builder.AddItem("N", "N-1", {1}, "");
  builder.AddItem("M", "M-1", {1}, "");
  for (const char* productId : {"N", "M"}) {
    // Reset to a valid position on each pass, so that the -1 seen afterwards can only have been
    // written by the call.
    index = 0;
    EXPECT_EQ(builder.GetDimensionIds(productId, ids, index, 1), "") << productId;
    EXPECT_EQ(index, -1) << productId;
    EXPECT_TRUE(ids.empty()) << productId;
  }
}

TEST_F(Queries, PriorityProductsAndAliasedClasses) {
  Record("PA", "VCircBend", "Vexa", "MaMa", 1);
  Record("PB", "VCircBend", "Vexa", "MaMa", 1);
  Record("PC", "VCircBend", "Vexa", "MaMa", 3);
  Record("PD", "VCircBend", "Vexa", "FeFe", 1);
  Record("PE", "VCircBend", "Rect", "MaMa", 2);
  Record("P0", "VCircBend", "Vexa", "MaMa", 0);
  Record("FA", "VFlatOvalShortBend", "FlatOval", "FoMaFoMa", 1);
  Record("FB", "VFlatOvalSharpBend", "FlatOval", "FoFeFoMa", 1);
  Record("FC", "VFlatOvalBend", "FlatOval", "FoMaFoMa", 2);
  const struct {
    const char* set;
    const char* className;
    const char* jointGroup;
    Ids expected;
  } cases[] = {
      {"Vexa", "VCircBend", "MaMa", {"PA", "PC"}},  // PB's priority is PA's
      {"Vexa", "VCircBend", "FeFe", {"PD"}},
      {"Vexa", "VCircBend", "", {}},
      {"FlatOval", "VFlatOvalShortBend", "", {}},  // counted under the alias
  };
  for (const auto& c : cases) {
    Ids ids;
    // With Vexa and MaMa, PA and PC remain: PB repeats priority 1, P0 has priority 0, PD has other
    // joints and PE is in another set. For a class without aliases, an empty joint group matches
    // no product rather than every one.
    builder.GetPriorityProducts(c.set, c.className, c.jointGroup, ids);
    EXPECT_EQ(ids, c.expected) << c.className << " " << c.jointGroup;
  }
  // Being left out for a repeated priority does not change the record; only the aliased case below
  // writes new priorities.
  EXPECT_EQ(builder.groupInfos.at("PB").priority, 1);

  // Aliased: every joint group when none is asked for, priorities raised past the taken.
  Ids ids;
  // The three products belong to different classes that share the alias VFlatOvalBend. FA keeps 1,
  // FB also has 1 and moves to 2, and FC then finds 2 taken and moves to 3. The query thus changes
  // the records, which later calls see.
  builder.GetPriorityProducts("FlatOval", "VFlatOvalBend", "", ids);
  EXPECT_EQ(ids, (Ids{"FA", "FB", "FC"}));
  EXPECT_EQ(builder.groupInfos.at("FA").priority, 1);
  EXPECT_EQ(builder.groupInfos.at("FB").priority, 2);
  EXPECT_EQ(builder.groupInfos.at("FC").priority, 3);
  ids.clear();
  // With a joint group given, FB drops out because of its FoFeFoMa joints; FA and FC already carry
  // different priorities.
  builder.GetPriorityProducts("FlatOval", "VFlatOvalBend", "FoMaFoMa", ids);
  EXPECT_EQ(ids, (Ids{"FA", "FC"}));

  // A priority at the top of the range is not raised past a taken one.
  Record("XA", "VFlatOvalEasyBend", "FlatOval", "FoMaFoMa", std::numeric_limits<std::int32_t>::max());
  Record("XB", "VFlatOvalShortEasyBend", "FlatOval", "FoMaFoMa", std::numeric_limits<std::int32_t>::max());
  ids.clear();
  // Both have the largest 32-bit value. Raising XB by one would overflow, so it is dropped as a
  // repeat and only XA is listed.
  builder.GetPriorityProducts("FlatOval", "VFlatOvalEasyBend", "", ids);
  EXPECT_EQ(ids, (Ids{"XA"}));
}

TEST_F(Queries, ProductTypesWithARealChoice) {
  Record("PA", "VCircBend", "Vexa", "MaMa", 1);
  Record("PB", "VCircBend", "Vexa", "MaMa", 2);
  Record("SA", "VCircStraight", "Vexa", "FeFe", 1);
  Record("SB", "VCircStraight", "Vexa", "FeFe", 0);
  Record("TA", "VCircTee", "Vexa", "MaMaMa", 1);
  Record("TB", "VCircTee", "Vexa", "MaMaMa", 1);
  Record("RA", "VCircBend", "Rect", "MaMa", 1);
  std::vector<std::pair<std::string, std::string>> kinds{{"earlier", ""}};
  // A class and joint group is listed only if it offers at least two different priorities above 0.
  // The bends have 1 and 2. The straights have 1 and 0, the tees 1 twice, and the bend in the set
  // Rect does not count towards Vexa.
  builder.GetProductTypes("Vexa", kinds);
  EXPECT_EQ(kinds, (std::vector<std::pair<std::string, std::string>>{{"earlier", ""}, {"VCircBend", "MaMa"}}));
}

}  // namespace
