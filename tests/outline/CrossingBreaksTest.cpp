// The breaks at duct crossings: the lower of two crossing straights split into pieces
// with a gap under the upper one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLine.h"
#include "arx/AcEdSystemVariables.h"
#include "settings/MvAcMain.h"
#include "joint/MvInsulation.h"
#include "joint/VCircCurvedOpening.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "OutlineTestProducts.h"
#include "OutlineTestSupport.h"
#include "SingleLineVentilation.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "settings/MvPlaneProjectionSettings.h"
#include "support/TestSupport.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A piece of a straight: its joint positions.
struct Piece {
  AcGePoint3d start;
  AcGePoint3d end;
};

class CrossingBreaks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { outline_test::RegisterClasses(); }

  CrossingBreaks() {
    creator = std::make_unique<MvAcPlaneProjectionCreator>(&db, "*Model_Space", &MvAcMain::workspace, true);
    settings.drawCoveredHidden = false;
    settings.drawInsulationOutlines = true;
  }

  // Adds the straight to the table, running from a to b.
  template <class T>
  T* Add(T* straight, AcGePoint3d a, AcGePoint3d b) {
    straight->SetDiscipline("Ventilation");
    EXPECT_TRUE(straight->Stretch(a, b));
    table.AddProduct(straight);
    return straight;
  }
  // A circular duct along x from x0 to x1 at height z, y 0.
  VCircStraight* Lower(double diameter, double x0 = 0, double x1 = 4000, double z = 0) {
    return Add(new VCircStraight(diameter, 1000), AcGePoint3d(x0, 0, z), AcGePoint3d(x1, 0, z));
  }
  // A circular duct through (x, 0, z), turned from the y axis towards x by the angle.
  VCircStraight* Upper(double diameter, double x, double z = 500, double angle = kPi / 2, double half = 1000) {
    const AcGeVector3d along(std::cos(angle), std::sin(angle), 0);
    const AcGePoint3d at(x, 0, z);
    return Add(new VCircStraight(diameter, 1000), at - along * half, at + along * half);
  }

  // Every straight of the table running along the x axis, by the x of its start.
  std::vector<Piece> PiecesAlongX() {
    std::vector<Piece> pieces;
    for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
      MvProduct* product = it.GetCurrentProduct();
      const AcGePoint3d a = product->GetGlobalJointPosition(0);
      const AcGePoint3d b = product->GetGlobalJointPosition(1);
      if (std::abs(a.y) < 1e-9 && std::abs(b.y) < 1e-9) pieces.push_back({a, b});
    }
    std::sort(pieces.begin(), pieces.end(), [](const Piece& p, const Piece& q) { return p.start.x < q.start.x; });
    return pieces;
  }
  // The x ranges of the pieces along x.
  std::vector<std::pair<double, double>> RangesAlongX() {
    std::vector<std::pair<double, double>> ranges;
    for (const Piece& piece : PiecesAlongX()) ranges.emplace_back(piece.start.x, piece.end.x);
    return ranges;
  }
  void ExpectRanges(const std::vector<std::pair<double, double>>& expected) {
    const std::vector<std::pair<double, double>> found = RangesAlongX();
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
      EXPECT_NEAR(found[k].first, expected[k].first, 1e-6) << "piece " << k;
      EXPECT_NEAR(found[k].second, expected[k].second, 1e-6) << "piece " << k;
    }
  }
  void Break(int pass) { creator->BreakCrossedStraights(&table, pass, &settings); }

  AcDbDatabase db;
  std::unique_ptr<MvAcPlaneProjectionCreator> creator;
  MvProductTable table;
  MvPlaneProjectionSettings settings;
  outline_test::SingleLineVentilation singleLines;  // ducts of 125 and less
};

