// The listing of a product entity: the heading of a piping product, the refreshed size
// name, the debugging key and the parameter block.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DrawTestSupport.h"
#include "EntityTestSupport.h"
#include "calc/MvStandardDiagram.h"
#include "products/circular/VCircBend.h"
#include "settings/MvContextSystem.h"
#include "settings/MvRegUnits.h"
#include "settings/MvDisciplinePipe.h"
#include "settings/MvInstallation.h"
#include "settings/MvRegistryAccess.h"
#include "support/TestSupport.h"
#include "util/MvUtil.h"

// A product whose dimension name is "D160" whatever size name it holds, and whose
// parameters are "angle" and p01 to p59.
class ListedProduct : public VProduct {
  MV_DECLARE_CLASS(ListedProduct)

  std::string GetDimensionName() override { return "D160"; }
  // Yields 60 entries: the angle and 59 numbers. The angle is stored in radians, and 1.5708 is
  // about a quarter turn, which the listing shows as 90. Numbers below 10 get a zero, so the keys
  // run p01, p02 up to p59.
  void GetData(DataMap& data) override {
    data["angle"] = 1.5708;
    for (int i = 1; i < 60; ++i) data[(i < 10 ? "p0" : "p") + std::to_string(i)] = i;
  }
};
MV_DEFINE_CLASS(ListedProduct, "ListedProduct", "VProduct")

// A class whose name holds a format directive.
class OddlyNamedProduct : public VProduct {
  MV_DECLARE_CLASS(OddlyNamedProduct)
};
// The registered name differs from the C++ name on purpose: its "%d" would be taken as a directive
// if the listing used the name as a format string.
MV_DEFINE_CLASS(OddlyNamedProduct, "Odd%dProduct", "VProduct")

namespace {

using aerodux::test::ScopedEnv;

// Lists products of the two classes above and searches the printed text. The global project
// settings are saved before each test and put back after it, since one test adds a system to them.
class EntityListing : public drawtest::DrawingTest {
 protected:
  static void SetUpTestSuite() {
    DrawingTest::SetUpTestSuite();
    ListedProduct::ClassInit();
    OddlyNamedProduct::ClassInit();
    MvDisciplinePipeHeatingSupply::ClassInit();
    MvObjectClass::BuildHierarchy();
  }
  void SetUp() override {
    DrawingTest::SetUp();
    saved = MvAcMain::ProjSettings();
  }
  void TearDown() override {
    MvAcMain::ProjSettings() = saved;
    DrawingTest::TearDown();
  }

  // The listing goes to standard output, so the capture wraps the list() call alone. The entity is
  // open for reading only, which means that listing must manage without changing it.
  static std::string List(const AcDbObjectId& id) {
    AcDbEntity* entity = nullptr;
    acdbOpenObject(entity, id, AcDb::kForRead);
    testing::internal::CaptureStdout();
    entity->list();
    const std::string out = testing::internal::GetCapturedStdout();
    entity->close();
    return out;
  }

