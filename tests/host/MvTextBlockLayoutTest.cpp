// Laying a text block out: row widths, the product frame, placing product rows with
// their row lines, the replacement of an erased product and new room row texts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EntityTestSupport.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcDbText.h"
#include "room_text/MvAcRoomTextController.h"
#include "room_text/MvTextBlockLayout.h"
#include "win/WinCodePage.h"

namespace {

bool Near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-9; }

AcGePoint3d Start(const AcDbLine& line) { return line.startPoint(); }
AcGePoint3d End(const AcDbLine& line) { return line.endPoint(); }

// Texts of height 100 not in a database (open for write), of the strings given.
std::vector<std::unique_ptr<AcDbText>> Texts(const std::vector<const wchar_t*>& strings) {
  std::vector<std::unique_ptr<AcDbText>> texts;
  for (const wchar_t* s : strings) texts.push_back(std::make_unique<AcDbText>(AcGePoint3d(), s, AcDbObjectId(), 100.0));
  return texts;
}

std::vector<AcDbText*> Pointers(const std::vector<std::unique_ptr<AcDbText>>& texts) {
  std::vector<AcDbText*> pointers;
  for (const auto& text : texts) pointers.push_back(text.get());
  return pointers;
}

std::unique_ptr<AcDbPolyline> TwoVertexPolyline() {
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->addVertexAt(0, AcGePoint2d(1, 1));
  polyline->addVertexAt(1, AcGePoint2d(2, 1));
  return polyline;
}

AcGePoint3d Vertex(const AcDbPolyline& polyline, unsigned int index) {
  AcGePoint3d point;
  polyline.getPointAt(index, point);
  return point;
}

TEST(TextBlockLayout, RowWidthsAreMeasuredFlat) {
  AcDbText turned(AcGePoint3d(5, 5, 5), L"abc", AcDbObjectId(), 10.0, 1.0);
  turned.setNormal(AcGeVector3d(1, 1, 0));
  EXPECT_DOUBLE_EQ(TextRowWidth(&turned), 30.0);
  turned.setWidthFactor(0.5);
  EXPECT_DOUBLE_EQ(TextRowWidth(&turned), 15.0);
  AcDbText empty(AcGePoint3d(), L"", AcDbObjectId(), 10.0);
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
  EXPECT_DOUBLE_EQ(TextRowWidth(&empty), 0.0);
  EXPECT_DOUBLE_EQ(TextRowWidth(&line), 0.0);
  EXPECT_DOUBLE_EQ(TextRowWidth(nullptr), 0.0);
  const TextBlockRows rows = MeasureTextRows({&turned, nullptr});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_DOUBLE_EQ(rows[0].height, 10.0);
  EXPECT_DOUBLE_EQ(rows[1].width, 0.0);
}

// Two rows of height 100, 300 and 500 wide, with the default settings (pitch 200, gap
// 50): the block is 550 by 400.
class ProductFrame : public ::testing::Test {
 protected:
  ProductFrame() {
    for (int i = 0; i < 4; ++i) lines.push_back(std::make_unique<AcDbLine>(AcGePoint3d(7, 7, 0), AcGePoint3d(8, 8, 0)));
  }
  std::vector<AcDbLine*> Lines(size_t count) {
    std::vector<AcDbLine*> list;
    for (size_t i = 0; i < count; ++i) list.push_back(lines[i].get());
    return list;
  }
  bool Shown(int i) const { return lines[i]->visibility() == AcDb::kVisible; }

  MvTextSettings settings;
  const TextBlockRows rows = {{100, 300}, {100, 500}};
  std::vector<std::unique_ptr<AcDbLine>> lines;
};

TEST_F(ProductFrame, FewerLinesThanTwoPerRowChangeNothing) {
  AcDbCircle circle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 5.0);
  SetProductFrame(settings, rows, Lines(3), &circle, false, 0);
  EXPECT_TRUE(Near(Start(*lines[0]), AcGePoint3d(7, 7, 0)));
  EXPECT_DOUBLE_EQ(circle.radius(), 5.0);
}

