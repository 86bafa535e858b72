// The capture context: which calls keep shells, the records' copies and face walks,
// the traits' first values and the answers of the context.
#include <gtest/gtest.h>

#include <memory>

#include "DrawTestSupport.h"
#include "EntityTestSupport.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcGiClipBoundary.h"
#include "arx/AcGiFaceData.h"
#include "arx/AcGiImageBGRA32.h"
#include "arx/AcGiPolyline.h"
#include "arx/AcRxClass.h"
#include "host/AsdkCustomWorldDraw.h"
#include "products/circular/VCircStraight.h"

namespace {

// Draws what it is given: lines and circles, or shells of its own arrays.
class Sketch : public AcGiDrawable {
 public:
  bool subWorldDraw(AcGiWorldDraw* mode) override {
    AcGiWorldGeometry& g = mode->geometry();
    g.polyline(2, line);
    g.circle(AcGePoint3d::kOrigin, 5, AcGeVector3d::kZAxis);
    // Each turn passes the same two arrays, so records with differing addresses can come only from
    // copies made per call.
    for (int i = 0; i < shells; ++i) g.shell(4, vertices, 8, faces);
    return true;
  }
  int shells = 0;
  AcGePoint3d line[2] = {{0, 0, 0}, {1, 0, 0}};
  AcGePoint3d vertices[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // Each loop is a vertex count followed by that many indices into vertices: 3 with 0, 1, 2, then
  // 3 with 2, 3, 0, two triangles that fill the unit square.
  Adesk::Int32 faces[8] = {3, 0, 1, 2, 3, 2, 3, 0};
};

// Makes a record with a face list and no vertices, which is enough for the face walks. An empty
// list still gets a non-null pointer from new[0], with a size of 0.
std::unique_ptr<AsdkShellData> Record(std::vector<Adesk::Int32> faces) {
  auto record = std::make_unique<AsdkShellData>();
  record->faceListSize = static_cast<Adesk::UInt32>(faces.size());
  record->pFaceList = new Adesk::Int32[faces.size()];
  std::copy(faces.begin(), faces.end(), record->pFaceList);
  return record;
}

// For records taken from shells(), which passes their ownership to the caller. The array keeps its
// length but its pointers dangle afterwards.
void DeleteAll(const AcArray<AsdkShellData*>& records) {
  for (int i = 0; i < records.length(); ++i) delete records[i];
}

TEST(CustomWorldDraw, LinesAndCirclesLeaveNothingAndEveryShellIsCopied) {
  Sketch sketch;
  {
    AsdkCustomWorldDraw draw;
    sketch.worldDraw(&draw);
    EXPECT_EQ(draw.shells().length(), 0);
  }
  sketch.shells = 2;
  AsdkCustomWorldDraw draw;
  sketch.worldDraw(&draw);
  // Changing the source arrays after the drawing tells copies from borrowed pointers: the records
  // must still show the origin and index 0, not (9, 9, 9) and 7.
  sketch.vertices[0] = AcGePoint3d(9, 9, 9);
  sketch.faces[1] = 7;
  // Taken once into a local, because the call empties the drawing's own list; a second call
  // returns no records.
  const AcArray<AsdkShellData*> shells = draw.shells();
  ASSERT_EQ(shells.length(), 2);
  EXPECT_NE(shells[0], shells[1]);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(shells[i]->nbVertex, 4u);
    EXPECT_TRUE(shells[i]->pVertexList[0].isEqualTo(AcGePoint3d::kOrigin));
    EXPECT_EQ(shells[i]->pFaceList[1], 0);
    EXPECT_NE(shells[i]->pVertexList, shells[1 - i]->pVertexList);
    EXPECT_EQ(shells[i]->pEdgeData, nullptr);
  }
  // Handed out: the drawing keeps no more of them.
  EXPECT_EQ(draw.shells().length(), 0);
  DeleteAll(shells);
}

TEST(CustomWorldDraw, FaceWalksSkipHoleLoopsAndStopAtTheEndOfTheList) {
  struct Case {
    std::vector<Adesk::Int32> faces;
    int faceCount;
    int references;
  };
  // A negative count is a hole loop: -3 skips its three indices and adds neither a face nor
  // references. A count that runs past the end stops the walk: 9 with one index left keeps the
  // earlier 1 face and 3 references, and -9 alone gives 0 and 0.
  for (const Case& c : {Case{{3, 0, 1, 2, 3, 2, 3, 0}, 2, 6}, Case{{3, 0, 1, 2, -3, 3, 4, 5}, 1, 3},
                        Case{{3, 0, 1, 2, 9, 1}, 1, 3}, Case{{}, 0, 0}, Case{{-9}, 0, 0}}) {
    const auto record = Record(c.faces);
    EXPECT_EQ(record->faceCount(), c.faceCount);
    EXPECT_EQ(record->vertexReferenceCount(), c.references);
  }
  const auto record = Record({3, 0, 1, 2, 3, 2, 3, 0});
  EXPECT_EQ(record->setFaceColor(3), 0);
  ASSERT_NE(record->pFaceData, nullptr);
  // Colours are stored per face, and the list holds two triangles, so entries 0 and 1 must both
  // carry the 3.
  EXPECT_EQ(record->pFaceData->colors()[0], 3);
  EXPECT_EQ(record->pFaceData->colors()[1], 3);
}

TEST(CustomWorldDraw, TheFurtherCallsKeepNothingAndGiveTheContextsAnswers) {
  AsdkCustomWorldDraw draw;
  AcGiWorldGeometry& g = draw.geometry();
  const AcGePoint3d run[2] = {{0, 0, 0}, {1, 0, 0}};
  const AcGiPolyline line(2, run);
  const Adesk::UInt32 one = 1, two = 2;
  AcDbPolyline outline;
  outline.addVertexAt(0, {0, 0});
  outline.addVertexAt(1, {1, 0});
  const Adesk::UInt32 pixel = 0;
  AcGiClipBoundary boundary;
  // The calls run while this array is initialised, in the order written, and their answers are
  // compared afterwards.
  const struct {
    const char* call;
    bool answer;
  } cases[] = {
      {"polyline object", g.polyline(line)},
      {"poly-polyline", g.polyPolyline(1, &line)},
      {"poly-polygon", g.polyPolygon(1, &one, run, &two, run)},
      {"lightweight polyline", g.pline(outline)},
      {"xline", g.xline(run[0], run[1])},
      {"ray", g.ray(run[0], run[1])},
      {"image", g.image(AcGiImageBGRA32(1, 1, &pixel), run[0], {1, 0, 0}, {0, 1, 0})},
      {"row of dots", g.rowOfDots(3, run[0], {1, 0, 0})},
      {"elliptical arc", g.ellipticalArc(run[0], AcGeVector3d::kZAxis, 2, 1, 0, 1, 0)},
      {"push clip boundary", g.pushClipBoundary(&boundary)},
      {"edge", g.edge(AcArray<AcGeCurve2d*>())},
  };
  // Matched to cases by position, so a call added above needs its answer at the same index here.
  const bool expected[] = {true, true, true, false, false, false, true, true, true, false, false};
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].answer, expected[i]) << cases[i].call;
  g.popClipBoundary();
  // The arguments are deliberately not neutral: a context that applied them would not answer with
  // the identity.
  EXPECT_TRUE(g.pushPositionTransform(kAcGiWorldPosition, {5, 5, 5}).isEqualTo(AcGeMatrix3d::kIdentity));
  EXPECT_TRUE(g.pushScaleTransform(kAcGiWorldScale, {2, 2, 2}).isEqualTo(AcGeMatrix3d::kIdentity));
  EXPECT_TRUE(g.pushOrientationTransform(kAcGiWorldOrientation).isEqualTo(AcGeMatrix3d::kIdentity));
  EXPECT_EQ(draw.shells().length(), 0);
}

