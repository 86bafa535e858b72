// The rectangular silencers (straight, offset, bend): their article texts by country in
// child processes, the rework of stored names with their flange texts, the silencer
// code, the joints, centre, validity and surface areas.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogue/MvCatalogueCodes.h"
#include "product/VRectFlanged.h"
#include "products/rectangular/RectSilencerName.h"
#include "products/rectangular/RectTestFixture.h"
#include "products/rectangular/VRectBendSilencer.h"
#include "products/rectangular/VRectOffsetSilencer.h"
#include "products/rectangular/VRectSilencer.h"

namespace {

using rect_test::Made;

// A straight silencer 600 x 400, 900 long, with product code P.
std::unique_ptr<VRectSilencer> Straight(const std::string& stored = "") {
  auto silencer = Made<VRectSilencer>();
  silencer->SetData({{"a", 600}, {"b", 400}, {"l", 900}});
  silencer->productSizeName = stored;
  return silencer;
}

// An offset silencer with a body 800 wide on connections 600 wide, 400 high, 900 long.
std::unique_ptr<VRectOffsetSilencer> Offset(const std::string& stored = "") {
  auto silencer = Made<VRectOffsetSilencer>();
  silencer->SetData({{"a", 800}, {"d", 600}, {"b", 400}, {"l", 900}});
  silencer->productSizeName = stored;
  return silencer;
}

// A bend silencer 600 x 400 with legs 500 and 700.
std::unique_ptr<VRectBendSilencer> Bend(const std::string& stored = "") {
  auto silencer = Made<VRectBendSilencer>();
  silencer->SetData({{"a", 600}, {"b", 400}, {"l1", 500}, {"l2", 700}});
  silencer->productSizeName = stored;
  return silencer;
}

// The catalogue code of the role followed by the text.
std::string Coded(MvCatalogueCodeRole role, const std::string& rest) { return std::string(CatalogueCode(role)) + rest; }

VRectFlanged& Flange(MvProduct& product, unsigned index) { return *VRectFlanged::Cast(product.joints[index]); }

TEST(RectSilencerCountry, NamesByCountry) {
  rect_test::ExpectRulesInCountries("RectSilencerInCountry", {"SE", "DK", "NO", "DE"});
}

TEST(RectSilencerInCountry, DISABLED_SE) {
  EXPECT_EQ(Straight()->GetDimensionName(), "P 600 400 900 10 00 OTHER");
  EXPECT_EQ(Bend()->GetDimensionName(), "P 600 400 500 700 30 00 OTHER");
  EXPECT_EQ(Offset()->GetDimensionName(), "P 600 400 900 20 00 OTHER") << "d, not a";
  EXPECT_EQ(Offset("kept-as it is")->GetDimensionName(), "kept-as it is");

  // The last token names a flange type: it gives way to joint 0's flange text.
  auto silencer = Straight("P 600 400 900 10 00 OTHER");
  Flange(*silencer, 0).SetFlangeType(6);
  EXPECT_EQ(silencer->GetDimensionName(), "P 600 400 900 10 00 METU20");
  EXPECT_EQ(silencer->productSizeName, "P 600 400 900 10 00 METU20") << "stored";
  const struct {
    const char* stored;
    const char* reworked;
  } rows[] = {
      {"P 600 400 X", "P 600 400 X OTHER"},  // no flange name: appended behind the whole name
      {"P OTHER", "P OTHER OTHER"},          // one separator keeps all its text
      {"POTHER", "POTHER"},                  // none: unchanged
      {"-OTHER", "-OTHER OTHER"},            // a separator first finds none before it
  };
  for (const auto& row : rows) EXPECT_EQ(Straight(row.stored)->GetDimensionName(), row.reworked) << row.stored;
  // Names of the rebuilt-name prefixes are built anew.
  EXPECT_EQ(Straight(Coded(MvCatalogueCodeRole::RectSilencerRebuiltPrefix, " 600 400 OTHER"))->GetDimensionName(),
            "P 600 400 900 10 00 OTHER");
  EXPECT_EQ(Bend(Coded(MvCatalogueCodeRole::RectBendSilencerRebuiltPrefix, " 600 400 OTHER"))->GetDimensionName(),
            "P 600 400 500 700 30 00 OTHER");
  auto reworked = Bend("Q 600 400 OTHER");
  Flange(*reworked, 0).SetFlangeType(6);
  EXPECT_EQ(reworked->GetDimensionName(), "Q 600 400 METU20") << "any other is reworked";

  // Flange texts that hold a hyphen, or a loose flange's "-LOOSE", are recognised whole:
  // the name does not grow.
  for (const RectFlangedType type : {1, 3}) {
    auto loose = Straight("P 600 400 900 10 00 OTHER");
    Flange(*loose, 0).SetFlangeType(type);
    Flange(*loose, 0).SetFlangeStatus(1);
    const std::string first = loose->GetDimensionName();
    EXPECT_EQ(loose->GetDimensionName(), first) << type;
    EXPECT_EQ(loose->GetDimensionName(), first) << type;
  }
  auto loose = Straight("P 600 400 900 10 00 OTHER");
  Flange(*loose, 0).SetFlangeType(1);
  Flange(*loose, 0).SetFlangeStatus(1);
  EXPECT_EQ(loose->GetDimensionName(), "P 600 400 900 10 00 STD25-LOOSE");

  // A code pattern: the parameters read without running the name in circles.
  auto patterned = Straight();
  patterned->SetProductCodePattern("P", "STR(P)\xA7STRID(a)");
  EXPECT_EQ(patterned->GetDimensionName(), "P600");
  EXPECT_EQ(patterned->GetData("code"), 0);
  auto bend = Bend();
  bend->SetProductCodePattern("P", "STR(P)\xA7STRID(l2)");
  EXPECT_EQ(bend->GetDimensionName(), "P700");
  EXPECT_EQ(bend->GetData("code"), 0);
}

TEST(RectSilencerInCountry, DISABLED_DK) {
  EXPECT_EQ(Straight()->GetDimensionName(), "P-600-400-900-00-OTHER-OTHER");
  EXPECT_EQ(Bend()->GetDimensionName(), "P-600-400-500-700-00-OTHER-OTHER");
  EXPECT_EQ(Offset("kept")->GetDimensionName(), "kept");
  // Both trailing flange texts give way to the joints' current ones.
  auto silencer = Straight("P-600-400-900-00-OTHER-OTHER");
  Flange(*silencer, 1).SetFlangeType(6);
  EXPECT_EQ(silencer->GetDimensionName(), "P-600-400-900-00-OTHER-METU20");
  EXPECT_EQ(silencer->GetDimensionName(), "P-600-400-900-00-OTHER-METU20");

  // New straight and bend silencers take "OTHER" on both ends, unless locked; the offset
  // silencer keeps the current type.
  VRectFlanged::SetCurrentFlangeType(6);
  VRectSilencer straight;
  VRectBendSilencer bend;
  VRectOffsetSilencer offset;
  for (unsigned index : {0u, 1u}) {
    EXPECT_EQ(Flange(straight, index).GetFlangeType(), 0);
    EXPECT_EQ(Flange(bend, index).GetFlangeType(), 0);
    EXPECT_EQ(Flange(offset, index).GetFlangeType(), 6);
  }
  VRectSilencer locked;
  Flange(locked, 0).SetFlangeType(6);
  Flange(locked, 0).LockFlange(true);
  locked.SetJointTypes();
  EXPECT_EQ(Flange(locked, 0).GetFlangeType(), 6);
  VRectFlanged::SetCurrentFlangeType(0);
}

TEST(RectSilencerInCountry, DISABLED_NO) {
  EXPECT_EQ(Straight()->GetDimensionName(), "P-600-400-900-10 00");
  EXPECT_EQ(Offset()->GetDimensionName(), "P-600-400-900-20 00");
  EXPECT_EQ(Bend()->GetDimensionName(), "P-600-400-30 00-500-700");
  EXPECT_EQ(Offset("kept")->GetDimensionName(), "kept");
  // Only a stored name of a reworked-name code is reworked here.
  for (const MvCatalogueCodeRole role :
       {MvCatalogueCodeRole::RectSilencerReworkedName1, MvCatalogueCodeRole::RectSilencerReworkedName2}) {
    auto coded = Straight(Coded(role, "-600-400-OTHER"));
    Flange(*coded, 0).SetFlangeType(6);
    EXPECT_EQ(coded->GetDimensionName(), Coded(role, "-600-400-METU20"));
  }
  EXPECT_EQ(Straight("Q-600-400-OTHER")->GetDimensionName(), "P-600-400-900-10 00");
  EXPECT_EQ(Bend(Coded(MvCatalogueCodeRole::RectSilencerReworkedName1, "-600-400-OTHER"))->GetDimensionName(),
            "P-600-400-30 00-500-700")
      << "never for a bend";
}

TEST(RectSilencerInCountry, DISABLED_DE) {
  EXPECT_EQ(Straight()->GetDimensionName(), "P-600-400-900-10 00-OTHER");
  auto bend = Bend();
  EXPECT_DOUBLE_EQ(bend->Area(0), 2 * (600 + 400) * (500 + 700));
  EXPECT_DOUBLE_EQ(bend->Area(25), bend->Area(0)) << "whatever t";
}

using RectSilencers = rect_test::RectProducts;

TEST_F(RectSilencers, TheSilencerCodeIsPublishedWithAProductCodeAlone) {
  auto silencer = Straight();
  EXPECT_EQ(silencer->GetData("code"), 0);
  silencer->SetData("code", 7);
  EXPECT_EQ(silencer->GetData("code"), 0) << "looked up anew";
  silencer->model.clear();
  MvObject::DataMap data;
  silencer->GetData(data);
  EXPECT_EQ(data.count("code"), 0u);
  EXPECT_EQ(data.count("ba"), 1u);
  EXPECT_EQ(SilencerCodeText(600, 100, 50, false, false, "P"), "00");
}

TEST_F(RectSilencers, TheLastSeparatorIsTheLaterOfHyphenAndBlank) {
  EXPECT_EQ(FindLastNameSeparator("P 600-400 X", std::string::npos), 9u);
  EXPECT_EQ(FindLastNameSeparator("P 600-400 X", 8), 5u);
  EXPECT_EQ(FindLastNameSeparator("P 600-400 X", 0), std::string::npos);
  EXPECT_EQ(FindLastNameSeparator("PX", std::string::npos), std::string::npos);
}

TEST_F(RectSilencers, StraightSilencersAreValidWithEverySizeAndGrowByTheirWalls) {
  auto silencer = Straight();
  EXPECT_TRUE(silencer->GeometryOK());
  EXPECT_DOUBLE_EQ(silencer->Area(10) - silencer->Area(0), 80 * 900);
  EXPECT_TRUE(silencer->IsInsertable());
  EXPECT_EQ(silencer->CalcType(), 2);
  EXPECT_EQ(silencer->GetLength(), 900);
  silencer->length = 0;
  EXPECT_FALSE(silencer->GeometryOK());

  auto offset = Offset();
  EXPECT_TRUE(offset->GeometryOK());
  EXPECT_DOUBLE_EQ(offset->Area(0), 2 * (800 + 400) * 900.0) << "the body's walls";
  EXPECT_EQ(offset->MaxSideLength(), 600);
  EXPECT_EQ(offset->dimension.GetWidth(), 600) << "the connections";
  offset->SetData("d", 0);
  EXPECT_FALSE(offset->GeometryOK()) << "a > 0 does not help";
}

TEST_F(RectSilencers, ABendSilencerPlacesItsEndsOnItsLegs) {
  VRectBendSilencer bend(400, 400, 300, 200, 0, 0);
  const MvJoint& first = *std::as_const(bend.joints)[0u];
  const MvJoint& second = *std::as_const(bend.joints)[1u];
  EXPECT_TRUE(first.situation.origin.isEqualTo(AcGePoint3d(-300, 400, 0)));
  EXPECT_TRUE(first.situation.xAxis.isEqualTo(AcGeVector3d(-1, 0, 0)));
  EXPECT_TRUE(second.situation.origin.isEqualTo(AcGePoint3d(200, 0, 0)));
  EXPECT_TRUE(second.situation.xAxis.isEqualTo(AcGeVector3d(0, -1, 0)));
  EXPECT_TRUE(bend.GetCenter().isEqualTo(AcGePoint3d(200, 500, 0)));
  bend.situation.origin = AcGePoint3d(1000, 0, 0);
  EXPECT_TRUE(bend.GetCenter().isEqualTo(AcGePoint3d(1200, 500, 0))) << "in drawing coordinates";
  EXPECT_EQ(bend.GetLength(), 0);
  EXPECT_FALSE(bend.IsInsertable());
  // Outside DE, BE, RO and BG: 2.1 times (a + b) times (a + l1 + l2), the section grown
  // by t.
  EXPECT_DOUBLE_EQ(bend.Area(0), 2.1 * (400 + 400) * (400 + 300 + 200));
  EXPECT_DOUBLE_EQ(bend.Area(10), 2.1 * (420 + 420) * (420 + 300 + 200));
  EXPECT_TRUE(bend.GeometryOK());
  bend.length2 = 0;
  EXPECT_FALSE(bend.GeometryOK());
}

}  // namespace
