// Laying a text block out: row widths, the product frame, placing product rows with
// their row lines, the replacement of an erased product, new room row texts and the
// collecting of a block from its controller.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EntityTestSupport.h"
#include "arx/AcDbBlockReference.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcDbText.h"
#include "room_text/MvAcEntityEditReactor.h"
#include "room_text/MvAcRoomTextController.h"
#include "room_text/MvAcTextControllerDictionaries.h"
#include "room_text/MvTextBlockCollect.h"
#include "room_text/MvTextBlockLayout.h"
#include "room_text/MvTextPatternRegistry.h"
#include "win/WinCodePage.h"

namespace {

// Compares by distance with a small tolerance, because rotated and translated points carry
// rounding errors.
bool Near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-9; }

AcGePoint3d Start(const AcDbLine& line) { return line.startPoint(); }
AcGePoint3d End(const AcDbLine& line) { return line.endPoint(); }

// Texts of height 100 not in a database (open for write), of the strings given.
std::vector<std::unique_ptr<AcDbText>> Texts(const std::vector<const wchar_t*>& strings) {
  std::vector<std::unique_ptr<AcDbText>> texts;
  for (const wchar_t* s : strings) texts.push_back(std::make_unique<AcDbText>(AcGePoint3d(), s, AcDbObjectId(), 100.0));
  return texts;
}

// The pointers are borrowed and hold only while the list they come from keeps its texts.
std::vector<AcDbText*> Pointers(const std::vector<std::unique_ptr<AcDbText>>& texts) {
  std::vector<AcDbText*> pointers;
  for (const auto& text : texts) pointers.push_back(text.get());
  return pointers;
}

// Runs from (1, 1) to (2, 1), values that no layout here produces, so an untouched polyline can be
// told from a placed one.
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

// The width is that of the string along its own base line, whatever the rotation, normal or
// position. The host counts a character as wide as the text is high, so "abc" at height 10 gives
// 30, and a width factor of 0.5 gives 15.
TEST(TextBlockLayout, RowWidthsAreMeasuredFlat) {
  AcDbText turned(AcGePoint3d(5, 5, 5), L"abc", AcDbObjectId(), 10.0, 1.0);
  turned.setNormal(AcGeVector3d(1, 1, 0));
  EXPECT_DOUBLE_EQ(TextRowWidth(&turned), 30.0);
  turned.setWidthFactor(0.5);
  EXPECT_DOUBLE_EQ(TextRowWidth(&turned), 15.0);
  AcDbText empty(AcGePoint3d(), L"", AcDbObjectId(), 10.0);
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
  // An empty string, an entity that is no text and a null pointer all measure 0 instead of
  // failing.
  EXPECT_DOUBLE_EQ(TextRowWidth(&empty), 0.0);
  EXPECT_DOUBLE_EQ(TextRowWidth(&line), 0.0);
  EXPECT_DOUBLE_EQ(TextRowWidth(nullptr), 0.0);
  // A null text still gets a row, so row indices keep matching the indices of the texts.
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
    // All four lines start from (7, 7) to (8, 8), so a line that was not set is easily recognised.
    for (int i = 0; i < 4; ++i) lines.push_back(std::make_unique<AcDbLine>(AcGePoint3d(7, 7, 0), AcGePoint3d(8, 8, 0)));
  }
  std::vector<AcDbLine*> Lines(size_t count) {
    std::vector<AcDbLine*> list;
    for (size_t i = 0; i < count; ++i) list.push_back(lines[i].get());
    return list;
  }
  bool Shown(int i) const { return lines[i]->visibility() == AcDb::kVisible; }

  MvTextSettings settings;
  // Each row is its height and then its width. The widest row of 500 and the gap of 50 make the
  // block's 550, and two rows at the pitch of 200 make its 400.
  const TextBlockRows rows = {{100, 300}, {100, 500}};
  std::vector<std::unique_ptr<AcDbLine>> lines;
};

// Two rows need four lines. With three the call stops before it changes anything, so the circle
// keeps its radius as well.
TEST_F(ProductFrame, FewerLinesThanTwoPerRowChangeNothing) {
  AcDbCircle circle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 5.0);
  SetProductFrame(settings, rows, Lines(3), &circle, false, 0);
  EXPECT_TRUE(Near(Start(*lines[0]), AcGePoint3d(7, 7, 0)));
  EXPECT_DOUBLE_EQ(circle.radius(), 5.0);
}

