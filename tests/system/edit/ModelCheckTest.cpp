// The model check over a product table: its categories, the issues' texts and places,
// and the display names of products and drawing objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbLine.h"
#include "calc/MvDiagram.h"
#include "calc/MvSoundArray.h"
#include "calc/MvSoundConstraint.h"
#include "settings/MvAcMain.h"
#include "joint/VCircFemale.h"
#include "joint/VRectOpening.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "products/rectangular/VRectSideProduct.h"
#include "products/rectangular/VRectStraight.h"
#include "products/terminal/VCircFlowPoint.h"
#include "settings/MvProjectSettings.h"
#include "support/ProductEntities.h"
#include "support/SystemTableTest.h"
#include "support/SystemWorkspace.h"
#include "support/TestSupport.h"
#include "system/edit/ModelCheck.h"
#include "util/MvUtil.h"

namespace {

using aerodux::test::Connect;
using aerodux::test::DescribeTable;

// Fills a small product table by hand, runs the model check on it for one category text and
// compares the issues with expected texts, positions and handles. The fixture fixes the connection
// tolerance for each of its tests and puts the old value back afterwards. Duct adds a product, Run
// refills the shared issue list, and At and Handles turn an issue into values that can be
// compared. The final test works without the fixture and checks the naming functions directly.
constexpr char kDuct[] = "[Circular straight duct]";

class ModelCheck : public aerodux::test::SystemTableTest {
 protected:
  // The project settings outlive a single test, so the tolerance is pinned here and restored in
  // TearDown. With 10, a gap of 20 between two joined ends counts as remote.
  void SetUp() override { MvAcMain::ProjSettings().connectionTolerance = 10.0; }
  void TearDown() override { MvAcMain::ProjSettings().connectionTolerance = savedTolerance; }

  // The length is 1000, so joint 1 of an unmoved duct lies at x 1000. The handle text is what an
  // issue later gives in its element references.
  VCircStraight* Duct(double diameter, const char* handle) {
    auto* duct = new VCircStraight(diameter, 1000);
    duct->handle.text = handle;
    Add(duct);
    return duct;
  }
  // Returns the fixture's own list, so the next call overwrites an earlier result. Clearing first
  // makes the counts cover this run alone.
  const ModelCheckIssueList& Run(const std::string& category) {
    issues.clear();
    EXPECT_TRUE(RunModelCheck(issues, &table, (dir / "report.xml").string(), category));
    return issues;
  }
  static AcGePoint3d At(const ModelCheckIssue& issue) { return AcGePoint3d(issue.x, issue.y, issue.z); }
  static std::vector<std::string> Handles(const ModelCheckIssue& issue) {
    std::vector<std::string> handles;
    for (const ModelCheckElementRef& ref : issue.elementRefs) {
      EXPECT_TRUE(ref.drawing.empty());
      handles.push_back(ref.handle);
    }
    return handles;
  }

