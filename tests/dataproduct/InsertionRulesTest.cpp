// The insertion rules, driven as the insertion command drives them: through a scripted
// jig whose dragged entity holds the product, answered by the host's scripted input.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdInput.h"
#include "arx/AcEdInputSource.h"
#include "dataproduct/insertion/MvInsertionJig.h"
#include "dataproduct/insertion/MvInsertionRuleBreak.h"
#include "dataproduct/insertion/MvInsertionRuleBreakable.h"
#include "dataproduct/insertion/MvInsertionRuleCenterRotate.h"
#include "dataproduct/insertion/MvInsertionRuleJoint.h"
#include "dataproduct/insertion/MvInsertionRuleRotatable.h"
#include "dataproduct/insertion/MvInsertionRuleRotation.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "object/MvObjectClass.h"
#include "products/circular/VCircStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "support/ProductEntities.h"
#include "util/MvUtil.h"
#include "support/ModuleClasses.h"

namespace {

// The insertion command's jig as the rules see it: the dragged entity and the three
// members.
class ScriptedJig : public MvInsertionJig {
 public:
  // The jig only points to the entity and never deletes it; the test or the drawing owns it.
  explicit ScriptedJig(AcDbEntity* dragged = nullptr) : dragged(dragged) {}
  // These two only satisfy the interface. The tests call the rules directly, so no drag loop runs
  // through them.
  DragStatus sampler() override { return kNoChange; }
  bool update() override { return true; }
  AcDbEntity* entity() const override { return dragged; }

