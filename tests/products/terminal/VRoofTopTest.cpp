// The roof hoods (their chains, grips, heights and the one placement they allow, the
// rectangular ones' older records without an upper box) and, over the classes of the
// grilles, the refuse extractor and the roof hoods, which joint a record makes or keeps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TerminalTestSupport.h"
#include "product/MvChainLink.h"
#include "product/MvGraphicalChain.h"
#include "joint/MvCircJoint.h"
#include "joint/MvRectJoint.h"
#include "products/kit/ProductKit.h"
#include "products/terminal/VCircAngledRoofTop.h"
#include "products/terminal/VCircJetRoofTop.h"
#include "products/terminal/VCircRoofTop.h"
#include "products/terminal/VGrillCircBoxBack.h"
#include "products/terminal/VGrillCircBoxSide.h"
#include "products/terminal/VGrillCircBoxTop.h"
#include "products/terminal/VGrillCircSaddle.h"
#include "products/terminal/VGrillRect.h"
#include "products/terminal/VRectBoxAngledRoofTop.h"
#include "products/terminal/VRectBoxRoofTop.h"
#include "products/terminal/VRefuseExtractor.h"
#include "settings/MvRegUnits.h"

namespace {

using VRoofTopTest = terminal_test::RegisteredClassesTest;
using terminal_test::ExpectPoint;

// Builds roof hoods from known sizes, flattens their graphical chains into a list of kinds, starts
// and lengths, and compares these and the grips, heights and joints with fixed values. Further
// tests compose records of chosen versions as strings, read them into new products and look at the
// sizes and at the joint object that results. The joint tests mark the held joint before the read,
// so that afterwards a kept joint can be told from a new one. The unit test changes a static
// setting and has to put it back.
const MvJoint* JointZero(const MvProduct& product) { return std::as_const(product.joints)[0u]; }

// The links' kinds, where each starts along z and how long it is.
struct Link {
  // Points at a string literal, so it stays valid after the chain it was taken from is gone.
  const char* kind;
  double start;
  double length;
};

// The first cast that succeeds names the link. A link of an unlisted type becomes "other" with
// length 0, so it still counts in the size comparison and cannot slip by unnoticed. The numbers
// are copied out because the chain lives only as long as this call.
std::vector<Link> Links(VTerminal& terminal) {
  MvGraphicalChain chain;
  terminal.GetGraphicalChain(chain);
  std::vector<Link> links;
  for (const auto& link : chain.GetLinks()) {
    const double start = link->placement.origin.z;
    if (const auto* pipe = dynamic_cast<const MvPipeLink*>(link.get()))
      links.push_back({"pipe", start, pipe->length});
    else if (const auto* angled = dynamic_cast<const MvAngledPipeLink*>(link.get()))
      links.push_back({"angled pipe", start, angled->length});
    else if (const auto* cone = dynamic_cast<const MvConicPipeLink*>(link.get()))
      links.push_back({"cone", start, cone->length});
    else if (const auto* box = dynamic_cast<const MvBoxLink*>(link.get()))
      links.push_back({"box", start, box->length});
    else if (const auto* angledBox = dynamic_cast<const MvAngledBoxLink*>(link.get()))
      links.push_back({"angled box", start, angledBox->length});
    else
      links.push_back({"other", start, 0});
  }
  return links;
}

// The sizes are compared first because the loop indexes both lists by the same i. A failed ASSERT
// leaves only this helper, so the calling test goes on with its next hood. The kinds are compared
// as text, since equal literals need not share an address.
void ExpectLinks(VTerminal& terminal, const std::vector<Link>& expected) {
  const std::vector<Link> links = Links(terminal);
  ASSERT_EQ(links.size(), expected.size()) << terminal.GetClassName();
  for (std::size_t i = 0; i < links.size(); ++i) {
    EXPECT_STREQ(links[i].kind, expected[i].kind) << terminal.GetClassName() << " link " << i;
    EXPECT_NEAR(links[i].start, expected[i].start, 1e-9) << terminal.GetClassName() << " link " << i;
    EXPECT_NEAR(links[i].length, expected[i].length, 1e-9) << terminal.GetClassName() << " link " << i;
  }
}

// The parts stack upwards from z 0, each starting where the one before ends. For the plain hood
// the 800 is the total height, so its cone gets 800 - 200 - 300 = 300. The jet hood splits its 600
// into two cones of 300, and the box hoods put 120 on top of 150. The plain rectangular base adds
// no links at all.
TEST_F(VRoofTopTest, EachHoodStandsItsPartsOnTheDuctEnd) {
  VCircRoofTop hood(400, 250, 300, 200, 800, VTerminal::FemaleJoint);
  ExpectLinks(hood, {{"pipe", 0, 200}, {"pipe", 200, 300}, {"cone", 500, 300}});
  VCircAngledRoofTop angled(400, 250, 300, 200, VTerminal::MaleJoint);
  ExpectLinks(angled, {{"pipe", 0, 200}, {"angled pipe", 200, 300}});
  VCircJetRoofTop jet(400, 250, 600, VTerminal::MaleJoint);
  ExpectLinks(jet, {{"cone", 0, 300}, {"cone", 300, 300}});
  VRectBoxRoofTop box(400, 200, 150, 500, 300, 120);
  ExpectLinks(box, {{"box", 0, 150}, {"box", 150, 120}});
  VRectBoxAngledRoofTop angledBox(400, 200, 150, 500, 300, 120);
  ExpectLinks(angledBox, {{"box", 0, 150}, {"angled box", 150, 120}});
  VRectRoofTop base(400, 200, 150, 500, 300, 120);
  ExpectLinks(base, {});

  // The grip "Top" and the reference height.
  const struct {
    // The plain and the angled hood give the stub's end, 200, as their top, while the jet hood
    // gives its whole height of 600.
    VTerminal* hood;
    double top;
  } grips[] = {{&hood, 200}, {&angled, 200}, {&jet, 600}};
  for (const auto& c : grips) {
    std::vector<MvGrip> points;
    c.hood->GetLocalGripPoints(points);
    ASSERT_EQ(points.size(), 1u) << c.hood->GetClassName();
    EXPECT_EQ(points[0].name, "Top");
    ExpectPoint(points[0].point, AcGePoint3d(0, 0, c.top), c.hood->GetClassName());
    EXPECT_EQ(c.hood->GetLocalHeight(VTerminal::HeightTop, VTerminal::PlacementFloor), c.top);
    EXPECT_EQ(c.hood->GetLocalHeight(VTerminal::HeightMiddle), 0);
    EXPECT_EQ(c.hood->GetLocalHeight(VTerminal::HeightBottom), 0);
    EXPECT_EQ(c.hood->GetHeightLocation(), VTerminal::HeightTop);
  }
  std::vector<MvGrip> none;
  box.GetLocalGripPoints(none);
  EXPECT_TRUE(none.empty()) << "the rectangular hoods have no grips";

  const auto* joint = dynamic_cast<const MvCircJoint*>(JointZero(hood));
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->GetClassName(), "VCircFemale");
  EXPECT_EQ(joint->dimension.GetWidth(), 250);
  ExpectPoint(joint->situation.origin, AcGePoint3d(0, 0, 0));
  // The x axis points down, out of the hood and towards the duct, while the hood's parts rise from
  // the same point.
  EXPECT_TRUE(joint->situation.xAxis.isEqualTo(AcGeVector3d(0, 0, -1)));
  EXPECT_TRUE(joint->situation.yAxis.isEqualTo(AcGeVector3d(1, 0, 0)));
  const auto* flanged = dynamic_cast<const MvRectJoint*>(JointZero(box));
  ASSERT_NE(flanged, nullptr);
  EXPECT_EQ(flanged->GetClassName(), "VRectFlanged");
  EXPECT_EQ(flanged->dimension.GetWidth(), 400);
  EXPECT_EQ(flanged->dimension.GetHeight(), 200);
  EXPECT_TRUE(flanged->situation.xAxis.isEqualTo(AcGeVector3d(0, 0, -1)));
}

