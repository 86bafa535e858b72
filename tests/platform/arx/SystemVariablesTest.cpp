// The editor's system variables and current UCS over the working database's header.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdSystemVariables.h"
#include "arx/AcEditor.h"
#include "arx/AcUt.h"
#include "support/TestSupport.h"

namespace {

// Makes a fresh drawing the working database for each test, because calls such as acedGetVar take
// no database and look it up there. The destructor body runs before db is destroyed, so the host
// is not left pointing at a dead drawing, and later tests start with none.
class SystemVariables : public ::testing::Test {
 protected:
  SystemVariables() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~SystemVariables() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // restype says which member of the resval union holds the value, so the two have to be set as a
  // pair. Real does the same for doubles.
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
  // Asked for in lower case on purpose: names are found whatever their case.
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
  // The rows run in order on one drawing, so each accepted value stays for the checks below.
  // ELEVATION takes 12.5 and then the short 3, widened to 3.0. ORTHOMODE is set to 1, and neither
  // the refused 2 nor the refused real changes it. PICKSTYLE takes 3 and keeps it when 4 is
  // refused.
  for (const Case& c : cases) EXPECT_EQ(acedSetVar(c.name, &c.value), c.expected) << c.name;
  EXPECT_EQ(db.elevation(), 3.0);
  EXPECT_TRUE(db.orthomode());
  EXPECT_EQ(db.pickstyle(), 3);
}

TEST_F(SystemVariables, CurrentUcsRoundTripAndRefusal) {
  AcGeMatrix3d ucs = AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis);
  // The right factor acts first, so the axes are turned and the origin then moved to (10, 20, 30).
  // In the other order the origin itself would be turned, to (-20, 10, 30).
  ucs = AcGeMatrix3d::translation(AcGeVector3d(10, 20, 30)) * ucs;
  ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
  AcGeMatrix3d back;
  ASSERT_EQ(acedGetCurrentUCS(back), Acad::eOk);
  EXPECT_TRUE(back.isEqualTo(ucs));
  EXPECT_TRUE(db.ucsorg().isEqualTo(AcGePoint3d(10, 20, 30)));

  // Scaling by 2 gives axes of length 2, which are no UCS axes. The refusal must leave the UCS set
  // before in place, as the next check shows.
  EXPECT_EQ(acedSetCurrentUCS(AcGeMatrix3d::scaling(2.0)), Acad::eInvalidInput);
  EXPECT_TRUE(db.ucsorg().isEqualTo(AcGePoint3d(10, 20, 30)));
}

// A plain TEST and not the fixture, whose constructor would set a working database.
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
    // The inner scope destroys the saved drawing before the file is read, so the values checked
    // below can come from the file alone.
    AcDbDatabase db;
    db.setAngbase(0.25);
    db.setElevation(-12.5);
    db.setOrthomode(true);
    db.setPickstyle(3);
    db.setUcsfollow(true);
    // The axes are those of a quarter turn about z: unit length and at right angles. The x axis
    // differs from the default (1, 0, 0), so a UCS left out of the file would be noticed.
    ASSERT_EQ(db.setUcs(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)), Acad::eOk);
    ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk);
  }
  // Built without the default contents, since readDwgFile fills the database from the file.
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