// The lines come in pairs per row: an even index is the line under the row, the odd one after it
// the side line. Here the side lines stand at x 0, going up from 0 to 200 and from 200 to 400.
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
  // Halfway up the block of 400. The x of 300 is the middle of 0 to 600, that is the width of 550
  // and one more gap of 50 on the side away from the leader.
  EXPECT_TRUE(Near(circle.center(), AcGePoint3d(300, 200, 0)));
  EXPECT_DOUBLE_EQ(circle.radius(), 325.0);
}

TEST_F(ProductFrame, RightSideRowWidthsAndAPolyline) {
  // Without this flag each line is only as long as its own text plus 40, and the line of the first
  // row is hidden although its ends are still set.
  settings.textFlag2 = false;  // no line under the other rows
  AcDbPolyline frame;
  // One vertex only, to show that the polyline is filled up to the four corners and closed,
  // whatever it held before.
  frame.addVertexAt(0, AcGePoint2d(3, 3));
  SetProductFrame(settings, rows, Lines(4), &frame, true, 5);
  EXPECT_TRUE(Near(Start(*lines[0]), AcGePoint3d(210, 0, 0)));  // 550 - (300 + 40)
  EXPECT_TRUE(Near(End(*lines[0]), AcGePoint3d(550, 0, 0)));
  // 550 - (500 + 40) for the wider row.
  EXPECT_TRUE(Near(Start(*lines[2]), AcGePoint3d(10, 200, 0)));
  EXPECT_TRUE(Near(Start(*lines[3]), AcGePoint3d(550, 200, 0)));
  EXPECT_FALSE(Shown(0));
  // Attachment 5 lets the side line of the top row show, unlike attachment 0 with the same rows.
  EXPECT_TRUE(Shown(2) && Shown(3));
  ASSERT_EQ(frame.numVerts(), 4u);
  EXPECT_TRUE(frame.isClosed());
  // On the right side the extra gap lies to the left, so the frame runs from -50 to 550.
  const AcGePoint3d corners[] = {{-50, 0, 0}, {-50, 400, 0}, {550, 400, 0}, {550, 0, 0}};
  for (unsigned int i = 0; i < 4; ++i) EXPECT_TRUE(Near(Vertex(frame, i), corners[i])) << i;

  // The attachment is still 5, so this setting alone hides the side line. The call also gets no
  // frame shape, which is allowed.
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
    // Polylines and entries belong together by index: the entry says which row its polyline
    // follows and whether it runs above or below the text.
    PlaceProductRows(settings, Pointers(texts), placement, attachment, polylines, entries);
  }

  MvTextSettings settings;
  AcGeMatrix3d placement;
  std::vector<std::unique_ptr<AcDbText>> texts = Texts({L"abc", L"abcde"});
};

// The gap lies on the leader's side. Attachment 4 leaves the 50 at the right, so right-aligned
// text ends at 1000 + 550 - 50 = 1500 and left-aligned text starts at 1000. Attachment 1 leaves it
// at the left, giving 1550 and 1050. Alignment 2 takes the side of the leader, and layout option 2
// gives up the gap at the left.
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
    // New texts for each case, since placing changes the alignment mode and the points of the old
    // ones.
    texts = Texts({L"abc", L"abcde"});
    // A rotation left over from before must be replaced by that of the placement, here 0.
    texts[0]->setRotation(1.0);
    Place(c.attachment);
    for (int row : {0, 1}) {
      const AcDbText& text = *texts[row];
      const AcGePoint3d expected(c.x, row == 0 ? 50 : 250, 0);
      EXPECT_EQ(text.horizontalMode(), c.right ? AcDb::kTextRight : AcDb::kTextLeft) << c.alignment;
      // Right-aligned text is anchored at its alignment point, and its position is derived from
      // that. Left-aligned text is anchored at its position.
      EXPECT_TRUE(Near(c.right ? text.alignmentPoint() : text.position(), expected))
          << c.alignment << " " << c.layoutOption1 << " " << c.attachment << " row " << row;
      EXPECT_DOUBLE_EQ(text.rotation(), 0.0);
    }
  }
}

