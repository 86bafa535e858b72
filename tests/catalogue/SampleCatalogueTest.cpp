#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CatalogueTestBase.h"
#include "CatalogueTestProducts.h"
#include "catalogue/MvCatalogueCodes.h"
#include "product/MvSetGroupManager.h"
#include "util/MvUtil.h"

namespace {

std::string SamplePath(const std::string& country) {
  return std::string(AERODUX_DATA_DIR) + "/Db/" + country + "/products.qpd";
}

TEST_F(CatalogueTest, SampleCataloguesReadWhole) {
  for (const std::string country : {"SE", "DK"}) {
    MvProportions table(country);
    MvProductBuilder builder(&table);
    ASSERT_EQ(builder.ReadFile(SamplePath(country)), MvDef::eOk) << country;
    EXPECT_GT(builder.Count(), 50) << country;
    EXPECT_EQ(builder.groupInfos.at("SR").className, "VCircStraight");
    EXPECT_EQ(builder.dimensionParams.at("SR-630"), (std::vector<double>{630, 3000}));
    EXPECT_EQ(builder.classMeasures.at("VCircBend").front().name, "diameter1");
    EXPECT_EQ(table.GetCircMinLength(200, "Vexa"), 400.0);
  }
}

// A record's series gets its insulation from its set group, and its joints from its
// joint group: each named one is in the catalogue.
TEST_F(CatalogueTest, SampleRecordsNameTheirSetAndJointGroups) {
  for (const std::string country : {"SE", "DK"}) {
    MvProportions table(country);
    MvProductBuilder builder(&table);
    ASSERT_EQ(builder.ReadFile(SamplePath(country)), MvDef::eOk) << country;
    for (const auto& [productId, record] : builder.groupInfos) {
      EXPECT_NE(builder.pSetGroups->GetGroup(record.setName), nullptr)
          << country << " " << productId << " set " << record.setName;
      EXPECT_TRUE(builder.jointGroups.contains(record.jointGroupName))
          << country << " " << productId << " joint group " << record.jointGroupName;
    }
  }
}

// Start-up builds the path with backslashes, as stored paths are kept.
TEST_F(CatalogueTest, SampleReadsThroughABackslashPath) {
  MvProductBuilder builder(&proportions);
  EXPECT_EQ(builder.ReadFile(std::string(AERODUX_DATA_DIR) + "\\Db\\SE\\products.qpd"), MvDef::eOk);
  EXPECT_GT(builder.Count(), 50);
}

// Every shortened sample ends with a failure status and keeps only whole records.
TEST_F(CatalogueTest, SampleCutAtEvery97thByteFails) {
  const std::string bytes = aerodux::test::ReadFileBytes(SamplePath("SE"));
  ASSERT_GT(bytes.size(), 1000u);
  for (std::size_t size = 97; size < bytes.size(); size += 97) {
    MvProportions table("SE");
    MvProductBuilder builder(&table);
    EXPECT_NE(ReadBytes(builder, bytes.substr(0, size)), MvDef::eOk) << size;
    EXPECT_FALSE(table.InUserUnit()) << size;
  }
}

// The tee, cross and Y-branch families are sized in the first double-wall series, whose
// straight gives the standard sizes; each family makes its product there, with the
// measures of the series' own size of that product, and the default series keeps its
// millimetre tees under a code of their own.
TEST_F(CatalogueProductTest, SampleDoubleWallSeriesMakesEachCodeFamilysProduct) {
  ASSERT_EQ(builder.ReadFile(SamplePath("SE")), MvDef::eOk);
  std::vector<double> sizes;
  builder.GetStandardDimensions(MvSeriesCircDoubleWall1, sizes);
  EXPECT_EQ(sizes, (std::vector<double>{4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}));

  struct Case {
    MvCatalogueCodeRole family;
    std::unique_ptr<MvProduct> made;
    const char* className;
    const char* size;  // the catalogue's size of those diameters
    std::vector<const char*> measures;
  };
  Case cases[] = {
      {MvCatalogueCodeRole::TeeCode, std::unique_ptr<MvProduct>(builder.CreateTee(0, 12, 8)), "VCircTee", "AXT 12-8",
       {"diameter1", "diameter2", "diameter3", "length", "length3"}},
      {MvCatalogueCodeRole::CrossCode, std::unique_ptr<MvProduct>(builder.CreateCross(0, 12, 10, 8)), "VCircXTee",
       "AXX 12-10-8", {"diameter1", "diameter2", "diameter3", "diameter4", "length", "length3"}},
      {MvCatalogueCodeRole::YBranchCode, std::unique_ptr<MvProduct>(builder.CreateYBranch(0, 12, 10)),
       "VCircYBranch", "AXY 12-10", {"diameter1", "diameter3", "diameter4", "length1", "length2", "angle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const std::string code(CatalogueCode(c.family));
    EXPECT_EQ(builder.GetSetName(code), MvSeriesCircDoubleWall1);
    ASSERT_NE(c.made, nullptr);
    EXPECT_EQ(c.made->IsA()->GetName(), c.className);
    const std::unique_ptr<MvProduct> listed(builder.NewProduct(c.size, "", false));
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->IsA()->GetName(), c.className);
    EXPECT_EQ(listed->model, code);
    EXPECT_EQ(listed->setName, MvSeriesCircDoubleWall1);
    EXPECT_EQ(listed->joints.NumberOfHardJoints(), c.made->joints.NumberOfHardJoints());
    for (const char* name : c.measures) EXPECT_NEAR(listed->GetData(name), c.made->GetData(name), 1e-9) << name;
  }

  const std::unique_ptr<MvProduct> vexa(builder.NewProduct("AXTV 200-160", "", false));
  ASSERT_NE(vexa, nullptr);
  EXPECT_EQ(vexa->IsA()->GetName(), "VCircTee");
  EXPECT_EQ(vexa->setName, MvSeriesVexa);
  EXPECT_EQ(vexa->GetData("diameter3"), 160);
  EXPECT_EQ(vexa->GetArtNr(), "3200160");
}

}  // namespace