  MvProjectSettings saved;
};

TEST_F(EntityListing, APipingProductIsHeadedByItsDisciplineAndShowsItsPipeSeries) {
  MvContextSystem heating;
  heating.systemName = "HS";
  heating.discipline = "Heating";
  heating.systemType = "Supply";
  heating.pipeSerie = "Steel S1";
  MvAcMain::ProjSettings().AddSystem(heating);
  auto* product = new ListedProduct;
  product->systemName = "HS";
  // The product has a set of its own, so that finding "Steel S1" in the listing shows that the
  // system's pipe series takes its place.
  product->setName = "own set";
  const std::string out = List(hosttest::AppendProduct(db, product));
  EXPECT_NE(out.find("\n    Heating\n    ==="), std::string::npos) << out;
  // The discipline heading stands instead of the class heading, not in addition to it.
  EXPECT_EQ(out.find("MERVIK CLASS"), std::string::npos) << out;
  EXPECT_NE(out.find("\n             Set: Steel S1\n"), std::string::npos) << out;
}

// Listing is read-only: it shows the size name of the product's pattern, and what the
// drawing saves keeps the stored one.
TEST_F(EntityListing, ListingShowsTheSizeNameOfThePatternAndStoresNothing) {
  auto* product = new ListedProduct;
  product->productSizeName = "D125";
  const AcDbObjectId id = hosttest::AppendProduct(db, product);
  const std::string out = List(id);
  EXPECT_NE(out.find("\n    MERVIK CLASS ListedProduct\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\n    Product code: D160\n"), std::string::npos) << out;
  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
  // The listing showed D160, the name from GetDimensionName, yet the stored name is still the one
  // set above.
  EXPECT_EQ(entity->GetProduct()->productSizeName, "D125");
  entity->close();
}

TEST_F(EntityListing, ATypeTextHoldingAFormatDirectiveIsPrintedAsItStands) {
  const std::string out = List(hosttest::AppendProduct(db, new OddlyNamedProduct));
  EXPECT_NE(out.find("\n    MERVIK CLASS Odd%dProduct\n"), std::string::npos) << out;
}

TEST_F(EntityListing, OnlyTheExactKeyTurnsTheDebuggingLinesOn) {
  struct Case {
    std::optional<std::string> value;
    bool debugged;
  };
  for (const Case& c : {Case{std::nullopt, false}, Case{"1", false}, Case{"lmsqaxhinrtfeis", false},
                        Case{"LMSQAXHINRTFEIS ", false}, Case{"LMSQAXHINRTFEIS", true}}) {
    // An empty optional stands for a variable that is not set. The rows that differ only in case
    // or by a trailing space show that the value is compared exactly, with no trimming.
    ScopedEnv env("AERODUX", c.value);
    EXPECT_EQ(MvAcEntity::IsListingDebugged(), c.debugged) << c.value.value_or("(unset)");
  }
  // The installation's setting replaces the built-in key.
  ASSERT_EQ(WriteRegistryStringLM(MvInstallation::RegLoc(), MvAcEntity::kDebugListingKeyValue, "other key", false), 1);
  {
    ScopedEnv env("AERODUX", "LMSQAXHINRTFEIS");
    EXPECT_FALSE(MvAcEntity::IsListingDebugged());
  }
  {
    ScopedEnv env("AERODUX", "other key");
    EXPECT_TRUE(MvAcEntity::IsListingDebugged());
  }
  // The setting would outlast the scoped variables. It is cleared because later tests turn
  // debugging on with the built-in key, which this value would go on replacing.
  WriteRegistryStringLM(MvInstallation::RegLoc(), MvAcEntity::kDebugListingKeyValue, "", false);
}

// A circular bend's placement lies at the centre of its arc, off the product: its first
// end is listed as its position.
TEST_F(EntityListing, ABendIsListedAtItsFirstEndNotAtTheCentreOfItsArc) {
  auto* bend = new VCircBend(160, 200, std::acos(-1.0) / 2);
  bend->situation.origin = AcGePoint3d(1000, 500, 0);
  const AcGePoint3d end = bend->GetGlobalJointPosition(0);
  // The end must lie well away from the placement, or the test could not tell which of the two
  // points was listed.
  ASSERT_GT(end.distanceTo(bend->situation.origin), 100.0);
  const std::string out = List(hosttest::AppendProduct(db, bend));
  EXPECT_NE(out.find("\n        Position: X=" + FormatFixed(end.x, 2, 11) + ", Y=" + FormatFixed(end.y, 2, 11) +
                     ", Z=" + FormatFixed(end.z, 2, 11) + " "),
            std::string::npos)
      << out;
}

TEST_F(EntityListing, DebuggingListsEveryParameterWithTheAngleInDegrees) {
  const AcDbObjectId id = hosttest::AppendProduct(db, new ListedProduct);
  // The plain listing has to be taken before the variable is set, as the setting lasts until the
  // end of the test.
  const std::string plain = List(id);
  EXPECT_EQ(plain.find("Parameters:"), std::string::npos);
  EXPECT_EQ(plain.find("Debug class name"), std::string::npos);

  ScopedEnv env("AERODUX", "LMSQAXHINRTFEIS");
  const std::string out = List(id);
  EXPECT_NE(out.find("\n    Debug class name: ListedProduct"), std::string::npos) << out;
  const size_t block = out.find("\n\n      Parameters:\n      ===========");
  ASSERT_NE(block, std::string::npos) << out;
  int listed = 0;
  // Starting two characters past the block's first newline skips the "Parameters:" line. The
  // underline and any other indented lines are passed over, and only lines starting with "p" or
  // "angle:" count: 59 + 1 = 60.
  for (size_t at = out.find("\n      ", block + 2); at != std::string::npos; at = out.find("\n      ", at + 1)) {
    if (out.compare(at, 8, "\n      p") == 0 || out.compare(at, 13, "\n      angle:") == 0) ++listed;
  }
  EXPECT_EQ(listed, 60);
  EXPECT_NE(out.find("\n      angle: 90\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\n      p59: 59"), std::string::npos) << out;
  EXPECT_NE(out.find("\nConnections"), std::string::npos);
  EXPECT_NE(out.find("\n Rerirev, OLID: "), std::string::npos);
}

TEST_F(EntityListing, ADiagramAddsTheAttenuationAndUnderTheKeyTheFlowAndPressures) {
  auto* product = new ListedProduct;
  // The diagram is left as constructed, which gives an attenuation of 0 in all eight bands from 63
  // to 8000.
  product->diagram = std::make_unique<MvStandardDiagram>();
  product->flow = 0.125;
  const AcDbObjectId id = hosttest::AppendProduct(db, product);
  const std::string plain = List(id);
  EXPECT_NE(plain.find("\n\n      Attenuation\n      ===========\n       kHz  dB \n        63   0\n       125   0"
                       "\n       250   0\n       500   0\n      1000   0\n      2000   0\n      4000   0"
                       "\n      8000   0"),
            std::string::npos)
      << plain;
  EXPECT_EQ(plain.find("\n Flow: "), std::string::npos);

  ScopedEnv env("AERODUX", "LMSQAXHINRTFEIS");
  const std::string out = List(id);
  // The flow text and its unit come from MvRegUnits, so the test holds whatever unit is in force.
  const std::string flow =
      "\n Flow: " + MvRegUnits::FlowValueString(0.125) + " " + MvRegUnits::GetUnitName("flow") + "\n Min pressure: ";
  const size_t at = out.find(flow);
  ASSERT_NE(at, std::string::npos) << out;
  const size_t max = out.find(" Pa\n Max pressure: ", at);
  ASSERT_NE(max, std::string::npos) << out;
  // The text starts at the minimum pressure. The first character that is neither a digit nor a
  // minus must be the decimal point, so the value is a plain number with decimals, whatever its
  // size.
  EXPECT_EQ(out.find('.', at + flow.size()), out.find_first_not_of("-0123456789", at + flow.size()));
  EXPECT_EQ(out.compare(out.size() - 3, 3, " Pa"), 0) << out;
}

}  // namespace