// With LTSCALE unread (no working drawing) g is 50 in mm. A single-line lower duct is
// cut in pass 1; the gap across the Ø200 upper duct is 2 (50 + 100) = 300, which along
// the lower duct is 300 / sin θ.
TEST_F(CrossingBreaks, GapIsMeasuredAcrossTheUpperDuctAtAnyAngle) {
  struct Case {
    double angle;
    double gap;
  };
  for (const Case c : {Case{kPi / 2, 300}, Case{kPi / 6, 600}, Case{5 * kPi / 6, 600}}) {
    SCOPED_TRACE(c.angle);
    table.Clear(true);
    VCircStraight* lower = Lower(100);
    Upper(200, 2000, 500, c.angle);
    Break(0);
    EXPECT_EQ(PiecesAlongX().size(), 1u) << "a single-line duct is cut in pass 1 only";
    Break(1);
    ExpectRanges({{0, 2000 - c.gap / 2}, {2000 + c.gap / 2, 4000}});
    EXPECT_NEAR(lower->GetGlobalJointPosition(1).x, 2000 - c.gap / 2, 1e-6) << "the first piece is the straight";
  }
}

TEST_F(CrossingBreaks, GapFollowsTheLinetypeScaleOfTheWorkingDrawing) {
  resbuf value;
  value.restype = RTREAL;
  value.resval.rreal = 20;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  const int set = acedSetVar(L"LTSCALE", &value);
  Lower(100);
  Upper(200, 2000);
  Break(1);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  ASSERT_EQ(set, RTNORM);
  ExpectRanges({{0, 1880}, {2120, 4000}});
}

// Rectangular and flat-oval sections cover their width in plan, or their height when
// rolled on their side (y axis within 45 degrees of vertical); 400 wide and 200 high
// gives h 200 or 100.
TEST_F(CrossingBreaks, FlatSectionsCoverTheirWidthOrRolledTheirHeight) {
  struct Case {
    bool oval;
    AcGeVector3d y;
    double half;
  };
  const AcGeVector3d tilted40(std::sin(40 * kPi / 180), 0, std::cos(40 * kPi / 180));
  const AcGeVector3d tilted50(std::sin(50 * kPi / 180), 0, std::cos(50 * kPi / 180));
  for (const Case c : {Case{false, AcGeVector3d(-1, 0, 0), 200}, Case{false, AcGeVector3d(0, 0, 1), 100},
                       Case{false, AcGeVector3d(0, 0, -1), 100}, Case{false, tilted40, 100},
                       Case{false, tilted50, 200}, Case{true, AcGeVector3d(-1, 0, 0), 200},
                       Case{true, AcGeVector3d(0, 0, 1), 100}}) {
    SCOPED_TRACE(testing::Message() << c.oval << " " << c.y.x << "," << c.y.z);
    table.Clear(true);
    Lower(100);
    MvProduct* upper = c.oval ? static_cast<MvProduct*>(new VFlatOvalStraight(200, 400, 1000))
                              : static_cast<MvProduct*>(new VRectStraight(200, 400, 1000));
    upper->SetDiscipline("Ventilation");
    ASSERT_TRUE(upper->Stretch(AcGePoint3d(2000, -1000, 500), AcGePoint3d(2000, 1000, 500)));
    upper->situation.yAxis = c.y;
    table.AddProduct(upper);
    Break(1);
    ExpectRanges({{0, 2000 - 50 - c.half}, {2000 + 50 + c.half, 4000}});
  }
}

TEST_F(CrossingBreaks, InsulationWidensTheGapOnlyWhenInsulationOutlinesAreDrawn) {
  for (const bool outlines : {true, false}) {
    SCOPED_TRACE(outlines);
    table.Clear(true);
    settings.drawInsulationOutlines = outlines;
    Lower(100);
    VCircStraight* upper = Upper(200, 2000);
    upper->insulation = std::make_unique<MvInsulation>();
    upper->insulation->AddSingleLayerSegment(40, false, true);
    Break(1);
    const double half = outlines ? 190 : 150;
    ExpectRanges({{0, 2000 - half}, {2000 + half, 4000}});
  }
}

