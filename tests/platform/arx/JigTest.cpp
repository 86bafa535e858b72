// A jig's drag over the scripted input: one sample per drag, answered by the next line,
// with its keywords numbered in list order and its points in world coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLayout.h"
#include "arx/AcDbLine.h"
#include "arx/AcEdInput.h"
#include "arx/AcEdInputSource.h"
#include "arx/AcEdJig.h"

namespace {

// Samples a point, from a base point when it has one, and counts its updates.
class PointJig : public AcEdJig {
 public:
  // Only a normal answer can be turned into kNoChange. Keywords, empty answers and cancels pass
  // through unchanged, so drag still sees them.
  DragStatus sampler() override {
    const DragStatus status = base != nullptr ? acquirePoint(point, *base) : acquirePoint(point);
    return status == kNormal && noChange ? kNoChange : status;
  }
  bool update() override {
    ++updates;
    return true;
  }
  AcDbEntity* entity() const override { return nullptr; }

  // A value no test types, so a test can tell that an answer left the point alone.
  AcGePoint3d point{-1, -1, -1};
  // Not owned; the point it refers to must outlive the drag.
  const AcGePoint3d* base = nullptr;
  bool noChange = false;
  int updates = 0;
};

// Makes its own database the working one, since the jig finds the coordinate system and the
// current space through the global services and not through a parameter.
class Jig : public ::testing::Test {
 protected:
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  void TearDown() override {
    // The global source points at the member input, so it is cleared before the fixture is
    // destroyed. The same holds for the working database and db.
    acedSetInputSource(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  // Runs one drag over the given lines, separated by ";", and keeps what it printed for the caller
  // to check. The source goes into the member because its address is registered globally and has
  // to stay valid after this call.
  AcEdJig::DragStatus Drag(PointJig& jig, const std::string& lines) {
    input = AcEdInputSource::FromInline(lines);
    acedSetInputSource(&input);
    testing::internal::CaptureStdout();
    const AcEdJig::DragStatus status = jig.drag();
    printed = testing::internal::GetCapturedStdout();
    return status;
  }

  AcDbDatabase db;
  AcEdInputSource input = AcEdInputSource::FromInline("");
  std::string printed;
};

TEST_F(Jig, ADragEndsWithItsOneAnswer) {
  // An empty line (";" makes two) is no answer.
  const struct {
    std::string line;
    AcEdJig::DragStatus status;
  } cases[] = {
      {"10,20", AcEdJig::kNormal}, {"R", AcEdJig::kKW1}, {"u", AcEdJig::kKW2},
      {"Close", AcEdJig::kKW3},    {";", AcEdJig::kNull}, {"*Cancel*", AcEdJig::kCancel},
  };
  for (const auto& c : cases) {
    PointJig jig;
    jig.setKeywordList(L"R U Close");
    jig.setDispPrompt(L"\nNext point...");
    EXPECT_EQ(Drag(jig, c.line), c.status) << c.line;
    EXPECT_NE(printed.find("\nNext point..."), std::string::npos) << printed;
    // Only a picked point reaches update. Keywords, an empty answer and a cancel end the drag
    // without it.
    EXPECT_EQ(jig.updates, c.status == AcEdJig::kNormal ? 1 : 0) << c.line;
  }
  PointJig ended;
  EXPECT_EQ(Drag(ended, ""), AcEdJig::kCancel) << "the end of input";
}

TEST_F(Jig, APickThatChangesNothingStillEndsTheDragWithoutAnUpdate) {
  PointJig jig;
  jig.noChange = true;
  // The sampler reports kNoChange here, and drag still hands its caller kNormal.
  EXPECT_EQ(Drag(jig, "5,6"), AcEdJig::kNormal);
  EXPECT_EQ(jig.updates, 0);
  EXPECT_EQ(jig.point, AcGePoint3d(5, 6, 0));
}

TEST_F(Jig, PointsAreWorldPointsAndTheBasePointIsTheUcsOne) {
  // Moves the user origin to (100, 200), so the typed 5,6 means (105, 206) in the world. The base
  // point lies on that origin and adds nothing to a typed point.
  db.setUcs(AcGePoint3d(100, 200, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  PointJig jig;
  const AcGePoint3d base(100, 200, 0);
  jig.base = &base;
  EXPECT_EQ(Drag(jig, "5,6"), AcEdJig::kNormal);
  EXPECT_EQ(jig.point, AcGePoint3d(105, 206, 0));
}

TEST_F(Jig, AnAnswerThatIsNoPointOrKeywordIsAskedAgain) {
  PointJig jig;
  jig.setKeywordList(L"R");
  // X is neither a point nor a listed keyword, so it is used up and the next line, R, gives the
  // answer.
  EXPECT_EQ(Drag(jig, "X;R"), AcEdJig::kKW1);
  EXPECT_EQ(jig.point, AcGePoint3d(-1, -1, -1)) << "untouched";
}

// Samples an angle about its base point; appends its line.
class AngleJig : public AcEdJig {
 public:
  DragStatus sampler() override { return acquireAngle(angle, base); }
  bool update() override { return true; }
  AcDbEntity* entity() const override { return line; }

  AcGePoint3d base{100, 100, 0};
  // Stays -1 when the answer is empty or a cancel, which the cases below rely on.
  double angle = -1;
  // A plain pointer that the jig does not delete. After a successful append the line belongs to
  // the database.
  AcDbLine* line = nullptr;
};

TEST_F(Jig, AnAngleIsTypedOrShownAboutTheBasePoint) {
  // A typed number is an angle in degrees, and a typed point gives the direction from the base
  // (100, 100): 100,200 lies straight above it, so 90 degrees, and 200,100 lies to its right, so
  // 0.
  const struct {
    std::string line;
    AcEdJig::DragStatus status;
    double angle;
  } cases[] = {
      {"90", AcEdJig::kNormal, M_PI / 2}, {"100,200", AcEdJig::kNormal, M_PI / 2},
      {"200,100", AcEdJig::kNormal, 0},   {";", AcEdJig::kNull, -1},
      {"*Cancel*", AcEdJig::kCancel, -1}, {"", AcEdJig::kCancel, -1},
  };
  for (const auto& c : cases) {
    AngleJig jig;
    // Drag takes a PointJig, so its steps are repeated here for the other jig.
    input = AcEdInputSource::FromInline(c.line);
    acedSetInputSource(&input);
    testing::internal::CaptureStdout();
    EXPECT_EQ(jig.drag(), c.status) << c.line;
    testing::internal::GetCapturedStdout();
    EXPECT_NEAR(jig.angle, c.angle, 1e-12) << c.line;
  }
}

TEST_F(Jig, TheControlsDecideWhatAnAnswerMayBe) {
  // Without kNullResponseAccepted an empty answer is asked again; without
  // kAccept3dCoordinates a point's z is dropped.
  AngleJig angle;
  // Setting the controls replaces the default ones, so empty answers are no longer accepted. The
  // empty line before ";" is passed over and 45 is taken.
  angle.setUserInputControls(AcEdJig::kNoZeroResponseAccepted);
  input = AcEdInputSource::FromInline(";45");
  acedSetInputSource(&input);
  testing::internal::CaptureStdout();
  EXPECT_EQ(angle.drag(), AcEdJig::kNormal);
  testing::internal::GetCapturedStdout();
  EXPECT_NEAR(angle.angle, M_PI / 4, 1e-12);

  PointJig flat;
  flat.setUserInputControls(AcEdJig::kNullResponseAccepted);
  EXPECT_EQ(Drag(flat, "1,2,3"), AcEdJig::kNormal);
  EXPECT_EQ(flat.point, AcGePoint3d(1, 2, 0));
  PointJig solid;
  // A jig starts with both flags on, which is why the same input keeps its z of 3 here and loses
  // it above.
  EXPECT_EQ(solid.userInputControls(), AcEdJig::kNullResponseAccepted | AcEdJig::kAccept3dCoordinates);
  EXPECT_EQ(Drag(solid, "1,2,3"), AcEdJig::kNormal);
  EXPECT_EQ(solid.point, AcGePoint3d(1, 2, 3));
}

TEST_F(Jig, AppendPutsTheEntityIntoTheCurrentSpace) {
  AngleJig jig;
  EXPECT_TRUE(jig.append().isNull()) << "no entity";
  jig.line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  const AcDbObjectId id = jig.append();
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(jig.line->objectId(), id);
  // append leaves the line open, so the caller closes it.
  jig.line->close();
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, acdbHostApplicationServices()->layoutManager()->currentSpaceId(&db), AcDb::kForRead),
            Acad::eOk);
  // A new entity goes to the end of the space's list.
  EXPECT_EQ(space->entityIds().back(), id);
  space->close();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  AngleJig homeless;
  // Can live on the stack because this append fails and no database takes it over.
  AcDbLine stray;
  homeless.line = &stray;
  EXPECT_TRUE(homeless.append().isNull()) << "no working database";
}

}  // namespace