TEST_F(ProductFrame, LeftSideWithACircle) {
  AcDbCircle circle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 5.0);
  SetProductFrame(settings, rows, Lines(4), &circle, false, 0);
  EXPECT_TRUE(Near(Start(*lines[0]), AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(Near(End(*lines[0]), AcGePoint3d(550, 0, 0)));
  EXPECT_TRUE(Near(Start(*lines[1]), AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(Near(End(*lines[1]), AcGePoint3d(0, 200, 0)));
  EXPECT_TRUE(Near(Start(*lines[2]), AcGePoint3d(0, 200, 0)));
  EXPECT_TRUE(Near(End(*lines[3]), AcGePoint3d(0, 400, 0)));
  EXPECT_TRUE(Shown(0) && Shown(1) && Shown(2));
  EXPECT_FALSE(Shown(3)) << "the top row's side line only where the leader meets the top";
  EXPECT_TRUE(Near(circle.center(), AcGePoint3d(300, 200, 0)));
  EXPECT_DOUBLE_EQ(circle.radius(), 325.0);
}

TEST_F(ProductFrame, RightSideRowWidthsAndAPolyline) {
  settings.textFlag2 = false;  // no line under the other rows
  AcDbPolyline frame;
  frame.addVertexAt(0, AcGePoint2d(3, 3));
  SetProductFrame(settings, rows, Lines(4), &frame, true, 5);
  EXPECT_TRUE(Near(Start(*lines[0]), AcGePoint3d(210, 0, 0)));  // 550 - (300 + 40)
  EXPECT_TRUE(Near(End(*lines[0]), AcGePoint3d(550, 0, 0)));
  EXPECT_TRUE(Near(Start(*lines[2]), AcGePoint3d(10, 200, 0)));
  EXPECT_TRUE(Near(Start(*lines[3]), AcGePoint3d(550, 200, 0)));
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(2) && Shown(3));
  ASSERT_EQ(frame.numVerts(), 4u);
  EXPECT_TRUE(frame.isClosed());
  const AcGePoint3d corners[] = {{-50, 0, 0}, {-50, 400, 0}, {550, 400, 0}, {550, 0, 0}};
  for (unsigned int i = 0; i < 4; ++i) EXPECT_TRUE(Near(Vertex(frame, i), corners[i])) << i;

  settings.textInt4 = 1;  // the top side line stays off
  SetProductFrame(settings, rows, Lines(4), nullptr, true, 5);
  EXPECT_FALSE(Shown(3));
}

// "abc" and "abcde" at height 100: the default block is 550 wide, its rows' base lines
// 50 and 250 up; the placement moves it to (1000, 0, 0).
class ProductRows : public ::testing::Test {
 protected:
  ProductRows() { placement.setToTranslation(AcGeVector3d(1000, 0, 0)); }

  void Place(int attachment, const std::vector<AcDbPolyline*>& polylines = {},
             const std::vector<MvAcTextController::RowLine>& entries = {}) {
    PlaceProductRows(settings, Pointers(texts), placement, attachment, polylines, entries);
  }

  MvTextSettings settings;
  AcGeMatrix3d placement;
  std::vector<std::unique_ptr<AcDbText>> texts = Texts({L"abc", L"abcde"});
};

TEST_F(ProductRows, AlignedByTheSettingsAndTheLeadersSide) {
  struct Case {
    int alignment, layoutOption1, attachment;
    bool right;
    double x;
  };
  const Case cases[] = {
      {2, 0, 4, true, 1500},  // the defaults with the leader on the right: at W - g
      {2, 0, 1, false, 1050}, {0, 0, 1, false, 1050}, {0, 0, 4, false, 1000},
      {0, 2, 1, false, 1000}, {1, 0, 4, true, 1500},  {1, 0, 1, true, 1550},
  };
  for (const Case& c : cases) {
    settings.textInt1 = c.alignment;
    settings.textInt2 = c.layoutOption1;
    texts = Texts({L"abc", L"abcde"});
    texts[0]->setRotation(1.0);
    Place(c.attachment);
    for (int row : {0, 1}) {
      const AcDbText& text = *texts[row];
      const AcGePoint3d expected(c.x, row == 0 ? 50 : 250, 0);
      EXPECT_EQ(text.horizontalMode(), c.right ? AcDb::kTextRight : AcDb::kTextLeft) << c.alignment;
      EXPECT_TRUE(Near(c.right ? text.alignmentPoint() : text.position(), expected))
          << c.alignment << " " << c.layoutOption1 << " " << c.attachment << " row " << row;
      EXPECT_DOUBLE_EQ(text.rotation(), 0.0);
    }
  }
}

TEST_F(ProductRows, RowLinesRunAlongTheirRows) {
  auto under = TwoVertexPolyline();
  auto over = TwoVertexPolyline();
  auto unplaced = TwoVertexPolyline();
  auto three = TwoVertexPolyline();
  three->addVertexAt(2, AcGePoint2d(3, 1));
  Place(4, {under.get(), over.get(), unplaced.get(), three.get()},
        {{AcDbObjectId(), 0, false}, {AcDbObjectId(), 1, true}, {AcDbObjectId(), -1, false},
         {AcDbObjectId(), 0, false}});
  // Right-aligned at x 1500: row 0 is 300 wide, the line 50 below its base line 50.
  EXPECT_TRUE(Near(Vertex(*under, 1), AcGePoint3d(1200, 0, 0)));
  EXPECT_TRUE(Near(Vertex(*under, 0), AcGePoint3d(1500, 0, 0)));
  double start = 0, end = 0;
  under->getWidthsAt(1, start, end);
  EXPECT_DOUBLE_EQ(start, 10.0);
  EXPECT_DOUBLE_EQ(end, 10.0);
  // Row 1, 500 wide: 50 above its height of 100 over its base line 250.
  EXPECT_TRUE(Near(Vertex(*over, 1), AcGePoint3d(1000, 400, 0)));
  EXPECT_TRUE(Near(Vertex(*over, 0), AcGePoint3d(1500, 400, 0)));
  // Row index -1 and a polyline of three vertices stay as they were.
  EXPECT_TRUE(Near(Vertex(*unplaced, 0), AcGePoint3d(1, 1, 0)));
  EXPECT_TRUE(Near(Vertex(*unplaced, 1), AcGePoint3d(2, 1, 0)));
  EXPECT_TRUE(Near(Vertex(*three, 0), AcGePoint3d(1, 1, 0)));

  // Left-aligned rows: the line runs from the text's position.
  texts = Texts({L"abc", L"abcde"});
  Place(1, {under.get()}, {{AcDbObjectId(), 0, false}});
  EXPECT_TRUE(Near(Vertex(*under, 1), AcGePoint3d(1050, 0, 0)));
  EXPECT_TRUE(Near(Vertex(*under, 0), AcGePoint3d(1350, 0, 0)));
}

TEST(TextBlockLayout, RoomRowsStackFromTheMarginAndTheFrameRunsRoundThem) {
  auto texts = Texts({L"ab", L"abcd"});
  texts[1]->setHeight(50);
  texts[1]->setRotation(1.0);
  texts[1]->setHorizontalMode(AcDb::kTextRight);
  AcGeMatrix3d placement;
  placement.setToTranslation(AcGeVector3d(1000, 0, 0));
  PlaceRoomRows(Pointers(texts), placement);
  // The margin is 0.4 of the highest row (40); each row 0.4 of its height above the last.
  EXPECT_TRUE(Near(texts[0]->position(), AcGePoint3d(1040, 40, 0)));
  EXPECT_TRUE(Near(texts[1]->position(), AcGePoint3d(1040, 200, 0)));
  EXPECT_EQ(texts[1]->horizontalMode(), AcDb::kTextLeft);
  EXPECT_DOUBLE_EQ(texts[1]->rotation(), 0.0);

  const TextBlockRows rows = {{100, 300}};  // 380 by 180
  AcDbLine top, bottom, right;
  SetRoomFrameLines(rows, &top, &bottom, nullptr, &right);
  EXPECT_TRUE(Near(top.startPoint(), AcGePoint3d(0, 180, 0)));
  EXPECT_TRUE(Near(top.endPoint(), AcGePoint3d(380, 180, 0)));
  EXPECT_TRUE(Near(bottom.endPoint(), AcGePoint3d(380, 0, 0)));
  EXPECT_TRUE(Near(right.startPoint(), AcGePoint3d(380, 0, 0)));
  EXPECT_TRUE(Near(right.endPoint(), AcGePoint3d(380, 180, 0)));
}

TEST(TextBlockLayout, TheLeaderLeavesTheFrameCircleTowardsItsTarget) {
  const MvTextSettings settings;
  const TextBlockRows rows = {{100, 300}, {100, 500}};  // 550 by 400: radius 325
  EXPECT_TRUE(Near(LeaderEndOnFrame(settings, rows, AcGeMatrix3d(), 0, AcGePoint3d(300, 1000, 77)),
                   AcGePoint3d(300, 525, 0)));
  AcGeMatrix3d placement;
  placement.setToTranslation(AcGeVector3d(0, 0, 10));
  EXPECT_TRUE(Near(LeaderEndOnFrame(settings, rows, placement, 3, AcGePoint3d(1250, 200, 0)),
                   AcGePoint3d(575, 200, 10)));
}

TEST(TextBlockLayout, PlacementOriginsAndVisibility) {
  MvAcTextController controller;
  controller.placement.setToRotation(M_PI / 2, AcGeVector3d::kZAxis);
  SetPlacementOrigin(controller, AcGePoint3d(5, 6, 7));
  EXPECT_TRUE(Near(controller.placement * AcGePoint3d::kOrigin, AcGePoint3d(5, 6, 7)));
  EXPECT_TRUE((controller.placement * AcGeVector3d::kXAxis).isEqualTo(AcGeVector3d::kYAxis));
  MvAcRoomTextController room;
  SetPlacementOrigin(room, AcGePoint3d(1, 2, 3));
  EXPECT_TRUE(Near(room.placement * AcGePoint3d(1, 0, 0), AcGePoint3d(2, 2, 3)));
  AcDbLine line;
  SetEntityVisible(&line, false);
  EXPECT_EQ(line.visibility(), AcDb::kInvisible);
  SetEntityVisible(&line, true);
  EXPECT_EQ(line.visibility(), AcDb::kVisible);
  SetEntityVisible(nullptr, true);
}

class LayoutInDrawing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { hosttest::RegisterClassesWithTextControllers(); }
  LayoutInDrawing() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~LayoutInDrawing() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // A test duct at x without its soft joint, its joints along z; turned, along x.
  AcDbObjectId Product(double x, bool turned = false) {
    TestDuct* product = hosttest::NewTestProduct(x);
    product->joints.Delete(2);
    if (turned) product->situation = MvSituation(AcGePoint3d(x, 2, 3), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
    return hosttest::AppendProduct(db, product);
  }

  AcDbDatabase db;
};

TEST_F(LayoutInDrawing, TheNearestParallelProductReplacesAnErasedOne) {
  std::unique_ptr<TestDuct> erased(hosttest::NewTestProduct(0));
  erased->joints.Delete(2);
  const AcDbObjectId line = hosttest::Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const AcDbObjectId turned = Product(10, true);
  const AcDbObjectId right = Product(100);
  const AcDbObjectId left = Product(-100);
  const AcDbObjectId near = Product(50);

  EXPECT_EQ(FindReplacementProduct(*erased, {line, turned}).product, nullptr);
  ReplacementProduct tie = FindReplacementProduct(*erased, {turned, right, left});
  ASSERT_NE(tie.product, nullptr);
  EXPECT_EQ(tie.entityId, right) << "of equal sums the earlier candidate";
  EXPECT_DOUBLE_EQ(tie.product->situation.origin.x, 100);
  EXPECT_EQ(FindReplacementProduct(*erased, {left, right}).entityId, left);
  EXPECT_EQ(FindReplacementProduct(*erased, {right, near, left}).entityId, near);
}

TEST(RoomRowTexts, RowsAreWrittenIntoTheTexts) {
  struct Case {
    std::vector<const wchar_t*> texts;
    std::vector<std::string> rows;
    std::set<int> toWrite;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // As many rows as texts: only the rows to write, counted from the last text.
      {{L"A", L"b"}, {"a", "c"}, {0}, {"A", "c"}},
      {{L"A", L"b"}, {"x", "c"}, {}, {"A", "b"}},
      {{L"A", L"b"}, {"x", "c"}, {1}, {"x", "b"}},
      // More texts: the rows fill the last ones, the first are emptied.
      {{L"x", L"y", L"z"}, {"Y", "w"}, {}, {"", "y", "w"}},
      // More rows: the first rows fill the texts.
      {{L"x"}, {"q", "r"}, {}, {"q"}},
      // No rows: no text changes (a source without rows must not blank a room text).
      {{L"x", L"y"}, {}, {0, 1}, {"x", "y"}},
  };
  for (const Case& c : cases) {
    auto texts = Texts(c.texts);
    WriteRoomRowTexts(Pointers(texts), c.rows, c.toWrite);
    for (size_t k = 0; k < texts.size(); ++k) {
      EXPECT_EQ(win::WideToAnsi(texts[k]->textString()), c.expected[k]) << c.texts.size() << " " << c.rows.size();
    }
  }
}

TEST_F(LayoutInDrawing, ARoomTextUpdateWithoutRowsKeepsEveryText) {
  MvAcRoomTextController controller;
  controller.productIds = {Product(0)};
  auto texts = Texts({L"Room 1", L"q=20 l/s"});
  EXPECT_TRUE(UpdateRoomRowTexts(controller, Pointers(texts), {}));
  EXPECT_EQ(std::wstring(texts[0]->textString()), L"Room 1");
  EXPECT_EQ(std::wstring(texts[1]->textString()), L"q=20 l/s");
  controller.productIds.push_back(hosttest::Append(db, new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0))));
  EXPECT_FALSE(UpdateRoomRowTexts(controller, Pointers(texts), {})) << "a listed object that is no product";
}

}  // namespace
