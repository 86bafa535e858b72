// The module's helpers over system variables and the UCS.
#include <gtest/gtest.h>

#include <cmath>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdSystemVariables.h"
#include "host/MvAcSystemVariables.h"

namespace {

// Checks the helpers that read and set the current UCS of the working database. The fixture makes
// its own empty drawing the working one before each test and takes it away before that drawing is
// destroyed.
class UcsHelpers : public ::testing::Test {
 protected:
  UcsHelpers() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~UcsHelpers() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // A UCS turned 90 degrees about Z with its origin at (10, 0, 0).
  static AcGeMatrix3d Turned() {
    // The right-hand factor acts first: (1, 0, 0) turns to (0, 1, 0) and then moves to (10, 1, 0).
    return AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)) * AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis);
  }

  AcDbDatabase db;
};

}  // namespace

TEST_F(UcsHelpers, ConvertUnderATurnedUcs) {
  ASSERT_EQ(acedSetCurrentUCS(Turned()), Acad::eOk);
  AcGeMatrix3d fromVariables;
  ASSERT_TRUE(MvAcGetUcsMatrixFromSysVars(fromVariables));
  EXPECT_TRUE(fromVariables.isEqualTo(Turned()));
  EXPECT_TRUE(MvAcGetUcsMatrix(&db).isEqualTo(Turned()));
  // Vectors ignore the origin and come back with unit length, so (2, 0, 0) gives (0, 1, 0).
  EXPECT_TRUE(MvAcUcsToWcsVector(AcGeVector3d(2, 0, 0)).isEqualTo(AcGeVector3d::kYAxis));
  EXPECT_TRUE(MvAcUcsToWcsPoint(AcGePoint3d(1, 0, 0)).isEqualTo(AcGePoint3d(10, 1, 0)));
  EXPECT_TRUE(MvAcDcsToWcsPoint(AcGePoint3d(5, 6, 0)).isEqualTo(AcGePoint3d(5, 6, 0))) << "the plan view";
  AcGeVector3d xDir;
  ASSERT_TRUE(MvAcGetSysVarPoint("UCSXDIR", xDir));
  EXPECT_TRUE(xDir.isEqualTo(AcGeVector3d::kYAxis));
  // A marker: a variable that is no point, or does not exist, must leave the output alone.
  AcGePoint3d untouched(7, 7, 7);
  EXPECT_FALSE(MvAcGetSysVarPoint("ELEVATION", untouched));
  EXPECT_FALSE(MvAcGetSysVarPoint("NOSUCHVAR", untouched));
  EXPECT_TRUE(untouched.isEqualTo(AcGePoint3d(7, 7, 7)));
  double real = 3.0;
  EXPECT_FALSE(MvAcGetSysVarReal("CLAYER", real)) << "a text is no real";
  EXPECT_EQ(real, 3.0);
}

TEST_F(UcsHelpers, WithoutADrawingTheUcsMatrixStaysTheIdentity) {
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  // Starts as something else, so the identity found below was written by the failing call.
  AcGeMatrix3d matrix = Turned();
  EXPECT_FALSE(MvAcGetUcsMatrixFromSysVars(matrix));
  EXPECT_TRUE(matrix.isEqualTo(AcGeMatrix3d()));
  EXPECT_EQ(SetCurrentUcsNoFollow(Turned()), 2);
}

TEST_F(UcsHelpers, SetCurrentUcsNoFollowLeavesTheViewAndUcsFollow) {
  // With UCSFOLLOW on, a new UCS would turn the view, so the helper has to hold it off and then
  // restore it.
  db.setUcsfollow(true);
  const AcGeMatrix3d side = AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kXAxis);
  EXPECT_EQ(SetCurrentUcsNoFollow(side), 0);
  EXPECT_TRUE(db.ucsfollow());
  EXPECT_TRUE(db.currentView().viewDirection().isEqualTo(AcGeVector3d::kZAxis));
  EXPECT_EQ(MvAcSetCurrentUcs(AcGeMatrix3d::scaling(2.0)), Acad::eInvalidInput);
  EXPECT_TRUE(db.ucsfollow()) << "restored after a refused UCS too";
  // The host's own call follows.
  ASSERT_EQ(acedSetCurrentUCS(side), Acad::eOk);
  // The quarter turn about X takes Z to (0, -1, 0).
  EXPECT_TRUE(db.currentView().viewDirection().isEqualTo(-AcGeVector3d::kYAxis));
}