// The line takes its length from the text: vertex 1 is the left end and vertex 0 the right one. A
// line below lies 50 under the base line, a line above lies 50 over the top of the text.
TEST_F(ProductRows, RowLinesRunAlongTheirRows) {
  auto under = TwoVertexPolyline();
  auto over = TwoVertexPolyline();
  auto unplaced = TwoVertexPolyline();
  auto three = TwoVertexPolyline();
  // A third vertex makes it something other than a plain row line, although its entry names a
  // valid row.
  three->addVertexAt(2, AcGePoint2d(3, 1));
  Place(4, {under.get(), over.get(), unplaced.get(), three.get()},
        {{AcDbObjectId(), 0, false}, {AcDbObjectId(), 1, true}, {AcDbObjectId(), -1, false},
         {AcDbObjectId(), 0, false}});
  // Right-aligned at x 1500: row 0 is 300 wide, the line 50 below its base line 50.
  EXPECT_TRUE(Near(Vertex(*under, 1), AcGePoint3d(1200, 0, 0)));
  EXPECT_TRUE(Near(Vertex(*under, 0), AcGePoint3d(1500, 0, 0)));
  double start = 0, end = 0;
  // The drawn width is set along with the ends, and is the same at both.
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
  // The same polyline is placed a second time and simply takes the new ends: from 1050, the text's
  // position, to 1050 + 300.
  Place(1, {under.get()}, {{AcDbObjectId(), 0, false}});
  EXPECT_TRUE(Near(Vertex(*under, 1), AcGePoint3d(1050, 0, 0)));
  EXPECT_TRUE(Near(Vertex(*under, 0), AcGePoint3d(1350, 0, 0)));
}

TEST(TextBlockLayout, RoomRowsStackFromTheMarginAndTheFrameRunsRoundThem) {
  auto texts = Texts({L"ab", L"abcd"});
  // A lower second row shows that the margin comes from the highest row and not from the row
  // itself: both rows start at the same x.
  texts[1]->setHeight(50);
  // Rotation and alignment of a room row are reset on placing, as the rows always start at the
  // left margin.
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

  // The margin of 40 goes round the text on all sides: 300 + 2 * 40 wide and 100 + 2 * 40 high.
  const TextBlockRows rows = {{100, 300}};  // 380 by 180
  AcDbLine top, bottom, right;
  // A side without a line is passed as null and skipped, and the other three are set as usual.
  SetRoomFrameLines(rows, &top, &bottom, nullptr, &right);
  EXPECT_TRUE(Near(top.startPoint(), AcGePoint3d(0, 180, 0)));
  EXPECT_TRUE(Near(top.endPoint(), AcGePoint3d(380, 180, 0)));
  EXPECT_TRUE(Near(bottom.endPoint(), AcGePoint3d(380, 0, 0)));
  EXPECT_TRUE(Near(right.startPoint(), AcGePoint3d(380, 0, 0)));
  EXPECT_TRUE(Near(right.endPoint(), AcGePoint3d(380, 180, 0)));
}

// The end lies on the circle round the block, on the way from its centre to the target. From the
// centre (300, 200) straight up that is 200 + 325 = 525. The target's z of 77 is ignored, so the
// end stays in the plane of the block.
TEST(TextBlockLayout, TheLeaderLeavesTheFrameCircleTowardsItsTarget) {
  const MvTextSettings settings;
  const TextBlockRows rows = {{100, 300}, {100, 500}};  // 550 by 400: radius 325
  EXPECT_TRUE(Near(LeaderEndOnFrame(settings, rows, AcGeMatrix3d(), 0, AcGePoint3d(300, 1000, 77)),
                   AcGePoint3d(300, 525, 0)));
  AcGeMatrix3d placement;
  placement.setToTranslation(AcGeVector3d(0, 0, 10));
  // Attachment 3 puts the leader on the right, where the centre is at x 250, so the end is at 250
  // + 325 = 575. The z of 10 comes from the placement.
  EXPECT_TRUE(Near(LeaderEndOnFrame(settings, rows, placement, 3, AcGePoint3d(1250, 200, 0)),
                   AcGePoint3d(575, 200, 10)));
}