// The body: the stub to 200, the hood's body to 500 and the cap to 800; a cap of no
// height is left out, so the body ends at 500.
TEST_F(VRoofTopTest, ACapOfNoHeightIsLeftOut) {
  for (const auto& [height3, top] : {std::pair{800.0, 800.0}, std::pair{500.0, 500.0}}) {
    // The cap gets what the stub and body leave of the total: 800 - 200 - 300 = 300, and 500 - 200
    // - 300 = 0.
    VCircRoofTop hood(400, 250, 300, 200, height3, VTerminal::MaleJoint);
    AcGePoint3d low, high;
    ASSERT_TRUE(terminal_test::BodyBox(hood, low, high)) << height3;
    EXPECT_NEAR(low.z, 0, 1e-9);
    EXPECT_NEAR(high.z, top, 1e-9) << height3;
    // Half of the 400 diameter, which is wider than the stub's 250 and so sets the extent.
    EXPECT_NEAR(high.x, 200, 1e-9) << "the body's diameter";
  }
}

// The heights lie around 0 at half the section's height of 200, so 100 and -100, and they are the
// same for the three placements. The base class reports itself as not concrete, which agrees with
// its empty chain, while the two classes with an upper box are concrete.
TEST_F(VRoofTopTest, TheRectangularHoodsHeightsAndConcreteClasses) {
  VRectBoxRoofTop box(400, 200, 150, 500, 300, 120);
  for (VTerminal::PlacementType placement :
       {VTerminal::PlacementCeiling, VTerminal::PlacementWall, VTerminal::PlacementFloor}) {
    EXPECT_EQ(box.GetLocalHeight(VTerminal::HeightTop, placement), 100);
    EXPECT_EQ(box.GetLocalHeight(VTerminal::HeightMiddle, placement), 0);
    EXPECT_EQ(box.GetLocalHeight(VTerminal::HeightBottom, placement), -100);
  }
  EXPECT_EQ(box.GetHeightLocation(), VTerminal::HeightMiddle);
  EXPECT_FALSE(VRectRoofTop().IsConcrete());
  EXPECT_TRUE(box.IsConcrete());
  EXPECT_TRUE(VRectBoxAngledRoofTop().IsConcrete());
}

