// The joiners' temporary tables over the test catalogue: the plain copy with its join
// diameter and dimension, the straights put at ends that do not stretch (through a
// spigot connector at a female end, turned at a tall flat-oval end, in the range the end
// gives), the tee joiner's copy that leaves the main duct alone, and the one-joint
// products put back onto the openings of circular straights.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "filing/MvCircDim.h"
#include "joint/MvJoint.h"
#include "filing/MvRectDim.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/terminal/VGrillCircSaddle.h"
#include "support/SystemTableTest.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvSystemFitController.h"
#include "system/edit/MvSystemResolver.h"
#include "system/join/JoinerAccess.h"
#include "util/MvGe.h"

namespace {

using aerodux::test::DescribeTable;
using aerodux::test::Meets;
using aerodux::test::OpenEdges;
using aerodux::test::OpenJoin;
using aerodux::test::OpenTee;
using aerodux::test::PutJoint;

// Builds a working table of two or more products, hands their ids to a joiner and examines the
// temporary table the joiner returns. The fixture holds short makers for circular products and
// readers for connections, counts and twist. Most tests go through CreateTemporaryTable, which
// fills two pointers with products of the copy and leaves the join section on the joiner; the
// caller owns the returned table, and those pointers are good only while it lives. The others call
// StraightInserted, which works directly on the table it is given and moves the joint index passed
// to it.
class TableCopy : public aerodux::test::SystemTableTest {
 protected:
  // The circular bend takes its angle as 90, in degrees, while the flat-oval and rectangular bends
  // further down are given pi / 2.
  MvProduct* Bend(double diameter) { return Make("VCircBend", {{"diameter1", diameter}, {"angle", 90}}); }
  MvProduct* Straight(double diameter) { return Make("VCircStraight", {{"diameter", diameter}}); }
  // The product connected at the joint in the table; null for none.
  static MvProduct* At(MvProductTable& in, MvProduct* product, int joint) {
    // GetConnProduct also reports the connection record, which no caller here needs. The table
    // passed in has to be the one the product belongs to: a product of the copy is asked with the
    // copy.
    MvProductConnection* record = nullptr;
    return product->GetConnProduct(joint, &in, record);
  }
  // Counts whatever the iterator yields, with no look at the deleted flag, so a product merely
  // marked deleted would count wherever the iterator still returns it.
  static int CountOf(const MvProductTable& in) {
    int count = 0;
    for (MvProductTableIterator it(&in); !it.Done(); it.Next()) ++count;
    return count;
  }
  // The angle in degrees between the second axes of two joints.
  static double Twist(const MvProduct* a, int ja, const MvProduct* b, int jb) {
    // angleTo gives an unsigned angle from 0 to pi, so a quarter turn reads as 90 whichever way it
    // was made.
    const AcGeVector3d ya = a->GetGlobalJointSituation(ja).yAxis;
    const AcGeVector3d yb = b->GetGlobalJointSituation(jb).yAxis;
    return ya.angleTo(yb) * 180.0 / std::numbers::pi;
  }
};

// The two diameters differ on purpose: a join diameter of 160 can only have come from the bend,
// the first product, and not from the straight of 200. The bend cannot stretch, yet the plain copy
// still holds just two products.
TEST_F(TableCopy, ThePlainCopyRebindsBothProductsAndTakesTheFirstEndsSection) {
  MvProduct* bend = Bend(160);
  MvProduct* straight = Straight(200);
  OpenJoin joiner(&MvAcMain::Workspace(), &table, bend->GetId(), straight->GetId(), 1, 0);
  // Before any copy is made the joiner has no section, so the values checked below must come from
  // CreateTemporaryTable.
  EXPECT_EQ(joiner.joinDiameter, 0.0);
  EXPECT_EQ(joiner.joinDimension, nullptr);
  MvProduct* first = nullptr;
  MvProduct* second = nullptr;
  const std::unique_ptr<MvProductTable> copy(joiner.CreateTemporaryTable(first, second));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(CountOf(*copy), 2);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, bend) << "a copy";
  // Looking the ids up in the copy gives the very pointers handed back, so ids survive copying
  // while addresses do not.
  EXPECT_EQ(first, copy->GetProduct(bend->GetId()));
  EXPECT_EQ(second, copy->GetProduct(straight->GetId()));
  EXPECT_EQ(joiner.first, first);
  EXPECT_EQ(joiner.second, second);
  EXPECT_EQ(joiner.joinDiameter, 160.0);
  ASSERT_NE(joiner.joinDimension, nullptr);
  EXPECT_TRUE(joiner.joinDimension->Equals(bend->joints[1]->GetDimension()));
  EXPECT_EQ(Count(), 2) << "the working table stays";
}