  aerodux::test::TempDir dir;
  ModelCheckIssueList issues;
  // Read while the fixture is constructed, which is before SetUp changes the setting.
  double savedTolerance = MvAcMain::ProjSettings().connectionTolerance;
};

TEST_F(ModelCheck, TheCategoryTextSelectsTheChecks) {
  Duct(200, "1A");
  // A lone duct has two free ends, so "3" finds two issues and "0", which takes in that check,
  // finds the same two. The text has to match exactly: "00" and "3 " select nothing, yet the run
  // still succeeds and writes a report.
  const struct {
    const char* category;
    std::size_t issues;
  } cases[] = {{"0", 2}, {"3", 2}, {"1", 0}, {"2", 0}, {"4", 0}, {"5", 0}, {"7", 0}, {"00", 0}, {"3 ", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    EXPECT_EQ(Run(c.category).size(), c.issues);
    for (const ModelCheckIssue& issue : issues) EXPECT_EQ(issue.category, "3");
    EXPECT_EQ(aerodux::test::ReadFileBytes(dir / "report.xml").substr(0, 5), "<?xml");
  }
}

TEST_F(ModelCheck, ARemoteConnectionOfTwoDiametersIsOneIssue) {
  auto* a = Duct(200, "1A");
  auto* b = Duct(250, "1B");
  // Joint 1 of the first duct is at x 1000, so this start at 1020 leaves a gap of 20, above the
  // tolerance of 10. The diameters differ as well, but the pair still gives a single issue, placed
  // at the first duct's joint.
  b->situation.origin = AcGePoint3d(1020, 0, 0);
  ASSERT_TRUE(a->ConnectWith(b, 1, 0));
  ASSERT_EQ(Run("2").size(), 1u);
  EXPECT_EQ(issues[0].category, "2");
  EXPECT_EQ(issues[0].description, std::string("Remote connection, Distance 20 ") + kDuct + ", " + kDuct);
  EXPECT_TRUE(At(issues[0]).isEqualTo(a->GetGlobalJointPosition(1)));
  EXPECT_EQ(Handles(issues[0]), (std::vector<std::string>{"1A", "1B"}));
}

TEST_F(ModelCheck, AFreeHardJointIsAnUnconnectedEdgeAtTheJoint) {
  auto* a = Duct(200, "1A");
  auto* b = Duct(200, "1B");
  ASSERT_TRUE(Connect(a, 1, b, 0));
  // The joined ends drop out, which leaves joint 0 of the first duct and joint 1 of the second.
  ASSERT_EQ(Run("3").size(), 2u);
  EXPECT_EQ(issues[0].description, std::string("Unconnected edge ") + kDuct);
  EXPECT_TRUE(At(issues[0]).isEqualTo(a->GetGlobalJointPosition(0)));
  EXPECT_EQ(Handles(issues[0]), (std::vector<std::string>{"1A"}));
  EXPECT_TRUE(At(issues[1]).isEqualTo(b->GetGlobalJointPosition(1)));
}

TEST_F(ModelCheck, EndsThatDoNotFaceEachOtherAreNotFitting) {
  auto* a = Duct(200, "1A");
  auto* b = Duct(200, "1B");
  ASSERT_TRUE(Connect(a, 1, b, 0));
  // Turning about the shared joint point keeps both ends in the same place, so the angle is the
  // only misfit and no distance is reported.
  b->TransformBy(AcGeMatrix3d::rotation(DegToRad(5), AcGeVector3d::kZAxis, b->GetGlobalJointPosition(0)));
  ASSERT_EQ(Run("2").size(), 1u) << DescribeTable(table);
  EXPECT_EQ(issues[0].description, std::string("Connection not fitting, Angle 5 ") + kDuct + ", " + kDuct);
}

// A diagram whose spectrum is one level at 1000 Hz, which is its NR rating.
class OneBandDiagram : public MvDiagram {
 public:
  explicit OneBandDiagram(double level) : level(level) {}
  // Gives the same spectrum whatever the arguments are, and leaves the flag as the caller set it.
  MvSoundArray GetSound(double, double, bool&) const override {
    return MvSoundArray(0, 0, 0, 0, level, 0, 0, 0);
  }

 private:
  double level;
};

TEST_F(ModelCheck, AnAirTerminalLouderThanItsLimitIsAnIssue) {
  auto* terminal = new VCircFlowPoint(160, 50, 20);
  terminal->handle.text = "2C";
  // The fraction does not show in the issue's text, which gives 38 for this level.
  terminal->diagram = std::make_unique<OneBandDiagram>(38.4);
  terminal->soundConstraint.soundType = MvSoundConstraint::eNR;
  terminal->soundConstraint.maxValue = 35;
  Add(terminal);
  const std::string name = ProductDisplayName(terminal);
  ASSERT_EQ(Run("4").size(), 1u);
  EXPECT_EQ(issues[0].category, "4");
  EXPECT_EQ(issues[0].description, "Air terminal generates to much sound: 38, Max is 35 " + name);
  EXPECT_TRUE(At(issues[0]).isEqualTo(terminal->GetCenter()));
  EXPECT_EQ(Handles(issues[0]), (std::vector<std::string>{"2C"}));

  // The diagram still gives 38.4, so passing here shows that the fraction does not count against a
  // limit of 38.
  terminal->soundConstraint.maxValue = 38;
  EXPECT_TRUE(Run("4").empty()) << "a level equal to the limit passes";
  terminal->soundConstraint.soundType = 7;
  // A limit of 0 would be exceeded by a rating of 38, so the empty result comes from the unknown
  // type and not from the limit.
  terminal->soundConstraint.maxValue = 0;
  EXPECT_TRUE(Run("4").empty()) << "no rating of that type";
  terminal->diagram.reset();
  // With a valid type again and the limit still 0, the missing diagram is the one thing left that
  // can keep the list empty.
  terminal->soundConstraint.soundType = MvSoundConstraint::eNR;
  EXPECT_TRUE(Run("4").empty()) << "no diagram";
}

TEST_F(ModelCheck, AHoleInABendIsNonstandard) {
  MvProduct* bend = Make("VCircBend", {{"diameter1", 250}, {"angle", 90}});
  bend->handle.text = "3A";
  auto* hole = new VCircFemale();
  hole->hard = false;
  hole->dimension.Set(100);
  hole->situation = MvSituation(AcGePoint3d(0, 125, 0), AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
  // Index 5 stands for the hole from here on, both in the connection and in the check of the
  // issue's position.
  ASSERT_TRUE(bend->joints.Insert(hole, 5));
  MvProduct* branch = Duct(100, "3B");
  ASSERT_TRUE(Connect(bend, 5, branch, 0));
  ASSERT_EQ(Run("5").size(), 1u);
  EXPECT_EQ(issues[0].description,
            "Nonstandard hole " + ProductDisplayName(bend) + ", " + std::string(kDuct));
  EXPECT_TRUE(At(issues[0]).isEqualTo(bend->GetGlobalJointPosition(5)));
  EXPECT_EQ(Handles(issues[0]), (std::vector<std::string>{"3A", "3B"}));
}

TEST_F(ModelCheck, AHoleOnARectangularSideMustBeSquareToIt) {
  for (const double tilt : {0.0, 30.0}) {
    SCOPED_TRACE(tilt);
    // Both tilts run inside one test on the same fixture, so the products of the first round have
    // to go before the second is built.
    table.Clear(true);
    auto* duct = new VRectStraight(300, 500, 2000);
    Add(duct);
    std::vector<MvRectSide> sides;
    duct->GetSides(sides);
    ASSERT_FALSE(sides.empty());
    const MvRectSide& side = sides[0];
    // Half the length along the side's x axis and half the width along its y axis give the centre
    // of the side.
    const AcGePoint3d middle =
        side.situation.origin + side.situation.xAxis * (side.length / 2) + side.situation.yAxis * (side.width / 2);
    AcGeVector3d direction = side.situation.GetZVector();
    // Leans the hole away from the side's normal by the tilt: 0 leaves it square to the side, 30
    // does not.
    direction.rotateBy(DegToRad(tilt), side.situation.xAxis);
    auto* hole = new VRectOpening();
    hole->hard = false;
    // The duct lies at the origin unturned, so its frame is the world's.
    hole->situation = MvSituation(middle, direction, direction.perpVector());
    ASSERT_TRUE(duct->joints.Insert(hole, 5));
    ASSERT_TRUE(Connect(duct, 5, Duct(100, "4B"), 0));
    Run("5");
    if (tilt == 0.0) {
      EXPECT_TRUE(issues.empty());
      continue;
    }
    ASSERT_EQ(issues.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the product names open.
    EXPECT_EQ(issues[0].description.rfind("Nonstandard hole location [", 0), 0u) << issues[0].description;
  }
}

// No catalogue is loaded here, so the class name stands in for the type description; in the
// fixture's tests the same class shows as "[Circular straight duct]".
TEST(ModelCheckNames, AnEmptyTypeDescriptionGivesTheClassNameAndAnEntityItsHostClass) {
  MvBuildAllClasses();
  VCircStraight duct(200, 1000);
  EXPECT_EQ(ProductDisplayName(&duct), "[VCircStraight]") << "no catalogue, no type descriptions";

  AcDbDatabase db;
  const AcDbObjectId line = aerodux::test::Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  EXPECT_EQ(ObjectDisplayName(line), "[AcDbLine]");
  EXPECT_FALSE(ObjectHandleText(line).empty());
  EXPECT_EQ(ObjectDisplayName(AcDbObjectId()), "");
  EXPECT_EQ(ObjectHandleText(AcDbObjectId()), "");
}

}  // namespace
