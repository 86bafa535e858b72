#include <gtest/gtest.h>

#include <string>

#include "CatalogueTestBase.h"
#include "product/MvSetGroupManager.h"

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

}  // namespace
