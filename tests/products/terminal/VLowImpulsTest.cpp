// The ten low-impulse units: what the kit does not check (the grips in order, the
// heights, the placements and the chain's links where they are placed), the turns to
// each placement, the connection's two names, the sizes that only the record keeps,
// the joint a record makes or keeps, and the bodies of the edge cases.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "TerminalTestSupport.h"
#include "product/MvChainLink.h"
#include "product/MvGraphicalChain.h"
#include "joint/MvCircJoint.h"
#include "joint/MvRectJoint.h"
#include "object/MvBuildAllClasses.h"
#include "products/kit/ProductKit.h"
#include "products/terminal/VLowImpulsBoxCirc.h"
#include "products/terminal/VLowImpulsBoxRect.h"
#include "products/terminal/VLowImpulsBulgeRect.h"
#include "products/terminal/VLowImpulsCirc.h"
#include "products/terminal/VLowImpulsCornerCirc.h"
#include "products/terminal/VLowImpulsHalfCircBack.h"
#include "products/terminal/VLowImpulsHalfCircTop.h"
#include "products/terminal/VLowImpulsQuartCircBack.h"
#include "products/terminal/VLowImpulsQuartCircTop.h"
#include "products/terminal/VLowImpulsRect.h"

namespace {

// The classes are built once, before the first test of the suite and not before each one. The
// tests that create units by class name through MvProduct::Create come after it.
class VLowImpulsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

const AcGeVector3d kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// One distance covers all three coordinates, within 1e-9 because some expected values come from
// roots. The check does not end the test, so further differences are still reported.
void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected, const std::string& where = "") {
  EXPECT_NEAR(actual.distanceTo(expected), 0, 1e-9)
      << where << " at " << actual.x << " " << actual.y << " " << actual.z;
}

// The length of the difference is compared, not the angle, so an axis that points the right way
// but is not of the expected length fails too.
void ExpectVector(const AcGeVector3d& actual, const AcGeVector3d& expected, const std::string& where = "") {
  EXPECT_NEAR((actual - expected).length(), 0, 1e-9)
      << where << " along " << actual.x << " " << actual.y << " " << actual.z;
}

// The units by their full constructors where they have one, else by their sizes, all
// unequal; the same samples as the kit's rows.
std::unique_ptr<VTerminal> Corner() {
  // The straight part is what width2 leaves beside diameter2, 900 - 400 = 500. With the round end
  // of radius 200 in front and the point of 200 behind, the unit runs from x = 200 to x = -700.
  auto unit = std::make_unique<VLowImpulsCornerCirc>();
  unit->SetData({{"diameter1", 160},
                 {"diameter2", 400},
                 {"width1", 50},
                 {"width2", 900},
                 {"angle", 90},
                 {"height1", 120},
                 {"height2", 300}});
  return unit;
}
std::unique_ptr<VTerminal> Cylinder() {
  // The spigot of diameter 125 stands 150 in from the edge of the body of diameter 500, so its
  // axis is at 500 / 2 - 150 = 100. It rises 80 above the body's 350, to 430.
  return std::make_unique<VLowImpulsCirc>(125, 500, 150, 80, 350, VTerminal::MaleJoint);
}
std::unique_ptr<VTerminal> HalfCircTop() {
  // The straight part is 600 wide, 250 deep and 400 high, and the half round of radius 280
  // continues it from x = -250. The spigot, 200 across and 150 long, stands on top 120 in from the
  // flat back, at x = -120.
  return std::make_unique<VLowImpulsHalfCircTop>(600, 200, 280, 150, 250, 400, 120, VTerminal::MaleJoint);
}
std::unique_ptr<VTerminal> HalfCircBack() {
  // These are the values of the top unit, but the spigot leaves through the flat back along x. The
  // last distance, 120, is now taken down from the top: its axis lies at 400 - 120 = 280.
  return std::make_unique<VLowImpulsHalfCircBack>(600, 200, 280, 150, 250, 400, 120, VTerminal::MaleJoint);
}
std::unique_ptr<VTerminal> QuartCircTop() {
  // The radius is 500 and the height 300. The spigot, 160 across and 110 long, lies 200 in from
  // both flat sides, at x = -200 and y = 200, and its top is at 300 + 110 = 410.
  return std::make_unique<VLowImpulsQuartCircTop>(500, 160, 110, 300, 200, VTerminal::MaleJoint);
}
std::unique_ptr<VTerminal> QuartCircBack() {
  // Here the 200 is measured down from the top, so the spigot's axis is at 300 - 200 = 100; along
  // the flat back it sits at half the radius, y = 250.
  return std::make_unique<VLowImpulsQuartCircBack>(500, 160, 110, 300, 200, VTerminal::MaleJoint);
}
std::unique_ptr<VTerminal> BoxCirc() {
  // The box is 800 by 450 and 260 high. The cone's axis is 300 in from the end at x = 400, so at
  // 100; the cone narrows from 315 to 200 over its length of 140 and ends at 400.
  return std::make_unique<VLowImpulsBoxCirc>(800, 450, 300, 200, 315, 140, 260, VTerminal::MaleJoint);
}
std::unique_ptr<VTerminal> BoxRect() {
  // The main box, 900 by 500 and 400 high, ends at x = -450, where the second one of 250 begins:
  // its middle is at -450 - 125 = -575, and it is centred in height, (400 - 150) / 2 = 125. The
  // connection, 200 along x, leaves 100 to the other end and so is centred at 250.
  return std::make_unique<VLowImpulsBoxRect>(300, 200, 100, 500, 350, 80, 400, 150, 900, 250);
}
std::unique_ptr<VTerminal> Rect() {
  // The connection is 150 deep and flush with the side of the box at y = 250, so its middle is at
  // 250 - 75 = 175. Its top is at 300 + 90 = 390.
  auto unit = std::make_unique<VLowImpulsRect>();
  unit->SetData({{"major", 400}, {"minor", 150}, {"width", 500}, {"length", 700}, {"height1", 90}, {"height2", 300}});
  return unit;
}
std::unique_ptr<VTerminal> BulgeRect() {
  // The bulge starts at the side of the box, y = -400 / 2 = -200, with the box's length 800 as its
  // chord and the radius 1000 as its second width. The connection's top is at 250 + 60 = 310.
  auto unit = std::make_unique<VLowImpulsBulgeRect>();
  unit->SetData({{"major", 350},
                 {"minor", 120},
                 {"length", 800},
                 {"radius", 1000},
                 {"width1", 400},
                 {"height", 250},
                 {"height1", 60}});
  return unit;
}