TEST(CustomWorldDraw, TheTraitsAndTheContextAnswerAsCaptureNeeds) {
  AsdkCustomWorldDraw draw;
  AcGiSubEntityTraits& traits = draw.subEntityTraits();
  EXPECT_EQ(traits.color(), 5);
  EXPECT_EQ(traits.fillType(), kAcGiFillAlways);
  EXPECT_TRUE(traits.layerId().isNull());
  // The top byte 0xC2 is the by-colour method and the other three are red, green and blue. Black
  // therefore reads 0xC2000000, and 1, 2, 3 below gives 0xC2010203.
  EXPECT_EQ(traits.trueColor().color(), 0xC2000000u);
  traits.setColor(3);
  EXPECT_EQ(traits.color(), 3);
  traits.setTrueColor(AcCmEntityColor(AcCmEntityColor::kByColor, 1, 2, 3));
  EXPECT_EQ(traits.trueColor().color(), 0xC2010203u);
  // The index colour and the true colour are kept apart: setting the latter leaves the 3 set
  // before.
  EXPECT_EQ(traits.color(), 3);
  EXPECT_EQ(draw.regenType(), kAcGiHideOrShadeCommand);
  EXPECT_FALSE(draw.regenAbort());
  EXPECT_EQ(draw.numberOfIsolines(), 1u);
  EXPECT_DOUBLE_EQ(draw.deviation(kAcGiMaxDevForCircle, AcGePoint3d::kOrigin), 0.1);
  EXPECT_EQ(draw.rawGeometry(), &draw.geometry());
  EXPECT_FALSE(draw.context()->isPlotGeneration());
  AcDbDatabase db;
  // The context looks up the working database when asked, so setting it after draw was made still
  // counts. It is reset to null before db goes out of scope.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  EXPECT_EQ(draw.context()->database(), &db);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  // The first call gives the shell away and the caller deletes it; from then on the answer is
  // null.
  delete draw.initialShell();
  EXPECT_EQ(draw.initialShell(), nullptr);
}

