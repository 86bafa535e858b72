// The grip glyphs and the centre-line snap glyph as they are drawn into a viewport.
#include <gtest/gtest.h>

#include "arx/AcGiGeometryRecorder.h"
#include "arx/AcGiRecordingDraw.h"
#include "arx/AcGiRecordingSession.h"
#include "host/MvAcCenterlineOsnap.h"
#include "host/MvAcGripGlyphs.h"

namespace {

using Kind = AcGiRecordedItem::Kind;

// The items one glyph draws, looking from the direction.
std::vector<AcGiRecordedItem> Glyph(GripViewportDrawPtr glyph, AcDbGripOperations::DrawType type,
                                    const AcGeVector3d& view = AcGeVector3d::kZAxis) {
  // The glyph draws into this recorder through the session and the viewport draw, so the recorder
  // must be declared before both and outlive them.
  AcGiGeometryRecorder recorder;
  AcGiRecordingSession session(recorder, nullptr, AcGiRecordingViewport(view));
  AcGiRecordingViewportDraw draw(session);
  // The grip sits away from the origin, so a glyph that ignored the grip point would fail the
  // position checks.
  AcDbGripData grip(AcGePoint3d(10, 20, 30), nullptr);
  // The last argument is the grip size in pixels; the size test divides the same 8 by the
  // viewport's scale.
  glyph(&grip, &draw, AcDbObjectId::kNull, type, nullptr, 8);
  // The items are copied into the returned vector, so they stay valid after the local recorder is
  // gone.
  return recorder.items();
}

TEST(GripGlyphs, TheHoveredGripIsCyanAndTheOthersAreFilled50AndOutlinedRed) {
  struct Case {
    AcDbGripOperations::DrawType type;
    Adesk::UInt16 fill, outline;
  };
  // Hover uses one colour for fill and outline, which makes the whole glyph look plain; warm and
  // hot must look the same as each other.
  for (const Case& c : {Case{AcDbGripOperations::kHoverGrip, 4, 4}, Case{AcDbGripOperations::kWarmGrip, 50, 1},
                        Case{AcDbGripOperations::kHotGrip, 50, 1}}) {
    const auto cross = Glyph(DrawCrossGrip, c.type);
    // An assertion rather than an expectation, because the loops below index six items and would
    // read past a shorter list.
    ASSERT_EQ(cross.size(), 6u);
    // Drawing order is part of the check: the two filled bars come first, so the four outline
    // strokes that follow lie on top of them.
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(cross[i].kind, Kind::kPolygon);
      EXPECT_EQ(cross[i].traits.color, c.fill);
      EXPECT_EQ(cross[i].traits.fillType, kAcGiFillAlways);
      EXPECT_EQ(cross[i].traits.thickness, 3);
    }
    for (size_t i = 2; i < 6; ++i) {
      EXPECT_EQ(cross[i].kind, Kind::kPolyline);
      EXPECT_EQ(cross[i].traits.color, c.outline);
      EXPECT_EQ(cross[i].traits.thickness, 1);
    }
    const auto round = Glyph(DrawRoundGrip, c.type);
    ASSERT_EQ(round.size(), 2u);
    EXPECT_EQ(round[0].traits.color, c.fill);
    EXPECT_EQ(round[0].traits.fillType, kAcGiFillAlways);
    EXPECT_EQ(round[1].traits.color, c.outline);
    EXPECT_EQ(round[1].traits.fillType, kAcGiFillNever);
  }
}

TEST(GripGlyphs, TheyFaceTheViewerInASideViewAndLieFlatOtherwise) {
  struct Case {
    AcGeVector3d view;
    bool flat;
  };
  // The oblique view (1,-1,1) still has a Z part and keeps the glyph flat; only the view with Z =
  // 0, where a flat glyph would be seen edge-on, turns it.
  for (const Case& c : {Case{AcGeVector3d(0, 0, 1), true}, Case{AcGeVector3d(1, -1, 1), true},
                        Case{AcGeVector3d(0, -1, 0), false}}) {
    const auto round = Glyph(DrawRoundGrip, AcDbGripOperations::kWarmGrip, c.view);
    ASSERT_EQ(round.size(), 2u);
    // The parallel test below accepts either sign, so a normal pointing away from the viewer
    // passes as well.
    const AcGeVector3d expected = c.flat ? AcGeVector3d::kZAxis : c.view.normal();
    EXPECT_TRUE(round[0].normal.isParallelTo(expected)) << round[0].normal.x << "," << round[0].normal.y << ","
                                                       << round[0].normal.z;
    const auto cross = Glyph(DrawCrossGrip, AcDbGripOperations::kWarmGrip, c.view);
    for (const AcGePoint3d& p : cross[0].points) {
      // A corner lies in the expected plane through the grip point when its offset from that point
      // has no component along the normal.
      EXPECT_NEAR((p - AcGePoint3d(10, 20, 30)).dotProduct(expected), 0.0, 1e-9);
    }
  }
}

TEST(GripGlyphs, TheCrossIsTwoBarsOfAGripSizeAndItsRadiusOneAndAQuarter) {
  const auto cross = Glyph(DrawCrossGrip, AcDbGripOperations::kWarmGrip);
  AcGiGeometryRecorder recorder;
  AcGiRecordingSession session(recorder, nullptr);
  AcGiRecordingViewportDraw draw(session);
  AcGePoint2d pixels;
  draw.viewport().getNumPixelsInUnitSquare(AcGePoint3d::kOrigin, pixels);
  // Pixels per drawing unit turn the 8 pixel grip into drawing units. At 10 pixels per unit g
  // would be 0.8, a bar 1.6 by 0.5 and the circle's radius 1.0.
  const double g = 8 / pixels.y;
  const AcGePoint3d centre(10, 20, 30);
  EXPECT_NEAR(cross[0].points[1].distanceTo(cross[0].points[0]), 2 * g, 1e-9);
  EXPECT_NEAR(cross[0].points[2].distanceTo(cross[0].points[1]), 2 * 0.3125 * g, 1e-9);
  const auto round = Glyph(DrawRoundGrip, AcDbGripOperations::kWarmGrip);
  EXPECT_NEAR(round[0].radius, 1.25 * g, 1e-9);
  EXPECT_EQ(round[0].points[0], centre);
}

TEST(CenterlineGlyph, WritesTheLetterAtTheLocationWhenItCannotBeTranslated) {
  // Without a working drawing the display-to-world translation fails.
  MvAcCenterlineOsnapMode mode;
  // The location is off the origin, so the letter's position shows that it was taken from the
  // glyph.
  mode.glyph()->setLocation(AcGePoint3d(3, 4, 0));
  AcGiGeometryRecorder recorder;
  AcGiRecordingSession session(recorder, nullptr);
  AcGiRecordingViewportDraw draw(session);
  mode.glyph()->viewportDraw(&draw);
  // Exactly one item means that the fallback draws the letter alone, with no other geometry.
  ASSERT_EQ(recorder.items().size(), 1u);
  const AcGiRecordedItem& letter = recorder.items()[0];
  EXPECT_EQ(letter.kind, Kind::kText);
  EXPECT_EQ(letter.text, L"C");
  EXPECT_EQ(letter.points[0], AcGePoint3d(3, 4, 0));
}

}  // namespace