// A chain link as the unit must add it: its kind, its placement and its sizes in the
// order its constructor takes them.
struct Link {
  // One of the words that KindAndSizes returns; the two have to be spelled alike for a link to
  // match.
  std::string kind;
  AcGePoint3d origin;
  AcGeVector3d xAxis;
  AcGeVector3d yAxis;
  std::vector<double> sizes;
};

// Tries each known link class in turn and reads its sizes out, so that links of different classes
// can be compared as plain lists. For a box these are the extents along z, y and x. A link of an
// unknown class comes back as "other" without sizes, which fails against the kinds expected here.
std::pair<std::string, std::vector<double>> KindAndSizes(const MvChainLink& link) {
  if (const auto* pipe = dynamic_cast<const MvPipeLink*>(&link)) return {"pipe", {pipe->length, pipe->diameter}};
  if (const auto* half = dynamic_cast<const MvHalfPipeLink*>(&link)) return {"half", {half->length, half->radius}};
  if (const auto* quarter = dynamic_cast<const MvQuarterPipeLink*>(&link))
    return {"quarter", {quarter->length, quarter->radius}};
  if (const auto* cone = dynamic_cast<const MvConicPipeLink*>(&link))
    return {"cone", {cone->length, cone->diameter1, cone->diameter2}};
  if (const auto* box = dynamic_cast<const MvBoxLink*>(&link)) return {"box", {box->length, box->height, box->width}};
  if (const auto* bulge = dynamic_cast<const MvBulgeLink*>(&link))
    return {"bulge", {bulge->length, bulge->chordWidth, bulge->secondWidth}};
  return {"other", {}};
}

// Links are compared by index, so a unit that adds the right links in another order fails.
void ExpectChain(VTerminal& unit, const std::vector<Link>& expected) {
  MvGraphicalChain chain;
  unit.GetGraphicalChain(chain);
  // Both ASSERTs guard the indexing that follows them. Inside this helper they end the helper
  // alone, and the calling test goes on.
  ASSERT_EQ(chain.GetLinks().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const MvChainLink& link = *chain.GetLinks()[i];
    const std::string where = "link " + std::to_string(i);
    const auto [kind, sizes] = KindAndSizes(link);
    EXPECT_EQ(kind, expected[i].kind) << where;
    ASSERT_EQ(sizes.size(), expected[i].sizes.size()) << where;
    for (std::size_t s = 0; s < sizes.size(); ++s) EXPECT_NEAR(sizes[s], expected[i].sizes[s], 1e-9) << where;
    ExpectPoint(link.placement.origin, expected[i].origin, where);
    ExpectVector(link.placement.xAxis, expected[i].xAxis, where);
    ExpectVector(link.placement.yAxis, expected[i].yAxis, where);
  }
}