// A try's table costs what the try changes: the products it is not given to change stay
// the working table's, also through the checks that read the whole table.
TEST_F(TableCopy, TheCopySharesTheProductsATryDoesNotChange) {
  // The two straights to be joined face each other along x across a gap of 800: joint 1 of one
  // looks along +x, joint 0 of the other along -x.
  MvProduct* one = Straight(160);
  MvProduct* other = Straight(160);
  PutJoint(one, 1, AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis);
  PutJoint(other, 0, AcGePoint3d(800, 0, 0), -AcGeVector3d::kXAxis);
  // Six bystanders lie 5000 off the axis, away from the join. Two of them are connected, so that
  // the checks also find a connection among products the try does not touch.
  std::vector<MvProduct*> beside;
  for (int i = 0; i < 6; ++i) {
    beside.push_back(Straight(200));
    PutJoint(beside.back(), 0, AcGePoint3d(1000.0 * i, 5000, 0), AcGeVector3d::kXAxis);
  }
  ASSERT_TRUE(aerodux::test::Connect(beside[0], 1, beside[1], 0));
  OpenJoin joiner(&MvAcMain::Workspace(), &table, one->GetId(), other->GetId(), 1, 0);
  MvProduct* first = nullptr;
  MvProduct* second = nullptr;
  const std::unique_ptr<MvProductTable> copy(joiner.CreateTemporaryTable(first, second));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(first, one);
  EXPECT_NE(second, other);
  // Both checks run over the whole copy before the addresses are compared; one that copied each
  // product it read would show up in the loop below.
  const MvSystemFitController controller(copy.get());
  EXPECT_TRUE(controller.HasCorrectFit(copy.get()));
  EXPECT_TRUE(MvSystemResolver::FixStraights(copy.get()));
  // Equal addresses mean that the copy refers to the working table's own product. With the two
  // joined straights and these six the copy still counts 8.
  for (MvProduct* product : beside) EXPECT_EQ(copy->ReadProduct(product->GetId()), product);
  EXPECT_EQ(CountOf(*copy), 8);
}

// The edge and tee joiners' CreateTemporaryTable run their own copies; the base's, called
// by name on them, the plain one.
TEST_F(TableCopy, TheBaseCopyCalledOnAnEdgeJoinerInsertsNoStraight) {
  // Two bends, neither able to stretch, show the difference between the copies most clearly: 2
  // products in the plain one, and 4 in the joiner's own, where each bend gains a straight.
  MvProduct* bend = Bend(160);
  MvProduct* other = Bend(160);
  OpenEdges joiner(&MvAcMain::Workspace(), &table, bend->GetId(), other->GetId(), 1, 0);
  MvProduct* first = nullptr;
  MvProduct* second = nullptr;
  const std::unique_ptr<MvProductTable> plain(joiner.PlainTemporaryTable(first, second));
  EXPECT_EQ(CountOf(*plain), 2);
  EXPECT_EQ(first->GetClassName(), "VCircBend");
  // This call points first and second into the new table, so what is asked of the plain copy's
  // first product has to come before it.
  const std::unique_ptr<MvProductTable> own(joiner.CreateTemporaryTable(first, second));
  EXPECT_EQ(CountOf(*own), 4) << DescribeTable(*own);
}

