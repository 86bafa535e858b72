// The recovery of connections over the test catalogue: free joints that lie together
// and face each other connected (within one plan cell and across cell borders), ends
// connected to sides, series that fit, one-sided records completed or removed, and the
// direction audit of the joints.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "joint/VCircEnd.h"
#include "joint/VCircMale.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvSystemResolver.h"
#include "util/MvUtil.h"
#include "CircRunTest.h"

namespace {

using aerodux::test::DescribeTable;
using aerodux::test::PutJoint;

class Recovery : public CircRunTest {
 protected:
  // A straight's female joint 1 at the origin facing +x, and a bend's male joint 0 at the
  // distance along x, turned by the angle (degrees) from facing it.
  void LayPair(double distance, double degrees) {
    straight = Straight(200, 1000);
    bend = Bend(200);
    ASSERT_TRUE(PutJoint(straight, 1, AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis));
    AcGeVector3d facing = -AcGeVector3d::kXAxis;
    facing.rotateBy(DegToRad(degrees), AcGeVector3d::kZAxis);
    ASSERT_TRUE(PutJoint(bend, 0, AcGePoint3d(distance, 0, 0), facing));
  }
  static bool Joined(MvProduct* a, int ja, MvProduct* b, int jb) {
    const MvProductConnection* own = a->connections.GetAtJointIndex(ja);
    const MvProductConnection* others = b->connections.GetAtJointIndex(jb);
    return own != nullptr && others != nullptr && own->otherProductId == b->GetId() && own->otherJointIndex == jb &&
           others->otherProductId == a->GetId() && others->otherJointIndex == ja;
  }

  MvProduct* straight = nullptr;
  MvProduct* bend = nullptr;
};

// Joints 0.5 apart (maxDistance 1) facing within 22.5 degrees are connected; the limits
// themselves pass (the angle as near to it as the placement's rounding lets).
TEST_F(Recovery, FreeJointsThatLieTogetherFacingEachOtherAreConnected) {
  const struct {
    double distance, degrees;
    bool connected;
  } cases[] = {{0.5, 0, true}, {0.5, 22.4, true}, {0.5, 22.5 - 1e-7, true}, {0.5, 23, false}, {1.0, 0, true},
               {1.01, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.distance) + " at " + std::to_string(c.degrees));
    table.Clear(true);
    LayPair(c.distance, c.degrees);
    EXPECT_TRUE(MvSystemResolver::ConnectAdjacentConnections(&table, 1.0, true));
    EXPECT_EQ(Joined(straight, 1, bend, 0), c.connected) << DescribeTable(table);
    EXPECT_EQ(straight->connections.size() + bend->connections.size(), c.connected ? 2 : 0);
  }
}

// A recovery distance of 0 connects joints that differ only by rounding, and keeps
// their connection; joints a thousandth apart it leaves free, or parts.
TEST_F(Recovery, DistanceZeroTakesJointsApartByRoundingAsTogether) {
  for (const double apart : {2.8e-14, 1e-3}) {
    SCOPED_TRACE(apart);
    table.Clear(true);
    LayPair(apart, 0);
    ASSERT_GT(straight->GetGlobalJointPosition(1).distanceTo(bend->GetGlobalJointPosition(0)), 0.0);
    MvSystemResolver::ConnectAdjacentConnections(&table, 0.0, true);
    EXPECT_EQ(Joined(straight, 1, bend, 0), apart < 1e-10) << DescribeTable(table);
    if (!Joined(straight, 1, bend, 0)) {
      ASSERT_TRUE(straight->ConnectWith(bend, 1, 0));
    }
    EXPECT_EQ(MvSystemResolver::PurgeRemoteConnections({straight->GetId(), bend->GetId()}, &table, 0.0, true),
              apart < 1e-10);
    EXPECT_EQ(Joined(straight, 1, bend, 0), apart < 1e-10);
  }
}

