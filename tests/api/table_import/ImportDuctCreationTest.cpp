// The import's ducts and fittings over fixture records and the system tests' catalogue:
// straights, straights with branches, bends, tees, crosses and the fallback of a tee
// that cannot be made.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "ImportFixture.h"
#include "TableImportTestSupport.h"
#include "api/table_import/ImportDuctCreation.h"
#include "api/table_import/MvImportRecord.h"
#include "api/table_import/MvTableImport.h"
#include "filing/MvDimension.h"
#include "filing/MvHeightWidthDim.h"
#include "joint/MvJoint.h"
#include "product/MvProduct.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircStraight.h"
#include "selector/MvWorkspace.h"
#include "support/GeTolerance.h"
#include "support/SystemWorkspace.h"

namespace {

using importtest::Fill;
using JointMap = std::map<std::int32_t, std::int32_t>;

// A circular joint of the fixture at the point, facing the direction.
std::string Joint(double diameter, const char* origin, const char* x) {
  // Joint(200, "0, 0, 0", "-1, 0, 0") gives size [200.000000], origin [0, 0, 0] and x [-1, 0, 0].
  // The origin and x texts go in unchecked, so each must be three comma-separated numbers. No y is
  // written, which leaves the fixture's default perpendicular.
  return R"({"shape": "circular", "size": [)" + std::to_string(diameter) + R"(], "origin": [)" + origin +
         R"(], "x": [)" + x + "]}";
}

// Joins the joints with commas in the order given, and that order becomes the record's joint
// indices, the keys of jointMap. One string may itself hold several joints already joined by
// commas.
std::string Record(int kind, std::initializer_list<std::string> joints) {
  std::string text = R"({"records": [{"kind": )" + std::to_string(kind) + R"(, "name": "r", "joints": [)";
  bool first = true;
  for (const std::string& joint : joints) {
    if (!first) text += ",";
    text += joint;
    first = false;
  }
  return text + "]}]}";
}

// Make fills one record and creates its product in a single step. Records pile up in the import
// over several calls of a test, and Only() means the latest, so a joint map needed later has to be
// copied before the next Make.
class ImportDucts : public importtest::ImportTest {
 protected:
  MvImportRecord& Only() { return *import.records.back(); }
  std::unique_ptr<MvProduct> Make(const std::string& fixture) {
    Fill(import, fixture);
    // The created product belongs to the caller, and the unique_ptr also carries the null of a
    // record that gives no product.
    return std::unique_ptr<MvProduct>(CreateProduct(import, Only()));
  }
  // Declared before the import, so it is built first and destroyed after it.
  const aerodux::test::SystemWorkspace workspace;
  MvTableImport import{&MvAcMain::Workspace()};
};

TEST_F(ImportDucts, AStraightRunsFromTheFirstJointToTheSecondAndLeavesFurtherOnesUnmapped) {
  const auto product = Make(Record(1, {Joint(200, "0, 0, 0", "-1, 0, 0"), Joint(200, "2000, 0, 0", "1, 0, 0"),
                                       Joint(200, "1000, 0, 100", "0, 0, 1")}));
  ASSERT_NE(MvClassFamily::Cast<VCircStraight>(product.get()), nullptr);
  EXPECT_NEAR(product->GetLength(), 2000.0, 1e-6);
  EXPECT_TRUE(product->GetGlobalJointPosition(0).isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(product->GetGlobalJointSituation(0).xAxis.isEqualTo(AcGeVector3d(-1, 0, 0)));
  EXPECT_TRUE(product->GetGlobalJointPosition(1).isEqualTo(AcGePoint3d(2000, 0, 0), aerodux::test::Loose(1e-6)));
  // The third joint has no entry at all for kind 1, unlike the -1 that a straight with branches
  // records for it.
  EXPECT_EQ(Only().jointMap, (JointMap{{0, 0}, {1, 1}}));
}

TEST_F(ImportDucts, AStraightWithBranchesMapsItsFurtherJointsToTheSide) {
  const auto product = Make(Record(6, {Joint(200, "0, 0, 0", "-1, 0, 0"), Joint(200, "2000, 0, 0", "1, 0, 0"),
                                       Joint(125, "1000, 100, 0", "0, 1, 0"), Joint(125, "1500, 100, 0", "0, 1, 0")}));
  ASSERT_NE(MvClassFamily::Cast<VCircStraight>(product.get()), nullptr);
  // The run ends map to the product joints 0 and 1. Each further joint gets -1, which stands for
  // the side of the duct and is no joint index.
  EXPECT_EQ(Only().jointMap, (JointMap{{0, 0}, {1, 1}, {2, -1}, {3, -1}}));
}

TEST_F(ImportDucts, TooFewJointsGiveNoDuct) {
  // Each record is one joint short: kinds 1 and 2 need two joints, and kind 6 needs a branch
  // besides its two run ends.
  EXPECT_EQ(Make(Record(1, {Joint(200, "0, 0, 0", "-1, 0, 0")})), nullptr);
  EXPECT_EQ(Make(Record(6, {Joint(200, "0, 0, 0", "-1, 0, 0"), Joint(200, "2000, 0, 0", "1, 0, 0")})), nullptr);
  EXPECT_EQ(Make(Record(2, {Joint(200, "0, 0, 0", "-1, 0, 0")})), nullptr);
}

// A bend record whose second end turns from straight on by the angle (degrees), the
// corner 500 from either end.
std::string BendRecord(double degrees) {
  const double radians = degrees * M_PI / 180.0;
  // The corner lies at (500, 0, 0) and the second end 500 on from it along the turned direction.
  // For 45 degrees the end is at about (853.553, 353.553, 0), facing (0.707107, 0.707107, 0).
  const double x = 500.0 + 500.0 * std::cos(radians);
  const double y = 500.0 * std::sin(radians);
  const std::string origin = std::to_string(x) + ", " + std::to_string(y) + ", 0";
  const std::string direction = std::to_string(std::cos(radians)) + ", " + std::to_string(std::sin(radians)) + ", 0";
  return Record(2, {Joint(200, "0, 0, 0", "-1, 0, 0"), Joint(200, origin.c_str(), direction.c_str())});
}

TEST_F(ImportDucts, ABendALittleBeyondARightAngleIsMadeARightAngleAndOneFurtherIsNone) {
  const auto bend = Make(BendRecord(91.6));
  ASSERT_NE(MvClassFamily::Cast<VCircBend>(bend.get()), nullptr);
  // The record turns by 91.6 degrees, yet the angle must be a right angle to within 1e-12 radians,
  // so it is set to that value and not merely accepted. At 92.6 degrees there is no product, so
  // the limit lies between the two.
  EXPECT_NEAR(bend->GetData("angle"), M_PI / 2, 1e-12);
  EXPECT_EQ(Only().jointMap, (JointMap{{0, 0}, {1, 1}}));
  EXPECT_EQ(Make(BendRecord(92.6)), nullptr);
}

TEST_F(ImportDucts, ABendOfFortyFiveDegreesFacesItsRecordsFirstEnd) {
  const auto bend = Make(BendRecord(45.0));
  ASSERT_NE(MvClassFamily::Cast<VCircBend>(bend.get()), nullptr);
  // The fixture text keeps six decimals, but both components of the direction round to the same
  // 0.707107. The direction therefore stays at 45 degrees and the tight tolerance can hold.
  EXPECT_NEAR(bend->GetData("angle"), M_PI / 4, 1e-12);
  EXPECT_TRUE(bend->GetGlobalJointSituation(0).xAxis.isEqualTo(AcGeVector3d(-1, 0, 0), aerodux::test::Loose(1e-6)));
}

// The product joint that each of the record's run ends and branch end maps to.
struct TeeEnds {
  std::int32_t first;
  std::int32_t second;
  std::int32_t branch;
};

// Both records describe the same tee and differ only in joint order, so class, dimension name and
// geometry must agree while the map keys trade places.
TEST_F(ImportDucts, ATeeGivenWithItsBranchSecondIsTheTeeOfRunRunBranch) {
  const std::string first = Joint(200, "0, 0, 0", "-1, 0, 0");
  const std::string second = Joint(200, "1000, 0, 0", "1, 0, 0");
  const std::string branch = Joint(160, "500, 400, 0", "0, 1, 0");
  const auto inOrder = Make(Record(3, {first, second, branch}));
  ASSERT_NE(inOrder, nullptr);
  // Copied now, because after the next Make Only() is the other record.
  const JointMap orderedMap = Only().jointMap;
  const auto branchSecond = Make(Record(3, {first, branch, second}));
  ASSERT_NE(branchSecond, nullptr);
  const JointMap swappedMap = Only().jointMap;

  EXPECT_EQ(inOrder->GetClassName(), branchSecond->GetClassName());
  EXPECT_EQ(inOrder->GetDimensionName(), branchSecond->GetDimensionName());
  EXPECT_EQ(inOrder->joints.NumberOfHardJoints(), 3);
  EXPECT_EQ(inOrder->connections.size(), 0) << "the copy keeps no connection of the scratch table";
  ASSERT_EQ(orderedMap.size(), 3u);
  ASSERT_EQ(swappedMap.size(), 3u);
  EXPECT_EQ(orderedMap.at(0), swappedMap.at(0));
  // The second run end is joint 1 in the first record and joint 2 in the other, and the branch the
  // reverse. Both keys must lead to the same product joint.
  EXPECT_EQ(orderedMap.at(1), swappedMap.at(2));
  EXPECT_EQ(orderedMap.at(2), swappedMap.at(1));
  for (const auto& [recordJoint, productJoint] : orderedMap) {
    // Only() is by now the record with its branch second, so indices 1 and 2 are exchanged to find
    // the same end: 1 reads joint 2, 2 reads joint 1, and 0 stays.
    EXPECT_TRUE(inOrder->GetGlobalJointSituation(productJoint)
                    .xAxis.isEqualTo(Only().joints[recordJoint == 1 ? 2 : recordJoint == 2 ? 1 : 0]->situation.xAxis,
                                     aerodux::test::Loose(1e-6)));
  }
}

// A tee whose branch axis passes the run's axis at a distance: no fitting takes it.
std::string UnjoinableTee(int kind) {
  // The run lies along x at height 0 and the branch axis along y at height 600, so the two axes
  // miss each other by 600.
  return Record(kind, {Joint(200, "0, 0, 0", "-1, 0, 0"), Joint(200, "1000, 0, 0", "1, 0, 0"),
                       Joint(160, "500, 400, 600", "0, 1, 0")});
}

TEST_F(ImportDucts, ATeeThatCannotBeJoinedIsNoneOrWithTheFallbackAStraightWithBranches) {
  EXPECT_EQ(Make(UnjoinableTee(3)), nullptr);
  // Without the fallback the failed record keeps its kind. With it the record itself is changed
  // from 3 to 6, and its joints are then mapped as those of a straight with branches.
  EXPECT_EQ(Only().kind, 3);
  import.fallbackToStraight = true;
  const auto fallback = Make(UnjoinableTee(3));
  ASSERT_NE(MvClassFamily::Cast<VCircStraight>(fallback.get()), nullptr);
  EXPECT_EQ(Only().kind, 6);
  EXPECT_EQ(Only().jointMap, (JointMap{{0, 0}, {1, 1}, {2, -1}}));
  EXPECT_NEAR(fallback->GetLength(), 1000.0, 1e-6);
}

TEST_F(ImportDucts, ACrossWhoseFourthJointFacesNoJointOfItGivesNoneAndAnEmptyMap) {
  // Three joints in one string, which Record joins to the fourth with a comma, so the array holds
  // four joints.
  const std::string run = Joint(200, "0, 0, 0", "-1, 0, 0") + "," + Joint(200, "1000, 0, 0", "1, 0, 0") + "," +
                          Joint(160, "500, 400, 0", "0, 1, 0");
  // The first three joints can form a tee, but the fourth faces up out of its plane, where a cross
  // has no end. The map must be empty then, with no entries left from the joints already matched.
  Fill(import, Record(4, {run, Joint(160, "500, 0, 400", "0, 0, 1")}));
  EXPECT_EQ(CreateProduct(import, Only()), nullptr);
  EXPECT_TRUE(Only().jointMap.empty());

  // The same run with the fourth joint facing opposite to the branch gives the cross, and joint 3
  // must map to the end that faces (0, -1, 0).
  const auto cross = Make(Record(4, {run, Joint(160, "500, -400, 0", "0, -1, 0")}));
  ASSERT_NE(cross, nullptr);
  EXPECT_EQ(cross->joints.NumberOfHardJoints(), 4);
  ASSERT_EQ(Only().jointMap.count(3), 1u);
  EXPECT_TRUE(cross->GetGlobalJointSituation(Only().jointMap.at(3)).xAxis.isEqualTo(AcGeVector3d(0, -1, 0),
                                                                                    aerodux::test::Loose(1e-6)));
}

// A joint whose section is of none of the three shapes: the fitting factories make
// nothing for it.
struct ShapelessSection : MvHeightWidthDim {};
struct ShapelessJoint : MvJoint {
  // Returns the address of the joint's own member, so the dimension lives as long as the joint and
  // the caller must not delete it.
  MvDimension* GetDimension() override { return &section; }
  ShapelessSection section;
};

TEST_F(ImportDucts, FactoriesThatMakeNothingGiveNoProductAndNoJointMap) {
  // Builds the records by hand, since the JSON fixture can make joints of the three known shapes
  // only.
  const auto add = [&](int kind, std::initializer_list<AcGeVector3d> directions) {
    auto* record = new MvImportRecord;
    record->kind = kind;
    AcGePoint3d at(0, 0, 0);
    for (const AcGeVector3d& direction : directions) {
      auto* joint = new ShapelessJoint;
      joint->situation = MvSituation(at, direction, direction.perpVector());
      record->joints.Insert(joint);
      // Moves each joint on by (500, 500, 0), so no two ends share a point and the missing shape
      // remains the reason for the null product.
      at += 500.0 * AcGeVector3d(1, 1, 0);
    }
    import.AddRecord(record);
  };
  add(1, {AcGeVector3d(-1, 0, 0), AcGeVector3d(1, 0, 0)});
  add(2, {AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0)});
  add(3, {AcGeVector3d(-1, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)});
  for (MvImportRecord* record : import.records) {
    // The kind is printed with a failure to tell which of the three records it was.
    EXPECT_EQ(CreateProduct(import, *record), nullptr) << record->kind;
    EXPECT_TRUE(record->jointMap.empty()) << record->kind;
  }
}

}  // namespace
