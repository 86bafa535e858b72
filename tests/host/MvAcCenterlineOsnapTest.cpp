// Object snaps through the host's acedOsnap on product entities and plain lines, and the
// centre-line snap mode once it is registered.
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "EntityTestSupport.h"
#include "arx/AcDbLine.h"
#include "arx/AcEdOsnap.h"
#include "host/MvAcCenterlineOsnap.h"
#include "products/circular/VCircStraight.h"

namespace {

// Snaps are asked for by mode name at a point near an entity, and both the returned status and the
// returned point are compared. The drawing and its plan view come from the base fixture, and the
// tests add a duct or a line to it. The centre-line mode is registered for the whole process, so
// it is taken out after each of these tests; otherwise the check that the mode is unknown at first
// would depend on the order of the tests.
class Osnaps : public drawtest::DrawingTest {
 protected:
  void TearDown() override {
    // This also runs after tests that did not register the mode, so it has to cope with nothing
    // being there.
    MvAcCenterlineOsnapInfo::rxUninit();
    DrawingTest::TearDown();
  }

  // A 125 mm straight from (-400, 200) to (600, 200) in the plan view, which shows
  // (0, 0) to (1000, 750) at a pixel per unit.
  AcDbObjectId Straight() {
    auto* straight = new VCircStraight(125, 1000);
    // The origin is the middle of the duct: 100 less and plus half of 1000 gives the ends at -400
    // and 600.
    straight->situation.origin = AcGePoint3d(100, 200, 0);
    return hosttest::AppendProduct(db, straight);
  }

  // The point is set whatever the status, so a test can also look at what a failed snap returns.
  static int Snap(double x, double y, const wchar_t* modes, AcGePoint3d& snapped) {
    const ads_point pick = {x, y, 0};
    ads_point result;
    const int status = acedOsnap(pick, modes, result);
    snapped.set(result[0], result[1], result[2]);
    return status;
  }
};

TEST_F(Osnaps, EndPointsMidpointsAndNothingAtTheCentreOfAStraight) {
  Straight();
  AcGePoint3d snapped;
  // The pick is 62 above the axis, close to the wall at 62.5, so the wall is within the aperture.
  // The snap still gives the end of the axis and not the corner of the wall.
  ASSERT_EQ(Snap(550, 262, L"_endp", snapped), RTNORM);
  EXPECT_LT(snapped.distanceTo(AcGePoint3d(600, 200, 0)), 1e-6) << snapped.x << "," << snapped.y;
  ASSERT_EQ(Snap(550, 262, L"_mid", snapped), RTNORM);
  EXPECT_LT(snapped.distanceTo(AcGePoint3d(100, 200, 0)), 1e-6) << snapped.x << "," << snapped.y;
  EXPECT_EQ(Snap(550, 262, L"_cen", snapped), RTERROR);
  // When no snap is found, the point returned is the pick itself.
  EXPECT_EQ(snapped, AcGePoint3d(550, 262, 0));
  EXPECT_EQ(Snap(550, 262, L"_nowhere", snapped), RTERROR);
  EXPECT_EQ(Snap(550, 500, L"_endp", snapped), RTERROR);  // no entity within the aperture
}

TEST_F(Osnaps, APlainLineGivesItsMidpointAndNearestPoint) {
  hosttest::Append(db, new AcDbLine(AcGePoint3d(0, 600, 0), AcGePoint3d(400, 600, 0)));
  AcGePoint3d snapped;
  ASSERT_EQ(Snap(150, 604, L"_mid", snapped), RTNORM);
  EXPECT_LT(snapped.distanceTo(AcGePoint3d(200, 600, 0)), 1e-9);
  ASSERT_EQ(Snap(150, 604, L"_near", snapped), RTNORM);
  EXPECT_LT(snapped.distanceTo(AcGePoint3d(150, 600, 0)), 1e-9);
  // With two modes the candidate nearest to the pick wins: the midpoint is 50 away along the line,
  // the nearer end 150.
  ASSERT_EQ(Snap(150, 604, L"_end,_mid", snapped), RTNORM);
  EXPECT_LT(snapped.distanceTo(AcGePoint3d(200, 600, 0)), 1e-9);
}

TEST_F(Osnaps, TheCentreLineModeSnapsOnceRegistered) {
  Straight();
  AcGePoint3d snapped;
  // Before registration the name is refused in the same way as an unknown mode.
  EXPECT_EQ(Snap(400, 262, L"_centerLIne", snapped), RTERROR);
  ASSERT_NE(MvAcCenterlineOsnapInfo::rxInit(), nullptr);
  // A second registration changes nothing and returns the class already there.
  EXPECT_EQ(MvAcCenterlineOsnapInfo::rxInit(), MvAcCenterlineOsnapInfo::desc());
  ASSERT_EQ(Snap(400, 262, L"_centerLIne", snapped), RTNORM);
  // The snapped point is the foot of the pick on the axis, so x stays at 400 and y drops from 262
  // to 200.
  EXPECT_LT(snapped.distanceTo(AcGePoint3d(400, 200, 0)), 1e-6) << snapped.x << "," << snapped.y;
  // A plain line answers the mode with nothing.
  hosttest::Append(db, new AcDbLine(AcGePoint3d(0, 600, 0), AcGePoint3d(400, 600, 0)));
  // The pick is 3 from the line, near enough for the other modes, while the duct is over 300 away.
  EXPECT_EQ(Snap(150, 603, L"_centerLIne", snapped), RTERROR);
}

TEST(CenterlineOsnapMode, NamesItselfAndKeepsTheGlyphLocation) {
  MvAcCenterlineOsnapMode mode;
  EXPECT_STREQ(mode.localModeString(), L"centerLIne");
  EXPECT_STREQ(mode.globalModeString(), L"_centerLIne");
  EXPECT_STREQ(mode.tooltipString(), L"Centerline of duct");
  // The cast is unchecked and relies on this mode handing out a glyph of its own class.
  auto* glyph = static_cast<MvAcCenterlineGlyph*>(mode.glyph());
  EXPECT_EQ(glyph->setLocation(AcGePoint3d(1, 2, 3)), Acad::eOk);
  EXPECT_EQ(glyph->location(), AcGePoint3d(1, 2, 3));
}

}  // namespace
