// Reducer recognition, the removal of reducer chains and the audit of connections.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "joint/MvCircJoint.h"
#include "joint/VCircFemale.h"
#include "joint/VCircMale.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircExcReducer.h"
#include "products/circular/VCircReducer.h"
#include "products/circular/VCircSharpReducer.h"
#include "products/circular/VCircSpigotConnector.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalCircEccTrans.h"
#include "products/flatoval/VFlatOvalCircTrans.h"
#include "products/flatoval/VFlatOvalEccReducer.h"
#include "products/flatoval/VFlatOvalRectTrans.h"
#include "products/flatoval/VFlatOvalReducer.h"
#include "products/flatoval/VFlatOvalReducerTee.h"
#include "products/rectangular/VRectCircRoofTrans.h"
#include "products/rectangular/VRectCircTrans.h"
#include "products/rectangular/VRectReducer.h"
#include "products/rectangular/VRectStraight.h"
#include "system/edit/MvSystemResolver.h"
#include "support/ProductJoints.h"
#include "util/MvUtil.h"

namespace {

// Checks three calls of MvSystemResolver: IsReducer on single products, RemoveReducerChain on runs
// of joined products and AuditJoints on a joined pair. For the runs, Add puts products with joints
// 0 and 1 into the table and Chain joins them; the removal then marks the reducers behind the
// start's joint as deleted and reports in farId and farJoint where the run goes on. The audit has
// its own fixture, whose Join rebuilds the pair for each case.
class ReducerChain : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
  // farId starts as a result left from before, which a miss must clear.
  ReducerChain() { farId.Set(99); }

  // A product of class P with two free circular joints, 0 and 1, in the table. A class
  // that makes its own joints keeps them.
  template <class P>
  P* Add() {
    auto* product = new P;
    for (int index : {0, 1}) aerodux::test::PutJointIfFree(product, index, std::make_unique<MvCircJoint>());
    table.AddProduct(product);
    return product;
  }
  // Joins joint 1 of each product to joint 0 of the next.
  static void Chain(std::initializer_list<MvProduct*> products) {
    // Null until the first product has been seen, so that one is only remembered: four products
    // give three connections.
    MvProduct* previous = nullptr;
    for (MvProduct* product : products) {
      if (previous != nullptr) {
        ASSERT_TRUE(previous->ConnectWith(product, 1, 0));
      }
      previous = product;
    }
  }

  MvProductTable table;
  MvProductId farId;
  // No joint here has index -1, so a 0 or 1 found after a removal was written by the call.
  int farJoint = -1;
};

}  // namespace

// Each class with whether it is a reducer (spigot connectors aside); derived classes
// count by the registry, so the roof transition, registered below VProduct, does not.
TEST_F(ReducerChain, ReducersOfEveryShapeCountAndSpigotConnectorsOnRequest) {
  // Filling the array also adds all fourteen products to the table, unconnected: the answer
  // depends on the product's class, not on its neighbours.
  const struct {
    MvProduct* product;
    bool reducer;
  } cases[] = {
      {Add<VCircReducer>(), true},       {Add<VCircExcReducer>(), true},    {Add<VCircSharpReducer>(), true},
      {Add<VFlatOvalReducer>(), true},   {Add<VFlatOvalEccReducer>(), true}, {Add<VFlatOvalCircTrans>(), true},
      {Add<VFlatOvalCircEccTrans>(), true}, {Add<VFlatOvalRectTrans>(), true}, {Add<VRectReducer>(), true},
      {Add<VRectCircTrans>(), true},     {Add<VRectCircRoofTrans>(), false}, {Add<VCircStraight>(), false},
      {Add<VRectStraight>(), false},     {Add<VFlatOvalReducerTee>(), false},
  };
  // The second argument leaves out spigot connectors only, so both values must give the same
  // answer for these classes.
  for (const auto& c : cases) {
    EXPECT_EQ(MvSystemResolver::IsReducer(c.product, false), c.reducer) << c.product->GetClassName();
    EXPECT_EQ(MvSystemResolver::IsReducer(c.product, true), c.reducer) << c.product->GetClassName();
  }
  EXPECT_FALSE(MvSystemResolver::IsReducer(nullptr, false));
  VCircSpigotConnector* connector = Add<VCircSpigotConnector>();
  EXPECT_TRUE(MvSystemResolver::IsReducer(connector, false));
  EXPECT_FALSE(MvSystemResolver::IsReducer(connector, true));
}

