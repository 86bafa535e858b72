// The guard over the UCS and the four system variables of the working database.
#include <gtest/gtest.h>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdSystemVariables.h"
#include "host/MvAcDbSettings.h"

namespace {

class MvAcDbSettingsTest : public ::testing::Test {
 protected:
  MvAcDbSettingsTest() {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    db.setAngbase(0.5);
    db.setElevation(250.0);
    db.setOrthomode(true);
    db.setPickstyle(2);
    db.setUcs(AcGePoint3d(1, 2, 3), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis);
  }
  ~MvAcDbSettingsTest() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // What an interactive operation might leave behind.
  void ChangeEverything() {
    db.setAngbase(1.25);
    db.setElevation(-40.0);
    db.setOrthomode(false);
    db.setPickstyle(0);
    acedSetCurrentUCS(AcGeMatrix3d::translation(AcGeVector3d(7, 7, 7)));
  }

  AcDbDatabase db;
};

}  // namespace

TEST_F(MvAcDbSettingsTest, RestoresUcsAndVariablesWhenSaved) {
  db.setUcsfollow(true);
  {
    MvAcDbSettings guard(true);
    ChangeEverything();
  }
  EXPECT_EQ(db.angbase(), 0.5);
  EXPECT_EQ(db.elevation(), 250.0);
  EXPECT_TRUE(db.orthomode());
  EXPECT_EQ(db.pickstyle(), 2);
  EXPECT_TRUE(db.ucsorg().isEqualTo(AcGePoint3d(1, 2, 3)));
  EXPECT_TRUE(db.ucsxdir().isEqualTo(AcGeVector3d::kYAxis));
  EXPECT_TRUE(db.ucsydir().isEqualTo(-AcGeVector3d::kXAxis));
  // The UCS came back without the view following it, and UCSFOLLOW is as it was.
  EXPECT_TRUE(db.ucsfollow());
}

// The values belong to the drawing they came from: when another drawing is the working
// one at the end, neither gets them.
TEST_F(MvAcDbSettingsTest, AnotherWorkingDrawingGetsNothing) {
  AcDbDatabase other;
  {
    MvAcDbSettings guard(true);
    ChangeEverything();
    acdbHostApplicationServices()->setWorkingDatabase(&other);
  }
  EXPECT_EQ(other.angbase(), 0.0);
  EXPECT_FALSE(other.orthomode());
  EXPECT_EQ(db.angbase(), 1.25);
  EXPECT_FALSE(db.orthomode());
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

TEST_F(MvAcDbSettingsTest, RestoresOnAnExceptionToo) {
  try {
    MvAcDbSettings guard(true);
    ChangeEverything();
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(db.angbase(), 0.5);
  EXPECT_EQ(db.pickstyle(), 2);
}

TEST_F(MvAcDbSettingsTest, WithoutSaveRestoresNothing) {
  { MvAcDbSettings guard(false); ChangeEverything(); }
  EXPECT_EQ(db.angbase(), 1.25);
  EXPECT_EQ(db.elevation(), -40.0);
  EXPECT_FALSE(db.orthomode());
  EXPECT_EQ(db.pickstyle(), 0);
  EXPECT_TRUE(db.ucsorg().isEqualTo(AcGePoint3d(7, 7, 7)));
}

TEST(MvAcDbSettingsNoDrawing, GuardWithoutWorkingDatabaseIsHarmless) {
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  MvAcDbSettings guard(true);
}
