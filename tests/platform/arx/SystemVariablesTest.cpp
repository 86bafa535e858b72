// The editor's system variables and current UCS over the working database's header.
#include <gtest/gtest.h>

#include <cmath>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdSystemVariables.h"
#include "support/TestSupport.h"

namespace {

class SystemVariables : public ::testing::Test {
 protected:
  SystemVariables() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~SystemVariables() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  static resbuf Short(short value) {
    resbuf rb;
    rb.restype = RTSHORT;
    rb.resval.rint = value;
    return rb;
  }
  static resbuf Real(double value) {
    resbuf rb;
    rb.restype = RTREAL;
    rb.resval.rreal = value;
    return rb;
  }

  AcDbDatabase db;
};

}  // namespace

TEST_F(SystemVariables, NewDrawingDefaultsAndTypes) {
  resbuf rb;
  ASSERT_EQ(acedGetVar(L"angbase", &rb), RTNORM);
  EXPECT_EQ(rb.restype, RTREAL);
  EXPECT_EQ(rb.resval.rreal, 0.0);
  ASSERT_EQ(acedGetVar(L"PICKSTYLE", &rb), RTNORM);
  EXPECT_EQ(rb.restype, RTSHORT);
  EXPECT_EQ(rb.resval.rint, 1);
  ASSERT_EQ(acedGetVar(L"UCSXDIR", &rb), RTNORM);
  EXPECT_EQ(rb.restype, RT3DPOINT);
  EXPECT_EQ(rb.resval.rpoint[0], 1.0);
  EXPECT_EQ(acedGetVar(L"NOSUCHVAR", &rb), RTERROR);
}

TEST_F(SystemVariables, SetRefusesWrongTypesRangesAndReadOnlyNames) {
  struct Case {
    const wchar_t* name;
    resbuf value;
    int expected;
  };
  const Case cases[] = {
      {L"ELEVATION", Real(12.5), RTNORM},  {L"ELEVATION", Short(3), RTNORM},  {L"ORTHOMODE", Short(1), RTNORM},
      {L"ORTHOMODE", Short(2), RTERROR},   {L"ORTHOMODE", Real(1.0), RTERROR}, {L"PICKSTYLE", Short(3), RTNORM},
      {L"PICKSTYLE", Short(4), RTERROR},   {L"UCSORG", Real(1.0), RTERROR},    {L"UNKNOWN", Short(0), RTERROR},
  };
  for (const Case& c : cases) EXPECT_EQ(acedSetVar(c.name, &c.value), c.expected) << c.name;
  EXPECT_EQ(db.elevation(), 3.0);
  EXPECT_TRUE(db.orthomode());
  EXPECT_EQ(db.pickstyle(), 3);
}

TEST_F(SystemVariables, CurrentUcsRoundTripAndRefusal) {
  AcGeMatrix3d ucs = AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis);
  ucs = AcGeMatrix3d::translation(AcGeVector3d(10, 20, 30)) * ucs;
  ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
  AcGeMatrix3d back;
  ASSERT_EQ(acedGetCurrentUCS(back), Acad::eOk);
  EXPECT_TRUE(back.isEqualTo(ucs));
  EXPECT_TRUE(db.ucsorg().isEqualTo(AcGePoint3d(10, 20, 30)));

  EXPECT_EQ(acedSetCurrentUCS(AcGeMatrix3d::scaling(2.0)), Acad::eInvalidInput);
  EXPECT_TRUE(db.ucsorg().isEqualTo(AcGePoint3d(10, 20, 30)));
}

TEST(SystemVariablesWithoutDrawing, AreUnavailable) {
  resbuf rb;
  EXPECT_EQ(acedGetVar(L"ANGBASE", &rb), RTERROR);
  AcGeMatrix3d m;
  EXPECT_EQ(acedGetCurrentUCS(m), Acad::eNoDatabase);
}

TEST(SystemVariablesInTheDrawingFile, SurviveSaveAndOpen) {
  aerodux::test::TempDir dir;
  const auto path = (dir / "vars.drw").wstring();
  {
    AcDbDatabase db;
    db.setAngbase(0.25);
    db.setElevation(-12.5);
    db.setOrthomode(true);
    db.setPickstyle(3);
    db.setUcsfollow(true);
    ASSERT_EQ(db.setUcs(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)), Acad::eOk);
    ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk);
  }
  AcDbDatabase back(false);
  ASSERT_EQ(back.readDwgFile(path.c_str()), Acad::eOk);
  EXPECT_EQ(back.angbase(), 0.25);
  EXPECT_EQ(back.elevation(), -12.5);
  EXPECT_TRUE(back.orthomode());
  EXPECT_EQ(back.pickstyle(), 3);
  EXPECT_TRUE(back.ucsfollow());
  EXPECT_TRUE(back.ucsorg().isEqualTo(AcGePoint3d(1, 2, 3)));
  EXPECT_TRUE(back.ucsxdir().isEqualTo(AcGeVector3d(0, 1, 0)));
  EXPECT_TRUE(back.ucsydir().isEqualTo(AcGeVector3d(-1, 0, 0)));
}