TEST_F(ReducerChain, NeighbourThatIsNoReducerChangesNothing) {
  VCircBend* start = Add<VCircBend>();
  VCircStraight* straight = Add<VCircStraight>();
  Chain({start, straight});
  // The bend's joint 1 leads straight to a product that is no reducer, so there is no chain: the
  // result is false, the old id 99 is cleared and the connection stays on both sides.
  EXPECT_FALSE(MvSystemResolver::RemoveReducerChain(table, start, 1, farId, farJoint));
  EXPECT_TRUE(farId.IsNull());
  EXPECT_EQ(start->connections.size(), 1);
  EXPECT_EQ(straight->connections.size(), 1);
}

// The walk leaves the bend at joint 1, passes both middle products from joint 0 to joint 1 and
// stops at the straight's joint 0, hence farJoint 0. The spigot connector is removed like a
// reducer.
TEST_F(ReducerChain, ChainThroughTwoReducersToAStraightIsRemoved) {
  VCircBend* start = Add<VCircBend>();
  VCircReducer* first = Add<VCircReducer>();
  VCircSpigotConnector* second = Add<VCircSpigotConnector>();
  VCircStraight* straight = Add<VCircStraight>();
  Chain({start, first, second, straight});

  EXPECT_TRUE(MvSystemResolver::RemoveReducerChain(table, start, 1, farId, farJoint));
  EXPECT_EQ(farId, straight->GetId());
  EXPECT_EQ(farJoint, 0);
  EXPECT_TRUE(first->deleted);
  EXPECT_TRUE(second->deleted);
  EXPECT_FALSE(straight->deleted);
  // The casts give the braced list one element type; the loop could not deduce it from pointers to
  // different classes.
  for (MvProduct* p : {static_cast<MvProduct*>(start), static_cast<MvProduct*>(first),
                       static_cast<MvProduct*>(second), static_cast<MvProduct*>(straight)}) {
    EXPECT_EQ(p->connections.size(), 0) << p->GetClassName();
  }
}

// The walk leaves each reducer by its other joint, whichever joint it was met at.
TEST_F(ReducerChain, ChainMetAtJointOneIsLeftAtJointZero) {
  VCircBend* start = Add<VCircBend>();
  VCircReducer* reducer = Add<VCircReducer>();
  VCircStraight* straight = Add<VCircStraight>();
  // The reducer is entered at joint 1 and left at joint 0, which meets the straight's joint 1;
  // farJoint is therefore 1, the joint of the product found and not of the reducer.
  ASSERT_TRUE(start->ConnectWith(reducer, 1, 1));
  ASSERT_TRUE(reducer->ConnectWith(straight, 0, 1));
  EXPECT_TRUE(MvSystemResolver::RemoveReducerChain(table, start, 1, farId, farJoint));
  EXPECT_EQ(farId, straight->GetId());
  EXPECT_EQ(farJoint, 1);
  EXPECT_TRUE(reducer->deleted);
  EXPECT_EQ(straight->connections.size(), 0);
}

TEST_F(ReducerChain, ChainEndingAtAFreeJointIsRemovedWithNothingFound) {
  VCircBend* start = Add<VCircBend>();
  VCircReducer* reducer = Add<VCircReducer>();
  Chain({start, reducer});
  // False does not mean that nothing changed: the reducer is deleted and the start disconnected,
  // but with no product behind the chain farId ends null.
  EXPECT_FALSE(MvSystemResolver::RemoveReducerChain(table, start, 1, farId, farJoint));
  EXPECT_TRUE(reducer->deleted);
  EXPECT_EQ(start->connections.size(), 0);
  EXPECT_TRUE(farId.IsNull());
}

