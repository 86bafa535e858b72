// The product entity's grips, grip moves, tool tips, object snaps and transformation.
#include <gtest/gtest.h>

#include <string>

#include "DrawTestSupport.h"
#include "EntityTestSupport.h"
#include "room_text/MvAcEntityEditReactor.h"
#include "joint/MvJoint.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircFlex2.h"
#include "products/circular/VCircFlexReducer.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircTee.h"
#include "products/terminal/VRectDiffusorCircBox.h"
#include "settings/MvContextSystem.h"
#include "settings/MvDisciplinePipe.h"
#include "support/ScopedValue.h"
#include "util/MvUtil.h"

namespace {

// Drives a product entity through the calls the host makes on it: grips, grip drags, tool tips,
// object snaps and transformations. A test appends a product to the fixture's drawing, keeps its
// object id and reaches the entity through the static helpers, which open it, copy out the answer
// and close it again. Positions are therefore read afresh from the stored product after a drag,
// never from an entity left open. The project settings and the last grip record are shared by all
// tests, so the fixture puts the settings back, and the tests that read the record first set it or
// make a drag.
class EntityGrips : public drawtest::DrawingTest {
 protected:
  static void SetUpTestSuite() {
    DrawingTest::SetUpTestSuite();
    // The classes are registered first and the hierarchy is built once afterwards, so that
    // BuildHierarchy finds all of them. A product class used by a new test belongs in this list.
    for (MvObjectClass* (*init)() :
         {&VMultiSegmentProduct::ClassInit, &VCircFlex::ClassInit, &VCircFlex2::ClassInit, &VCircFlexReducer::ClassInit,
          &MvDisciplinePipeHeatingSupply::ClassInit, &VTerminal::ClassInit, &VTerminalCombination::ClassInit,
          &VRectDiffusorCircBox::ClassInit}) {
      init();
    }
    MvObjectClass::BuildHierarchy();
  }
  void SetUp() override {
    DrawingTest::SetUp();
    // The settings are global and the tool tip test adds a system to them. The copy taken here
    // lets TearDown remove it, or later tests would find the system "HS" as well.
    savedSettings = MvAcMain::ProjSettings();
  }
  void TearDown() override {
    MvAcMain::ProjSettings() = savedSettings;
    DrawingTest::TearDown();
  }

  // A 125 mm straight 1000 long, placed along x from (100, 200, 0).
  AcDbObjectId Straight(const std::string& systemName = "") {
    // The straight is created with new and handed over by AppendProduct. Nothing here deletes it,
    // because an entity deletes its product when it is destroyed.
    auto* straight = new VCircStraight(125, 1000);
    straight->situation.origin = AcGePoint3d(100, 200, 0);
    straight->systemName = systemName;
    straight->productSizeName = "D125";
    return hosttest::AppendProduct(db, straight);
  }