// Only the bend needs a straight, so the copy holds three products: bend, inserted straight and
// the given straight. The inserted one sits with its joint 0 on the bend and takes the bend's
// place as first product, to be joined at its free joint 1.
TEST_F(TableCopy, TheEdgeCopyPutsAStraightAtABendJoinedAtItsJoint1) {
  MvProduct* bend = Bend(160);
  PutJoint(bend, 1, AcGePoint3d(100, 200, 0), AcGeVector3d(0, 1, 0));
  MvProduct* straight = Straight(200);
  OpenEdges joiner(&MvAcMain::Workspace(), &table, bend->GetId(), straight->GetId(), 1, 0);
  MvProduct* first = nullptr;
  MvProduct* second = nullptr;
  const std::unique_ptr<MvProductTable> copy(joiner.CreateTemporaryTable(first, second));
  ASSERT_EQ(CountOf(*copy), 3) << "nothing at the straight, which stretches";
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetClassName(), "VCircStraight");
  EXPECT_EQ(first->GetDimensionName(), "SR-160");
  // It is put in at its shortest length, not at some length guessed from the gap.
  EXPECT_EQ(first->GetLength(), first->MinLength());
  MvProduct* bendCopy = copy->GetProduct(bend->GetId());
  // The connection is read from both sides, since each product has to lead to the other.
  EXPECT_EQ(At(*copy, first, 0), bendCopy);
  EXPECT_EQ(At(*copy, bendCopy, 1), first);
  EXPECT_TRUE(Meets(bendCopy, 1, first, 0));
  EXPECT_EQ(joiner.first, first);
  EXPECT_EQ(joiner.j1, 1);
  EXPECT_EQ(second, copy->GetProduct(straight->GetId()));
  EXPECT_EQ(joiner.j2, 0);
  ASSERT_NE(joiner.joinDimension, nullptr);
  // The join section is now that of the inserted straight, which has the bend's diameter of 160,
  // not the 200 of the other product.
  EXPECT_TRUE(joiner.joinDimension->Equals(first->joints[0]->GetDimension()));
  EXPECT_EQ(joiner.joinDiameter, 160.0);
}

// A second copy starts again from the working table: the indices of construction.
TEST_F(TableCopy, EveryCopyStartsFromTheIndicesOfConstruction) {
  MvProduct* bend = Bend(160);
  MvProduct* other = Bend(200);
  OpenEdges joiner(&MvAcMain::Workspace(), &table, bend->GetId(), other->GetId(), 0, 1);
  MvProduct* first = nullptr;
  MvProduct* second = nullptr;
  for (int copy = 0; copy < 2; ++copy) {
    // The value 7 stands for no joint of a bend. If a copy started from what the previous one left
    // behind, the insertion would have nothing to work on; starting from 0 and 1 it succeeds both
    // times.
    joiner.j1 = 7;
    joiner.j2 = 7;
    const std::unique_ptr<MvProductTable> made(joiner.CreateTemporaryTable(first, second));
    EXPECT_EQ(CountOf(*made), 4);
    // Built with 0 and 1, both indices end as 1, because each inserted straight meets its bend
    // with joint 0 and leaves joint 1 free.
    EXPECT_EQ(joiner.j1, 1) << "on the inserted straight";
    EXPECT_EQ(joiner.j2, 1);
    EXPECT_EQ(second->GetDimensionName(), "SR-200");
  }
}