// Setting the origin replaces only the translation. The quarter turn set before it must survive,
// so the x axis still points along y afterwards.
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
  // Null is accepted, so optional parts need no check by the caller.
  SetEntityVisible(nullptr, true);
}

// Gives each case a drawing of its own as the working database, with the classes registered once
// for the suite. The destructor takes the drawing away from the host before db is destroyed.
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

// A replacement must be a product and lie parallel to the erased one; among those the nearest
// wins. The turned duct at 10 is the closest of all and is still passed over.
TEST_F(LayoutInDrawing, TheNearestParallelProductReplacesAnErasedOne) {
  // Not entered in the drawing, so this unique_ptr owns it. It has two joints left, like the
  // candidates.
  std::unique_ptr<TestDuct> erased(hosttest::NewTestProduct(0));
  erased->joints.Delete(2);
  const AcDbObjectId line = hosttest::Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const AcDbObjectId turned = Product(10, true);
  const AcDbObjectId right = Product(100);
  const AcDbObjectId left = Product(-100);
  const AcDbObjectId near = Product(50);

  EXPECT_EQ(FindReplacementProduct(*erased, {line, turned}).product, nullptr);
  // Right and left are both 100 away, so the order of the candidates decides. Swapping them below
  // gives the other one.
  ReplacementProduct tie = FindReplacementProduct(*erased, {turned, right, left});
  ASSERT_NE(tie.product, nullptr);
  EXPECT_EQ(tie.entityId, right) << "of equal sums the earlier candidate";
  EXPECT_DOUBLE_EQ(tie.product->situation.origin.x, 100);
  EXPECT_EQ(FindReplacementProduct(*erased, {left, right}).entityId, left);
  // The product at 50 wins from the middle of the list, so distance goes before order.
  EXPECT_EQ(FindReplacementProduct(*erased, {right, near, left}).entityId, near);
}

// Row numbers to write count from the end: 0 is the last text and 1 the one before it. With as
// many rows as texts only these are written. With a different number the set is ignored and the
// rows are fitted to the texts.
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
  // Having no rows is not a failure: the call returns true and the texts keep their strings.
  EXPECT_TRUE(UpdateRoomRowTexts(controller, Pointers(texts), {}));
  EXPECT_EQ(std::wstring(texts[0]->textString()), L"Room 1");
  EXPECT_EQ(std::wstring(texts[1]->textString()), L"q=20 l/s");
  // An id that opens but is no product makes the whole update fail, even though the first id is a
  // valid one.
  controller.productIds.push_back(hosttest::Append(db, new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0))));
  EXPECT_FALSE(UpdateRoomRowTexts(controller, Pointers(texts), {})) << "a listed object that is no product";
}