TEST_F(VLowImpulsTest, GripsHeightsPlacementsAndChainOfEachUnit) {
  // The corner unit's point is a square box turned by 45 degrees: c is the sine and cosine of that
  // angle, and side is the edge of a square with a diagonal of 400. Centred at x = -500, it
  // reaches half a diagonal further, to the grip at -700.
  const double c = std::sqrt(0.5), side = 200 * std::numbers::sqrt2;
  const struct {
    const char* name;
    std::function<std::unique_ptr<VTerminal>()> make;
    // In the order in which the unit must give them; a grip at the right point but in another
    // place of the list fails.
    std::vector<AcGePoint3d> grips;
    // The top is the body's height plus the spigot's length where the spigot stands on top, as 400
    // + 150 = 550, and the body's height alone where it leaves through the back. The middle equals
    // the top except for the quarter circle with its spigot at the back, where it is the spigot's
    // axis.
    double top, middle;
    // allowed adds up the flags 1 for the ceiling, 2 for the wall and 4 for the floor: 4 is the
    // floor alone, 5 the ceiling and the floor, 7 all three.
    int defaultPlacement, allowed;
    std::vector<Link> chain;
  } cases[] = {
      {"corner",
       Corner,
       {AcGePoint3d(-700, 0, 0)},
       420,
       420,
       4,
       4,
       {{"half", AcGePoint3d(0, 0, 0), -kX, -kY, {300, 200}},
        {"box", AcGePoint3d(-250, 0, 0), kX, kY, {300, 400, 500}},
        {"box", AcGePoint3d(-500, 0, 0), AcGeVector3d(c, c, 0), AcGeVector3d(-c, c, 0), {300, side, side}},
        {"pipe", AcGePoint3d(0, 0, 300), kX, kY, {120, 160}}}},
      {"cylinder",
       Cylinder,
       {AcGePoint3d(0, 0, 0)},
       430,
       430,
       4,
       4,
       {{"pipe", AcGePoint3d(0, 0, 0), kX, kY, {350, 500}}, {"pipe", AcGePoint3d(100, 0, 350), kX, kY, {80, 125}}}},
      {"semicircular, top",
       HalfCircTop,
       {AcGePoint3d(0, 300, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(0, -300, 0)},
       550,
       550,
       4,
       5,
       {{"box", AcGePoint3d(-125, 0, 0), kX, kY, {400, 600, 250}},
        {"half", AcGePoint3d(-250, 0, 0), kX, kY, {400, 280}},
        {"pipe", AcGePoint3d(-120, 0, 400), kX, kY, {150, 200}}}},
      {"semicircular, back",
       HalfCircBack,
       {AcGePoint3d(0, 300, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(0, -300, 0)},
       400,
       400,
       4,
       4,
       {{"box", AcGePoint3d(-125, 0, 0), kX, kY, {400, 600, 250}},
        {"half", AcGePoint3d(-250, 0, 0), kX, kY, {400, 280}},
        {"pipe", AcGePoint3d(0, 0, 280), kY, kZ, {150, 200}}}},
      {"quarter-circle, top",
       QuartCircTop,
       {AcGePoint3d(0, 0, 0)},
       410,
       410,
       4,
       5,
       {{"quarter", AcGePoint3d(0, 0, 0), kX, kY, {300, 500}},
        {"pipe", AcGePoint3d(-200, 200, 300), kX, kY, {110, 160}}}},
      {"quarter-circle, back",
       QuartCircBack,
       {AcGePoint3d(0, 0, 0)},
       300,
       100,
       4,
       4,
       {{"quarter", AcGePoint3d(0, 0, 0), kX, kY, {300, 500}}, {"pipe", AcGePoint3d(0, 250, 100), kY, kZ, {110, 160}}}},
      {"box, circular",
       BoxCirc,
       {AcGePoint3d(0, 0, 0), AcGePoint3d(400, 0, 0)},
       400,
       400,
       4,
       5,
       {{"box", AcGePoint3d(0, 0, 0), kX, kY, {260, 450, 800}},
        {"cone", AcGePoint3d(100, 0, 260), kX, kY, {140, 315, 200}}}},
      {"box, rectangular",
       BoxRect,
       {AcGePoint3d(-450, 0, 0)},
       480,
       480,
       2,
       7,
       {{"box", AcGePoint3d(0, 0, 0), kX, kY, {400, 500, 900}},
        {"box", AcGePoint3d(-575, 0, 125), kX, kY, {150, 350, 250}},
        {"box", AcGePoint3d(250, 0, 400), kX, kY, {80, 300, 200}}}},
      {"rectangular",
       Rect,
       {AcGePoint3d(0, 0, 0)},
       390,
       390,
       4,
       4,
       {{"box", AcGePoint3d(0, 0, 0), kX, kY, {300, 500, 700}},
        {"box", AcGePoint3d(0, 175, 300), kX, kY, {90, 150, 400}}}},
      {"bulged",
       BulgeRect,
       {AcGePoint3d(0, 200, 0), AcGePoint3d(0, 0, 0)},
       310,
       310,
       4,
       4,
       {{"box", AcGePoint3d(0, 0, 0), kX, kY, {250, 400, 800}},
        {"box", AcGePoint3d(0, 0, 250), kX, kY, {60, 120, 350}},
        {"bulge", AcGePoint3d(0, -200, 0), kX, kY, {250, 800, 1000}}}},
  };
  for (const auto& unitCase : cases) {
    SCOPED_TRACE(unitCase.name);
    std::unique_ptr<VTerminal> unit = unitCase.make();
    std::vector<MvGrip> grips;
    unit->GetLocalGripPoints(grips);
    // A wrong count ends the whole test here, before the loop below can index past the expected
    // grips; the units further down the table are then not checked.
    ASSERT_EQ(grips.size(), unitCase.grips.size());
    for (std::size_t i = 0; i < grips.size(); ++i) {
      EXPECT_EQ(grips[i].name, "Bottom");
      ExpectPoint(grips[i].point, unitCase.grips[i], "grip " + std::to_string(i));
    }
    // The heights must come out the same whichever placement is passed: these units measure up
    // from the base, whose height is 0.
    for (VTerminal::PlacementType placement :
         {VTerminal::PlacementCeiling, VTerminal::PlacementWall, VTerminal::PlacementFloor}) {
      EXPECT_EQ(unit->GetLocalHeight(VTerminal::HeightTop, placement), unitCase.top) << placement;
      EXPECT_EQ(unit->GetLocalHeight(VTerminal::HeightMiddle, placement), unitCase.middle) << placement;
      EXPECT_EQ(unit->GetLocalHeight(VTerminal::HeightBottom, placement), 0) << placement;
    }
    EXPECT_EQ(unit->GetLocalHeight(VTerminal::HeightTop), unitCase.top);
    EXPECT_EQ(unit->GetLocalHeight(VTerminal::HeightMiddle), unitCase.middle);
    EXPECT_EQ(unit->GetLocalHeight(VTerminal::HeightBottom), 0);
    // A value outside the three locations gets 0, the same answer as the bottom.
    EXPECT_EQ(unit->GetLocalHeight(static_cast<VTerminal::HeightLocation>(7)), 0) << "another location";
    EXPECT_EQ(unit->GetHeightLocation(), VTerminal::HeightBottom);
    // -1 is no expected answer, so an output that the unit leaves unset fails.
    int defaultPlacement = -1, allowed = -1;
    unit->GetPlacementParams(defaultPlacement, allowed);
    EXPECT_EQ(defaultPlacement, unitCase.defaultPlacement);
    EXPECT_EQ(allowed, unitCase.allowed);
    ExpectChain(*unit, unitCase.chain);
  }
}

// From the default placement: the ceiling units of the floor take a quarter turn to
// the ceiling, the wall unit the terminal's turns, the floor-only units none.
TEST_F(VLowImpulsTest, EachUnitTurnsToThePlacementsItAllows) {
  const AcGeVector3d unturned = kX;
  const struct {
    VTerminal::PlacementType target;
    // The value RotateToPlacement returns. It says that the placement is allowed, not that the
    // axes moved: floor to floor returns true with the x axis unturned.
    bool turned;
    AcGeVector3d xAxis;
    // What GetCurrentPlacement answers afterwards. After a refused turn this is still the default
    // placement.
    VTerminal::PlacementType reported;
  } toCeilingOrFloor[] = {{VTerminal::PlacementCeiling, true, kZ, VTerminal::PlacementCeiling},
                          {VTerminal::PlacementFloor, true, unturned, VTerminal::PlacementFloor},
                          {VTerminal::PlacementWall, false, unturned, VTerminal::PlacementFloor}},
    toFloor[] = {{VTerminal::PlacementCeiling, false, unturned, VTerminal::PlacementFloor},
                 {VTerminal::PlacementFloor, true, unturned, VTerminal::PlacementFloor},
                 {VTerminal::PlacementWall, false, unturned, VTerminal::PlacementFloor}},
    fromWall[] = {{VTerminal::PlacementCeiling, true, kZ, VTerminal::PlacementCeiling},
                  {VTerminal::PlacementFloor, true, -kZ, VTerminal::PlacementFloor},
                  {VTerminal::PlacementWall, true, unturned, VTerminal::PlacementWall}};
  const struct {
    const char* name;
    std::function<std::unique_ptr<VTerminal>()> make;
    // A reference to an array of exactly toFloor's type, which includes its length. The three
    // tables can share this member because each has three rows; a row added to one has to be
    // matched in the others.
    const decltype(toFloor)& turns;
  } units[] = {{"semicircular, top", HalfCircTop, toCeilingOrFloor},
               {"quarter-circle, top", QuartCircTop, toCeilingOrFloor},
               {"box, circular", BoxCirc, toCeilingOrFloor},
               {"semicircular, back", HalfCircBack, toFloor},
               {"quarter-circle, back", QuartCircBack, toFloor},
               {"corner", Corner, toFloor},
               {"cylinder", Cylinder, toFloor},
               {"rectangular", Rect, toFloor},
               {"bulged", BulgeRect, toFloor},
               {"box, rectangular", BoxRect, fromWall}};
  for (const auto& unitCase : units) {
    for (const auto& turn : unitCase.turns) {
      SCOPED_TRACE(std::string(unitCase.name) + " to " + std::to_string(turn.target));
      // A new unit for each turn, so that a turn already made does not carry over into the next
      // row.
      std::unique_ptr<VTerminal> unit = unitCase.make();
      EXPECT_EQ(unit->RotateToPlacement(turn.target), turn.turned);
      ExpectVector(unit->situation.xAxis, turn.xAxis);
      // The turns go about the y axis, so it stays as it was while x swings to z or -z.
      ExpectVector(unit->situation.yAxis, kY);
      EXPECT_EQ(unit->GetCurrentPlacement(), turn.reported);
    }
  }
}

// The turn starts from the default placement, not from where the unit stands: the turn
// from the floor to the floor is none.
TEST_F(VLowImpulsTest, ATopUnitUnderTheCeilingStaysTurnedWhenAskedForTheFloor) {
  // The list holds plain function pointers, which works because the builders share one signature
  // and return the base class.
  for (const auto& make : {HalfCircTop, QuartCircTop}) {
    std::unique_ptr<VTerminal> unit = make();
    ASSERT_TRUE(unit->RotateToPlacement(VTerminal::PlacementCeiling));
    // The answer is true because the floor is allowed, yet the unit still hangs under the ceiling.
    // A caller who wants it back on the floor cannot rely on this call alone.
    EXPECT_TRUE(unit->RotateToPlacement(VTerminal::PlacementFloor));
    ExpectVector(unit->situation.xAxis, kZ);
    EXPECT_EQ(unit->GetCurrentPlacement(), VTerminal::PlacementCeiling);
  }
}

TEST_F(VLowImpulsTest, TheWallUnitTellsItsPlacementByItsXAxis) {
  // The last column follows from how close the x axis is to vertical. A sideways part of 0.005
  // still counts as the ceiling, one of 0.05 does not, and what is neither up nor down is reported
  // as the wall.
  const struct {
    AcGeVector3d xAxis;
    VTerminal::PlacementType placement;
  } cases[] = {{kX, VTerminal::PlacementWall},
               {AcGeVector3d(0.005, 0, 1), VTerminal::PlacementCeiling},
               {-kZ, VTerminal::PlacementFloor},
               {AcGeVector3d(0.05, 0, 1), VTerminal::PlacementWall}};
  for (const auto& c : cases) {
    std::unique_ptr<VTerminal> unit = BoxRect();
    unit->situation.xAxis = c.xAxis;
    EXPECT_EQ(unit->GetCurrentPlacement(), c.placement) << c.xAxis.x;
  }
}

// "major" and "minor" name the connection's height and width in two units, its width and
// height in the bulged one.
TEST_F(VLowImpulsTest, MajorAndMinorNameTheConnectionAsEachUnitBindsThem) {
  // With major 300 and minor 100 a swapped binding shows at once: the first two units give height
  // 300 and width 100, the bulged one height 100 and width 300.
  const struct {
    const char* className;
    double height, width;
  } cases[] = {{"VLowImpulsBoxRect", 300, 100}, {"VLowImpulsRect", 300, 100}, {"VLowImpulsBulgeRect", 100, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    // Create hands over a raw pointer, which the unique_ptr takes so that the unit is deleted even
    // when an ASSERT leaves the test early.
    std::unique_ptr<MvProduct> unit(MvProduct::Create(c.className));
    ASSERT_NE(unit, nullptr);
    unit->SetData({{"major", 300}, {"minor", 100}});
    // Looked up after SetData, since the joint has to carry the new sizes without a further call.
    const auto* joint = dynamic_cast<const MvRectJoint*>(std::as_const(unit->joints)[0u]);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->GetClassName(), "VRectFlanged");
    EXPECT_EQ(joint->dimension.GetHeight(), c.height);
    EXPECT_EQ(joint->dimension.GetWidth(), c.width);
    EXPECT_EQ(unit->GetDimension()->GetHeight(), c.height) << "the connection's";
  }
}

// width1, angle and spare only pass through the record.
TEST_F(VLowImpulsTest, TheCornerUnitsFiledOnlySizesChangeNothingButSurviveTheRecord) {
  std::unique_ptr<VTerminal> plain = Corner();
  std::unique_ptr<VTerminal> unit = Corner();
  auto& corner = dynamic_cast<VLowImpulsCornerCirc&>(*unit);
  // The values differ from the 50 and 90 that Corner sets, so a reading that falls back to those
  // would be noticed.
  corner.width1 = 75;
  corner.angle = 60;
  corner.spare = 7;
  // The members were written directly and not through SetData, so the joint is updated by hand;
  // otherwise the comparison below would only see the joint from before the change.
  corner.UpdateJointStructure();

  MvGraphicalChain chain;
  plain->GetGraphicalChain(chain);
  // The untouched unit's chain is turned into the expected list, so this test needs no numbers of
  // its own and follows a change of Corner's sizes.
  std::vector<Link> links;
  for (const auto& link : chain.GetLinks()) {
    const auto [kind, sizes] = KindAndSizes(*link);
    links.push_back({kind, link->placement.origin, link->placement.xAxis, link->placement.yAxis, sizes});
  }
  ExpectChain(corner, links);
  const auto* joint = dynamic_cast<const MvCircJoint*>(std::as_const(corner.joints)[0u]);
  const auto* plainJoint = dynamic_cast<const MvCircJoint*>(std::as_const(plain->joints)[0u]);
  ASSERT_NE(joint, nullptr);
  ASSERT_NE(plainJoint, nullptr);
  EXPECT_EQ(joint->dimension.GetWidth(), plainJoint->dimension.GetWidth());
  ExpectPoint(joint->situation.origin, plainJoint->situation.origin);
  std::vector<MvGrip> grips, plainGrips;
  corner.GetLocalGripPoints(grips);
  plain->GetLocalGripPoints(plainGrips);
  ASSERT_EQ(grips.size(), 1u);
  ExpectPoint(grips[0].point, plainGrips[0].point);
  for (VTerminal::HeightLocation location : {VTerminal::HeightTop, VTerminal::HeightMiddle, VTerminal::HeightBottom})
    EXPECT_EQ(corner.GetLocalHeight(location), plain->GetLocalHeight(location));

  MvObject::DataMap data;
  corner.GetData(data);
  EXPECT_EQ(data.count("spare"), 0u) << "published under no name";
  // Writing the unit and reading it into a new one is what shows that the three values are filed,
  // since neither the chain nor the joint reveals them.
  std::unique_ptr<MvProduct> read =
      terminal_test::ReadDwgRecord("VLowImpulsCornerCirc", terminal_test::DwgRecord(corner));
  const auto& back = dynamic_cast<const VLowImpulsCornerCirc&>(*read);
  EXPECT_EQ(back.width1, 75);
  EXPECT_EQ(back.angle, 60);
  EXPECT_EQ(back.spare, 7);
}

// With width2 equal to diameter2 the straight part is 0 long and the point sits on the
// round end: the body reaches from -r to r.
TEST_F(VLowImpulsTest, ACornerUnitWithoutAStraightPart) {
  VLowImpulsCornerCirc corner;
  corner.SetData({{"diameter1", 160}, {"diameter2", 400}, {"width2", 400}, {"height1", 120}, {"height2", 300}});
  MvGraphicalChain chain;
  corner.GetGraphicalChain(chain);
  // The empty straight part is still added to the chain, so the count stays at four and the box
  // keeps index 1; the body is built without it.
  ASSERT_EQ(chain.GetLinks().size(), 4u);
  const auto* straight = dynamic_cast<const MvBoxLink*>(chain.GetLinks()[1].get());
  ASSERT_NE(straight, nullptr);
  EXPECT_EQ(straight->width, 0) << "its length along x";
  std::vector<MvGrip> grips;
  corner.GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 1u);
  // With no straight part the point reaches just half of diameter2 behind the origin, 400 / 2 =
  // 200.
  ExpectPoint(grips[0].point, AcGePoint3d(-200, 0, 0));
  AcGePoint3d low, high;
  ASSERT_TRUE(terminal_test::BodyBox(corner, low, high)) << "built without the straight part";
  EXPECT_NEAR(low.x, -200, 1e-9) << "the point";
  EXPECT_NEAR(high.x, 200, 1e-9) << "the round end";
  EXPECT_NEAR(high.z, 420, 1e-9) << "the spigot's top";
}

// The joint lies out from the flat back on the spigot's axis, the middle height at the
// body's top; the quarter unit's middle at its spigot's axis.
TEST_F(VLowImpulsTest, TheBackUnitsJointAndMiddleHeight) {
  std::unique_ptr<VTerminal> half = HalfCircBack();
  // Lifting the unit to 1000 makes GetHeight differ from the local height: 1000 + 400 = 1400.
  half->situation.origin = AcGePoint3d(10, 20, 1000);
  EXPECT_EQ(half->GetHeight(VTerminal::HeightMiddle), 1400) << "the body's top";
  EXPECT_EQ(half->GetHeight(VTerminal::HeightMiddle, VTerminal::PlacementFloor), 1400);
  const auto* joint = dynamic_cast<const MvCircJoint*>(std::as_const(half->joints)[0u]);
  ASSERT_NE(joint, nullptr);
  // x is the spigot's length of 150 out from the flat back at 0, and z is the spigot's axis.
  ExpectPoint(joint->situation.origin, AcGePoint3d(150, 0, 280));
  AcGePoint3d low, high;
  ASSERT_TRUE(terminal_test::BodyBox(*half, low, high));
  EXPECT_NEAR(high.x, 150, 1e-9) << "the spigot ends at the joint";
  // The straight part's depth of 250 and the front's radius of 280 add up to 530.
  EXPECT_NEAR(low.x, -530, 1e-9) << "the front, length2 + radius";

  std::unique_ptr<VTerminal> quarter = QuartCircBack();
  quarter->situation.origin = AcGePoint3d(0, 0, 1000);
  // The spigot's axis is 300 - 200 = 100 above the base, and the origin adds 1000.
  EXPECT_EQ(quarter->GetHeight(VTerminal::HeightMiddle), 1100) << "the spigot's axis";
}

// With distance 0 the semicircular unit's spigot stands on the flat back's plane, half
// of it outside the body, and the quarter unit's on the corner.
TEST_F(VLowImpulsTest, TopSpigotsAtDistanceZero) {
  // The last size before the joint type is the distance from the back. At 0 the spigot of diameter
  // 200 is centred on x = 0 and so reaches 100 past the back.
  VLowImpulsHalfCircTop half(600, 200, 280, 150, 250, 400, 0, VTerminal::MaleJoint);
  AcGePoint3d low, high;
  ASSERT_TRUE(terminal_test::BodyBox(half, low, high));
  EXPECT_NEAR(high.x, 100, 1e-9) << "half the spigot beyond the back";
  EXPECT_NEAR(high.z, 550, 1e-9);
  // At distance 0 the axis stands over the corner itself, so the spigot of diameter 160 overhangs
  // both flat sides by 80.
  VLowImpulsQuartCircTop quarter(500, 160, 110, 300, 0, VTerminal::MaleJoint);
  ASSERT_TRUE(terminal_test::BodyBox(quarter, low, high));
  EXPECT_NEAR(high.x, 80, 1e-9) << "the spigot over the corner";
  EXPECT_NEAR(low.y, -80, 1e-9);
  EXPECT_NEAR(high.z, 410, 1e-9);
}

// A front wider than the straight part is built as it is given: it stands out at the
// sides.
TEST_F(VLowImpulsTest, ASemicircularFrontOfAnotherWidthIsBuiltAsGiven) {
  // Half the straight part is 300, but the front's radius is 400, and the larger one sets the
  // sides. The front reaches 250 + 400 = 650 from the back.
  VLowImpulsHalfCircTop half(600, 200, 400, 150, 250, 400, 120, VTerminal::MaleJoint);
  AcGePoint3d low, high;
  ASSERT_TRUE(terminal_test::BodyBox(half, low, high));
  EXPECT_NEAR(low.y, -400, 1e-9);
  EXPECT_NEAR(high.y, 400, 1e-9);
  EXPECT_NEAR(low.x, -650, 1e-9);
}

// Zero and negative sizes are not tested: they go into the joint and the chain as
// they are, and a unit of sizes 0 has no body.
TEST_F(VLowImpulsTest, SizesGoIntoTheJointAndTheChainUnchecked) {
  // The distance of -50 puts the spigot's axis outside the body, at 500 / 2 + 50 = 300, and the
  // diameter of -125 arrives in the joint and the link with its sign.
  VLowImpulsCirc cylinder(-125, 500, -50, 80, 350, VTerminal::MaleJoint);
  const auto* joint = dynamic_cast<const MvCircJoint*>(std::as_const(cylinder.joints)[0u]);
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->dimension.GetWidth(), -125);
  ExpectPoint(joint->situation.origin, AcGePoint3d(300, 0, 430));
  ExpectChain(cylinder, {{"pipe", AcGePoint3d(0, 0, 0), kX, kY, {350, 500}},
                         {"pipe", AcGePoint3d(300, 0, 350), kX, kY, {80, -125}}});
  AcGePoint3d low, high;
  // Units fresh from Create have had no sizes set, and BodyBox reports the absence of a body by
  // returning false.
  for (const char* className : {"VLowImpulsBoxRect", "VLowImpulsCirc"}) {
    std::unique_ptr<MvProduct> empty(MvProduct::Create(className));
    EXPECT_FALSE(terminal_test::BodyBox(*empty, low, high)) << className;
  }
}