// The main is a bend too, a product an edge joiner would give a straight. Here only the branch
// gets one, so the count is 3, and the main stays second with no connections. Its joint index is
// -1 from construction on, as a tee has no end of the main to name.
TEST_F(TableCopy, TheTeeJoinersCopyLeavesTheMainDuctAlone) {
  MvProduct* branch = Bend(160);
  MvProduct* main = Bend(250);
  OpenTee joiner(&MvAcMain::Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
  EXPECT_EQ(joiner.secondJointOfConstruction, -1);
  EXPECT_EQ(joiner.j2, -1);
  MvProduct* first = nullptr;
  MvProduct* second = nullptr;
  const std::unique_ptr<MvProductTable> copy(joiner.CreateTemporaryTable(first, second));
  EXPECT_EQ(CountOf(*copy), 3) << DescribeTable(*copy);
  EXPECT_EQ(first->GetClassName(), "VCircStraight");
  EXPECT_EQ(second, copy->GetProduct(main->GetId()));
  EXPECT_EQ(second->connections.size(), 0);
  EXPECT_EQ(joiner.j2, -1);
}

TEST_F(TableCopy, AFemaleEndGetsASpigotConnectorAndThenAStraight) {
  MvProduct* reducer = Make("VCircReducer", {{"diameter1", 200}, {"diameter2", 160}}, "", "FeMa");
  ASSERT_EQ(reducer->joints[0]->GetClassName(), "VCircFemale");
  // The constructor needs two products, so the reducer is named twice; the test only uses the
  // joiner to reach StraightInserted.
  OpenEdges joiner(&MvAcMain::Workspace(), &table, reducer->GetId(), reducer->GetId(), 0, 1);
  int j = 0;
  MvProduct* straight = joiner.StraightInserted(&table, reducer, j, true);
  ASSERT_NE(straight, nullptr);
  EXPECT_EQ(Count(), 3);
  // The index goes in as the reducer's joint 0 and comes out as 1, the free end of the straight,
  // although a connector lies in between.
  EXPECT_EQ(j, 1);
  EXPECT_EQ(straight->GetClassName(), "VCircStraight");
  MvProduct* connector = At(table, reducer, 0);
  ASSERT_NE(connector, nullptr);
  EXPECT_EQ(connector->GetClassName(), "VCircSpigotConnector");
  EXPECT_EQ(connector->GetDimensionName(), "AXCP 200");
  // The chain runs from the reducer's joint 0 to the connector's joint 0, then from the
  // connector's joint 1 to the straight's joint 0.
  EXPECT_EQ(At(table, connector, 1), straight);
  EXPECT_EQ(At(table, straight, 0), connector);
  EXPECT_TRUE(Meets(reducer, 0, connector, 0));
  EXPECT_TRUE(Meets(connector, 1, straight, 0));
}

// A flat-oval straight is asked with its height the smaller size; at a tall end it is
// turned a quarter about its axis, so that its width lies along the end's height.
TEST_F(TableCopy, AFlatOvalEndGetsAStraightTurnedWhenItIsTall) {
  const struct {
    double height, width;
    double twist;  // degrees between the end's and the straight's second axes
  } cases[] = {{500, 300, 90.0}, {300, 500, 180.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << " high, " << c.width << " wide");
    table.Clear(true);
    MvProduct* bend = Make("VFlatOvalBend", {{"height", c.height}, {"width", c.width}, {"angle", std::numbers::pi / 2}});
    // Checks that joint 1 really carries the height asked for; otherwise the tall case would not
    // be tall.
    ASSERT_EQ(bend->joints[1]->GetDimension()->GetHeight(), c.height);
    OpenEdges joiner(&MvAcMain::Workspace(), &table, bend->GetId(), bend->GetId(), 1, 0);
    int j = 1;
    MvProduct* straight = joiner.StraightInserted(&table, bend, j, true);
    ASSERT_NE(straight, nullptr);
    EXPECT_EQ(straight->GetClassName(), "VFlatOvalStraight");
    EXPECT_EQ(straight->GetData("height"), 300);
    EXPECT_EQ(straight->GetData("width"), 500);
    EXPECT_NEAR(Twist(bend, 1, straight, 0), c.twist, 1e-9);
    EXPECT_TRUE(Meets(bend, 1, straight, 0));
  }
}

// A circular straight comes in the end's range; none or "Rect" give "Vexa", and the
// series of an insulation stop's joint 1 is normalised.
TEST_F(TableCopy, ACircularStraightTakesTheRangeOfTheEnd) {
  const struct {
    const char* className;
    std::map<std::string, double> measures;
    const char* range;
    int joint;
    const char* straightRange;
  } cases[] = {
      {"VCircBend", {{"diameter1", 200}, {"angle", 90}}, "", 1, "Vexa"},
      {"VCircBend", {{"diameter1", 200}, {"angle", 90}}, "Rect", 1, "Vexa"},
      {"VCircBend", {{"diameter1", 200}, {"angle", 90}}, "Double Wall", 1, "Double Wall"},
      {"VCircInsulationStop", {{"diameter1", 250}, {"diameter2", 200}}, "Double Wall", 1, "Vexa"},
      {"VCircInsulationStop", {{"diameter1", 250}, {"diameter2", 200}}, "Double Wall", 0, "Double Wall"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.className << " in \"" << c.range << "\" at " << c.joint);
    table.Clear(true);
    MvProduct* product = Make(c.className, c.measures, "", "MaMa");
    ASSERT_NE(product, nullptr);
    // The range is written onto the finished product, so the catalogue is asked the same way in
    // every case and only the name the straight is derived from varies.
    product->setName = c.range;
    OpenEdges joiner(&MvAcMain::Workspace(), &table, product->GetId(), product->GetId(), c.joint, 0);
    int j = c.joint;
    MvProduct* straight = joiner.StraightInserted(&table, product, j, true);
    ASSERT_NE(straight, nullptr);
    EXPECT_EQ(straight->GetClassName(), "VCircStraight");
    EXPECT_EQ(straight->setName, c.straightRange);
    // The size follows the joint and not the product, which matters for the insulation stop with
    // its two diameters of 250 and 200.
    EXPECT_EQ(straight->joints[0]->GetDimension()->GetWidth(), product->joints[c.joint]->GetDimension()->GetWidth());
  }
}

// Two refusals followed by a success. A stretchable product is refused even with the last argument
// true; the rectangular bend is refused with false and served with true. A refusal returns null
// and leaves the index, the product count and the connections as they were.
TEST_F(TableCopy, NoStraightGoesOnAStretchableProductOrWhereTheKindIsNotServed) {
  MvProduct* straight = Straight(200);
  MvProduct* rect = Make("VRectBend", {{"a", 400}, {"b", 200}, {"angle", std::numbers::pi / 2}, {"r", 100}});
  OpenEdges joiner(&MvAcMain::Workspace(), &table, straight->GetId(), rect->GetId(), 1, 0);
  int j = 1;
  EXPECT_EQ(joiner.StraightInserted(&table, straight, j, true), nullptr);
  EXPECT_EQ(j, 1);
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(straight->connections.size(), 0);
  j = 0;
  EXPECT_EQ(joiner.StraightInserted(&table, rect, j, false), nullptr) << "rectangular ends only when asked";
  EXPECT_EQ(j, 0);
  EXPECT_EQ(Count(), 2);
  MvProduct* made = joiner.StraightInserted(&table, rect, j, true);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetClassName(), "VRectStraight");
  EXPECT_EQ(made->GetData("a"), 400);
  EXPECT_EQ(made->GetData("b"), 200);
}