  // Asks for the grips as bare points. Their order is the grip numbering that MoveGrip and ToolTip
  // use, so an index into this array can be passed on to either of them.
  static AcGePoint3dArray GripPoints(const AcDbObjectId& id) {
    AcGePoint3dArray points;
    AcDbIntArray modes;
    AcDbIntArray ids;
    AcDbEntity* entity = nullptr;
    acdbOpenObject(entity, id, AcDb::kForRead);
    entity->getGripPoints(points, modes, ids);
    entity->close();
    return points;
  }
  // Asks for the grips as heap objects, which stay valid after the entity is closed. The array
  // holds plain pointers, so whoever calls this has to pass the result to Free.
  static AcDbGripDataPtrArray Grips(const AcDbObjectId& id) {
    AcDbGripDataPtrArray grips;
    AcDbEntity* entity = nullptr;
    acdbOpenObject(entity, id, AcDb::kForRead);
    entity->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0);
    entity->close();
    return grips;
  }
  // Deletes the grips but leaves their pointers in the array, so the array must not be read or
  // freed again afterwards.
  static void Free(AcDbGripDataPtrArray& grips) {
    for (AcDbGripData* grip : grips) delete grip;
  }
  // Drags the grip by the offset as the host does, with the grip's application data.
  static Acad::ErrorStatus MoveGrip(const AcDbObjectId& id, int grip, const AcGeVector3d& offset) {
    AcDbGripDataPtrArray grips = Grips(id);
    AcDbVoidPtrArray data;
    // The pointer stays usable after Free because the number it points to does not belong to the
    // grip. It lies in a holder shared by all entities, the one that GripIndexHolder returns.
    data.append(grips[grip]->appData());
    Free(grips);
    AcDbEntity* entity = nullptr;
    acdbOpenObject(entity, id, AcDb::kForWrite);
    const Acad::ErrorStatus es = entity->moveGripPointsAt(data, offset, 0);
    entity->close();
    return es;
  }
  // Gives a joint's position in drawing coordinates. The id must name a product entity that holds
  // a product with this joint, as neither the entity nor the product is tested for null.
  static AcGePoint3d Joint(const AcDbObjectId& id, int index) {
    MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
    const AcGePoint3d point = entity->GetProduct()->GetGlobalJointPosition(index);
    entity->close();
    return point;
  }
  static std::wstring ToolTip(const AcDbObjectId& id, int grip) {
    AcDbGripDataPtrArray grips = Grips(id);
    // The tool tip function receives the grip alone, without the entity's id. The hover function
    // does receive the id, so it has to run first, and on the same grip.
    grips[grip]->hoverFunc()(grips[grip], id, 0);
    std::wstring text = grips[grip]->toolTipFunc()(grips[grip]);
    Free(grips);
    return text;
  }
  static AcGePoint3dArray Snaps(const AcDbObjectId& id, AcDb::OsnapMode mode, const AcGePoint3d& pick) {
    AcGePoint3dArray points;
    AcDbIntArray ids;
    AcDbEntity* entity = nullptr;
    acdbOpenObject(entity, id, AcDb::kForRead);
    // The pick point also serves as the last point, and the identity view means looking straight
    // down the drawing's z axis.
    entity->getOsnapPoints(mode, 0, pick, pick, AcGeMatrix3d::kIdentity, points, ids);
    entity->close();
    return points;
  }

  MvProjectSettings savedSettings;
};

// Passes when the points lie less than 1e-6 apart. It uses EXPECT, so a miss prints the actual
// coordinates and the test goes on.
void ExpectNear(const AcGePoint3d& actual, const AcGePoint3d& expected) {
  EXPECT_LT(actual.distanceTo(expected), 1e-6) << actual.x << "," << actual.y << "," << actual.z;
}

// Grip 0 is the visual centre, grip 1 is joint 0 and grip 2 is joint 1. A joint grip changes the
// length and leaves the other end in place, while the centre grip carries both ends along.
TEST_F(EntityGrips, AStraightOffersItsCentreAndJointsAndItsGripsStretchOrMoveIt) {
  const AcDbObjectId id = Straight();
  const AcGePoint3d start = Joint(id, 0);
  const AcGePoint3d end = Joint(id, 1);
  // The ends must lie apart, or the direction worked out below would have no meaning and a swapped
  // pair of grips would go unseen.
  ASSERT_GT(start.distanceTo(end), 999.0);
  const AcGePoint3dArray points = GripPoints(id);
  ASSERT_EQ(points.length(), 3);
  ExpectNear(points[1], start);
  ExpectNear(points[2], end);
  {
    MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
    ExpectNear(points[0], entity->GetProduct()->GetVisualCenter());
    entity->close();
  }

  const AcGeVector3d along = (end - start).normal();
  struct Case {
    int grip;
    int joint;  // the editor reactor's record
    AcGeVector3d startMove, endMove;
  };
  // The cases run on the same straight, one after the other. Dragging the start by -100 along the
  // axis lengthens it from 1000 to 1100, dragging the end by -100 brings it back to 1000, and the
  // last case lifts it by 50.
  const AcGeVector3d offset = along * -100.0;
  const AcGeVector3d aside(0, 0, 50);
  for (const Case& c : {Case{1, 0, offset, AcGeVector3d()}, Case{2, 1, AcGeVector3d(), offset},
                        Case{0, -1, aside, aside}}) {
    SCOPED_TRACE(c.grip);
    // Both ends are read again in each round, since the case before has already moved one of them.
    const AcGePoint3d s = Joint(id, 0);
    const AcGePoint3d e = Joint(id, 1);
    const AcGeVector3d move = c.grip == 0 ? aside : offset;
    EXPECT_EQ(MoveGrip(id, c.grip, move), Acad::eOk);
    ExpectNear(Joint(id, 0), s + c.startMove);
    ExpectNear(Joint(id, 1), e + c.endMove);
    AcDbObjectId object;
    // 99 is none of the expected values, so a call that left the variable unset would show. The
    // centre grip is recorded as -1 because it belongs to no joint.
    std::int32_t joint = 99;
    MvAcEntityEditReactor::GetLastGripObject(object, joint);
    EXPECT_EQ(object, id);
    EXPECT_EQ(joint, c.joint);
  }
}

