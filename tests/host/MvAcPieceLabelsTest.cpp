// Piece labels: which text a product gets, where the label lies on its body, the text
// and box of one label, and the turn and lift of plotted labels.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "DrawTestSupport.h"
#include "EntityTestSupport.h"
#include "arx/AcDbLayout.h"
#include "host/MvAcPieceLabels.h"
#include "products/rectangular/VRectStraight.h"
#include "util/MvUtil.h"

namespace {

using Kind = AcGiRecordedItem::Kind;
using drawtest::Draw;

class PieceLabels : public drawtest::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    MvAcMain::ProjSettings().showLabels = true;
  }

  std::vector<std::wstring> Labels(const AcDbObjectId& id, const AcGeVector3d& view = AcGeVector3d::kZAxis) {
    std::vector<std::wstring> texts;
    for (const AcGiRecordedItem& text : Draw(id, kAcGiStandardDisplay, true, view).Of(Kind::kText, true)) {
      texts.push_back(text.text);
    }
    return texts;
  }
};

TEST_F(PieceLabels, TheTextFollowsTheLabelKind) {
  MvProjectSettings& settings = MvAcMain::ProjSettings();
  auto* box = new DrawTestBox(200, 400, 1000);
  const AcDbObjectId id = hosttest::AppendProduct(db, box);
  ASSERT_TRUE(box->IsRectangular());
  struct Case {
    int kind;
    bool rectangular;
    std::uint32_t number;
    std::string pieceLabel;
    std::vector<std::wstring> labels;
  };
  for (const Case& c : {Case{2, true, 0, "", {}}, Case{2, true, 17, "", {L"17"}}, Case{2, true, 17, "R-1", {L"R-1"}},
                        Case{2, false, 17, "R-1", {}}, Case{0, false, 0, "", {L"0"}}}) {
    settings.labelMode = c.kind;
    settings.labelRectangular = c.rectangular;
    box->productNumber = c.number;
    box->SetPieceLabel(c.pieceLabel);
    EXPECT_EQ(Labels(id), c.labels) << c.kind << " " << c.number;
  }
  settings.labelMode = 1;
  EXPECT_EQ(Labels(id), std::vector<std::wstring>{ToWideString(box->handle.text)});
  box->designStatus = 2;  // "EXISTING"
  EXPECT_TRUE(Labels(id).empty());
}