// A rectangular record of the version: the section 400 by 200 and the lower box's
// length, then from version 500 the upper box 520 by 310, 90 high.
std::string RectRoofRecord(int version) {
  // The section is filed with 200 before 400, and the reader still has to come out with a width of
  // 400 and a height of 200.
  std::string items = terminal_test::TerminalPartOf(version) + kit::DwgRectSection(200, 400) + kit::DwgDoubles({150});
  if (version >= 500) items += kit::DwgDoubles({520, 310, 90});
  return terminal_test::RecordOf(version, {"VRectSlipEnd"}, items);
}

TEST_F(VRoofTopTest, AnOlderRectangularRecordGivesTheUpperBox50MmMore) {
  // Kept as a copy, so the changes of unit in the loop cannot alter the value that is restored at
  // the end.
  const std::string unit = MvRegUnits::Unit("measure");
  for (const char* measure : {"mm", "inch"}) {
    SCOPED_TRACE(measure);
    MvRegUnits::SetMeasureUnit(measure);
    // Has to be taken after the unit is set, because the result depends on the current unit.
    const double allowance = MvRegUnits::MeasureValue(50);
    if (std::string(measure) == "mm") {
      EXPECT_EQ(allowance, 50);
    } else {
      EXPECT_NE(allowance, 50) << "50 mm in the user's unit";
    }
    VRectBoxRoofTop old;
    // Version 499 is the last one without the upper box, so its sizes are derived: in mm the width
    // is 400 + 50 = 450, the height 200 + 50 = 250 and the length just the 50.
    terminal_test::ReadDwgRecordInto(old, RectRoofRecord(499));
    EXPECT_EQ(old.width1, 400 + allowance);
    EXPECT_EQ(old.height1, 200 + allowance);
    EXPECT_EQ(old.length1, allowance);
    EXPECT_EQ(old.length, 150);
    VRectBoxRoofTop current;
    // From version 500 the three sizes come from the record as they stand, with no allowance in
    // either unit.
    terminal_test::ReadDwgRecordInto(current, RectRoofRecord(500));
    EXPECT_EQ(current.width1, 520);
    EXPECT_EQ(current.height1, 310);
    EXPECT_EQ(current.length1, 90);
  }
  MvRegUnits::SetMeasureUnit(unit.c_str());
}