TEST_F(EntityGrips, WithoutAGripMoveNoteAGripMoveStillMovesAndNotesNothing) {
  const AcDbObjectId id = Straight();
  const AcGePoint3d end = Joint(id, 1);
  const AcGeVector3d offset = (end - Joint(id, 0)).normal() * 300.0;
  AcDbObjectId noted;
  std::int32_t joint = 99;
  // Null and 7 are values the drag would not leave behind had it been noted: that would give the
  // straight's id and joint 1. Finding them afterwards shows that the record was not touched.
  MvAcEntityEditReactor::SetLastGripObject(AcDbObjectId(), 7);
  {
    // The hook is null only within this block. The scoped value puts it back at the closing brace,
    // so that drags in later tests are noted again.
    aerodux::test::ScopedValue<MvAcEntity::GripMoveNote> none(MvAcEntity::gripMoveNote, nullptr);
    EXPECT_EQ(MoveGrip(id, 2, offset), Acad::eOk);
  }
  ExpectNear(Joint(id, 1), end + offset);
  MvAcEntityEditReactor::GetLastGripObject(noted, joint);
  EXPECT_TRUE(noted.isNull());
  EXPECT_EQ(joint, 7);
}

TEST_F(EntityGrips, UndoingAGripMovePutsTheStraightBack) {
  const AcDbObjectId id = Straight();
  const AcGePoint3d start = Joint(id, 0);
  const AcGePoint3d end = Joint(id, 1);
  db.undoLog().setEnabled(true);
  db.undoLog().beginGroup(L"GRIPMOVE");
  MoveGrip(id, 2, AcGeVector3d(300, 0, 0));
  db.undoLog().endGroup();
  // Makes sure the drag really moved the end. Without this the comparison after the undo would
  // also pass if nothing had happened at all.
  ASSERT_GT(Joint(id, 1).distanceTo(end), 1.0);
  ASSERT_TRUE(db.undoLog().undoLastGroup());
  ExpectNear(Joint(id, 0), start);
  ExpectNear(Joint(id, 1), end);
}

// The lock takes effect without an error: the grip list is empty, and transformBy still returns
// eOk while the product stays put. A caller can't tell from the status that nothing moved.
TEST_F(EntityGrips, ALockedProductHasNoGripsAndStaysWhereItIsWhenTransformed) {
  const AcDbObjectId id = Straight();
  {
    MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForWrite);
    entity->GetProduct()->positionLocked = true;
    entity->close();
  }
  EXPECT_EQ(GripPoints(id).length(), 0);
  const AcGePoint3d start = Joint(id, 0);
  AcDbEntity* entity = nullptr;
  acdbOpenObject(entity, id, AcDb::kForWrite);
  EXPECT_EQ(entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(500, 0, 0))), Acad::eOk);
  entity->close();
  ExpectNear(Joint(id, 0), start);
}