TEST(CustomWorldDraw, TheClassesCarryTheirOwnNamesOnceRegistered) {
  AsdkCustomWorldDraw::rxInit();
  AsdkCustomWorldGeometry::rxInit();
  AsdkCustomSubEntityTraits::rxInit();
  AsdkCustomContext::rxInit();
  AsdkCustomWorldDraw draw;
  EXPECT_STREQ(draw.isA()->name(), L"AsdkCustomWorldDraw");
  EXPECT_TRUE(draw.isKindOf(AcGiWorldDraw::desc()));
  // geometry() returns a reference to the base type, so the name shows that isA() reaches the
  // derived class's own descriptor.
  EXPECT_STREQ(draw.geometry().isA()->name(), L"AsdkCustomWorldGeometry");
  EXPECT_TRUE(draw.geometry().isKindOf(AcGiWorldGeometry::desc()));
  EXPECT_STREQ(draw.subEntityTraits().isA()->name(), L"AsdkCustomSubEntityTraits");
  EXPECT_STREQ(draw.context()->isA()->name(), L"AsdkCustomContext");
  EXPECT_NE(AsdkCustomWorldDraw::cast(&draw), nullptr);
}

class CaptureOfProducts : public drawtest::DrawingTest {
 protected:
  // Draws the stored entity straight into a capture context and counts what it kept. The entity is
  // closed before the records are read, which works because they are copies.
  int ShellsOf(const AcDbObjectId& id) {
    MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
    AsdkCustomWorldDraw draw;
    entity->worldDraw(&draw);
    entity->close();
    const AcArray<AsdkShellData*> shells = draw.shells();
    DeleteAll(shells);
    return shells.length();
  }
};

TEST_F(CaptureOfProducts, ACircularStraightLeavesNoShellAndABoxOne) {
  // The context reports a hide-or-shade regeneration, yet the circular straight must still leave
  // no shell, while the box gives exactly one.
  EXPECT_EQ(ShellsOf(hosttest::AppendProduct(db, new VCircStraight(200, 1000))), 0);
  EXPECT_EQ(ShellsOf(hosttest::AppendProduct(db, new DrawTestBox)), 1);
}

}  // namespace
