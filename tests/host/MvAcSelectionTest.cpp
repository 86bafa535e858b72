// Interactive selection of product entities, its settings prompt, the small prompt
// functions and the rotation jig, answered through the host's scripted input. Before
// each case PICKSTYLE, the UCS, ANGBASE, ELEVATION and ORTHOMODE hold values that the
// selection must give back. The plan view shows (0, 0) to (1000, 750) at a pixel per
// unit; the UCS is moved by (10, 20, 0), so picks are typed 10 and 20 less than the
// world points they name.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "DrawTestSupport.h"
#include "EntityTestSupport.h"
#include "arx/AcDbBlockReference.h"
#include "arx/AcEdInput.h"
#include "arx/AcEdOsnap.h"
#include "arx/AcEdSelection.h"
#include "system/edit/MvAcEntityJigRotate.h"
#include "host/MvAcPrompts.h"
#include "host/MvAcSelection.h"
#include "joint/VCircFemale.h"
#include "joint/VCircMale.h"
#include "product/VRectFlanged.h"
#include "product/MvProductConnection.h"
#include "products/rectangular/VPlenumChamber.h"
#include "settings/MvContextSystem.h"
#include "settings/MvInstallation.h"
#include "settings/MvRegistryAccess.h"
#include "support/ProductJoints.h"
#include "support/TestSupport.h"
#include "util/MvUtil.h"

// A plenum chamber of a derived class that builds its own box body.
class SelectTestChamber : public VPlenumChamber {
  MV_DECLARE_CLASS(SelectTestChamber)

  SelectTestChamber() : VPlenumChamber(200, 400, 1000) {}
  // The body has the same size as the DrawTestBox used elsewhere, so equal picks hit both and a
  // different snapped point can only come from the class.
  bool Draw(MvAcisModeler* modeler) override {
    modeler->MakeCenteredBox(200, 400, 1000, AcGeMatrix3d::kIdentity);
    return true;
  }
};

// Naming VPlenumChamber as the parent lets a check up the class hierarchy recognize this product
// as a plenum chamber.
MV_DEFINE_CLASS(SelectTestChamber, "SelectTestChamber", "VPlenumChamber")

namespace {

// The offset is not zero, so mixing up UCS and world coordinates shows as a missed pick or a wrong
// point.
const AcGePoint3d kUcsOrigin(10, 20, 0);

// Places products in a drawing, scripts the user's answers and checks which entity a selection
// returns, how it is open and what it changed. Answer must come before the call that prompts. An
// entity that comes back open has to be closed before it is opened again, and ExpectSettingsKept
// then compares the drawing variables with the values from SetUp.
class Selecting : public drawtest::DrawingTest {
 protected:
  static void SetUpTestSuite() {
    drawtest::DrawingTest::SetUpTestSuite();
    // Classes have to be initialized before their hierarchy is built: the product classes before
    // BuildHierarchy, the entity class before acrxBuildClassHierarchy.
    VCircMale::ClassInit();
    SelectTestChamber::ClassInit();
    MvObjectClass::BuildHierarchy();
    MvAcBlockActivator::rxInit();
    acrxBuildClassHierarchy();
  }

