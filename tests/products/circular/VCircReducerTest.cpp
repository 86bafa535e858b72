// The circular reducers and the insulation stop: joint kinds by joint type, the default
// length of pipe pieces, the eccentric layout and its flip.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "joint/VCircFemale.h"
#include "joint/VCircMale.h"
#include "object/MvBuildAllClasses.h"
#include "products/circular/VCircDiffusorMountingFrame.h"
#include "products/circular/VCircExcReducer.h"
#include "products/circular/VCircInsulationStop.h"
#include "products/circular/VCircReducer.h"
#include "products/circular/VCircSharpReducer.h"
#include "settings/MvDisciplinePipe.h"
#include "settings/MvDisciplineVent.h"

namespace {

class CircReducer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

// A pipe discipline whose reducer length is the test's, and which notes what it was asked.
class AnsweringPipe : public MvDisciplinePipe {
 public:
  explicit AnsweringPipe(double answer) : answer(answer) {}
  bool calcCircReducer(double diameter1, double diameter2, double angleDegrees, double& length) const override {
    asked = {diameter1, diameter2, angleDegrees};
    length = answer;
    return true;
  }

  double answer;
  mutable std::vector<double> asked;
};

const char* Kind(const MvJoint* joint) {
  if (VCircMale::Cast(joint) != nullptr) return "male";
  if (VCircFemale::Cast(joint) != nullptr) return "female";
  return "other";
}

TEST_F(CircReducer, TheJointTypeGivesTheJointKinds) {
  const struct {
    int type;
    const char* reducer0;
    const char* reducer1;
    const char* stop0;
  } rows[] = {{0, "male", "male", "male"},
              {1, "female", "male", "female"},
              {2, "female", "female", "female"},
              {7, "female", "male", "female"}};
  for (const auto& row : rows) {
    VCircReducer reducer(250, 200, 100, row.type);
    EXPECT_STREQ(Kind(reducer.joints[0u]), row.reducer0) << row.type;
    EXPECT_STREQ(Kind(reducer.joints[1u]), row.reducer1) << row.type;
    VCircInsulationStop stop(250, 200, 100, row.type);
    EXPECT_STREQ(Kind(stop.joints[0u]), row.stop0) << row.type;
    EXPECT_STREQ(Kind(stop.joints[1u]), "male") << row.type;
  }
}

// Both pieces take their default length from the discipline, at least a tenth of the
// first diameter; a ventilation piece keeps its length (0 stays unset).
TEST_F(CircReducer, APipePieceTakesTheDisciplinesLengthAndVentilationNone) {
  const struct {
    double answer;
    double length;
  } rows[] = {{30, 30}, {10, 11}};
  for (const auto& row : rows) {
    VCircReducer reducer(110, 90, 0, 0);
    VCircInsulationStop stop(110, 90, 0, 0);
    for (MvCircReducingPiece* piece : {static_cast<MvCircReducingPiece*>(&reducer),
                                       static_cast<MvCircReducingPiece*>(&stop)}) {
      auto* discipline = new AnsweringPipe(row.answer);
      ASSERT_TRUE(piece->SetDiscipline(discipline));
      piece->SetDefaultData();
      EXPECT_EQ(piece->length, row.length) << piece->GetClassName() << " " << row.answer;
      // No pipe series: the nominal diameters and the default reduction angle.
      EXPECT_EQ(discipline->asked, (std::vector<double>{110, 90, 45}));
    }
  }
  VCircReducer vent(250, 200, 0, 0);
  ASSERT_TRUE(vent.SetDiscipline(new MvDisciplineVent));
  vent.SetDefaultData();
  EXPECT_EQ(vent.length, 0);
  VCircReducer none(250, 200, 0, 0);
  none.SetDefaultData();
  EXPECT_EQ(none.length, 0) << "no discipline";
}

TEST_F(CircReducer, EccentricPiecesKeepTheTopFlushAndNameTheirEnds) {
  const struct {
    double diameter1, diameter2, lift;
  } rows[] = {{250, 200, 25}, {200, 250, -25}};
  for (const auto& row : rows) {
    VCircExcReducer eccentric(row.diameter1, row.diameter2, 100, 0);
    VCircSharpReducer sharp(row.diameter1, row.diameter2, 100, 0);
    VCircDiffusorMountingFrame frame(row.diameter1, row.diameter2, 100, 0);
    EXPECT_EQ(eccentric.joints[1u]->situation.origin.z, row.lift);
    EXPECT_EQ(sharp.joints[1u]->situation.origin.z, row.lift);
    EXPECT_EQ(frame.joints[1u]->situation.origin.z, 0) << "concentric";
    EXPECT_EQ(eccentric.GetMajorDiameter(), row.diameter1) << "the end at joint 0, not the larger";
    EXPECT_EQ(eccentric.GetMinorDiameter(), row.diameter2);
  }
}

// The flip turns the eccentric piece half about the axis of joint 0: that joint keeps
// its place and direction, the offset of joint 1 changes sides. A locked one stays.
TEST_F(CircReducer, AnEccentricFlipTurnsAboutJointZero) {
  VCircExcReducer eccentric(250, 200, 100, 0);
  eccentric.situation = MvSituation(AcGePoint3d(1000, 500, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  const AcGePoint3d inlet = eccentric.GetGlobalJointPosition(0);
  const AcGePoint3d outlet = eccentric.GetGlobalJointPosition(1);
  ASSERT_NEAR(outlet.z, 25, 1e-9);
  EXPECT_TRUE(eccentric.Flip(nullptr));
  EXPECT_NEAR(eccentric.GetGlobalJointPosition(0).distanceTo(inlet), 0, 1e-9);
  EXPECT_TRUE(eccentric.GetGlobalJointSituation(0).xAxis.isEqualTo(AcGeVector3d(0, -1, 0)));
  EXPECT_NEAR(eccentric.GetGlobalJointPosition(1).distanceTo(outlet + AcGeVector3d(0, 0, -50)), 0, 1e-9);

  VCircSharpReducer locked(250, 200, 100, 0);
  locked.positionLocked = true;
  EXPECT_TRUE(locked.Flip(nullptr));
  EXPECT_TRUE(locked.situation.xAxis.isEqualTo(AcGeVector3d::kXAxis));
  VCircReducer concentric(250, 200, 100, 0);
  EXPECT_FALSE(concentric.Flip(nullptr));
}

TEST_F(CircReducer, TheStopReportsNoLength) {
  VCircInsulationStop stop(250, 200, 100, 0);
  EXPECT_EQ(stop.GetLength(), 0);
  EXPECT_EQ(stop.joints[0u]->situation.origin.x, -50);
  EXPECT_EQ(stop.joints[1u]->situation.origin.x, 50);
}

}  // namespace