TEST_F(EntityGrips, ATransformationMovesAnUnlockedProduct) {
  const AcDbObjectId id = Straight();
  const AcGePoint3d start = Joint(id, 0);
  // A quarter turn about the drawing's origin takes (x, y) to (-y, x), so a point at (100, 200, 0)
  // ends at (-200, 100, 0). Both position and direction of the straight have to follow.
  const AcGeMatrix3d turn = AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
  AcDbEntity* entity = nullptr;
  acdbOpenObject(entity, id, AcDb::kForWrite);
  EXPECT_EQ(entity->transformBy(turn), Acad::eOk);
  entity->close();
  ExpectNear(Joint(id, 0), turn * start);
}

TEST_F(EntityGrips, EveryEntityHandsTheSameHolderForAGripNumber) {
  const AcDbObjectId a = Straight();
  const AcDbObjectId b = Straight();
  {
    MvAcEntity* entity = OpenMvAcEntity(b, AcDb::kForWrite);
    // Appending a copy of joint 0 at index 2 gives this straight three joints and so four grips,
    // numbered 0 to 3. The two entities then differ in grip count but must agree on the numbers
    // they share.
    auto* branch = entity->GetProduct()->joints[0]->Clone();
    entity->GetProduct()->joints.Insert(static_cast<MvJoint*>(branch), 2);
    entity->close();
  }
  AcDbGripDataPtrArray first = Grips(a);
  AcDbGripDataPtrArray second = Grips(b);
  ASSERT_EQ(first.length(), 3);
  ASSERT_EQ(second.length(), 4);
  for (int i = 0; i < 3; ++i) {
    // The addresses are compared, not just the numbers: grip i of either entity points to the same
    // int, whose value is i. MoveGrip relies on this when it frees the grips before the drag.
    EXPECT_EQ(first[i]->appData(), second[i]->appData());
    EXPECT_EQ(*static_cast<int*>(first[i]->appData()), i);
  }
  EXPECT_EQ(second[3]->appData(), MvAcEntity::GripIndexHolder(3));
  Free(first);
  Free(second);
}

TEST_F(EntityGrips, TheToolTipNamesTheJointAtTheGripOrElseTheProduct) {
  const AcDbObjectId id = Straight();
  std::string jointText;
  {
    MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
    entity->GetProduct()->joints[0]->GetListInfo(jointText);
    entity->close();
  }
  // The tool tip shows the joint's text without a leading V. A text of just "V" would be left
  // whole, since the cut needs at least one character after it.
  if (jointText.size() > 1 && jointText[0] == 'V') jointText.erase(0, 1);
  // At a joint the text runs from the joint and its size 125 to the product after the "<". Grip 0
  // lies at no joint, so the next check expects the product part alone.
  EXPECT_EQ(ToolTip(id, 1), ToWideString(jointText + " 125 < VCircStraight D125"));
  EXPECT_EQ(ToolTip(id, 0), L"VCircStraight D125");

  MvContextSystem heating;
  heating.systemName = "HS";
  heating.discipline = "Heating";
  heating.systemType = "Supply";
  MvAcMain::ProjSettings().AddSystem(heating);
  EXPECT_EQ(ToolTip(Straight("HS"), 0), L"Heating: VCircStraight D125");

  const AcDbObjectId longName = Straight();
  {
    MvAcEntity* entity = OpenMvAcEntity(longName, AcDb::kForWrite);
    // "VCircStraight " takes 14 characters, so the full text would be 164 long. The cut must come
    // off the end, which is why the first 14 characters are compared as well.
    entity->GetProduct()->productSizeName = std::string(150, 'x');
    entity->close();
  }
  const std::wstring cut = ToolTip(longName, 0);
  EXPECT_EQ(cut.size(), static_cast<size_t>(MvAcEntity::kToolTipLength - 1));
  EXPECT_EQ(cut.substr(0, 14), L"VCircStraight ");
}