TEST_F(ReducerChain, RingOfReducersEnds) {
  VCircReducer* a = Add<VCircReducer>();
  VCircReducer* b = Add<VCircReducer>();
  VCircReducer* c = Add<VCircReducer>();
  Chain({a, b, c});
  // Closes the ring, so that no free joint and no other kind of product can end the walk. It comes
  // back to its own start, which is a reducer too and is deleted with the others.
  ASSERT_TRUE(c->ConnectWith(a, 1, 0));
  EXPECT_FALSE(MvSystemResolver::RemoveReducerChain(table, a, 1, farId, farJoint));
  for (MvProduct* p : {a, b, c}) EXPECT_TRUE(p->deleted);
}

namespace {

// Two straights joined male to female at x = 0; the second one's joint can be turned
// away from facing the first, and its kind made one that cannot meet a male end.
class JointAudit : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }

  // Builds the pair anew, since an audit may have dropped the connection of the case before. The
  // male end points along +x; at 0 degrees the other joint points along -x and faces it exactly,
  // and larger angles turn it away in the xy plane.
  void Join(double degrees, bool meetable) {
    table.Clear(true);
    auto* a = new VCircStraight;
    auto* b = new VCircStraight;
    auto male = std::make_unique<VCircMale>();
    male->situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
    // The cast sets the type of the whole conditional to a pointer to MvJoint, to which the plain
    // circular joint converts.
    std::unique_ptr<MvJoint> other = meetable ? std::unique_ptr<MvJoint>(std::make_unique<VCircFemale>())
                                              : std::make_unique<MvCircJoint>();
    const double t = degrees * MvPi / 180;
    // The second axis is z cross the first, which keeps the two perpendicular at any angle: at 0
    // degrees they are (-1, 0, 0) and (0, -1, 0), at 90 degrees (0, 1, 0) and (-1, 0, 0).
    other->situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(-std::cos(t), std::sin(t), 0),
                                   AcGeVector3d(0, 0, 1).crossProduct(AcGeVector3d(-std::cos(t), std::sin(t), 0)));
    // PutJointIfFree leaves an occupied index alone, so index 0 has to be emptied first or the
    // test's joints would not get in.
    a->joints.Delete(0);
    b->joints.Delete(0);
    aerodux::test::PutJointIfFree(a, 0, std::move(male));
    aerodux::test::PutJointIfFree(b, 0, std::move(other));
    table.AddProduct(a);
    table.AddProduct(b);
    ASSERT_TRUE(a->ConnectWith(b, 0, 0));
    first = a;
    second = b;
  }

  MvProductTable table;
  MvProduct* first = nullptr;
  MvProduct* second = nullptr;
};

TEST_F(JointAudit, DropsEndsThatCannotMeetAndTurnedEndsOnlyWithTheDirectionAudit) {
  // The rows at 22 and 23 degrees place the direction limit between those angles. At 90 degrees
  // the connection stays because the direction audit is off, while the last row loses its
  // connection even so: its joints face each other, but the plain joint cannot meet a male end.
  const struct {
    double degrees;
    bool meetable;
    bool directionAudit;
    bool kept;
  } cases[] = {
      {0, true, false, true},   {0, true, true, true},     {22, true, true, true},
      {23, true, true, false},  {90, true, false, true},   {0, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " degrees, meetable " << c.meetable << ", audit "
                                    << c.directionAudit);
    Join(c.degrees, c.meetable);
    MvSystemResolver::AuditJoints(&table, c.directionAudit);
    EXPECT_EQ(first->connections.size(), c.kept ? 1 : 0);
    EXPECT_EQ(second->connections.size(), c.kept ? 1 : 0) << "both sides go together";
  }
  // A null table must be accepted; the call passes by returning.
  MvSystemResolver::AuditJoints(nullptr, true);
}

}  // namespace