// Two ducts drawn with their bodies: with covered parts drawn hidden the lower one is
// whole; without, only pass 0 (after the outlines, before the centre lines) cuts it.
TEST_F(CrossingBreaks, BodyDrawnDuctsAreCutInPassZeroOnlyWithoutCoveredHidden) {
  Lower(200);
  Upper(200, 2000);
  settings.drawCoveredHidden = true;
  Break(1);
  Break(0);
  EXPECT_EQ(PiecesAlongX().size(), 1u);
  settings.drawCoveredHidden = false;
  Break(1);
  EXPECT_EQ(PiecesAlongX().size(), 1u) << "the outlines stay whole";
  Break(0);
  ExpectRanges({{0, 1850}, {2150, 4000}});

  // Run before the centre lines, the cut shows in the lower duct's centre line.
  creator->OpenOutput();
  creator->DrawCenterLines(&table, &settings, false, false);
  creator->CloseOutput();
  std::vector<std::pair<double, double>> lines;
  outline_test::ForEachEntity(db, [&](AcDbEntity* entity) {
    const AcDbLine* line = AcDbLine::cast(entity);
    if (line != nullptr && std::abs(line->startPoint().y) < 1e-9 && std::abs(line->endPoint().y) < 1e-9)
      lines.emplace_back(std::min(line->startPoint().x, line->endPoint().x),
                         std::max(line->startPoint().x, line->endPoint().x));
  });
  std::sort(lines.begin(), lines.end());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].second, 1850, 1e-6);
  EXPECT_NEAR(lines[1].first, 2150, 1e-6);
}

// A single-line upper duct has h 0: the gap is 2g across. Either duct drawn as a single
// line makes the crossing one of pass 1, whether or not covered parts are drawn hidden.
TEST_F(CrossingBreaks, SingleLineDuctsAreCutInPassOne) {
  for (const bool covered : {true, false}) {
    SCOPED_TRACE(covered);
    settings.drawCoveredHidden = covered;
    table.Clear(true);
    Lower(200);
    Upper(100, 2000);
    Break(0);
    EXPECT_EQ(PiecesAlongX().size(), 1u);
    Break(1);
    ExpectRanges({{0, 1950}, {2050, 4000}});

    table.Clear(true);
    Lower(100);
    Upper(100, 2000);
    Break(1);
    ExpectRanges({{0, 1950}, {2050, 4000}});
  }
}

// The upper duct is the one whose axis passes higher at the crossing, whichever comes
// first in the table; the lower may be the one that runs across.
TEST_F(CrossingBreaks, TheLowerDuctIsCutWhicheverComesFirst) {
  for (const bool upperFirst : {true, false}) {
    SCOPED_TRACE(upperFirst);
    table.Clear(true);
    if (upperFirst) Add(new VCircStraight(200, 1000), AcGePoint3d(0, 0, 900), AcGePoint3d(4000, 0, 900));
    VCircStraight* lower = Upper(100, 2000, 0);
    if (!upperFirst) Add(new VCircStraight(200, 1000), AcGePoint3d(0, 0, 900), AcGePoint3d(4000, 0, 900));
    Break(1);
    ExpectRanges({{0, 4000}});
    int pieces = 0;
    for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
      const AcGePoint3d a = it.GetCurrentProduct()->GetGlobalJointPosition(0);
      if (std::abs(a.x - 2000) < 1e-9) ++pieces;
    }
    EXPECT_EQ(pieces, 2);
    EXPECT_NEAR(lower->GetGlobalJointPosition(1).y, -150, 1e-6);
  }
}

TEST_F(CrossingBreaks, GapsThatOverlapOrTouchMerge) {
  struct Case {
    double second;  // x of the second upper duct; each gap is 300 long
    std::vector<std::pair<double, double>> pieces;
  };
  const Case cases[] = {
      {2200, {{0, 1850}, {2350, 4000}}},                // overlapping
      {2300, {{0, 1850}, {2450, 4000}}},                // touching at 2150
      {2400, {{0, 1850}, {2150, 2250}, {2550, 4000}}},  // apart
      {2000, {{0, 1850}, {2150, 4000}}},                // the same gap twice
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    table.Clear(true);
    Lower(100);
    Upper(200, 2000);
    Upper(200, c.second, 700);
    Break(1);
    ExpectRanges(c.pieces);
  }
}