// A text block in a drawing: a block of two lines, a frame polyline, a circle and a text,
// shown at (1000, 500, 0) turned by 0.5; a leader, two rows of height 100 ("abc" at
// (200, 300, 0) turned a quarter, "abcde"), a frame polyline and a product at x 0 in
// model space.
class CollectInDrawing : public LayoutInDrawing {
 protected:
  CollectInDrawing() {
    const AcDbObjectId record = hosttest::AddBlock(db, L"TB");
    // Neither a line nor a frame shape, so collecting has to pass over it.
    InBlock(record, new AcDbText(AcGePoint3d(), L"x", AcDbObjectId(), 10.0));
    // release() hands the polyline over, because an entity appended to a block belongs to the
    // database from then on.
    framePolyline = InBlock(record, TwoVertexPolyline().release());
    lineIds = {InBlock(record, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))),
               InBlock(record, new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0)))};
    // Comes after the polyline in the block, so it must lose to it when the frame shape is looked
    // for.
    InBlock(record, new AcDbCircle(AcGePoint3d(), AcGeVector3d::kZAxis, 5.0));
    auto* reference = new AcDbBlockReference(AcGePoint3d(1000, 500, 0), record);
    reference->setRotation(0.5);
    blockId = hosttest::Append(db, reference);
    leaderId = hosttest::Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(-100, -100, 0)));
    auto* first = new AcDbText(AcGePoint3d(200, 300, 0), L"abc", AcDbObjectId(), 100.0);
    first->setRotation(M_PI / 2);
    textIds = {hosttest::Append(db, first),
               hosttest::Append(db, new AcDbText(AcGePoint3d(), L"abcde", AcDbObjectId(), 100.0))};
    frameId = hosttest::Append(db, TwoVertexPolyline().release());
    productId = Product(0);
  }
  // The last command is static and would otherwise reach into the cases that run later.
  ~CollectInDrawing() override { MvAcEntityEditReactor::strLastCommand.clear(); }

  // Both the entity and the block record are closed again, since collecting has to open them
  // itself.
  AcDbObjectId InBlock(const AcDbObjectId& record, AcDbEntity* entity) {
    AcDbBlockTableRecord* block = nullptr;
    acdbOpenObject(block, record, AcDb::kForWrite);
    AcDbObjectId id;
    block->appendAcDbEntity(id, entity);
    entity->close();
    block->close();
    return id;
  }
  // The room controller of the block, in its dictionary and open for write (the test
  // closes it).
  MvAcRoomTextController* Room() {
    auto* controller = new MvAcRoomTextController;
    // Only ids are stored in the controller. Collecting opens the objects behind them, so none may
    // be left open for write here.
    controller->textBlockId = blockId;
    controller->leaderId = leaderId;
    controller->textIds = textIds;
    controller->productIds = {productId};
    controller->frameIds = {frameId};
    AddRoomTextControllerToDictionary(&db, controller);
    return controller;
  }
  // Like Room(), but without a leader. The polyline hangs under row 0 as its row line instead of
  // being a frame, and the block reference is listed among the blocks too.
  MvAcTextController* ProductText() {
    auto* controller = new MvAcTextController;
    controller->textBlockId = blockId;
    controller->textIds = textIds;
    controller->productIds = {productId};
    controller->rowLines = {{frameId, 0, false}};
    controller->blockIds = {blockId};
    AddTextControllerToDictionary(&db, controller);
    return controller;
  }
  // The object stays in the database marked as erased, so its id remains valid but an ordinary
  // open no longer succeeds.
  void Erase(const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    object->erase();
    object->close();
  }
  // An object that cannot be opened counts as not carrying the reactor.
  static bool Carries(const AcDbObjectId& object, const AcDbObjectId& reactor) {
    AcDbObject* opened = nullptr;
    if (acdbOpenObject(opened, object, AcDb::kForRead) != Acad::eOk) return false;
    const bool carries = opened->hasPersistentReactor(reactor);
    opened->close();
    return carries;
  }
  AcGeMatrix3d BlockTransform() {
    AcDbBlockReference* reference = nullptr;
    acdbOpenObject(reference, blockId, AcDb::kForRead);
    const AcGeMatrix3d transform = reference->blockTransform();
    reference->close();
    return transform;
  }

  AcDbObjectId blockId, leaderId, frameId, productId, framePolyline;
  std::vector<AcDbObjectId> textIds, lineIds;
};

// Collecting opens every part and leaves it open in the result until Close(). The controller is
// not among them: the caller opens and closes it.
TEST_F(CollectInDrawing, ARoomBlockIsCollectedWhole) {
  MvAcRoomTextController* controller = Room();
  int key = -1;
  NewRegisteredTextPattern(key);
  controller->patternIndices = {key, key + 1};  // the second key is in no use
  CollectedTextBlock block;
  ASSERT_TRUE(CollectRoomTextBlock(*controller, {}, block));
  EXPECT_EQ(block.block->objectId(), blockId);
  EXPECT_EQ(block.leader->objectId(), leaderId);
  ASSERT_EQ(block.texts.size(), 2u);
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(block.texts[i]->objectId(), textIds[i]) << "row order";
  ASSERT_EQ(block.products.size(), 1u);
  EXPECT_DOUBLE_EQ(block.products[0]->situation.origin.x, 0.0);
  ASSERT_EQ(block.patterns.size(), 2u);
  EXPECT_NE(block.patterns[0], nullptr);
  // A key without a pattern gives a null entry, so the patterns keep the positions of the
  // controller's keys.
  EXPECT_EQ(block.patterns[1], nullptr);
  ASSERT_EQ(block.lines.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(block.lines[i]->objectId(), lineIds[i]);
    EXPECT_TRUE(block.lines[i]->isReadEnabled()) << "the lines stay open for the caller";
  }
  EXPECT_EQ(block.frameShape, nullptr) << "a room block has no frame shape";
  ASSERT_EQ(block.frames.size(), 1u);
  EXPECT_EQ(block.frames[0]->objectId(), frameId);
  EXPECT_TRUE(block.blocks.empty());
  // Nothing is marked as modified, so the placement is taken from the block reference.
  EXPECT_TRUE(controller->placement.isEqualTo(BlockTransform()));

  // Kept aside because Close() empties the lists, and the text itself must be seen to be closed.
  AcDbText* text = block.texts[0];
  block.Close();
  EXPECT_FALSE(text->isReadEnabled());
  EXPECT_TRUE(block.texts.empty() && block.lines.empty() && block.block == nullptr);
  controller->close();
  // The registry outlives this case, so the key is given back.
  ReleaseTextPattern(key);
}