// One free joint, or two of one product, connect nothing; of two candidates the first in
// table order wins, and the other stays free.
TEST_F(Recovery, EachJointIsConnectedOnceToTheFirstPartner) {
  // A straight closed by a cap at one end: its other end is the one free joint.
  MvProduct* alone = Straight(200, 1000);
  MvProduct* cap = Make("VCircEndCap", {{"diameter1", 200}});
  ASSERT_TRUE(aerodux::test::Connect(alone, 0, cap, 0));
  EXPECT_TRUE(MvSystemResolver::ConnectAdjacentConnections(&table, 1e6, true));
  EXPECT_EQ(alone->connections.size(), 1);
  EXPECT_EQ(alone->connections.GetAtJointIndex(1), nullptr);

  table.Clear(true);
  // A male joint of the straight's own on its female end 1, facing it.
  MvProduct* self = Straight(200, 1000);
  auto* male = new VCircMale();
  male->dimension.Set(200);
  male->situation = MvSituation(AcGePoint3d(500, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  ASSERT_TRUE(self->joints.Insert(male, 5));
  ASSERT_TRUE(self->GetGlobalJointPosition(5).isEqualTo(self->GetGlobalJointPosition(1)));
  EXPECT_TRUE(MvSystemResolver::ConnectAdjacentConnections(&table, 1.0, true));
  EXPECT_EQ(self->connections.size(), 0);

  table.Clear(true);
  LayPair(0.5, 0);
  MvProduct* second = Bend(200);
  ASSERT_TRUE(PutJoint(second, 0, AcGePoint3d(0.25, 0, 0), -AcGeVector3d::kXAxis));
  MvSystemResolver::ConnectAdjacentConnections(&table, 1.0, true);
  EXPECT_TRUE(Joined(straight, 1, bend, 0)) << DescribeTable(table);
  EXPECT_EQ(second->connections.size(), 0);
}

// 300 free joints: the pair lies on either side of x = 4900, where a grid of three
// columns over the extent 0 to 14700 would have its first border; it is connected all
// the same, and the other ends (100 apart) are not.
TEST_F(Recovery, JointsAcrossACellBorderAreConnected) {
  for (int i = 0; i < 148; ++i) {
    MvProduct* filler = Straight(200, 1000);
    PutJoint(filler, 1, AcGePoint3d(100.0 * i, 500, 0), AcGeVector3d::kYAxis);
  }
  LayPair(0.5, 0);
  const AcGeVector3d to(4899.75, 0, 0);
  straight->situation.origin += to;
  bend->situation.origin += to;
  MvSystemResolver::ConnectAdjacentConnections(&table, 1.0, true);
  EXPECT_TRUE(Joined(straight, 1, bend, 0));
  int connected = 0;
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) connected += it.GetCurrentProduct()->connections.size();
  EXPECT_EQ(connected, 2);
}

TEST_F(Recovery, TheDirectionAuditRemovesJointsThatPointApart) {
  for (const bool audit : {false, true}) {
    for (const double degrees : {22.0, 23.0}) {
      SCOPED_TRACE(std::to_string(audit) + " " + std::to_string(degrees));
      table.Clear(true);
      LayPair(0, degrees);
      ASSERT_TRUE(straight->ConnectWith(bend, 1, 0));
      MvSystemResolver::AuditJoints(&table, audit);
      EXPECT_EQ(Joined(straight, 1, bend, 0), !audit || degrees < 22.5);
    }
  }
}

// Equal names, an empty one or "Rect" fit; names of one group fit, of two groups not, in
// either order; an insulation stop fits everything.
TEST_F(Recovery, SeriesFitWithinTheirGroup) {
  const struct {
    const char* a;
    const char* b;
    bool fits;
  } cases[] = {
      {"", "Anything", true},          {MvSeriesRect, MvSeriesSafe, true},
      {"Other", "Other", true},        {"Other", "Another", false},
      {MvSeriesVexa, MvSeriesSafe, true}, {MvSeriesCircDoubleWall1, MvSeriesSafeDoubleWall1, true},
      {MvSeriesCircDoubleWall2, MvSeriesFlatOvalDoubleWall2, true},
      {MvSeriesCircDoubleWall1, MvSeriesCircDoubleWall2, false},
      {MvSeriesVexa, MvSeriesCircDoubleWall1, false}, {MvSeriesInsulated50, MvSeriesSilent, true},
  };
  MvProduct* a = Straight(200, 1000);
  MvProduct* b = Straight(200, 1000);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    a->setName = c.a;
    b->setName = c.b;
    EXPECT_EQ(MvSystemResolver::SetsIsValid(a, b), c.fits);
    EXPECT_EQ(MvSystemResolver::SetsIsValid(b, a), c.fits);
  }
  MvProduct* stop = Make("VCircInsulationStop", {{"diameter1", 250}, {"diameter2", 200}});
  ASSERT_NE(stop, nullptr);
  a->setName = "Other";
  stop->setName = "Another";
  EXPECT_TRUE(MvSystemResolver::SetsIsValid(a, stop));
}