TEST_F(CrossingBreaks, ThreeCrossingsGiveFourPieces) {
  VCircStraight* lower = Lower(100);
  Upper(200, 3000);
  Upper(200, 1000);
  Upper(200, 2000, 800, kPi / 6);
  Break(1);
  ExpectRanges({{0, 850}, {1150, 1700}, {2300, 2850}, {3150, 4000}});
  EXPECT_NEAR(lower->GetGlobalJointPosition(1).x, 850, 1e-6);
  for (const Piece& piece : PiecesAlongX()) EXPECT_NEAR(piece.start.z, 0, 1e-9);
}

// The connection at joint 0 stays with the straight, the first piece.
TEST_F(CrossingBreaks, NewPiecesAreCopiesWithoutConnections) {
  VCircStraight* lower = Lower(100);
  auto* bend = new VCircBend(100, 200, kPi / 2);
  table.AddProduct(bend);
  ASSERT_TRUE(lower->ConnectWith(bend, 0, 1));
  lower->insulation = std::make_unique<MvInsulation>();
  lower->insulation->AddSingleLayerSegment(30, false, true);
  Upper(200, 2000);
  Break(1);
  MvProduct* piece = nullptr;
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (product != lower && VCircStraight::Cast(product) && product->GetGlobalJointPosition(0).y == 0) piece = product;
  }
  ASSERT_NE(piece, nullptr);
  EXPECT_NE(piece->GetId(), lower->GetId());
  EXPECT_EQ(piece->connections.size(), 0);
  EXPECT_EQ(lower->connections.size(), 1);
  ASSERT_NE(piece->insulation, nullptr);
  EXPECT_EQ(piece->insulation->ExternalThickness(), 30);
  EXPECT_NEAR(piece->GetLength(), 1850, 1e-6);
}

// The piece that ends at the straight's joint 1 takes over the connection there, and the
// neighbour's record names that piece: the clash pass would otherwise hide the two's lines
// near the joint with each other's grown body. The connection at joint 0 stays.
TEST_F(CrossingBreaks, TheLastPieceTakesTheConnectionAtJointOne) {
  VCircStraight* lower = Lower(100);
  auto* before = new VCircBend(100, 200, kPi / 2);
  auto* after = new VCircBend(100, 200, kPi / 2);
  table.AddProduct(before);
  table.AddProduct(after);
  ASSERT_TRUE(lower->ConnectWith(before, 0, 1));
  ASSERT_TRUE(lower->ConnectWith(after, 1, 0));
  Upper(200, 1000);
  Upper(200, 3000);
  Break(1);
  MvProduct* last = nullptr;
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (VCircStraight::Cast(product) && std::abs(product->GetGlobalJointPosition(1).x - 4000) < 1e-6) last = product;
  }
  ASSERT_NE(last, nullptr);
  ASSERT_NE(last, lower);
  ASSERT_EQ(last->connections.size(), 1);
  EXPECT_EQ(last->connections.GetAtJointIndex(1)->otherProductId, after->GetId());
  EXPECT_EQ(last->connections.GetAtJointIndex(1)->otherJointIndex, 0);
  ASSERT_EQ(after->connections.size(), 1);
  EXPECT_EQ(after->connections.GetAtJointIndex(0)->otherProductId, last->GetId());
  EXPECT_EQ(after->connections.GetAtJointIndex(0)->otherJointIndex, 1);
  ASSERT_EQ(lower->connections.size(), 1);
  EXPECT_EQ(lower->connections.GetAtJointIndex(0)->otherProductId, before->GetId());
  EXPECT_EQ(before->connections.GetAtJointIndex(1)->otherProductId, lower->GetId());
}