TEST_F(CollectInDrawing, ThePlacementFollowsWhatChanged) {
  // Row 0 stands at (200, 300, 0) with x along y and y along -x; the block's frame lies
  // back by the margin 40 and the base line 40 of a room row, by the gap 50 of a product
  // row.
  struct Case {
    bool room;
    std::vector<int> modified;  // -1 the block reference, -2 the leader, else a row
    bool fromRow;
    AcGePoint3d origin;
  };
  // A modified row moves the block only if neither the block reference nor the leader was modified
  // too. With rows 0 and 1 both modified, row 0 decides. Going back 40 along the turned x axis and
  // 40 along the turned y axis from (200, 300) gives (240, 260); with 50 each it is (250, 250).
  const Case cases[] = {
      {true, {}, false, {}},
      {true, {1, 0}, true, {240, 260, 0}},
      {true, {0, -1}, false, {}},
      {true, {-2, 0}, false, {}},
      {false, {0}, true, {250, 250, 0}},
  };
  for (const Case& c : cases) {
    MvAcRoomTextController* room = c.room ? Room() : nullptr;
    MvAcTextController* product = c.room ? nullptr : ProductText();
    // One reference for both kinds of controller, so the marks are set in the same way.
    std::set<AcDbObjectId>& modified = c.room ? room->modifiedIds : product->modifiedIds;
    for (int m : c.modified) modified.insert(m == -1 ? blockId : m == -2 ? leaderId : textIds[m]);
    CollectedTextBlock block;
    ASSERT_TRUE(c.room ? CollectRoomTextBlock(*room, {}, block) : CollectProductTextBlock(*product, {}, block));
    const AcGeMatrix3d placement = c.room ? room->placement : product->placement;
    if (c.fromRow) {
      EXPECT_TRUE(Near(placement * AcGePoint3d::kOrigin, c.origin)) << c.room;
      EXPECT_TRUE((placement * AcGeVector3d::kXAxis).isEqualTo(AcGeVector3d::kYAxis));
      EXPECT_TRUE((placement * AcGeVector3d::kYAxis).isEqualTo(-AcGeVector3d::kXAxis));
    } else {
      EXPECT_TRUE(placement.isEqualTo(BlockTransform())) << c.modified.size();
    }
    // The same block, leader and rows are collected again in the next case, so they must be closed
    // first.
    block.Close();
    if (room != nullptr) room->close();
    if (product != nullptr) product->close();
  }
}