TEST_F(SystemVariables, ViewAndDrawingVariablesWithTheirTypesAndRules) {
  struct Case {
    const wchar_t* name;
    short type;
    double first;  // rreal, rint or rpoint[0]
    resbuf value;  // offered to acedSetVar
    int set;
  };
  const Case cases[] = {
      {L"PICKBOX", RTSHORT, 3, Short(50), RTNORM},    {L"PICKBOX", RTSHORT, 50, Short(51), RTERROR},
      {L"TEXTSIZE", RTREAL, 2.5, Real(0.0), RTERROR}, {L"CVPORT", RTSHORT, 2, Short(3), RTERROR},
      {L"LTSCALE", RTREAL, 1.0, Real(0.0), RTERROR},  {L"LTSCALE", RTREAL, 1.0, Real(50.0), RTNORM},
      {L"VIEWSIZE", RTREAL, 750, Real(5.0), RTERROR}, {L"VIEWDIR", RT3DPOINT, 0, Real(1.0), RTERROR},
      {L"VIEWCTR", RT3DPOINT, 500, Real(1.0), RTERROR}, {L"TARGET", RT3DPOINT, 0, Real(1.0), RTERROR},
      {L"SCREENSIZE", RTPOINT, 1000, Real(1.0), RTERROR},
  };
  // Each row reads the variable first and then offers a value, so the expected first value depends
  // on the rows above. PICKBOX reads 3 and is set to 50; its second row reads that 50 and has 51
  // refused. LTSCALE still reads 1.0 after the refused 0.0. Rows that expect RTERROR must leave
  // the drawing as it was.
  for (const Case& c : cases) {
    resbuf rb;
    ASSERT_EQ(acedGetVar(c.name, &rb), RTNORM) << c.name;
    EXPECT_EQ(rb.restype, c.type) << c.name;
    // All three types are compared as a double; of a point only the first coordinate is looked at.
    const double first = rb.restype == RTSHORT ? rb.resval.rint : rb.restype == RTREAL ? rb.resval.rreal : rb.resval.rpoint[0];
    EXPECT_EQ(first, c.first) << c.name;
    EXPECT_EQ(acedSetVar(c.name, &c.value), c.set) << c.name;
  }
  EXPECT_EQ(db.pickbox(), 50);
  EXPECT_EQ(db.textsize(), 2.5);
  EXPECT_EQ(db.currentView().viewSize(), 750.0);
}

TEST_F(SystemVariables, CurrentLayerIsAText) {
  resbuf rb;
  ASSERT_EQ(acedGetVar(L"CLAYER", &rb), RTNORM);
  ASSERT_EQ(rb.restype, RTSTR);
  EXPECT_STREQ(rb.resval.rstring, L"0");
  // A text result belongs to the caller, who has to free it with acutDelString. That also clears
  // the pointer, so it cannot be freed twice by mistake.
  acutDelString(rb.resval.rstring);
  EXPECT_EQ(rb.resval.rstring, nullptr);
  std::wstring missing = L"NOSUCHLAYER";
  // Here the buffer belongs to the wstring and is only lent to the resbuf, so it must not go to
  // acutDelString.
  rb.resval.rstring = missing.data();
  EXPECT_EQ(acedSetVar(L"CLAYER", &rb), RTERROR);
  const resbuf number = Short(0);
  EXPECT_EQ(acedSetVar(L"CLAYER", &number), RTERROR);
}

TEST_F(SystemVariables, TheViewFollowsANewUcsOnlyWithUcsFollow) {
  const AcGeMatrix3d side = AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kXAxis);  // z becomes -y
  ASSERT_EQ(acedSetCurrentUCS(side), Acad::eOk);
  EXPECT_TRUE(db.currentView().viewDirection().isEqualTo(AcGeVector3d::kZAxis));
  const resbuf on = Short(1);
  ASSERT_EQ(acedSetVar(L"UCSFOLLOW", &on), RTNORM);
  // The same UCS is set once more: with UCSFOLLOW off the first call left the view looking along
  // world z, and with it on this call turns the view to the UCS z, which is world -y.
  ASSERT_EQ(acedSetCurrentUCS(side), Acad::eOk);
  EXPECT_TRUE(db.currentView().viewDirection().isEqualTo(-AcGeVector3d::kYAxis));
  // VIEWDIR is in UCS coordinates: the plan view of the UCS looks down its z.
  resbuf rb;
  ASSERT_EQ(acedGetVar(L"VIEWDIR", &rb), RTNORM);
  EXPECT_TRUE(AcGeVector3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]).isEqualTo(AcGeVector3d::kZAxis));
}