  AcDbEntity* dragged;
};

class InsertionRules : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    aerodux::test::RegisterModuleClasses();
  }
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  // The host holds plain pointers to the members input and db, so both are taken back before the
  // fixture is destroyed.
  void TearDown() override {
    acedSetInputSource(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  // Answers are separated by semicolons and used up one after another. A new call replaces the
  // source, and with it any answers still waiting.
  void Answer(const std::string& lines) {
    input = AcEdInputSource::FromInline(lines);
    acedSetInputSource(&input);
  }
  // A new entity, in no database yet, for the product (the table takes the product).
  static MvAcEntity* Dragged(MvProduct* product) {
    auto* entity = new MvAcEntity;
    // The entity keeps only the product's id in the table. The tests hold on to the product's
    // pointer to see what the rules do to it.
    entity->GetProductId() = MvAcProductInterface::AddProduct(product);
    return entity;
  }

  AcDbDatabase db;
  AcEdInputSource input = AcEdInputSource::FromInline("");
};

// Compares one distance against 1e-9 and prints all coordinates on failure. For vectors the length
// counts as well as the direction, so a scaled axis does not pass for a unit one.
void ExpectNear(const AcGePoint3d& a, const AcGePoint3d& b) {
  EXPECT_NEAR(a.distanceTo(b), 0, 1e-9) << a.x << "," << a.y << "," << a.z << " against " << b.x << "," << b.y << ","
                                        << b.z;
}
void ExpectNear(const AcGeVector3d& a, const AcGeVector3d& b) {
  EXPECT_NEAR((a - b).length(), 0, 1e-9) << a.x << "," << a.y << "," << a.z << " against " << b.x << "," << b.y << ","
                                         << b.z;
}

// The plain rule ignores its own position and puts the product's origin on the sample. The
// rotatable rule puts its insert point there, so with the point at 100 and the sample at 1000 the
// origin comes to 900. They also differ in what they return: the plain rule reports a change only
// when the product moved.
TEST_F(InsertionRules, PointRulesPutTheOriginOrTheInsertPointOnTheSample) {
  ScriptedJig jig;
  MvInsertionRule plain(AcGePoint3d(100, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis);
  MvInsertionRuleRotatable rotatable(AcGePoint3d(100, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis);
  VCircStraight product(100, 200);
  const AcGePoint3d sample(1000, 500, 0);
  EXPECT_TRUE(plain.Update(sample, &product, &jig, false, nullptr));
  EXPECT_EQ(product.situation.origin, sample);
  EXPECT_FALSE(plain.Update(sample, &product, &jig, false, nullptr)) << "already there";
  EXPECT_TRUE(rotatable.Update(sample, &product, &jig, false, nullptr));
  EXPECT_EQ(product.situation.origin, AcGePoint3d(900, 500, 0));
  EXPECT_TRUE(rotatable.Update(sample, &product, &jig, false, nullptr)) << "always a change";
  EXPECT_FALSE(rotatable.nextRule);

  bool done = false;
  // The fourth argument confirms the point. The rule then chains a rotation about its own
  // direction at the sample, and leaves done false because that rotation has still to run.
  EXPECT_TRUE(rotatable.Update(sample, &product, &jig, true, &done));
  EXPECT_FALSE(done);
  auto* rotation = dynamic_cast<MvInsertionRuleRotation*>(rotatable.nextRule.get());
  ASSERT_NE(rotation, nullptr);
  EXPECT_EQ(rotation->position, sample);
  EXPECT_EQ(rotation->direction, AcGeVector3d::kZAxis);
  EXPECT_EQ(rotatable.GetActivePrompt(), "\nRotation ... ");
  EXPECT_EQ(rotatable.GetActiveRule(), rotation);

  MvInsertionRuleJoint joint(3);
  // A joint rule numbered 3 neither reports a change nor finishes here, even though the point is
  // confirmed.
  EXPECT_FALSE(joint.Update(sample, &product, &jig, true, &done));
  EXPECT_FALSE(done);
}

// A rule without followers answers for itself. With a next rule the questions pass on to that one,
// and a sub-rule takes precedence over it: once both are set, the active rule and the prompt come
// from the sub-rule.
TEST_F(InsertionRules, TheChainQueriesFollowSubRuleFirst) {
  MvInsertionRule rule;
  EXPECT_EQ(rule.GetActiveRule(), &rule);
  EXPECT_EQ(rule.GetActivePrompt(), "");
  EXPECT_FALSE(rule.GetActiveFlag());
  rule.nextRule = std::make_shared<MvInsertionRuleJoint>(0);
  rule.nextRule->userFlag = true;
  EXPECT_TRUE(rule.GetActiveFlag());
  rule.subRule = std::make_shared<MvInsertionRuleRotation>();
  EXPECT_EQ(rule.GetActiveRule(), rule.subRule.get());
  EXPECT_EQ(rule.GetActivePrompt(), "\nRotation ... ");
  EXPECT_FALSE(rule.HookQuery(0, 0));
}

TEST_F(InsertionRules, SetupSamplingAndPreparing) {
  ScriptedJig jig;
  MvInsertionRule rule;
  rule.SetupJig(&jig);
  EXPECT_EQ(jig.userInputControls(), 226);
  // A new point, the same point again and a cancel, which Sample reports as normal, no change and
  // cancel in turn. The cancel leaves the last point as it was.
  Answer("10,20;10,20;*Cancel*");
  testing::internal::CaptureStdout();
  EXPECT_EQ(rule.Sample(&jig), AcEdJig::kNormal);
  EXPECT_EQ(jig.lastPoint, AcGePoint3d(10, 20, 0));
  EXPECT_EQ(rule.Sample(&jig), AcEdJig::kNoChange);
  EXPECT_EQ(rule.Sample(&jig), AcEdJig::kCancel);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(jig.lastPoint, AcGePoint3d(10, 20, 0));
  // Starts as true, so that the check shows Prepare setting it to false itself.
  bool cancelled = true;
  rule.Prepare(&cancelled, &jig);
  EXPECT_FALSE(cancelled);

  // The rotatable rule turns the dragged product into its insert point's frame.
  auto* product = new VCircStraight(100, 200);
  // This entity is never added to a drawing, so the test has to free it.
  std::unique_ptr<MvAcEntity> entity(Dragged(product));
  ScriptedJig dragging(entity.get());
  MvInsertionRuleRotatable rotatable(AcGePoint3d(100, 0, 0), AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
  cancelled = true;
  rotatable.Prepare(&cancelled, &dragging);
  EXPECT_FALSE(cancelled);
  ExpectNear(product->situation.origin, AcGePoint3d(100, 0, 0));
  ExpectNear(product->situation.xAxis, AcGeVector3d(1, 0, 0));
  // The direction, Y, becomes the product's z axis and the rotation, X, its x axis. The y axis
  // follows as z cross x: (0,1,0) x (1,0,0) = (0,0,-1).
  ExpectNear(product->situation.yAxis, AcGeVector3d(0, 0, -1));
  ScriptedJig empty;
  rotatable.Prepare(&cancelled, &empty);  // no entity: nothing more
  EXPECT_FALSE(cancelled);
}

TEST_F(InsertionRules, TheCentreRotateRuleAsksForAnAxisAtTheConfirmedPoint) {
  // Each letter, in either case, picks the axis to turn about, and the angle is measured from the
  // next axis in the cycle X, Y, Z, X. An answer without a letter and a cancel both choose no
  // rotation.
  const struct {
    std::string answer;
    AcGeVector3d axis;  // null: no rotation chained
    AcGeVector3d from;
  } cases[] = {{"y", AcGeVector3d::kYAxis, AcGeVector3d::kZAxis},
               {"X", AcGeVector3d::kXAxis, AcGeVector3d::kYAxis},
               {"z", AcGeVector3d::kZAxis, AcGeVector3d::kXAxis},
               {";", AcGeVector3d(0, 0, 0), AcGeVector3d(0, 0, 0)},
               {"*Cancel*", AcGeVector3d(0, 0, 0), AcGeVector3d(0, 0, 0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    ScriptedJig jig;
    VCircStraight product(100, 200);
    MvInsertionRuleCenterRotate rule;
    const AcGePoint3d point(500, 400, 0);
    bool done = false;
    // While the point is unconfirmed the product's centre follows it and no question is asked, so
    // the answers are set up only afterwards.
    EXPECT_TRUE(rule.Update(point, &product, &jig, false, &done));
    ExpectNear(product.GetCenter(), point);
    EXPECT_EQ(rule.GetActivePrompt(), "");
    Answer(c.answer);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(rule.Update(AcGePoint3d(600, 400, 0), &product, &jig, true, &done));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Select axis to rotate around <None>/X/Y/Z:"), std::string::npos) << printed;
    // A zero axis marks the cases without a rotation, where the confirmed point alone finishes the
    // rule.
    if (c.axis.isZeroLength()) {
      EXPECT_TRUE(done);
      EXPECT_FALSE(rule.nextRule);
      continue;
    }
    EXPECT_FALSE(done);
    auto* rotation = dynamic_cast<MvInsertionRuleRotation*>(rule.nextRule.get());
    ASSERT_NE(rotation, nullptr);
    // The centre of rotation is the confirmed point at x 600, not the 500 of the earlier drag.
    EXPECT_EQ(rotation->position, AcGePoint3d(600, 400, 0));
    EXPECT_EQ(rotation->direction, c.axis);
    EXPECT_EQ(rotation->rotation, c.from);
    EXPECT_EQ(rule.GetActivePrompt(), "\nRotation ... ");
    // The user coordinate system is the rotation's, and stays so.
    EXPECT_TRUE(db.ucsorg().isEqualTo(AcGePoint3d(600, 400, 0)));
    EXPECT_TRUE(db.ucsxdir().isEqualTo(c.from));
  }
}

// Every angle is applied to the placement held at the start and not to the current one. After 10,
// 20 and 30 degrees the product therefore stands at 30 and not at 60, which takes its origin from
// (100,0,0) to about (86.6,50,0).
TEST_F(InsertionRules, ARotationTurnsThePlacementItStartedFrom) {
  ScriptedJig jig;
  VCircStraight product(100, 200);
  product.situation.origin.set(100, 0, 0);
  MvInsertionRuleRotation rotation(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis);
  EXPECT_FALSE(rotation.started);
  Answer("10;20;30;30");
  testing::internal::CaptureStdout();
  bool done = false;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(rotation.Sample(&jig), AcEdJig::kNormal) << i;
    // The point passed, 5000 along x, has no effect on the result; only the sampled angle counts.
    EXPECT_TRUE(rotation.Update(AcGePoint3d(5000, 0, 0), &product, &jig, false, &done));
  }
  EXPECT_EQ(rotation.Sample(&jig), AcEdJig::kNoChange) << "the same angle twice";
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(rotation.started);
  // Answers are typed in degrees, while the jig keeps the angle in radians: 30 becomes pi/6.
  EXPECT_NEAR(jig.lastAngle, std::numbers::pi / 6, 1e-12);
  const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
  ExpectNear(product.situation.origin, AcGePoint3d(100 * c, 100 * s, 0));
  ExpectNear(product.situation.xAxis, AcGeVector3d(c, s, 0));
  EXPECT_FALSE(done);
  EXPECT_TRUE(rotation.Update(AcGePoint3d(), &product, &jig, true, nullptr)) << "done may be absent";
  EXPECT_TRUE(rotation.Update(AcGePoint3d(), &product, &jig, true, &done));
  EXPECT_TRUE(done);
}

TEST_F(InsertionRules, CommitPutsTheEntityIntoTheDrawing) {
  auto* product = new VCircStraight(100, 200);
  // A plain pointer this time, because Commit hands the entity over to the drawing.
  MvAcEntity* entity = Dragged(product);
  ScriptedJig jig(entity);
  MvInsertionRule rule;
  rule.Commit(&jig);
  EXPECT_TRUE(rule.committed);
  ASSERT_FALSE(jig.objectId.isNull());
  EXPECT_EQ(entity->objectId(), jig.objectId);
  // An entity gets its handle only on being added to a database, so the product's copy of it has
  // to be set during Commit.
  EXPECT_EQ(product->handle.text, ToNarrowString(entity->objectHandle().text()));
  EXPECT_FALSE(entity->isWriteEnabled()) << "closed";
}

// --- the break-up rules ---

// A circular straight between the points.
std::unique_ptr<MvProduct> CircularStraight(const AcGePoint3d& from, const AcGePoint3d& to) {
  // The length is the distance between the points and the placement sits halfway, so a straight
  // from 0 to 3000 has its origin at 1500. The points must differ, or there is no direction to
  // normalize.
  auto straight = std::make_unique<VCircStraight>(100, from.distanceTo(to));
  AcGeVector3d x = to - from;
  x.normalize();
  straight->situation = MvSituation(from + (to - from) / 2, x, x.perpVector());
  return straight;
}

// The target's origin is the foot of the perpendicular from the sample to the straight's axis:
// (1000,200,0) gives (1000,0,0). The y axis points to the side of the sample, and changing sides
// turns x and y over together, which keeps x cross y the same way up.
TEST_F(InsertionRules, TheBreakRuleLaysTheTargetAlongTheStraight) {
  auto rectangular = [](const AcGeVector3d& y) {
    auto straight = std::make_unique<VRectStraight>(200, 300, 3000);
    straight->situation = MvSituation(AcGePoint3d(1500, 0, 0), AcGeVector3d::kXAxis, y);
    return std::unique_ptr<MvProduct>(std::move(straight));
  };
  // Axis lengths are part of the expected values. On a level circular straight both axes have its
  // length of 3000; when it is vertical, or rises by as little as 2, y is the offset from the foot
  // to the sample instead, 200 or 300 long. On the rectangular one y keeps length 1. A product
  // that is no straight leaves the default placement.
  struct {
    const char* name;
    std::unique_ptr<MvProduct> straight;
    AcGePoint3d sample;
    AcGePoint3d origin;
    AcGeVector3d x;
    AcGeVector3d y;
  } cases[] = {
      {"horizontal", CircularStraight({0, 0, 0}, {3000, 0, 0}), {1000, 200, 0}, {1000, 0, 0}, {-3000, 0, 0}, {0, 3000, 0}},
      {"the other side", CircularStraight({0, 0, 0}, {3000, 0, 0}), {1000, -200, 0}, {1000, 0, 0}, {3000, 0, 0}, {0, -3000, 0}},
      {"vertical", CircularStraight({0, 0, 0}, {0, 0, 3000}), {200, 0, 1000}, {0, 0, 1000}, {0, 0, 3000}, {200, 0, 0}},
      {"2 in height", CircularStraight({0, 0, 0}, {3000, 0, 2}), {1500, 300, 1}, {1500, 0, 1}, {3000, 0, 2}, {0, 300, 0}},
      {"rectangular", rectangular(AcGeVector3d::kYAxis), {1000, 200, 0}, {1000, 0, 0}, {-3000, 0, 0}, {0, 1, 0}},
      {"rectangular behind", rectangular(AcGeVector3d::kYAxis), {1000, -200, 0}, {1000, 0, 0}, {3000, 0, 0}, {0, -1, 0}},
      {"no straight", std::make_unique<MvProduct>(), {1000, 200, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
  };
  // By non-const reference, since each rule takes its straight out of the table.
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    MvInsertionRuleBreak rule(std::move(c.straight), AcDbObjectId::kNull);
    EXPECT_EQ(rule.prompt, "\nInsertion point... (Hint: Press <ENTER> to switch drag point)");
    ScriptedJig jig;
    VCircStraight product(100, 200);
    bool done = false;
    EXPECT_TRUE(rule.Update(c.sample, &product, &jig, false, &done));
    EXPECT_FALSE(done);
    ExpectNear(rule.targetPlacement.origin, c.origin);
    ExpectNear(rule.targetPlacement.xAxis, c.x);
    ExpectNear(rule.targetPlacement.yAxis, c.y);
  }
}

TEST_F(InsertionRules, TheBreakRuleSlidesTheProductsDragPointAlongTheStraight) {
  // The straight runs along x from 0 to 3000. It is given to the rule directly, with a null id
  // because it is in no drawing.
  MvInsertionRuleBreak rule(CircularStraight({0, 0, 0}, {3000, 0, 0}), AcDbObjectId::kNull);
  ASSERT_EQ(rule.startPoint, AcGePoint3d(0, 0, 0));
  ASSERT_EQ(rule.endPoint, AcGePoint3d(3000, 0, 0));
  ScriptedJig jig;
  VCircStraight product(100, 200);  // joints 100 either side of its centre
  bool done = false;
  // Drag point 0 is the centre, so the centre lands on the foot of the sample.
  EXPECT_TRUE(rule.Update({1000, 200, 0}, &product, &jig, false, &done));
  ExpectNear(product.GetCenter(), AcGePoint3d(1000, 0, 0));
  EXPECT_FALSE(rule.Update({1000, 200, 0}, &product, &jig, false, &done)) << "the same point unconfirmed";

  // The drag points go round in a cycle: centre, first joint, second joint and back to the centre.
  // Three switches therefore change nothing for the next Update.
  const int order[] = {1, 2, 0};
  for (int expected : order) {
    rule.SwitchPoint(0);
    EXPECT_EQ(rule.dragPoint, expected);
  }
  rule.SwitchPoint(0);  // the first insert joint now follows
  EXPECT_TRUE(rule.Update({1500, 100, 0}, &product, &jig, false, &done));
  ExpectNear(product.GetGlobalJointPosition(0), AcGePoint3d(1500, 0, 0));
  rule.SwitchPoint(0);
  EXPECT_TRUE(rule.Update({1600, 100, 0}, &product, &jig, false, &done));
  ExpectNear(product.GetGlobalJointPosition(1), AcGePoint3d(1600, 0, 0));

  // Past the end the product would stick out 100: it stays at its previous centre.
  rule.SwitchPoint(0);
  const AcGePoint3d before = product.GetCenter();
  EXPECT_TRUE(rule.Update({3100, 100, 0}, &product, &jig, false, &done));
  // The target itself is held at the end of the straight, 3000, though the sample lies at 3100.
  // Centred there the product would reach 3100, so only the target moves, and Update still returns
  // true.
  ExpectNear(rule.targetPlacement.origin, AcGePoint3d(3000, 0, 0));
  ExpectNear(product.GetCenter(), before);

  // A confirmed point at the last unconfirmed one still places, and ends the rule.
  EXPECT_TRUE(rule.Update({2000, 50, 0}, &product, &jig, false, &done));
  // Repeating a point counts as no change only while it is unconfirmed; otherwise a click without
  // a last mouse move would be lost.
  EXPECT_TRUE(rule.Update({2000, 50, 0}, &product, &jig, true, &done));
  EXPECT_TRUE(done);
  ExpectNear(product.GetCenter(), AcGePoint3d(2000, 0, 0));
}

TEST_F(InsertionRules, TheBreakableRuleCancelsWithoutAStraight) {
  ScriptedJig jig;
  MvInsertionRuleBreakable rule;
  // Before Prepare has chained a break rule there is nothing to pass the point to, so Update
  // returns false and needs neither a product nor a done flag.
  EXPECT_FALSE(rule.Update({0, 0, 0}, nullptr, &jig, true, nullptr));
  Answer("*Cancel*");
  testing::internal::CaptureStdout();
  // Starts as false, the opposite of what is expected, so Prepare must set it.
  bool cancelled = false;
  rule.Prepare(&cancelled, &jig);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("\nSelect straight to break up..."), std::string::npos) << printed;
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(rule.nextRule);
}

TEST_F(InsertionRules, TheBreakableRuleChainsABreakRuleOnTheStraightPicked) {
  // release() passes the straight on to the drawing, which holds it under the id checked below.
  const AcDbObjectId id = aerodux::test::AppendProduct(db, CircularStraight({0, 0, 0}, {3000, 0, 0}).release());
  ScriptedJig jig;
  MvInsertionRuleBreakable rule;
  // The pick is a point on the straight's axis, a third of the way along.
  Answer("1000,0");
  testing::internal::CaptureStdout();
  bool cancelled = true;
  rule.Prepare(&cancelled, &jig);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(cancelled) << printed;
  auto* follow = dynamic_cast<MvInsertionRuleBreak*>(rule.nextRule.get());
  ASSERT_NE(follow, nullptr) << printed;
  EXPECT_EQ(follow->straightId, id);
  // The break rule has the id of the picked straight and also its geometry: the end point matches
  // the straight that was stored.
  EXPECT_EQ(follow->endPoint, AcGePoint3d(3000, 0, 0));
  // The breakable rule has no sub-rule here, so the prompt shown to the user is that of the
  // chained break rule.
  EXPECT_EQ(rule.GetActivePrompt(), follow->prompt);
}

TEST_F(InsertionRules, TheBreakRulesCommitAddsTheEntityAndTurnsItAboutJointZero) {
  auto* product = new VCircStraight(100, 200);
  // The product is placed by hand and Commit is called without any Update before it, so its centre
  // is expected where it was put.
  product->situation.origin.set(1000, 0, 0);
  MvAcEntity* entity = Dragged(product);
  ScriptedJig jig(entity);
  MvInsertionRuleBreak rule(CircularStraight({0, 0, 0}, {3000, 0, 0}), AcDbObjectId::kNull);
  rule.Commit(&jig);
  EXPECT_TRUE(rule.committed);
  ASSERT_FALSE(rule.insertedId.isNull());
  // The rule and the jig both keep the new entity's id, and the two have to agree.
  EXPECT_EQ(rule.insertedId, jig.objectId);
  MvAcEntity* inserted = OpenMvAcEntity(rule.insertedId, AcDb::kForRead);
  ASSERT_NE(inserted, nullptr) << "kept: every product suits";
  EXPECT_FALSE(inserted->GetProduct()->handle.IsNull());
  ExpectNear(inserted->GetProduct()->GetCenter(), AcGePoint3d(1000, 0, 0));
  // OpenMvAcEntity leaves the entity open for read, so it has to be closed before the fixture's
  // database goes away.
  inserted->close();
}

}  // namespace