TEST_F(VRoofTopTest, EveryHoodStandsOnARoofOnly) {
  std::vector<std::unique_ptr<VTerminal>> hoods;
  hoods.push_back(std::make_unique<VCircRoofTop>(400, 250, 300, 200, 800, VTerminal::MaleJoint));
  hoods.push_back(std::make_unique<VCircAngledRoofTop>(400, 250, 300, 200, VTerminal::MaleJoint));
  hoods.push_back(std::make_unique<VCircJetRoofTop>(400, 250, 600, VTerminal::MaleJoint));
  hoods.push_back(std::make_unique<VRectRoofTop>(400, 200, 150, 500, 300, 120));
  hoods.push_back(std::make_unique<VRectBoxRoofTop>(400, 200, 150, 500, 300, 120));
  hoods.push_back(std::make_unique<VRectBoxAngledRoofTop>(400, 200, 150, 500, 300, 120));
  for (const std::unique_ptr<VTerminal>& hood : hoods) {
    SCOPED_TRACE(hood->GetClassName());
    // The x axis points along z, which the refuse extractor would report as a wall. The hoods do
    // not read their placement from the axis and still answer ceiling.
    hood->situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0));
    EXPECT_EQ(hood->GetCurrentPlacement(), VTerminal::PlacementCeiling) << "on its side";
    EXPECT_FALSE(hood->RotateToPlacement(VTerminal::PlacementWall));
    EXPECT_FALSE(hood->RotateToPlacement(VTerminal::PlacementFloor));
    EXPECT_TRUE(hood->situation.xAxis.isEqualTo(AcGeVector3d(0, 0, 1))) << "not turned";
    // Comes after the axis check, since this placement is allowed and the call may turn the hood.
    EXPECT_TRUE(hood->RotateToPlacement(VTerminal::PlacementCeiling));
  }
}

// What a record older than version 12 (11) and one of version 12 do to the joint object
// a product holds: renew it by the class's Initialize, keep it, or (the saddle) always
// put a new grasp joint in its place.
enum class Reading { Renews, Keeps, Grasps };

// One class with the record body it reads and the expected fate of its joint on either side of
// version 12.
struct ReadingCase {
  // A factory rather than an object, because both versions need a product that no earlier read has
  // touched.
  std::function<std::unique_ptr<MvProduct>()> make;
  // The class's items after the terminal part in a record of version 11 or 12: the
  // combination part (the text only), then the fields before the first that a later
  // version added.
  std::string items;
  Reading at11;
  Reading at12;
};

// Shared by the three box grilles, whose rows differ only in the class they make.
std::string BoxGrilleItems() {
  return kit::DwgText("") + kit::DwgDoubles({800, 30, 100, 500, 560, 200, 300, 360}) + kit::DwgInt(0);
}