// Before version 12 the joint follows circJointType; from 12 on the joint read is kept,
// the same object, and only placed.
TEST_F(VLowImpulsTest, ARecordMakesOrKeepsTheJointByItsVersion) {
  for (const auto& make : {Corner, Cylinder, HalfCircTop, HalfCircBack, QuartCircTop, QuartCircBack, BoxCirc}) {
    std::unique_ptr<VTerminal> written = make();
    SCOPED_TRACE(written->GetClassName());
    // The member is changed without updating the joint, which stays male. The two now disagree, so
    // the reading shows which of them decides.
    written->circJointType = VTerminal::FemaleJoint;
    // Cuts the terminal's part off the front by its length, leaving the unit's own items. These
    // can then be put behind the terminal part of version 11.
    const std::string own =
        terminal_test::ItemsAfterProductPart(*written).substr(terminal_test::TerminalPartOf(600).size());
    const MvSituation placed = std::as_const(written->joints)[0u]->situation;

    std::unique_ptr<MvProduct> old(MvProduct::Create(written->GetClassName().c_str()));
    // The new unit starts with a male joint, so a female one after the reading must have been made
    // from circJointType.
    ASSERT_EQ(std::as_const(old->joints)[0u]->GetClassName(), "VCircMale");
    // The empty list means that the record files no joint, so the reading has to make one itself.
    terminal_test::ReadDwgRecordInto(*old, terminal_test::RecordOf(11, {}, terminal_test::TerminalPartOf(11) + own));
    const MvJoint* made = std::as_const(old->joints)[0u];
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetClassName(), "VCircFemale");
    ExpectPoint(made->situation.origin, placed.origin, "version 11");

    std::unique_ptr<MvProduct> kept(MvProduct::Create(written->GetClassName().c_str()));
    const MvJoint* before = std::as_const(kept->joints)[0u];
    terminal_test::ReadDwgRecordInto(*kept, terminal_test::DwgRecord(*written));
    const MvJoint* after = std::as_const(kept->joints)[0u];
    // Comparing the pointers, not the contents, shows that the joint was filled in place and not
    // replaced.
    ASSERT_EQ(after, before) << "the same joint object";
    EXPECT_EQ(after->GetClassName(), "VCircMale");
    ExpectPoint(after->situation.origin, placed.origin, "version 12 on");
    // The member was read as female although the joint stays male: here the filed joint wins over
    // the member.
    EXPECT_EQ(dynamic_cast<VTerminal&>(*kept).circJointType, VTerminal::FemaleJoint);
  }
}

