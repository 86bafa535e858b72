// The graphical chain: where links are placed and how the chain advances.
#include <gtest/gtest.h>

#include <memory>

#include "product/MvGraphicalChain.h"

namespace {

// These tests fix where a chain places each link and where it goes on from. The chain keeps one
// running situation: an add operation takes it as the new link's placement and then moves it to
// that link's far end, while Advance moves it to a chosen connection of a given link. Since each
// step reads what the last one left, the order of calls within a test matters. The helpers compare
// points and axes component by component within 1e-9.
void ExpectPoint(const AcGePoint3d& actual, double x, double y, double z) {
  EXPECT_NEAR(actual.x, x, 1e-9);
  EXPECT_NEAR(actual.y, y, 1e-9);
  EXPECT_NEAR(actual.z, z, 1e-9);
}

// No vector is normalised first, so an axis of the right direction but the wrong length fails as
// well.
void ExpectVector(const AcGeVector3d& actual, double x, double y, double z) {
  EXPECT_NEAR(actual.x, x, 1e-9);
  EXPECT_NEAR(actual.y, y, 1e-9);
  EXPECT_NEAR(actual.z, z, 1e-9);
}

// The Z axis needs no check of its own: the cases below take it as X × Y, for example (0, 1, 0) ×
// (0, 0, 1) = (1, 0, 0).
void ExpectIdentity(const MvSituation& s) {
  ExpectPoint(s.origin, 0, 0, 0);
  ExpectVector(s.xAxis, 1, 0, 0);
  ExpectVector(s.yAxis, 0, 1, 0);
}

// The direction in which a link added now runs: the Z axis of its placement.
AcGeVector3d NextRunDirection(MvGraphicalChain& chain) { return chain.AddPipeLink(10, 10)->placement.GetZVector(); }

TEST(MvGraphicalChainTest, APipeStartsAtTheOriginAndMovesTheSituationToItsEnd) {
  MvGraphicalChain chain;
  MvPipeLink* pipe = chain.AddPipeLink(100, 200);
  ExpectIdentity(pipe->placement);
  EXPECT_EQ(pipe->length, 200);
  EXPECT_EQ(pipe->diameter, 100);
  ExpectPoint(chain.GetSituation().origin, 0, 0, 200);
  ExpectVector(chain.GetSituation().xAxis, 1, 0, 0);
  ExpectVector(chain.GetSituation().yAxis, 0, 1, 0);
  ASSERT_EQ(chain.GetLinks().size(), 1u);
  // The returned pointer is the stored link itself, which the chain owns, so it serves for reading
  // or changing the link but must not be deleted.
  EXPECT_EQ(chain.GetLinks()[0].get(), pipe);
}

TEST(MvGraphicalChainTest, TheAddOperationsStoreTheirSizesInFieldOrder) {
  MvGraphicalChain chain;
  const MvConicPipeLink* cone = chain.AddConicPipeLink(200, 100, 300);
  EXPECT_EQ(cone->length, 300);
  EXPECT_EQ(cone->diameter1, 200);
  EXPECT_EQ(cone->diameter2, 100);
  const MvBoxLink* box = chain.AddBoxLink(300, 200, 100);
  EXPECT_EQ(box->length, 300);
  EXPECT_EQ(box->height, 200);
  EXPECT_EQ(box->width, 100);
  const MvBulgeLink* bulge = chain.AddBulgeLink(600, 1000, 50);
  EXPECT_EQ(bulge->length, 50);
  EXPECT_EQ(bulge->chordWidth, 600);
  EXPECT_EQ(bulge->secondWidth, 1000);
  const MvHalfPipeLink* half = chain.AddHalfPipeLink(40, 70);
  EXPECT_EQ(half->length, 70);
  EXPECT_EQ(half->radius, 40);
  const MvRectCircTransLink* trans = chain.AddRectCircTransLink(100, 250, 300, 200);
  EXPECT_EQ(trans->diameter, 100);
  EXPECT_EQ(trans->length, 250);
  EXPECT_EQ(trans->extentX, 300);
  EXPECT_EQ(trans->extentY, 200);
  // Each started where the one before ended, along +Z.
  ExpectPoint(trans->placement.origin, 0, 0, 300 + 300 + 50 + 70);
  // The placement of the last link is at 720, the sum of the four lengths before it, and its own
  // 250 brings the situation to 970.
  ExpectPoint(chain.GetSituation().origin, 0, 0, 300 + 300 + 50 + 70 + 250);
}

// The box is 300 long, 200 high and 100 wide, so side connections lie at mid-length, z = 150, and
// half the width (50 along X) or half the height (100 along Y) from the axis. Index 0 is the far
// end and index 1 the start, facing back along −Z.
TEST(MvGraphicalChainTest, AdvancingToABoxSideTurnsTheChainOutwards) {
  const struct {
    int index;
    AcGePoint3d origin;
    AcGeVector3d xAxis, yAxis, run;
  } cases[] = {
      {5, {50, 0, 150}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
      {4, {-50, 0, 150}, {0, 1, 0}, {0, 0, -1}, {-1, 0, 0}},
      {2, {0, -100, 150}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {3, {0, 100, 150}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {1, {0, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
      {0, {0, 0, 300}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    MvGraphicalChain chain;
    const MvBoxLink* box = chain.AddBoxLink(300, 200, 100);
    chain.Advance(*box, c.index);
    // The situation has to be read before NextRunDirection, because that helper adds a link and so
    // moves the chain on.
    const MvSituation s = chain.GetSituation();
    ExpectPoint(s.origin, c.origin.x, c.origin.y, c.origin.z);
    ExpectVector(s.xAxis, c.xAxis.x, c.xAxis.y, c.xAxis.z);
    ExpectVector(s.yAxis, c.yAxis.x, c.yAxis.y, c.yAxis.z);
    const AcGeVector3d run = NextRunDirection(chain);
    ExpectVector(run, c.run.x, c.run.y, c.run.z);
  }
}

TEST(MvGraphicalChainTest, SideConnectionsFollowTheLinkPlacement) {
  MvGraphicalChain chain;
  chain.AddPipeLink(100, 200);
  const MvBoxLink* box = chain.AddBoxLink(300, 200, 100);
  chain.Advance(*box, 5);
  // The box begins at the pipe's end, z = 200, so its middle is at 200 + 150 = 350.
  ExpectPoint(chain.GetSituation().origin, 50, 0, 350);
  const MvQuarterPipeLink* quarter = chain.AddQuarterPipeLink(80, 20);
  ExpectPoint(quarter->placement.origin, 50, 0, 350);
  // The quarter pipe's own Y runs along the chain's +Z, its own X along +Y: index 5 lies
  // half the radius up and faces along its own X, index 2 half the radius back along +Y.
  chain.Advance(*quarter, 5);
  ExpectPoint(chain.GetSituation().origin, 50, 0, 390);
  ExpectVector(chain.GetSituation().GetZVector(), 0, 1, 0);
  // Advance works from the quarter pipe's placement and not from the situation index 5 left, so z
  // is 350 again and not 390.
  chain.Advance(*quarter, 2);
  ExpectPoint(chain.GetSituation().origin, 50, -40, 350);
  ExpectVector(chain.GetSituation().GetZVector(), 0, 0, -1);
  const MvBulgeLink* bulge = chain.AddBulgeLink(10, 20, 30);
  chain.Advance(*bulge, 3);
  // Adding the bulge moved the chain 30 along −Z, to z = 320. Index 3 is not a connection of a
  // bulge, so the chain returns to the bulge's own placement at 350.
  ExpectPoint(chain.GetSituation().origin, 50, -40, 350);
}

TEST(MvGraphicalChainTest, ASituationSetOrTranslatedStaysInTheChainsFrame) {
  MvGraphicalChain chain;
  chain.SetSituation(MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, -1, 0)));
  MvPipeLink* pipe = chain.AddPipeLink(50, 100);
  ExpectVector(pipe->placement.GetZVector(), 1, 0, 0);
  ExpectPoint(chain.GetSituation().origin, 100, 0, 0);
  chain.Translate(10, 0, 0);
  ExpectPoint(chain.GetSituation().origin, 110, 0, 0);
  // After a turn to −Y the offset still goes along the chain's X axis.
  const MvBoxLink* box = chain.AddBoxLink(40, 40, 40);
  chain.Advance(*box, 3);
  const AcGePoint3d before = chain.GetSituation().origin;
  chain.Translate(10, 0, 0);
  // The box starts at x = 110 and its side connection is at 130, so the offset leads to 140
  // although the chain now runs along −Y.
  ExpectPoint(chain.GetSituation().origin, before.x + 10, before.y, before.z);
  ExpectVector(chain.GetSituation().GetZVector(), 0, -1, 0);
}

// The pipe's end is at (25, 6, 7), so coming back to (5, 6, 7) shows that an unknown index takes
// the link's start. Index 2 is a side of a box but not of a pipe.
TEST(MvGraphicalChainTest, AnUnlistedIndexGivesTheLinksOwnPlacement) {
  MvGraphicalChain chain;
  chain.SetSituation(MvSituation(AcGePoint3d(5, 6, 7), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1)));
  const MvPipeLink* pipe = chain.AddPipeLink(10, 20);
  for (int index : {7, 2, -1}) {
    SCOPED_TRACE(index);
    chain.Advance(*pipe, index);
    ExpectPoint(chain.GetSituation().origin, 5, 6, 7);
    ExpectVector(chain.GetSituation().xAxis, 0, 1, 0);
    ExpectVector(chain.GetSituation().yAxis, 0, 0, 1);
  }
}

TEST(MvGraphicalChainTest, ConeAndCylinderLinksDoNotCarryTheChainOn) {
  MvGraphicalChain chain;
  auto* cone = static_cast<MvConeLink*>(
      chain.AppendLink(std::make_unique<MvConeLink>(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6), 10, 20)));
  auto* cylinder = static_cast<MvCylinderLink*>(
      chain.AppendLink(std::make_unique<MvCylinderLink>(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6), 10)));
  // The placement is moved and turned away from the identity, so an end situation that depended on
  // it would show up below.
  cone->placement = cylinder->placement =
      MvSituation(AcGePoint3d(100, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  // The casts give both list elements one type, without which the braced list cannot be deduced.
  for (const MvChainLink* link : {static_cast<MvChainLink*>(cone), static_cast<MvChainLink*>(cylinder)})
    for (int index : {0, 1, 3, 5}) ExpectIdentity(link->GetEndSituation(index));
  EXPECT_EQ(chain.GetLinks().size(), 2u);
  ExpectIdentity(chain.GetSituation());
}

TEST(MvGraphicalChainTest, DeleteLinksEmptiesTheChainAndResetsTheSituation) {
  MvGraphicalChain empty;
  empty.Translate(1, 2, 3);
  // The reset does not depend on there being links: here only a translation has to be undone.
  empty.DeleteLinks();
  ExpectIdentity(empty.GetSituation());

  MvGraphicalChain chain;
  chain.AddPipeLink(100, 200);
  chain.AddBoxLink(1, 2, 3);
  chain.DeleteLinks();
  EXPECT_TRUE(chain.GetLinks().empty());
  ExpectIdentity(chain.GetSituation());
  ExpectIdentity(chain.AddPipeLink(1, 1)->placement);
}

}  // namespace
