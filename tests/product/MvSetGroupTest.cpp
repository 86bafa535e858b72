/*
 * Checks a table of named groups that supply insulation and lining thicknesses to products. The
 * tests look groups up by name, apply them to a product through its setName, and store the table
 * through both a memory filer and a binary file. Storage is tested as a round trip and also
 * against bytes assembled by hand, since a round trip alone would miss a layout change made in
 * writer and reader alike. A table that can't be read completely must leave the manager empty.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "filing/MvCopyFiler.h"
#include "filing/MvFileFiler.h"
#include "product/MvSetGroupManager.h"
#include "product/ProductTestClasses.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;
using MvSetGroupTest = ProductRegistryTest;

TEST_F(MvSetGroupTest, AddGroupKeepsAnExistingGroup) {
  MvSetGroupManager manager;
  MvSetGroup* group = manager.AddGroup("Safe");
  // Insulation thickness comes before lining thickness in this call: 50 is the insulation, 25 the
  // lining.
  group->SetGroup("first", "second", true, "third", 50, 25);
  // The second call returns the same object with its values intact, so adding a name twice does
  // not reset the group.
  EXPECT_EQ(manager.AddGroup("Safe"), group);
  EXPECT_DOUBLE_EQ(manager.GetInsulationThickness("Safe"), 50);
  EXPECT_DOUBLE_EQ(manager.GetLiningThickness("Safe"), 25);
  EXPECT_STREQ(static_cast<const char*>(*group), "first");
  EXPECT_EQ(manager.GetGroup("safe"), nullptr);  // letter case counts
  // An unknown name gives 0 rather than an error, the same answer as a group without that
  // thickness.
  EXPECT_DOUBLE_EQ(manager.GetLiningThickness("none"), 0);
  EXPECT_DOUBLE_EQ(manager.GetInsulationThickness("none"), 0);
}

struct InsulationCase {
  double lining;
  double insulation;
  // Expected segments as (thickness, external); empty: the product's own insulation.
  std::vector<std::pair<double, bool>> segments;
};

TEST_F(MvSetGroupTest, SeriesInsulationReplacesWhatTheProductHeld) {
  // Lining becomes an internal segment and insulation an external one, lining first. With both at
  // 0 the series has nothing to offer and the product's own 7 remains.
  const InsulationCase cases[] = {
      {25, 0, {{25, false}}},
      {0, 50, {{50, true}}},
      {25, 50, {{25, false}, {50, true}}},  // both stay
      {0, 0, {{7, true}}},                  // untouched
  };
  for (const InsulationCase& c : cases) {
    MvSetGroupManager manager;
    // The order is swapped on purpose: the case lists lining first, SetGroup takes insulation
    // first.
    manager.AddGroup("Series")->SetGroup("", "", false, "", c.insulation, c.lining);
    MvProduct product;
    product.setName = "Series";
    product.insulation = std::make_unique<MvInsulation>();
    // The starting insulation is external and not hard, so both its thickness and its hard flag
    // tell it from a segment made by the series.
    product.insulation->AddSingleLayerSegment(7, false, true);
    manager.AddInsulationToProduct(&product);
    const std::vector<MvInsulationSegment>& segments = product.insulation->segments;
    // Stops the test on a mismatch, because the loop indexes the expected segments by the actual
    // count.
    ASSERT_EQ(segments.size(), c.segments.size()) << c.lining << "/" << c.insulation;
    for (std::size_t i = 0; i < segments.size(); ++i) {
      const auto& [thickness, external] = c.segments[i];
      const std::vector<MvInsulationLayer>& layers = external ? segments[i].externalLayers : segments[i].internalLayers;
      ASSERT_EQ(layers.size(), 1u);
      EXPECT_DOUBLE_EQ(layers[0].thickness, thickness);
      EXPECT_TRUE(layers[0].description.empty());
      EXPECT_EQ(external ? segments[i].internalLayers.size() : segments[i].externalLayers.size(), 0u);
      // The series' own segments are hard; the product's old one was not.
      EXPECT_EQ(segments[i].hard, !(c.lining == 0 && c.insulation == 0));
    }
  }
}

// A product without insulation gets one created when its series has a thickness. An unknown series
// creates none, and a null product is accepted and ignored.
TEST_F(MvSetGroupTest, SeriesInsulationOfAProductWithoutOneAndOfNone) {
  MvSetGroupManager manager;
  manager.AddGroup("Lined")->SetGroup("", "", false, "", 0, 25);
  MvProduct product;
  product.setName = "Lined";
  manager.AddInsulationToProduct(&product);
  ASSERT_TRUE(product.insulation);
  EXPECT_DOUBLE_EQ(product.insulation->InternalThickness(), 25);
  EXPECT_DOUBLE_EQ(product.insulation->ExternalThickness(), 0);

  MvProduct other;
  other.setName = "Unknown";
  manager.AddInsulationToProduct(&other);
  EXPECT_FALSE(other.insulation);
  manager.AddInsulationToProduct(nullptr);
}

MvSetGroupManager TwoGroups() {
  MvSetGroupManager manager;
  // B is added before A, so the stored bytes can show that the table is written in name order and
  // not in order of adding.
  manager.AddGroup("B")->SetGroup("b1", "b2", true, "b3", 50, 0);
  manager.AddGroup("A")->SetGroup("a1", "", false, "a3", 0, 25.5);
  return manager;
}

void ExpectSameGroups(const MvSetGroupManager& actual, const MvSetGroupManager& expected) {
  // Equal sizes plus finding every expected name below rule out extra groups in the table that was
  // read.
  ASSERT_EQ(actual.GetGroups().size(), expected.GetGroups().size());
  for (const auto& [name, group] : expected.GetGroups()) {
    const auto found = actual.GetGroups().find(name);
    ASSERT_NE(found, actual.GetGroups().end()) << name;
    EXPECT_EQ(found->second.firstText, group.firstText);
    EXPECT_EQ(found->second.secondText, group.secondText);
    EXPECT_EQ(found->second.option, group.option);
    EXPECT_EQ(found->second.thirdText, group.thirdText);
    EXPECT_EQ(found->second.insulationThickness, group.insulationThickness);
    EXPECT_EQ(found->second.liningThickness, group.liningThickness);
  }
}

TEST_F(MvSetGroupTest, TableRoundTripsThroughACopy) {
  const MvSetGroupManager written = TwoGroups();
  MvCopyFiler filer;
  ASSERT_EQ(written.OutFields(&filer), MvDef::eOk);
  MvSetGroupManager read;
  // This group has to disappear: reading replaces the table instead of adding to it, and the size
  // check would notice a leftover.
  read.AddGroup("stale");
  ASSERT_EQ(read.InFields(&filer), MvDef::eOk);
  ExpectSameGroups(read, written);
}

// The table as the binary filer stores it, written out by hand.
std::string HandWrittenTable() {
  std::string bytes;
  const auto i32 = [&bytes](std::int32_t v) {
    // Lowest byte first. The cast to unsigned comes before the shift so that the sign bit is not
    // dragged along.
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * k)));
  };
  const auto text = [&](const std::string& s) {
    // The stored length counts the closing zero byte: "A" becomes 2, 0, 0, 0, 'A', 0.
    i32(static_cast<std::int32_t>(s.size() + 1));
    bytes.insert(bytes.end(), s.begin(), s.end());
    bytes.push_back('\0');
  };
  const auto f64 = [&bytes](double d) {
    std::uint64_t raw = 0;
    // Copies the bit pattern of the double; 25.5 is stored as five zero bytes followed by 80, 39
    // and 40 in hex.
    std::memcpy(&raw, &d, sizeof raw);
    for (int k = 0; k < 8; ++k) bytes.push_back(static_cast<char>(raw >> (8 * k)));
  };
  i32(1);  // table version
  i32(2);  // groups, in name order
  text("A");
  text("a1");
  text("");
  // The option flag takes a full 32-bit integer, not a single byte.
  i32(0);
  text("a3");
  f64(0);
  f64(25.5);
  text("B");
  text("b1");
  text("b2");
  i32(1);
  text("b3");
  f64(50);
  f64(0);
  return bytes;
}

TEST_F(MvSetGroupTest, TableBytesMatchTheStoredLayout) {
  TempDir dir;
  const std::string path = (dir / "groups.bin").string();
  {
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    ASSERT_EQ(TwoGroups().OutFields(&filer), MvDef::eOk);
    // Closed before the comparison so that buffered bytes reach the file that is read next.
    filer.Close();
  }
  EXPECT_EQ(ReadFileBytes(path), HandWrittenTable());

  MvFileFiler reader;
  ASSERT_EQ(reader.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
  MvSetGroupManager read;
  ASSERT_EQ(read.InFields(&reader), MvDef::eOk);
  ExpectSameGroups(read, TwoGroups());
}

TEST_F(MvSetGroupTest, LaterVersionAndNegativeCountAreRefused) {
  // Each pair has one bad value: version 2 with a valid count, then version 1 with a negative one.
  // Both start from a filled table, which must be empty after the refusal.
  for (const auto& [version, count] : {std::pair{2, 1}, std::pair{1, -1}}) {
    MvCopyFiler filer;
    filer.WriteItem(version);
    filer.WriteItem(count);
    MvSetGroupManager read = TwoGroups();
    EXPECT_EQ(read.InFields(&filer), MvDef::eRecordRefused) << version << " " << count;
    EXPECT_TRUE(read.GetGroups().empty());
  }
}

TEST_F(MvSetGroupTest, RepeatedNameOverwritesAndAShortTableIsDroppedWhole) {
  MvCopyFiler repeated;
  repeated.WriteItem(1);
  repeated.WriteItem(2);
  // Two entries named S; the later one wins, so one group with a lining of 20 is left.
  for (double lining : {10.0, 20.0}) {
    repeated.WriteItem(std::string("S"));
    MvSetGroup group;
    group.liningThickness = lining;
    group.OutFields(&repeated);
  }
  MvSetGroupManager read;
  ASSERT_EQ(read.InFields(&repeated), MvDef::eOk);
  ASSERT_EQ(read.GetGroups().size(), 1u);
  EXPECT_DOUBLE_EQ(read.GetLiningThickness("S"), 20);

  MvCopyFiler shortTable;
  shortTable.WriteItem(1);
  shortTable.WriteItem(3);  // three groups announced, one present
  shortTable.WriteItem(std::string("S"));
  MvSetGroup().OutFields(&shortTable);
  // The data runs out while the second group is read. Neither the group already read nor the S
  // left from the earlier read may remain.
  EXPECT_NE(read.InFields(&shortTable), MvDef::eOk);
  EXPECT_TRUE(read.GetGroups().empty());
}

}  // namespace