// A taken joint cannot be connected: the straight made for it goes again.
TEST_F(TableCopy, AStraightThatCannotBeConnectedLeavesTheTable) {
  // Joint 1 of the bend is already occupied by the other straight, so a new one can be made but
  // not attached. The count of 2 and the single connection show that nothing of the attempt
  // remains.
  MvProduct* bend = Bend(200);
  MvProduct* other = Straight(200);
  ASSERT_TRUE(aerodux::test::Connect(bend, 1, other, 0));
  OpenEdges joiner(&MvAcMain::Workspace(), &table, bend->GetId(), other->GetId(), 1, 0);
  int j = 1;
  EXPECT_EQ(joiner.StraightInserted(&table, bend, j, true), nullptr);
  EXPECT_EQ(j, 1);
  EXPECT_EQ(Count(), 2) << DescribeTable(table);
  EXPECT_EQ(bend->connections.size(), 1);
}

// A rectangular section has no diameter, so the joiner keeps the 0 it was built with, while the
// join dimension is still taken, as a rectangular one. The second product's 200 is not used in its
// place.
TEST_F(TableCopy, ARectangularFirstEndLeavesTheJoinDiameterAlone) {
  MvProduct* rect = Make("VRectBend", {{"a", 400}, {"b", 200}, {"angle", std::numbers::pi / 2}, {"r", 100}});
  MvProduct* other = Straight(200);
  OpenJoin joiner(&MvAcMain::Workspace(), &table, rect->GetId(), other->GetId(), 0, 0);
  MvProduct* first = nullptr;
  MvProduct* second = nullptr;
  const std::unique_ptr<MvProductTable> copy(joiner.CreateTemporaryTable(first, second));
  EXPECT_EQ(joiner.joinDiameter, 0.0);
  ASSERT_NE(joiner.joinDimension, nullptr);
  EXPECT_NE(MvRectDim::Cast(joiner.joinDimension.get()), nullptr);
}