  void SetUp() override {
    DrawingTest::SetUp();
    // The values differ from the usual defaults, so a selection that resets a variable instead of
    // restoring it is caught.
    db.setPickstyle(3);
    db.setAngbase(0.75);
    db.setElevation(12.5);
    db.setOrthomode(true);
    db.setUcs(kUcsOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    selectionDialogMode = 1;
  }
  void TearDown() override {
    // The host has been given the address of the member input, so it must let go before the
    // fixture is destroyed.
    acedSetInputSource(nullptr);
    selectionDialogMode = 1;
    // The project settings outlive a case; a system left in them would make later products of that
    // name unselectable.
    MvAcMain::ProjSettings().RemoveSystem("HIDDEN");
    DrawingTest::TearDown();
  }

  void ExpectSettingsKept() {
    EXPECT_EQ(db.pickstyle(), 3);
    // Exact comparison is fine, since the value is put back rather than computed and 0.75 has an
    // exact binary form.
    EXPECT_EQ(db.angbase(), 0.75);
    EXPECT_EQ(db.elevation(), 12.5);
    EXPECT_TRUE(db.orthomode());
    EXPECT_TRUE(db.ucsorg().isEqualTo(kUcsOrigin));
    EXPECT_TRUE(db.ucsxdir().isEqualTo(AcGeVector3d::kXAxis));
  }

  void Answer(const std::string& lines) {
    // The source is kept in a member because the host reads it after this method has returned.
    input = AcEdInputSource::FromInline(lines);
    acedSetInputSource(&input);
  }
  // The answer line of a pick at the world point.
  static std::string At(double x, double y) {
    // For example, the world point (0, -199) is typed as -10, -219.
    return std::to_string(x - kUcsOrigin.x) + "," + std::to_string(y - kUcsOrigin.y);
  }

  // A box of 200 (z) x 400 (y) x 1000 (x) centred at the point, its run along axis.
  AcDbObjectId Box(const AcGePoint3d& at, const AcGeVector3d& axis = AcGeVector3d::kXAxis,
                   const char* system = "") {
    auto* box = new DrawTestBox(200, 400, 1000);
    // The y axis is fixed, so axis must not be parallel to Y.
    box->situation = MvSituation(at, axis, AcGeVector3d::kYAxis);
    box->systemName = system;
    return hosttest::AppendProduct(db, box);
  }

  // Joins the two entities' products at the joints, both ways.
  static void Connect(const AcDbObjectId& a, int jointOfA, const AcDbObjectId& b, int jointOfB) {
    // Both entities are open for writing at the same time because each one's product receives a
    // connection. Both must be closed again, or a later selection could not open them.
    MvAcEntity* first = OpenMvAcEntity(a, AcDb::kForWrite);
    MvAcEntity* second = OpenMvAcEntity(b, AcDb::kForWrite);
    EXPECT_TRUE(first->ConnectWith(second, jointOfA, jointOfB));
    first->close();
    second->close();
  }

  // MvAcSelectEnt answered by the lines; the entity's id (null for none) after closing it.
  AcDbObjectId Select(const std::string& lines, AcDb::OpenMode mode = AcDb::kForRead) {
    Answer(lines);
    AcDbObjectId id;
    AcGePoint3d point;
    MvAcEntity* entity = MvAcSelectEnt(id, mode, point, nullptr, "");
    if (entity == nullptr) return AcDbObjectId::kNull;
    EXPECT_EQ(entity->objectId(), id) << "the caller's id names the entity";
    entity->close();
    return id;
  }

  AcEdInputSource input = AcEdInputSource::FromInline("");
};

TEST_F(Selecting, AnEmptySpotAndACancelGiveNullAndKeepTheSettings) {
  Box(AcGePoint3d(0, 0, 0));
  // The two answers end the selection in different ways, a pick that hits nothing and a cancelled
  // prompt, yet the caller sees null for both.
  for (const std::string& lines : {At(2000, 2000), std::string("*Cancel*")}) {
    SCOPED_TRACE(lines);
    EXPECT_TRUE(Select(lines).isNull());
    ExpectSettingsKept();
  }
}

TEST_F(Selecting, AProductAloneComesBackOpenForReadOrWrite) {
  auto* box = new DrawTestBox(200, 400, 1000);
  auto* dead = new MvProductConnection;
  // A selection for reading leaves this connection in place, as the count of 1 below shows; one
  // for writing removes it.
  dead->jointIndex = 0;
  dead->otherHandle.text = "FFFF";  // an entity the drawing does not hold
  box->connections.Append(dead);
  auto flanged = std::make_unique<VRectFlanged>(2);
  // The new joint takes over the place of the one it replaces, so it has to be copied before
  // Replace.
  flanged->situation = box->joints[1]->situation;
  flanged->dimension.Set(200, 400);
  const RectFlangedType flangeType = flanged->GetFlangeTypeForContinue();
  box->joints.Replace(1, flanged.release());
  const AcDbObjectId id = hosttest::AppendProduct(db, box);
  // The current type is set to a different one first; otherwise the check at the end would pass
  // without the selection doing anything.
  VRectFlanged::SetCurrentFlangeType(flangeType + 1);

  // The box is 400 wide in y, so its edge lies at -200 and the pick is one unit inside it.
  Answer(At(0, -199));
  AcDbObjectId picked;
  AcGePoint3d point;
  MvAcEntity* entity = MvAcSelectEnt(picked, AcDb::kForRead, point, nullptr, "");
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(picked, id);
  EXPECT_FALSE(entity->isWriteEnabled());
  EXPECT_EQ(entity->GetProduct()->connections.size(), 1);
  // Snapped to the nearer end of the box, in world coordinates.
  EXPECT_TRUE(point.isEqualTo(AcGePoint3d(-500, 0, 0)) || point.isEqualTo(AcGePoint3d(500, 0, 0)))
      << point.x << "," << point.y << "," << point.z;
  entity->close();
  ExpectSettingsKept();

  Answer(At(0, -199));
  entity = MvAcSelectEnt(picked, AcDb::kForWrite, point, nullptr, "");
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(picked, id);
  EXPECT_TRUE(entity->isWriteEnabled());
  EXPECT_EQ(entity->GetProduct()->connections.size(), 0) << "the connection to a missing entity is gone";
  // Dropping the connection also marks the entity for redrawing.
  EXPECT_TRUE(entity->isGraphicsModified());
  entity->close();
  ExpectSettingsKept();
  EXPECT_EQ(VRectFlanged::GetCurrentFlangeType(), flangeType) << "the product's flange type is the current one";
}

TEST_F(Selecting, APickOnAnActivatedBlockReferenceGivesTheActivator) {
  const AcDbObjectId symbol = hosttest::AddBlock(db, L"SYMBOL");
  auto* activator = new MvAcBlockActivator;
  auto* product = new DrawTestBox(200, 400, 1000);
  // The pick cannot hit this body, so the activator can be found only through the block reference.
  product->situation.origin = AcGePoint3d(0, 5000, 0);  // far from the pick
  const AcDbObjectId activatorId = hosttest::AppendProduct(db, product, activator);
  AcDbBlockTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, symbol, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId lineId;
  // Inserted at (300, 300), the line runs from x = 300 to 500, and the pick at (400, 300) meets
  // its middle.
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(200, 0, 0));
  record->appendAcDbEntity(lineId, line);
  line->close();
  record->close();
  const AcDbObjectId ref = hosttest::Append(db, new AcDbBlockReference(AcGePoint3d(300, 300, 0), symbol));
  AcDbObject* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, ref, AcDb::kForWrite), Acad::eOk);
  // This persistent reactor is what ties the reference to its activator; without it the pick would
  // find a plain block reference.
  opened->addPersistentReactor(activatorId);
  opened->close();

  EXPECT_EQ(Select(At(400, 300)), activatorId);
  ExpectSettingsKept();
}