// A straight that takes side connections when told to, counting the offers.
class SideTaker : public VCircStraight {
 public:
  SideTaker(bool takes) : VCircStraight(200, 1000), takes(takes) {}
  bool ConnectToSide(MvProduct*, int) override {
    ++offers;
    return takes;
  }
  bool takes;
  int offers = 0;
};

// A free circular end goes to the first product in id order whose series fits and that
// takes it; those marked deleted are not asked, nor those after the one that took it.
TEST_F(Recovery, AFreeEndGoesToTheFirstSideThatTakesIt) {
  auto* deleted = static_cast<SideTaker*>(Add(new SideTaker(true)));
  deleted->deleted = true;
  auto* otherSeries = static_cast<SideTaker*>(Add(new SideTaker(true)));
  otherSeries->setName = MvSeriesCircDoubleWall1;
  auto* refuses = static_cast<SideTaker*>(Add(new SideTaker(false)));
  auto* takes = static_cast<SideTaker*>(Add(new SideTaker(true)));
  auto* later = static_cast<SideTaker*>(Add(new SideTaker(true)));
  auto* end = Add(new VCircStraight(200, 500));
  end->setName = MvSeriesVexa;
  ASSERT_TRUE(end->joints.Insert(new VCircEnd(), 5));
  EXPECT_TRUE(MvSystemResolver::SideconnectAdjacentConnections(&table));
  EXPECT_EQ(deleted->offers, 0);
  EXPECT_EQ(otherSeries->offers, 0);
  EXPECT_EQ(refuses->offers, 1);
  EXPECT_EQ(takes->offers, 1);
  EXPECT_EQ(later->offers, 0);
}

// A record that one side holds is completed on the other; when the other already meets
// the first at another joint, the one-sided record goes.
TEST_F(Recovery, OneSidedRecordsAreCompletedOrRemoved) {
  LayPair(0, 0);
  ASSERT_TRUE(straight->AddConnection(bend, 1, 0));
  MakeConnectionsMutual(&table);
  EXPECT_TRUE(Joined(straight, 1, bend, 0));

  table.Clear(true);
  LayPair(0, 0);
  ASSERT_TRUE(straight->ConnectWith(bend, 0, 1));
  auto record = std::make_unique<MvProductConnection>();
  ASSERT_TRUE(record->Connect(straight, 1, bend, 0));
  straight->connections.Append(record.release());
  MakeConnectionsMutual(&table);
  EXPECT_EQ(straight->connections.GetAtJointIndex(1), nullptr);
  EXPECT_TRUE(Joined(straight, 0, bend, 1));
  EXPECT_EQ(bend->connections.size(), 1);
}

// Products of an import carry no handles: RecoverConnections keeps the connections they
// hold, drops one too far apart and connects the ends that touch.
TEST_F(Recovery, AnImportedTableKeepsItsConnections) {
  LayPair(0, 0);
  ASSERT_TRUE(straight->ConnectWith(bend, 1, 0));
  MvProduct* far = Straight(200, 1000);
  ASSERT_TRUE(PutJoint(far, 0, AcGePoint3d(5000, 0, 0), -AcGeVector3d::kXAxis));
  ASSERT_TRUE(far->ConnectWith(straight, 0, 0));
  MvProduct* touching = Bend(200);
  ASSERT_TRUE(aerodux::test::Connect(far, 1, touching, 0));
  far->Disconnect(1, &table);
  EXPECT_TRUE(MvSystemResolver::RecoverConnections(&table, 1.0, true, true));
  EXPECT_TRUE(Joined(straight, 1, bend, 0)) << DescribeTable(table);
  EXPECT_EQ(straight->connections.GetAtJointIndex(0), nullptr) << "5000 apart";
  EXPECT_TRUE(Joined(far, 1, touching, 0)) << DescribeTable(table);
}

}  // namespace