TEST_F(VLowImpulsTest, TheBulgedUnitListsItsTwoBoxesOnly) {
  // The dashed lines before and after are part of the expected text, so an entry for the bulge
  // between them would break the match. The columns show the box links' sizes as height, width and
  // length, 250, 400 and 800 for the first.
  const std::string list = BulgeRect()->List();
  EXPECT_NE(list.find("\n  Assembled Parts:\n  ----------------"
                      "\n  Box              Height:     250.00        Width:   400.00  Length:   800.00"
                      "\n  Box              Height:      60.00        Width:   120.00  Length:   350.00"
                      "\n  ----------------"),
            std::string::npos)
      << list;
}

// Only the rectangular unit's centre lies off its origin: where the boxes meet.
TEST_F(VLowImpulsTest, TheRectangularBoxUnitsCentreIsWhereItsBoxesMeet) {
  std::unique_ptr<VTerminal> box = BoxRect();
  // The unit's x axis now points along the world's y, so the local centre (-450, 0, 0) moves y
  // from 2000 to 1550. A centre that ignored the axes would move x instead.
  box->situation = MvSituation(AcGePoint3d(1000, 2000, 300), kY, -kX);
  ExpectPoint(box->GetCenter(), AcGePoint3d(1000, 1550, 300));
  std::unique_ptr<VTerminal> bulged = BulgeRect();
  bulged->situation.origin = AcGePoint3d(5, 6, 7);
  ExpectPoint(bulged->GetCenter(), AcGePoint3d(5, 6, 7));
}

}  // namespace