TEST_F(EntityGrips, EndPointSnapsGiveATeesJointsAndCentreSnapsNothing) {
  auto* tee = new VCircTee;
  tee->situation.origin = AcGePoint3d(10, 20, 30);
  const AcDbObjectId id = hosttest::AppendProduct(db, tee);
  const AcGePoint3dArray ends = Snaps(id, AcDb::kOsModeEnd, AcGePoint3d::kOrigin);
  ASSERT_EQ(ends.length(), 3);
  // The snap points come in the order of the joints, so they can be compared index by index.
  for (int i = 0; i < 3; ++i) ExpectNear(ends[i], Joint(id, i));
  EXPECT_EQ(Snaps(id, AcDb::kOsModeCen, AcGePoint3d::kOrigin).length(), 0);
  EXPECT_EQ(Snaps(id, AcDb::kOsModeMid, AcGePoint3d::kOrigin).length(), 1);
}

TEST_F(EntityGrips, ANearestSnapFindsTheNearestEdgeOfTheBody) {
  // The box spans x -500..500, y -200..200, z -100..100; seen from above the pick point
  // lies just outside the edge at y = 200.
  const AcDbObjectId id = hosttest::AppendProduct(db, new DrawTestBox(200, 400, 1000));
  const AcGePoint3d pick(100, 230, 0);
  const AcGePoint3dArray points = Snaps(id, AcDb::kOsModeNear, pick);
  // The search below starts from points[0], so an empty answer has to stop the test here.
  ASSERT_GT(points.length(), 0);
  AcGePoint3d nearest = points[0];
  for (const AcGePoint3d& p : points) {
    // Height is left out because the view is from above. The edges at z = -100 and z = 100 both
    // appear at y = 200, 30 away from the pick, and either may supply the nearest point (100,
    // 200).
    const double d = std::hypot(p.x - pick.x, p.y - pick.y);
    if (d < std::hypot(nearest.x - pick.x, nearest.y - pick.y)) nearest = p;
  }
  EXPECT_NEAR(nearest.x, 100, 1e-6);
  EXPECT_NEAR(nearest.y, 200, 1e-6);
}

// Here the centre comes last, unlike on a straight: four control points make grips 0 to 3 and the
// centre is grip 4. Dragging a control point leaves its neighbour alone, while dragging the centre
// shifts everything.
TEST_F(EntityGrips, AFlexibleDuctOffersItsControlPointsAndThenItsCentre) {
  auto* flex = new VCircFlex;
  flex->situation.origin = AcGePoint3d(1000, 0, 0);
  AcGePoint3dArray control;
  for (int i = 0; i < 4; ++i) control.append(AcGePoint3d(100.0 * i, 10.0 * i, 0));
  flex->SetControlPoints(control, true);
  const AcDbObjectId id = hosttest::AppendProduct(db, flex);
  const AcGePoint3dArray points = GripPoints(id);
  ASSERT_EQ(points.length(), 5);
  for (int i = 0; i < 4; ++i) ExpectNear(points[i], control[i] + AcGeVector3d(1000, 0, 0));

  EXPECT_EQ(MoveGrip(id, 2, AcGeVector3d(0, 50, 0)), Acad::eOk);
  const AcGePoint3dArray moved = GripPoints(id);
  ExpectNear(moved[2], points[2] + AcGeVector3d(0, 50, 0));
  ExpectNear(moved[1], points[1]);

  EXPECT_EQ(MoveGrip(id, 4, AcGeVector3d(0, 0, 70)), Acad::eOk);
  const AcGePoint3dArray whole = GripPoints(id);
  // The comparison is with the points after the first drag, not the original ones, since that drag
  // had already changed the shape.
  for (int i = 0; i < 5; ++i) ExpectNear(whole[i], moved[i] + AcGeVector3d(0, 0, 70));
}