// One part of the wrong kind, or a missing leader in a room text, fails the whole collection.
TEST_F(CollectInDrawing, APartThatCannotBeOpenedFails) {
  const AcDbObjectId strange = hosttest::Append(db, new AcDbText(AcGePoint3d(), L"t", AcDbObjectId(), 1.0));
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas capture nothing. The second argument is
    // the id of a text to put where it does not belong.
    void (*spoil)(MvAcRoomTextController&, const AcDbObjectId&);
  };
  const Case cases[] = {
      {"a text that is a line", [](MvAcRoomTextController& c, const AcDbObjectId&) { c.textIds[1] = c.leaderId; }},
      {"no leader", [](MvAcRoomTextController& c, const AcDbObjectId&) { c.leaderId = AcDbObjectId(); }},
      {"a frame that is a text", [](MvAcRoomTextController& c, const AcDbObjectId& t) { c.frameIds = {t}; }},
      {"a block reference that is a text", [](MvAcRoomTextController& c, const AcDbObjectId& t) { c.textBlockId = t; }},
  };
  for (const Case& c : cases) {
    // Each case spoils a controller of its own, so the damage does not add up.
    MvAcRoomTextController* controller = Room();
    c.spoil(*controller, strange);
    CollectedTextBlock block;
    EXPECT_FALSE(CollectRoomTextBlock(*controller, {}, block)) << c.what;
    controller->close();
  }
  MvAcTextController* product = ProductText();
  // A product text may do without a leader, but one that is given must be a curve.
  product->leaderId = strange;
  CollectedTextBlock block;
  EXPECT_FALSE(CollectProductTextBlock(*product, {}, block)) << "a product leader that is no curve";
  product->close();
}

// The last command decides what happens to an erased product. After MOVE the nearest candidate
// takes its place in the controller, and without a candidate the controller is erased. After ERASE
// the controller and its list stay as they are.
TEST_F(CollectInDrawing, AnErasedProductGivesWayToTheNearestCandidate) {
  const AcDbObjectId far = Product(100);
  const AcDbObjectId near = Product(50);
  Erase(productId);
  struct Case {
    const char* command;
    std::vector<AcDbObjectId> candidates;
    AcDbObjectId listed;
    double x;
    bool erased;  // the controller
  };
  const Case cases[] = {
      {"MOVE", {far, near}, near, 50, false},
      {"ERASE", {far, near}, productId, 0, false},
      {"MOVE", {}, productId, 0, true},
  };
  for (const Case& c : cases) {
    MvAcEntityEditReactor::strLastCommand = c.command;
    MvAcRoomTextController* controller = Room();
    CollectedTextBlock block;
    // Succeeds in all three cases, even where the controller gets erased on the way.
    ASSERT_TRUE(CollectRoomTextBlock(*controller, c.candidates, block));
    EXPECT_EQ(controller->productIds, std::vector<AcDbObjectId>{c.listed}) << c.command;
    ASSERT_EQ(block.products.size(), 1u);
    // Where the erased product stays listed it is still read, so its origin at x 0 is there.
    EXPECT_DOUBLE_EQ(block.products[0]->situation.origin.x, c.x);
    EXPECT_EQ(controller->isErased(), c.erased);
    // Read before closing, as it is needed afterwards to look for the reactor.
    const AcDbObjectId id = controller->objectId();
    block.Close();
    controller->close();
    // Asked for this controller's own id, because the product still carries the reactor it got in
    // the first case.
    EXPECT_EQ(Carries(near, id), c.listed == near) << "the replacement reacts to its controller";
  }
}

// A product text differs from a room text in three ways: it may lack a leader, it takes a frame
// shape from within its block, and its row lines fill the list of frames.
TEST_F(CollectInDrawing, AProductBlockTakesItsFrameShapeRowLinesAndBlocks) {
  MvAcTextController* controller = ProductText();
  CollectedTextBlock block;
  ASSERT_TRUE(CollectProductTextBlock(*controller, {}, block));
  EXPECT_EQ(block.leader, nullptr) << "a product text may have no leader";
  ASSERT_NE(block.frameShape, nullptr);
  EXPECT_EQ(block.frameShape->objectId(), framePolyline) << "the first polyline or circle of the block";
  EXPECT_TRUE(block.frameShape->isReadEnabled());
  EXPECT_EQ(block.lines.size(), 2u);
  ASSERT_EQ(block.frames.size(), 1u);
  EXPECT_EQ(block.frames[0]->objectId(), frameId);
  ASSERT_EQ(block.blocks.size(), 1u);
  // The same reference is both the text block and a listed block, and it appears in both places.
  EXPECT_EQ(block.blocks[0]->objectId(), blockId);
  AcDbEntity* shape = block.frameShape;
  block.Close();
  // Close() covers the frame shape too, although it came from the block's definition and not from
  // an id in the controller.
  EXPECT_FALSE(shape->isReadEnabled());
  controller->close();
}

}  // namespace