// A lower box and one 500 above it shifted by 100 in y: in plan each shows an edge of
// its own, and both lie under a pick on either.
TEST_F(Selecting, ProductsOnOneLineOfSightGiveTheFirstCandidate) {
  // In plan the lower box covers y from -200 to 200 and the upper one from -100 to 300, so -199
  // and 299 each lie one unit inside an edge that belongs to one box.
  const AcDbObjectId lower = Box(AcGePoint3d(0, 0, 0));
  const AcDbObjectId upper = Box(AcGePoint3d(0, 100, 500));
  EXPECT_EQ(Select(At(0, -199)), lower);
  EXPECT_EQ(Select(At(0, 299)), lower) << "the upper box is picked, the first candidate returned";
  EXPECT_NE(upper, lower);
  ExpectSettingsKept();
}

TEST_F(Selecting, APickedProductMissedByTheCylinderIsReturnedItself) {
  const AcDbObjectId picked = Box(AcGePoint3d(0, 0, 0));
  // A small box 5 units above the picked box's edge: near enough for the end-point snap
  // to take its end, too far for the pick.
  auto* small = new DrawTestBox(100, 20, 100);
  // The small box covers y from 205 to 225. The pick at 199 is 1 unit from the big box's edge and
  // 6 from this one, but the snapped point lands on the small box, so the search around that point
  // misses the product picked.
  small->situation.origin = AcGePoint3d(0, 215, 0);
  hosttest::AppendProduct(db, small);
  EXPECT_EQ(Select(At(0, 199)), picked);
}

