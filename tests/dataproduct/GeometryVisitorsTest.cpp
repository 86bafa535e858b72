// The visitors that walk a shape's joints and insert points, all numbering the joints
// alike.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ShapeTreeTestSupport.h"
#include "dataproduct/MvGeomDataBool.h"
#include "dataproduct/MvGeomDataBox.h"
#include "dataproduct/MvGeomDataCircJoint.h"
#include "dataproduct/MvGeomDataInsertPoint.h"
#include "dataproduct/MvGeomDataPlaneCut.h"
#include "dataproduct/MvGeomDataRectJoint.h"
#include "dataproduct/MvGeomDataShape.h"
#include "dataproduct/MvGeomJointCollector.h"
#include "dataproduct/MvGeomJointQueryTags.h"
#include "dataproduct/insertion/MvCreateInsertRuleVisitor.h"
#include "dataproduct/insertion/MvInsertionRuleJoint.h"
#include "dataproduct/insertion/MvInsertionRuleRotatable.h"

namespace {

using shape_test::ShapeTree;

// Works for the joint classes that carry both tags; the caller names the class.
template <class Joint>
std::shared_ptr<Joint> Tagged(const char* direction, const char* sound) {
  auto joint = std::make_shared<Joint>();
  joint->TagDirection = direction;
  joint->TagSoundType = sound;
  return joint;
}

// Pointers to the two instances of the template, so that building a shape reads like a list of its
// parts.
auto Circular = Tagged<MvGeomDataCircJoint>;
auto Rectangular = Tagged<MvGeomDataRectJoint>;

// box, circular joint, insert point without rotation, rectangular joint; a joint inside
// a Boolean and one inside a plane cut, neither of which counts.
MvGeomDataShape Sample() {
  // Children by index: 0 box, 1 the joint "In", 2 the Boolean, 3 the insert point, 4 the plane
  // cut, 5 the joint "Out". Counted as joints, "In" is 0 and "Out" is 1.
  MvGeomDataShape shape;
  auto point = std::make_shared<MvGeomDataInsertPoint>();
  // Decides the kind of rule: without rotation the point gives a plain MvInsertionRule, while a
  // point left at its defaults gives a rotatable one.
  point->AllowRotate = false;
  point->Position.set(1, 2, 3);
  point->Direction.set(0, 0, 1);
  point->Rotation.set(1, 0, 0);
  auto operation = std::make_shared<MvGeomDataBool>();
  // Tags of its own, so that a visitor entering the operands would give itself away: "Out" would
  // no longer be joint 1.
  operation->first = Circular("Hidden", "Hidden");
  operation->second = std::make_shared<MvGeomDataBox>();
  auto cut = std::make_shared<MvGeomDataPlaneCut>();
  cut->object = Rectangular("Cut", "Cut");
  shape.children = {std::make_shared<MvGeomDataBox>(), Circular("In", "Supply"), operation, point, cut,
                    Rectangular("Out", "Exhaust")};
  return shape;
}

TEST_F(ShapeTree, TheRuleVisitorAppendsJointAndPointRulesInChildOrder) {
  const MvGeomDataShape shape = Sample();
  // Starts with one rule, so that the 4 below, 1 held and 3 added, proves that the visitor
  // appends.
  std::vector<MvInsertionRulePtr> rules = {std::make_shared<MvInsertionRule>()};
  MvCreateInsertRuleVisitor visitor(&rules);
  EXPECT_EQ(shape.AcceptVisitor(&visitor), MvVisitor::eVisited);
  ASSERT_EQ(rules.size(), 4u);
  auto* first = dynamic_cast<MvInsertionRuleJoint*>(rules[1].get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->jointIndex, 0);
  // typeid is exact here, whereas a dynamic_cast would also accept the rotatable rule if that
  // derives from the plain one.
  EXPECT_EQ(typeid(*rules[2]), typeid(MvInsertionRule)) << "a plain rule";
  EXPECT_EQ(rules[2]->position, AcGePoint3d(1, 2, 3));
  EXPECT_EQ(rules[2]->direction, AcGeVector3d(0, 0, 1));
  EXPECT_EQ(rules[2]->rotation, AcGeVector3d(1, 0, 0));
  auto* second = dynamic_cast<MvInsertionRuleJoint*>(rules[3].get());
  ASSERT_NE(second, nullptr);
  // The point lies between the two joints in the list but uses up no joint number.
  EXPECT_EQ(second->jointIndex, 1);
  EXPECT_EQ(second->prompt, "\nJoint insertion point... (Hint: Press <ENTER> to switch point)");

  MvGeomDataShape rotatable;
  rotatable.children = {std::make_shared<MvGeomDataInsertPoint>(), nullptr};  // an empty entry is skipped
  std::vector<MvInsertionRulePtr> more;
  MvCreateInsertRuleVisitor again(&more);
  rotatable.AcceptVisitor(&again);
  ASSERT_EQ(more.size(), 1u);
  EXPECT_NE(dynamic_cast<MvInsertionRuleRotatable*>(more[0].get()), nullptr);
}

// Only the joints directly among the children are collected, in their order and each with its own
// class. As copies they can be changed without touching the shape.
TEST_F(ShapeTree, TheCollectorCopiesTheCountedJoints) {
  const MvGeomDataShape shape = Sample();
  MvGeomJointCollector collector;
  shape.AcceptVisitor(&collector);
  ASSERT_EQ(collector.joints.size(), 2u);
  EXPECT_EQ(MvGeomDataCircJoint::Cast(collector.joints[0].get())->TagDirection, "In");
  EXPECT_EQ(MvGeomDataRectJoint::Cast(collector.joints[1].get())->TagDirection, "Out");
  EXPECT_NE(collector.joints[0].get(), shape.children[1].get()) << "copies";

  MvGeomDataShape none;
  none.children = {std::make_shared<MvGeomDataBox>(), std::make_shared<MvGeomDataInsertPoint>()};
  MvGeomJointCollector empty;
  none.AcceptVisitor(&empty);
  EXPECT_TRUE(empty.joints.empty());
  // Asks for joint 0 of a shape that has none, which leaves both tags empty.
  MvGeomJointQueryTags nothing(0);
  none.AcceptVisitor(&nothing);
  EXPECT_EQ(nothing.TagDirection, "");
  EXPECT_EQ(nothing.TagSoundType, "");
}

TEST_F(ShapeTree, TheTagQueryFindsTheJointAtItsPosition) {
  const MvGeomDataShape shape = Sample();
  const struct {
    int position;
    const char* direction;
    // Positions 2 and -1 match no joint and give empty tags.
    const char* sound;
  } cases[] = {{0, "In", "Supply"}, {1, "Out", "Exhaust"}, {2, "", ""}, {-1, "", ""}};
  for (const auto& c : cases) {
    MvGeomJointQueryTags query(c.position);
    shape.AcceptVisitor(&query);
    EXPECT_EQ(query.TagDirection, c.direction) << c.position;
    EXPECT_EQ(query.TagSoundType, c.sound) << c.position;
    // The walk does not stop at a hit: the counter ends at the number of joints whichever position
    // was asked for.
    EXPECT_EQ(query.counter, 2);
  }
}

}  // namespace