TEST_F(SystemVariables, TranslatesPointsBetweenWorldUcsAndDisplay) {
  // This UCS has its origin at (10, 0, 0) and its x axis along world y. The UCS point (1, 0, 0) is
  // therefore turned to (0, 1, 0) and moved to (10, 1, 0) in the world.
  ASSERT_EQ(acedSetCurrentUCS(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)) *
                              AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis)),
            Acad::eOk);
  // Display coordinates start at the target, so world (1, 1, 0) becomes the display origin. Seen
  // from (1, -1, 1) the display x axis is z cross that direction, (r, r, 0) with r = sqrt(0.5).
  // The vector (1, 1, 0) lies wholly along it, with length 2r.
  ASSERT_EQ(db.currentView().setViewDirection(AcGeVector3d(1, -1, 1)), Acad::eOk);
  db.currentView().setTarget(AcGePoint3d(1, 1, 0));
  struct Case {
    short from, to;
    // Nonzero means a vector: it is turned but not moved, so UCS (1, 0, 0) gives (0, 1, 0) instead
    // of (10, 1, 0).
    int displacement;
    AcGePoint3d in, out;
  };
  const double r = std::sqrt(0.5);
  const Case cases[] = {
      {1, 0, 0, {0, 0, 0}, {10, 0, 0}},         {1, 0, 0, {1, 0, 0}, {10, 1, 0}},
      {1, 0, 1, {1, 0, 0}, {0, 1, 0}},          {0, 1, 0, {10, 1, 0}, {1, 0, 0}},
      {0, 2, 0, {1, 1, 0}, {0, 0, 0}},          {0, 2, 1, {1, 1, 0}, {2 * r, 0, 0}},
      {2, 0, 0, {0, 0, 0}, {1, 1, 0}},          {0, 0, 0, {4, 5, 6}, {4, 5, 6}},
  };
  for (const Case& c : cases) {
    resbuf from = Short(c.from), to = Short(c.to);
    const ads_point in = {c.in.x, c.in.y, c.in.z};
    ads_point out = {0, 0, 0};
    ASSERT_EQ(acedTrans(in, &from, &to, c.displacement, out), RTNORM);
    EXPECT_TRUE(AcGePoint3d(out[0], out[1], out[2]).isEqualTo(c.out))
        << c.from << "->" << c.to << ": " << out[0] << "," << out[1] << "," << out[2];
  }
  // The refusals must not write to the result, so it starts with values that none of the calls
  // would produce.
  ads_point untouched = {7, 7, 7};
  const ads_point any = {1, 2, 3};
  resbuf world = Short(0), paper = Short(3), real = Real(1.0);
  EXPECT_EQ(acedTrans(any, &world, &paper, 0, untouched), RTERROR);
  EXPECT_EQ(acedTrans(any, &real, &world, 0, untouched), RTERROR);
  // Without a drawing even world to world is refused, though it would need no matrix.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_EQ(acedTrans(any, &world, &world, 0, untouched), RTERROR);
  EXPECT_EQ(untouched[0], 7.0);
}

TEST_F(SystemVariables, TheViewGivesThePixelsOfAUnit) {
  AcGePoint2d pixels;
  db.currentView().viewport().getNumPixelsInUnitSquare(AcGePoint3d::kOrigin, pixels);
  EXPECT_EQ(pixels.x, 1.0);  // a new drawing: one pixel per unit
  // A new view is 750 units high at one pixel per unit; a tenth of that height, 75, gives ten
  // pixels per unit.
  ASSERT_EQ(db.currentView().setViewSize(75.0), Acad::eOk);
  db.currentView().viewport().getNumPixelsInUnitSquare(AcGePoint3d::kOrigin, pixels);
  EXPECT_EQ(pixels.y, 10.0);
  // Neither a view of no height nor a direction of no length (kIdentity is the zero vector) can
  // define a view.
  EXPECT_EQ(db.currentView().setViewSize(0.0), Acad::eInvalidInput);
  EXPECT_EQ(db.currentView().setViewDirection(AcGeVector3d::kIdentity), Acad::eInvalidInput);
}

TEST_F(SystemVariables, EditorReactorsHearOfEveryChangeTriedAndItsOutcome) {
  // Both callbacks write to one list, so the test checks the order of the calls as well as their
  // outcome.
  struct Listener : AcEditorReactor {
    std::vector<std::wstring> heard;
    void sysVarWillChange(const ACHAR* name) override { heard.push_back(std::wstring(L"will ") + name); }
    void sysVarChanged(const ACHAR* name, bool success) override {
      heard.push_back(std::wstring(success ? L"changed " : L"refused ") + name);
    }
  } listener;
  acedEditor->addReactor(&listener);
  const resbuf on = Short(1);
  const resbuf tooMuch = Short(9);
  acedSetVar(L"ORTHOMODE", &on);
  acedSetVar(L"PICKSTYLE", &tooMuch);
  acedSetVar(L"UCSORG", &on);  // read-only: nothing is tried
  // The listener is a local object and the editor is global, so it has to be taken off before it
  // goes out of scope.
  acedEditor->removeReactor(&listener);
  EXPECT_EQ(listener.heard, (std::vector<std::wstring>{L"will ORTHOMODE", L"changed ORTHOMODE", L"will PICKSTYLE",
                                                        L"refused PICKSTYLE"}));
}