TEST_F(Selecting, AProductOfASystemThatIsNotSelectableIsNeverReturned) {
  MvContextSystem hidden;
  hidden.systemName = "HIDDEN";
  // The flag belongs to the system, and products refer to it by name, so the system must be in the
  // project settings before the picks.
  hidden.selectable = false;
  MvAcMain::ProjSettings().AddSystem(hidden);
  const AcDbObjectId lower = Box(AcGePoint3d(0, 0, 0));
  Box(AcGePoint3d(0, 100, 500), AcGeVector3d::kXAxis, "HIDDEN");
  EXPECT_EQ(Select(At(0, 299)), lower) << "picked, the hidden box is dropped";
  EXPECT_EQ(Select(At(0, -199)), lower);
  // This box covers y from 2800 to 3200, away from the selectable one, so no other candidate can
  // stand in for it.
  Box(AcGePoint3d(0, 3000, 0), AcGeVector3d::kXAxis, "HIDDEN");
  EXPECT_TRUE(Select(At(0, 2801)).isNull()) << "alone under the pick";
  ExpectSettingsKept();
}

TEST_F(Selecting, ModeTwoReopensAProductThatPointsAtTheViewer) {
  // Its run along the view direction: in plan 200 (x) by 400 (y).
  const AcDbObjectId id = Box(AcGePoint3d(3000, 0, 0), AcGeVector3d::kZAxis);
  // The mode is set through the prompt rather than directly, which also checks that "N" leads to
  // mode 2.
  Answer("N");
  MvAcSelectionDialogSettings();
  ASSERT_EQ(selectionDialogMode, 2);
  // The product is opened again on this path, so both open modes are tried to see that the
  // requested one survives.
  for (AcDb::OpenMode mode : {AcDb::kForRead, AcDb::kForWrite}) {
    Answer(At(3099, 0));
    AcDbObjectId picked;
    AcGePoint3d point;
    MvAcEntity* entity = MvAcSelectEnt(picked, mode, point, nullptr, "");
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(picked, id);
    EXPECT_EQ(entity->isWriteEnabled(), mode == AcDb::kForWrite);
    entity->close();
  }
  ExpectSettingsKept();
}

TEST_F(Selecting, APlenumChamberGivesThePointSnappedToTheNearestEdge) {
  const AcDbObjectId chamber = hosttest::AppendProduct(db, new SelectTestChamber);
  const AcDbObjectId box = Box(AcGePoint3d(0, 3000, 0));
  // Both picks are at x = 200, one unit inside the lower edge of their box at y = -200 or 2800.
  for (const auto& [id, y] : {std::pair{chamber, -199.0}, std::pair{box, 2801.0}}) {
    Answer(At(200, y));
    AcDbObjectId picked;
    AcGePoint3d point;
    MvAcEntity* entity = MvAcSelectEnt(picked, AcDb::kForRead, point, nullptr, "");
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(picked, id);
    entity->close();
    // The nearest point on the edge keeps x = 200 and moves y by one unit, from -199 to -200. An
    // end-point snap would give x = 500 or -500 instead, which is what the plain box is expected
    // to do.
    const bool near = std::abs(point.x - 200) < 1e-6 && std::abs(point.y - (y - 1)) < 1e-6;
    EXPECT_EQ(near, id == chamber) << point.x << "," << point.y << ": the box snaps to its end";
  }
}