TEST_F(PieceLabels, ADuctSeenFromAboveGetsOneLabelAboveItsTopFaceAlongItsLongestEdge) {
  auto* box = new DrawTestBox(200, 400, 1000);
  box->calculationNumber = 12345;
  const AcDbObjectId id = hosttest::AppendProduct(db, box);
  const drawtest::Drawing drawing = Draw(id, kAcGiStandardDisplay, true);
  const auto texts = drawing.Of(Kind::kText, true);
  ASSERT_EQ(texts.size(), 1u);
  const AcGiRecordedItem& text = texts[0];
  EXPECT_EQ(text.text, L"12345");
  // Reading left to right along x, 20 above the top face, moved back by 2 characters
  // and half a height.
  EXPECT_TRUE(text.direction.isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(text.normal.isEqualTo(AcGeVector3d::kZAxis));
  EXPECT_TRUE(text.points[0].isEqualTo(AcGePoint3d(-140, -50, 120), AcGeTol()));
  EXPECT_DOUBLE_EQ(text.height, 100);
  EXPECT_DOUBLE_EQ(text.widthFactor, 0.7);
  const auto boxes = drawing.Of(Kind::kShell, true);
  ASSERT_EQ(boxes.size(), 1u);
  const AcGiRecordedItem& background = boxes[0];
  EXPECT_EQ(background.traits.color, 254);
  EXPECT_EQ(background.faceList, (std::vector<Adesk::Int32>{4, 0, 1, 2, 3}));
  EXPECT_TRUE(background.points[0].isEqualTo(AcGePoint3d(-154, -64, 120), AcGeTol()));
  EXPECT_NEAR(background.points[2].x - background.points[0].x, 378, 1e-9);
  EXPECT_NEAR(background.points[2].y - background.points[0].y, 128, 1e-9);
  // The entity's own colour is back after the box.
  EXPECT_EQ(text.traits.color, drawing.recorder.items().front().traits.color);
}

// The product's own body, not the fallback at its centre (which lies at the lift, -1).
TEST_F(PieceLabels, ARectangularStraightIsLabelledAboveItsTopFace) {
  auto* duct = new VRectStraight(200, 400, 1000);
  duct->calculationNumber = 12345;
  const auto texts = Draw(hosttest::AppendProduct(db, duct), kAcGiStandardDisplay, true).Of(Kind::kText, true);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_TRUE(texts[0].direction.isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(texts[0].points[0].isEqualTo(AcGePoint3d(-140, -50, 120), AcGeTol()));
}

TEST_F(PieceLabels, FacesAtTheJointEndsAndSmallFacesGetNone) {
  // Seen from above and +x: the top face and the end face at joint 1 face the viewer.
  const AcDbObjectId duct = hosttest::AppendProduct(db, new DrawTestBox(200, 400, 1000));
  EXPECT_EQ(Labels(duct, AcGeVector3d(1, 0, 1)).size(), 1u);
  // Without joints the end face gets its label too.
  auto* bare = new DrawTestBox;
  const AcDbObjectId bareId = hosttest::AppendProduct(db, bare);
  EXPECT_EQ(Labels(bareId, AcGeVector3d(1, 0, 1)).size(), 2u);
  // Two characters of height 300 cover 2 x 300 x 300 x 0.7 = 126000, more than ten times
  // a face of 100 x 100: no face of the cube takes them.
  MvAcMain::ProjSettings().labelTextHeight = 300;
  MvAcMain::ProjSettings().labelMode = 2;
  MvAcMain::ProjSettings().labelRectangular = true;
  auto* small = new DrawTestBox(100, 100, 100);
  small->productNumber = 42;
  EXPECT_TRUE(Labels(hosttest::AppendProduct(db, small)).empty());
}

TEST_F(PieceLabels, PlottedLabelsTurnWithTheLayoutAndTheFallbackLabelIsLiftedTowardTheViewer) {
  AcDbObjectId layoutId, blockId;
  ASSERT_EQ(acdbHostApplicationServices()->layoutManager()->createLayout(L"Model", layoutId, blockId, &db),
            Acad::eOk);
  AcDbLayout* layout = nullptr;
  ASSERT_EQ(acdbOpenObject(layout, layoutId, AcDb::kForWrite), Acad::eOk);
  layout->setPlotRotation(AcDbPlotSettings::k90degrees);
  layout->close();
  // A duct turned by 30 degrees: its label reads along its axis, in the sense nearest to
  // the text direction; the plot turns that from +x to -y.
  auto* box = new DrawTestBox(200, 400, 1000);
  box->situation = MvSituation(AcGePoint3d::kOrigin, AcGeVector3d(std::cos(std::numbers::pi / 6), 0.5, 0),
                               AcGeVector3d(-0.5, std::cos(std::numbers::pi / 6), 0));
  const AcDbObjectId id = hosttest::AppendProduct(db, box);
  const AcGeVector3d axis(std::cos(std::numbers::pi / 6), 0.5, 0);
  const auto screen = Draw(id, kAcGiStandardDisplay, true).Of(Kind::kText, true);
  ASSERT_EQ(screen.size(), 1u);
  EXPECT_TRUE(screen[0].direction.isEqualTo(axis, AcGeTol()));
  const auto plotted = Draw(id, kAcGiStandardDisplay, true, AcGeVector3d::kZAxis, true).Of(Kind::kText, true);
  ASSERT_EQ(plotted.size(), 1u);
  EXPECT_TRUE(plotted[0].direction.isEqualTo(-axis, AcGeTol()));

  // A product without body: the label at its centre, parallel to the screen, lifted by
  // +1 when plotted (-1 on the screen).
  auto* duct = new TestDuct;
  duct->situation.origin = AcGePoint3d(0, 0, 50);
  const AcDbObjectId ductId = hosttest::AppendProduct(db, duct);
  for (const bool plot : {false, true}) {
    const auto texts = Draw(ductId, kAcGiStandardDisplay, true, AcGeVector3d::kZAxis, plot).Of(Kind::kText, true);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].points[0].z, plot ? 51 : 49, 1e-9);
  }
}

}  // namespace