// A polyline duct of three points placed at (1000, 0, 0) turned a quarter about z, so
// that its own x axis runs along drawing +y.
template <class Flex>
Flex* TurnedCorner(double length) {
  auto* flex = new Flex;
  flex->situation = MvSituation(AcGePoint3d(1000, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  flex->SetData("length", length);
  // The placement takes a local (x, y) to (1000 - y, x). The points land at (1000, 0), (1000, 600)
  // and (200, 600), and the two legs measure 600 + 800 = 1400, the length the reducer test asks
  // for.
  flex->AddPoints({AcGePoint3d(0, 0, 0), AcGePoint3d(600, 0, 0), AcGePoint3d(600, 800, 0)});
  return flex;
}

TEST_F(EntityGrips, APolylineDuctOffersItsPointsAndMovesThemInDrawingCoordinates) {
  const AcDbObjectId id = hosttest::AppendProduct(db, TurnedCorner<VCircFlex2>(0));
  const AcGePoint3dArray points = GripPoints(id);
  ASSERT_EQ(points.length(), 3);
  ExpectNear(points[0], AcGePoint3d(1000, 0, 0));
  ExpectNear(points[1], AcGePoint3d(1000, 600, 0));
  ExpectNear(points[2], AcGePoint3d(200, 600, 0));
  // The grip follows the drag in the drawing, whatever the duct's turn.
  EXPECT_EQ(MoveGrip(id, 1, AcGeVector3d(0, 50, 0)), Acad::eOk);
  const AcGePoint3dArray moved = GripPoints(id);
  // The drag along drawing +y is local +x, so the point goes from local (600, 0) to (650, 0). An
  // offset wrongly taken as local would have put it at (950, 600).
  ExpectNear(moved[1], AcGePoint3d(1000, 650, 0));
  ExpectNear(moved[2], points[2]);
}

TEST_F(EntityGrips, AFlexibleReducerIsTrimmedAfterAGripMove) {
  const AcDbObjectId id = hosttest::AppendProduct(db, TurnedCorner<VCircFlexReducer>(1400));
  ASSERT_EQ(GripPoints(id).length(), 3);
  // The first leg grows to 700: 1500 in all, cut back to 1400.
  EXPECT_EQ(MoveGrip(id, 0, AcGeVector3d(0, -100, 0)), Acad::eOk);
  const AcGePoint3dArray moved = GripPoints(id);
  ASSERT_EQ(moved.length(), 3);
  ExpectNear(moved[0], AcGePoint3d(1000, -100, 0));
  // The surplus of 100 comes off the last leg. It runs from (1000, 600) towards -x, so it shrinks
  // from 800 to 700 and ends at x = 300.
  ExpectNear(moved[2], AcGePoint3d(300, 600, 0));
}

TEST_F(EntityGrips, TheDiffuserBoxTurnsByItsRotationGripAndMovesByAnyOther) {
  auto* box = new VRectDiffusorCircBox;
  box->situation.origin = AcGePoint3d(100, 0, 0);
  const AcDbObjectId id = hosttest::AppendProduct(db, box);
  const AcGePoint3dArray points = GripPoints(id);
  ASSERT_GE(points.length(), 2);  // the rotation grip, then the joints
  // Half of a "width3" that is not positive: 10 along local y.
  ExpectNear(points[0], AcGePoint3d(100, 10, 0));
  // The text ends in a space because the class name is followed by the size name, and this box was
  // given none.
  EXPECT_EQ(ToolTip(id, 0), L"VRectDiffusorCircBox ");

  // Dragged to local +x: a quarter turn clockwise, 3/4 of a turn about +z.
  EXPECT_EQ(MoveGrip(id, 0, AcGeVector3d(10, -10, 0)), Acad::eOk);
  {
    MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
    auto* turned = static_cast<VRectDiffusorCircBox*>(entity->GetProduct());
    EXPECT_NEAR(turned->boxRotation, 1.5 * M_PI, 1e-9);
    // The rotation grip changes boxRotation alone; the placement must stay where it was.
    ExpectNear(turned->situation.origin, AcGePoint3d(100, 0, 0));
    entity->close();
  }
  // The last grip is a joint, as at least two grips were asserted above. Dragging it moves the
  // whole box instead of stretching it.
  EXPECT_EQ(MoveGrip(id, points.length() - 1, AcGeVector3d(0, 0, 40)), Acad::eOk);
  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
  ExpectNear(entity->GetProduct()->situation.origin, AcGePoint3d(100, 0, 40));
  entity->close();
}

}  // namespace