// A gap that reaches an end of the lower duct leaves no piece of no length over it: at
// joint 1 the gap has no piece after it, at joint 0 the straight itself is the piece after
// the gap. Gaps ending within the touching tolerance of an end count as reaching it.
TEST_F(CrossingBreaks, GapsReachingAnEndLeaveNoEmptyPiece) {
  struct Case {
    const char* what;
    std::vector<double> uppers;  // x of each upper duct; each gap is 300 long
    std::vector<std::pair<double, double>> pieces;
  };
  const Case cases[] = {
      {"at joint 0", {150}, {{300, 4000}}},
      {"at joint 1", {3850}, {{0, 3700}}},
      {"at both ends", {150, 3850}, {{300, 3700}}},
      {"at joint 0 and inside", {150, 2000}, {{300, 1850}, {2150, 4000}}},
      {"within the tolerance of joint 0", {150.5}, {{300.5, 4000}}},
      {"within the tolerance of joint 1", {3849.5}, {{0, 3699.5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table.Clear(true);
    VCircStraight* lower = Lower(100);
    for (std::size_t k = 0; k < c.uppers.size(); ++k) Upper(200, c.uppers[k], 500 + 100.0 * k);
    Break(1);
    ExpectRanges(c.pieces);
    EXPECT_NEAR(lower->GetGlobalJointPosition(0).x, c.pieces.front().first, 1e-6) << "the first piece is the straight";
  }
}

// A soft joint that no longer fits on the shortened piece makes its stretch fail; the
// piece is stretched again without its soft joints.
TEST_F(CrossingBreaks, AStretchRefusedForSoftJointsIsRetriedWithoutThem) {
  VCircStraight* lower = Lower(400);
  auto* opening = new VCircCurvedOpening;
  opening->dimension.Set(100);
  const AcGeVector3d up(0, 0, 1);
  opening->situation = MvSituation(AcGePoint3d(1000, 0, 0) + up * 100, up, AcGeVector3d::kXAxis.crossProduct(up));
  ASSERT_GE(lower->AddSoftJoint(opening), 0);
  Upper(100, 2000, 800);
  Break(1);
  ExpectRanges({{0, 1950}, {2050, 4000}});
  EXPECT_EQ(lower->joints.NumberOfSoftJoints(), 0);
}

TEST_F(CrossingBreaks, AxesThatNearlyMeetAreLeftWhole) {
  for (const double z : {0.0, 0.5, -0.9}) {
    SCOPED_TRACE(z);
    table.Clear(true);
    Lower(100);
    Upper(200, 2000, z);
    Break(1);
    EXPECT_EQ(PiecesAlongX().size(), 1u);
  }
  table.Clear(true);
  Lower(100);
  Upper(200, 2000, 1.5);
  Break(1);
  EXPECT_EQ(PiecesAlongX().size(), 2u) << "1.5 apart they are cut";
}

TEST_F(CrossingBreaks, CrossingsBeyondAnEndOrGapsReachingPastOneAreLeftWhole) {
  struct Case {
    const char* what;
    double x;     // where the upper duct crosses the line of the lower one
    double half;  // the upper duct's half length, centred on y 0
    double shift;  // the upper duct moved along y
  };
  const Case cases[] = {
      {"beyond the lower duct's end", 4100, 1000, 0},
      {"beyond its start", -100, 1000, 0},
      {"the gap reaches past the start", 100, 1000, 0},
      {"the gap reaches past the end", 3900, 1000, 0},
      {"the upper duct ends before the lower one", 2000, 1000, 1100},
      {"the upper duct starts after the lower one", 2000, 1000, -1100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table.Clear(true);
    Lower(100);
    Add(new VCircStraight(200, 1000), AcGePoint3d(c.x, -c.half + c.shift, 500),
        AcGePoint3d(c.x, c.half + c.shift, 500));
    Break(1);
    EXPECT_EQ(PiecesAlongX().size(), 1u);
  }
  table.Clear(true);
  Lower(100);
  Upper(200, 200);
  Break(1);
  ExpectRanges({{0, 50}, {350, 4000}});
}

// A straight above the lower one along the same line in plan would need an endless
// gap, which reaches past the ends.
TEST_F(CrossingBreaks, VerticalAndParallelStraightsAreNotCut) {
  Lower(100);
  Add(new VCircStraight(200, 1000), AcGePoint3d(2000, 0, 500), AcGePoint3d(2000, 0, 1500));
  Add(new VCircStraight(200, 1000), AcGePoint3d(0, 0, 500), AcGePoint3d(4000, 0, 500));
  Add(new VCircStraight(200, 1000), AcGePoint3d(0, 50, 500), AcGePoint3d(4000, 50, 500));
  Add(new VCircStraight(200, 1000), AcGePoint3d(4000, 80, 500), AcGePoint3d(0, 80, 500));
  Break(1);
  EXPECT_EQ(table.GetLastId().Data(), 5u);
}

}  // namespace