TEST_F(TableCopy, AFirstIdOfNoProductLeavesTheJoinSectionAsItWas) {
  MvProduct* bend = Bend(160);
  OpenJoin joiner(&MvAcMain::Workspace(), &table, bend->GetId(), bend->GetId(), 1, 0);
  MvProduct* first = nullptr;
  MvProduct* second = nullptr;
  // The first copy only serves to set the section to 160 and is freed at once. The dimension is
  // read again at the end, so it must not depend on that copy's life.
  delete joiner.CreateTemporaryTable(first, second);
  // From here the id held by the joiner names no product. The next copy yields a null first
  // product and keeps the earlier section instead of clearing it.
  table.DeleteProduct(bend->GetId());
  const std::unique_ptr<MvProductTable> copy(joiner.CreateTemporaryTable(first, second));
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(joiner.joinDiameter, 160.0);
  ASSERT_NE(joiner.joinDimension, nullptr);
  EXPECT_EQ(joiner.joinDimension->GetWidth(), 160.0);
}

// A grille saddle turned off the opening of its straight, and resized, comes back onto
// it with the straight's diameter.
TEST_F(TableCopy, AGrilleSaddleIsPutBackOntoItsOpening) {
  MvProduct* straight = Straight(200);
  // With joint 0 at the origin looking along -x, the straight runs along +x, so half its length on
  // that axis is its middle, where the grille is placed.
  PutJoint(straight, 0, AcGePoint3d(0, 0, 0), AcGeVector3d(-1, 0, 0));
  auto* grille = new VGrillCircSaddle;
  grille->SetDiameter(200);
  grille->situation = MvSituation(AcGePoint3d(straight->GetLength() / 2, 0, 0), AcGeVector3d(1, 0, 0),
                                  AcGeVector3d(0, 1, 0));
  Add(grille);
  ASSERT_TRUE(straight->ConnectToSide(grille, 0)) << DescribeTable(table);
  // The grille is the straight's only connection, so record 0 is its own. The joint index of the
  // opening is kept now, to compare the same opening before and after the copy.
  const int opening = straight->connections.GetAt(0)->jointIndex;
  grille->SetDiameter(160);
  // The turn of 0.5 radians is about the origin, the start of the straight, so the grille is both
  // tilted and carried off the opening.
  grille->TransformBy(AcGeMatrix3d::rotation(0.5, AcGeVector3d(0, 0, 1), AcGePoint3d(0, 0, 0)));
  // Without this check the test could pass with nothing put back.
  ASSERT_FALSE(Meets(straight, opening, grille, 0));

  // The joiner is given the straight alone; the grille is reached only through its connection to
  // it.
  OpenJoin joiner(&MvAcMain::Workspace(), &table, straight->GetId(), straight->GetId(), 1, 0);
  MvProduct* first = nullptr;
  MvProduct* second = nullptr;
  const std::unique_ptr<MvProductTable> copy(joiner.CreateTemporaryTable(first, second));
  auto* moved = dynamic_cast<VGrillCircSaddle*>(copy->GetProduct(grille->GetId()));
  ASSERT_NE(moved, nullptr);
  // The diameter is back at the straight's 200 from the 160 set above, and in the copy alone: the
  // last check finds the original still at 160.
  EXPECT_EQ(moved->GetDiameter(), 200.0);
  EXPECT_TRUE(Meets(first, opening, moved, 0)) << DescribeTable(*copy);
  EXPECT_EQ(grille->GetDiameter(), 160.0) << "the working table stays";
}

}  // namespace