TEST_F(Selecting, TheSettingsPromptTakesItsThreeKeywordsAndIgnoresANumber) {
  const struct {
    const char* answer;
    int mode;
  } cases[] = {{"N", 2}, {"12.5", 2}, {"H", 0}, {"M", 1}, {"n", 2}, {";", 2}};
  // The rows depend on their order: the number and the empty answer expect the mode that the row
  // before them left behind.
  for (const auto& c : cases) {
    Answer(c.answer);
    MvAcSelectionDialogSettings();
    EXPECT_EQ(selectionDialogMode, c.mode) << c.answer;
  }
  // Offered by the pick with settings.
  Answer("S;H");
  ads_name name;
  ads_point point;
  // "S" is taken as a keyword and opens the settings prompt, which "H" answers. The caller gets
  // RTKWORD instead of a pick and has to ask again if it still wants one.
  EXPECT_EQ(MvAcEntSelWithSettings("\nPick: ", name, point), RTKWORD);
  EXPECT_EQ(selectionDialogMode, 0);
}

TEST_F(Selecting, PromptFunctionsGiveTheirDefaults) {
  testing::internal::CaptureStdout();
  // The prompt shows this default as <5>, while an empty answer returns the full 5.7.
  const double five = 5.7;
  Answer(";");
  EXPECT_EQ(MvAcGetRealWithDefault("Size ", &five), 5.7);
  Answer("2.25");
  EXPECT_EQ(MvAcGetRealWithDefault("Size ", &five), 2.25);
  Answer(";");
  // A null default is allowed and makes an empty answer give 0.
  EXPECT_EQ(MvAcGetRealWithDefault("Size ", nullptr), 0.0);
  Answer(";");
  EXPECT_EQ(MvAcGetAngle(AcGePoint3d(1, 1, 0), "Angle: "), 0.0);
  Answer(";");
  EXPECT_EQ(MvAcGetPoint("Point: "), AcGePoint3d::kOrigin);
  Answer("3,4");
  // The point comes back as typed, in UCS coordinates; in world coordinates it would be (13, 24,
  // 0).
  EXPECT_EQ(MvAcGetPoint(AcGePoint3d(1, 1, 0), "Point: "), AcGePoint3d(3, 4, 0));
  Answer("0,1");
  // The direction from (0, 0) to (0, 1) is a quarter turn. ANGBASE is 0.75 in this fixture, so a
  // result that took it into account would differ clearly.
  EXPECT_NEAR(MvAcGetOrient("Orient: "), MvPi / 2, 1e-12) << "from the origin, ANGBASE ignored";
  std::string text;
  Answer("ab cd");
  EXPECT_TRUE(MvAcGetStringWithDefault("Name", "xy", text));
  // A space ends the input, so just the first word arrives.
  EXPECT_EQ(text, "ab");
  Answer(";");
  EXPECT_TRUE(MvAcGetStringWithDefault("Name", "xy", text));
  EXPECT_EQ(text, "xy");
  acedSetInputSource(nullptr);
  // Without an input source the prompt fails, which is reported as false and not answered with the
  // default.
  EXPECT_FALSE(MvAcGetStringWithDefault("Name", "xy", text));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Size <5>"), std::string::npos) << out;
  EXPECT_NE(out.find("Name <xy>"), std::string::npos) << out;
}

TEST_F(Selecting, APlainPickOpensWhatItHits) {
  const AcDbObjectId line = hosttest::Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(300, 0, 0)));
  for (AcDb::OpenMode mode : {AcDb::kForRead, AcDb::kForWrite}) {
    // One unit beside the line is still within reach of the pick; the 100 units used further down
    // are not.
    Answer(At(100, 1));
    AcDbEntity* entity = MvAcPickEntity(mode);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->objectId(), line);
    EXPECT_EQ(entity->isWriteEnabled(), mode == AcDb::kForWrite);
    entity->close();
  }
  Answer(At(100, 100));
  EXPECT_EQ(MvAcPickEntity(AcDb::kForRead), nullptr);
}