// The circular hoods, the grilles other than the saddle and the refuse extractor renew their joint
// at version 11 and keep it at 12. The three rectangular hoods keep it at both versions, and the
// saddle replaces it at both. The order of the items has to match what the class reads, since the
// values carry no names.
std::vector<ReadingCase> ReadingCases() {
  const std::string circRoof = kit::DwgDoubles({400, 250, 300, 200}) + kit::DwgInt(0);
  const std::string rectRoof = kit::DwgRectSection(200, 400) + kit::DwgDoubles({150});
  return {
      {[] { return std::make_unique<VGrillCircBoxSide>(); }, BoxGrilleItems(), Reading::Renews, Reading::Keeps},
      {[] { return std::make_unique<VGrillCircBoxBack>(); }, BoxGrilleItems(), Reading::Renews, Reading::Keeps},
      {[] { return std::make_unique<VGrillCircBoxTop>(); }, BoxGrilleItems(), Reading::Renews, Reading::Keeps},
      {[] { return std::make_unique<VGrillRect>(); }, kit::DwgDoubles({250, 450, 150, 20, 200, 400}), Reading::Renews,
       Reading::Keeps},
      {[] { return std::make_unique<VRefuseExtractor>(); }, kit::DwgDoubles({100, 150, 400, 600, 200, 500, 160}),
       Reading::Renews, Reading::Keeps},
      {[] { return std::make_unique<VCircRoofTop>(); }, kit::DwgDoubles({400, 250, 300, 200, 800}) + kit::DwgInt(0),
       Reading::Renews, Reading::Keeps},
      {[] { return std::make_unique<VCircAngledRoofTop>(); }, circRoof, Reading::Renews, Reading::Keeps},
      {[] { return std::make_unique<VCircJetRoofTop>(); }, kit::DwgDoubles({400, 250, 600}) + kit::DwgInt(0),
       Reading::Renews, Reading::Keeps},
      {[] { return std::make_unique<VRectRoofTop>(); }, rectRoof, Reading::Keeps, Reading::Keeps},
      {[] { return std::make_unique<VRectBoxRoofTop>(); }, rectRoof, Reading::Keeps, Reading::Keeps},
      {[] { return std::make_unique<VRectBoxAngledRoofTop>(); }, rectRoof, Reading::Keeps, Reading::Keeps},
      {[] { return std::make_unique<VGrillCircSaddle>(); }, kit::DwgDoubles({20, 40, 325, 250, 125}),
       Reading::Grasps, Reading::Grasps},
  };
}

// Each class is read once at version 11 and once at 12, the two sides of the boundary. At 11 the
// record files no joint, so what the product ends up with comes from the class itself.
TEST_F(VRoofTopTest, EachClassRenewsOrKeepsItsJointByTheRecordsVersion) {
  for (const ReadingCase& c : ReadingCases()) {
    for (int version : {11, 12}) {
      std::unique_ptr<MvProduct> product = c.make();
      const std::string where = product->GetClassName() + " at " + std::to_string(version);
      MvJoint* held = product->joints[0u];
      ASSERT_NE(held, nullptr) << where;
      // Copied before the read, because the held joint may no longer exist afterwards.
      const std::string kind = held->GetClassName();
      // A mark that a newly made joint does not carry. An address alone would not prove a renewal,
      // since a new joint could be given the memory of the old one.
      held->systemType = "held";
      // From version 12 the record files a joint of the kind the product holds.
      const std::vector<const char*> filed = version >= 12 ? std::vector<const char*>{kind.c_str()}
                                                           : std::vector<const char*>{};
      terminal_test::ReadDwgRecordInto(
          *product, terminal_test::RecordOf(version, filed, terminal_test::TerminalPartOf(version) + c.items));
      MvJoint* joint = product->joints[0u];
      ASSERT_NE(joint, nullptr) << where;
      const Reading expected = version < 12 ? c.at11 : c.at12;
      if (expected == Reading::Keeps) {
        EXPECT_EQ(joint, held) << where << ": the same joint object";
        EXPECT_EQ(joint->systemType, "held") << where;
      } else {
        EXPECT_EQ(joint->systemType, "") << where << ": a new joint";
      }
      // A renewed joint has to be of the same class as the old one, so only the mark tells them
      // apart. The saddle has to end with a grasp joint whatever it held before.
      EXPECT_EQ(joint->GetClassName(), expected == Reading::Grasps ? "VCircGrasp" : kind) << where;
      EXPECT_GT(joint->GetDimension()->GetWidth(), 0) << where << ": placed with the record's sizes";
    }
  }
}

}  // namespace