TEST_F(Selecting, TheNearestFreeJointOfAFullyConnectedProductIsNone) {
  const AcDbObjectId a = Box(AcGePoint3d(0, 0, 0));
  const AcDbObjectId b = Box(AcGePoint3d(1000, 0, 0));
  const AcDbObjectId c = Box(AcGePoint3d(-1000, 0, 0));
  // Each box is 1000 long and the centres are 1000 apart, so joint 1 of a and joint 0 of b meet at
  // x = 500. The second link does the same at x = -500 and leaves a without a free end.
  Connect(a, 1, b, 0);
  Connect(a, 0, c, 1);

  testing::internal::CaptureStdout();
  Answer(At(0, -199));
  AcDbObjectId id;
  // Starting at -1 lets the case check that no joint index is given back when none is free.
  int joint = -1;
  MvProduct* product = MvAcSelectNearestFreeJoint(id, joint, nullptr, "");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(product, nullptr);
  EXPECT_EQ(joint, -1);
  EXPECT_NE(out.find("\nObject is connected in all edges"), std::string::npos) << out;
  AcDbObject* closed = nullptr;
  // Opening for writing would fail if the selection had left the entity open on its way out.
  ASSERT_EQ(acdbOpenObject(closed, a, AcDb::kForWrite), Acad::eOk) << "the entity was closed";
  closed->close();

  // A box alone: its joint nearest the snapped point.
  const AcDbObjectId d = Box(AcGePoint3d(0, 3000, 0));
  Answer(At(-100, 2801));
  // The product returned belongs to the caller, so a unique_ptr takes it.
  std::unique_ptr<MvProduct> copy(MvAcSelectNearestFreeJoint(id, joint, nullptr, ""));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(id, d);
  // The pick at x = -100 is left of the middle and snaps to the end at -500, where joint 0 lies.
  EXPECT_EQ(joint, 0);
}

TEST_F(Selecting, RotatingWritesTheProductAndItsNeighboursBack) {
  const AcDbObjectId line = hosttest::Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  // An entity without a product and a null id are both refused before any rotation starts.
  EXPECT_FALSE(MvAcRotateEntityWithJig(line, AcGePoint3d::kOrigin, false));
  EXPECT_FALSE(MvAcRotateEntityWithJig(AcDbObjectId::kNull, AcGePoint3d::kOrigin, false));

  // a meets b through a male and a female end, c through two plain rectangular ends,
  // which cannot meet by their kinds.
  auto* boxA = new DrawTestBox(200, 400, 1000);
  auto male = std::make_unique<VCircMale>();
  // The round end takes the place and direction of the joint it replaces, so a and b still meet at
  // x = 500.
  male->situation = boxA->joints[1]->situation;
  boxA->joints.Replace(1, male.release());
  auto* boxB = new DrawTestBox(200, 400, 1000);
  boxB->situation.origin = AcGePoint3d(1000, 0, 0);
  auto female = std::make_unique<VCircFemale>();
  female->situation = boxB->joints[0]->situation;
  boxB->joints.Replace(0, female.release());
  const AcDbObjectId a = hosttest::AppendProduct(db, boxA);
  const AcDbObjectId b = hosttest::AppendProduct(db, boxB);
  const AcDbObjectId c = Box(AcGePoint3d(-1000, 0, 0));
  Connect(a, 1, b, 0);
  Connect(a, 0, c, 1);
  const auto handleOf = [](const AcDbObjectId& id) {
    MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
    const std::string text = entity->GetProduct()->handle.text;
    entity->close();
    return text;
  };
  // The handles are noted before the rotation, because writing products back must not change which
  // entity they belong to.
  const std::string handles[] = {handleOf(a), handleOf(b), handleOf(c)};

  EXPECT_TRUE(MvAcRotateEntityWithJig(a, AcGePoint3d::kOrigin, false));
  ExpectSettingsKept();
  EXPECT_EQ(handleOf(a), handles[0]);
  EXPECT_EQ(handleOf(b), handles[1]);
  EXPECT_EQ(handleOf(c), handles[2]);
  // Gives the joint indices of a product's connections as a string of digits, so one comparison
  // checks both their number and their joints. With both links kept, a would show two digits.
  const auto connections = [](const AcDbObjectId& id) {
    MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
    std::string joints;
    for (int i = 0; i < entity->GetProduct()->connections.size(); ++i) {
      joints += std::to_string(entity->GetProduct()->connections.GetAt(i)->jointIndex);
    }
    entity->close();
    return joints;
  };
  EXPECT_EQ(connections(a), "1") << "the audit drops the connection of ends that cannot meet";
  EXPECT_EQ(connections(b), "0");
  EXPECT_EQ(connections(c), "");
}

// The trace lines of the selection reach the debug log while it is switched on; the
// switch is read once per process, so each case runs in a process of its own.
class SelectionTrace : public Selecting {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the trace needs the same drawing and settings as the
    // other cases.
    Selecting::SetUp();
    // The log is read from this folder inside the temporary install folder, so the folder has to
    // exist before the first trace line is written.
    std::filesystem::create_directories(dir / "Db");
    WriteRegistryStringLM(MvInstallation::RegLoc(), "startLog", "YES", false);
  }
  std::string Log() const { return aerodux::test::ReadFileBytes(dir / "Db" / "debug.log"); }
  // The line break stands before each entry, not after it: {1, 2} gives "\r\nMvAcSelectEnt -
  // 1\r\nMvAcSelectEnt - 2". The text therefore has no break at its end.
  static std::string Lines(std::initializer_list<int> steps) {
    std::string text;
    for (int step : steps) text += "\r\nMvAcSelectEnt - " + std::to_string(step);
    return text;
  }

  aerodux::test::TempDir dir;
  // Declared after dir because it is initialized with its path. Members are destroyed in reverse
  // order, so the variable is restored before the folder goes.
  aerodux::test::ScopedEnv install{"CADHOST_INSTALL", dir.path().string()};
};

// The DISABLED_ prefix keeps GoogleTest from running this case in the normal pass, where the
// switch may already have been read; the child process runs it by its full name.
TEST_F(SelectionTrace, DISABLED_ADirectPick) {
  const AcDbObjectId id = Box(AcGePoint3d(0, 0, 0));
  EXPECT_EQ(Select(At(0, -199)), id);
  // A direct pick skips step 3 and ends at 4, so the exact text also shows that the candidate
  // search was not entered.
  EXPECT_EQ(Log(), Lines({1, 2, 4}));
}

TEST_F(SelectionTrace, DISABLED_TheCandidatePathOfModeTwo) {
  const AcDbObjectId id = Box(AcGePoint3d(3000, 0, 0), AcGeVector3d::kZAxis);
  // Mode 2 is set directly here, as the settings prompt has its own case.
  selectionDialogMode = 2;
  EXPECT_EQ(Select(At(3099, 0)), id);
  // Step 4, the end of the direct path, is missing; the candidate path goes from 3 to 5 and on
  // through 12.
  EXPECT_EQ(Log(), Lines({1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// Uses no fixture, so the parent process sets up neither the log folder nor the switch; all of
// that happens in the child.
TEST(SelectionTraceAlone, ADirectPick) {
  std::string output;
  // The child's output is added to the failure message, as its failed expectations would otherwise
  // not be visible here.
  EXPECT_TRUE(aerodux::test::RunChildTest("SelectionTrace.DISABLED_ADirectPick", &output)) << output;
}

TEST(SelectionTraceAlone, TheCandidatePathOfModeTwo) {
  std::string output;
  EXPECT_TRUE(aerodux::test::RunChildTest("SelectionTrace.DISABLED_TheCandidatePathOfModeTwo", &output)) << output;
}

}  // namespace
