// Radiators: coupling selection, the joints of each coupling type, the body, the kit
// placed on a variant and the record of each version.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "arx/AcDbDwgByteFiler.h"
#include "product/MvAcisModeler.h"
#include "filing/MvAcDwgFiler.h"
#include "joint/MvCircJoint.h"
#include "object/MvBuildAllClasses.h"
#include "products/equipment/RadiatorSample.h"
#include "products/equipment/VRadiator.h"
#include "products/equipment/radiator_data/MvRadiatorCouplingFit.h"
#include "products/kit/ProductKit.h"

namespace {

using radiator_test::DwgBytes;
using radiator_test::Read;
using radiator_test::Written;
using radiator_test::KitItems;
using radiator_test::Model;
using radiator_test::ModelItems;
using radiator_test::Variant;

// The class setup is shared by the suite and runs once, not before each test.
class Radiator : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

// A joint of another class comes back as null, which ExpectJoint turns into a failure.
const MvCircJoint* JointAt(const MvProduct& product, int index) {
  return dynamic_cast<const MvCircJoint*>(std::as_const(product.joints)[static_cast<unsigned>(index)]);
}

// Joint index is at origin facing x, with the diameter and the y axis.
void ExpectJoint(const MvProduct& product, int index, const AcGePoint3d& origin, const AcGeVector3d& x,
                 double diameter = 15, const AcGeVector3d& y = AcGeVector3d(0, -1, 0)) {
  const MvCircJoint* joint = JointAt(product, index);
  // Stops this helper before the dereferences below; the test that called it carries on.
  ASSERT_NE(joint, nullptr) << index;
  EXPECT_TRUE(joint->situation.origin.isEqualTo(origin))
      << index << " at " << joint->situation.origin.x << ", " << joint->situation.origin.y << ", "
      << joint->situation.origin.z;
  EXPECT_TRUE(joint->situation.xAxis.isEqualTo(x)) << index;
  EXPECT_TRUE(joint->situation.yAxis.isEqualTo(y)) << index;
  EXPECT_EQ(joint->dimension.GetWidth(), diameter) << index;
}

// A radiator of the sample model coupled on "Left" by the type.
std::unique_ptr<VRadiator> Coupled(int type) {
  // The model has to be in place before SetCouplingData, which looks up "Left" among the model's
  // coupling points. The type is a plain int so that tests can also pass numbers, such as 3, for
  // which they use no enumerator. Tests that check joints call UpdateJointStructure or Draw first.
  auto radiator = std::make_unique<VRadiator>();
  radiator->radiatorData = Model();
  radiator->SetCouplingData(static_cast<VRadiator::CouplingType>(type), "Left");
  return radiator;
}

TEST_F(Radiator, ANewRadiatorHasTwoPipeJointsAndNoCoupling) {
  VRadiator radiator;
  EXPECT_EQ(radiator.GetCouplingType(), VRadiator::eNoCoupling);
  EXPECT_EQ(radiator.List(), "");
  EXPECT_EQ(radiator.maker, "");
  EXPECT_EQ(radiator.model, "");
  EXPECT_TRUE(radiator.IsMultiSystemTerminal());
  for (double value : radiator.calcValues) EXPECT_EQ(value, 0);
  EXPECT_EQ(radiator.joints.NumberOfHardJoints(), 2);
  ASSERT_NE(JointAt(radiator, 0), nullptr);
  EXPECT_EQ(JointAt(radiator, 0)->GetClassName(), "VPipeEnd");
  EXPECT_EQ(JointAt(radiator, 0)->systemType, "Supply");
  EXPECT_EQ(JointAt(radiator, 1)->systemType, "Return");
  // Four old values go in and three come out, so GetParams replaces the content of the vector
  // instead of adding to it.
  std::vector<double> params{1, 2, 3, 4};
  radiator.radiatorData.width = 800;
  radiator.GetParams(params);
  EXPECT_EQ(params, (std::vector<double>{800, 0, 0}));
  // Setting by name reaches into radiatorData, not only into members of the radiator itself.
  radiator.SetData("depth", 90);
  EXPECT_EQ(radiator.radiatorData.depth, 90);
  std::vector<MvGrip> grips;
  // The grips lie on the bottom edge at y 0 and follow the width: for 800 the centre is at 400 and
  // the right end at 800.
  radiator.GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 3u);
  EXPECT_EQ(grips[0].name, "BottomCenter");
  EXPECT_TRUE(grips[0].point.isEqualTo(AcGePoint3d(400, 0, 0)));
  EXPECT_EQ(grips[1].name, "BottomLeft");
  EXPECT_EQ(grips[2].name, "BottomRight");
  EXPECT_TRUE(grips[2].point.isEqualTo(AcGePoint3d(800, 0, 0)));
}

TEST_F(Radiator, SelectionTakesTheLastEqualNameAndNothingElse) {
  VRadiator radiator;
  // The number given to Variant is the x of its supply point, which tells the entries apart. "a"
  // with 4 shows that the comparison heeds case.
  radiator.radiatorData.couplingPoints = {Variant("A", 1), Variant("B", 2), Variant("A", 3), Variant("a", 4)};
  radiator.SetCouplingData(VRadiator::eAlongConnections, "A");
  EXPECT_EQ(radiator.GetSelectedCouplingPoint().supplyPoint.x, 3) << "the later of two equal names";
  // None of these names is in the list, "A " because of its trailing space. The type is taken over
  // all the same, while the selected point stays the one with x 3.
  for (const char* name : {"", "Z", "A "}) {
    radiator.SetCouplingData(VRadiator::eAtConnections, name);
    EXPECT_EQ(radiator.GetCouplingType(), VRadiator::eAtConnections) << name;
    EXPECT_EQ(radiator.GetSelectedCouplingPoint().supplyPoint.x, 3) << name;
    // Puts the type back, so that the next pass proves anew that SetCouplingData sets it even for
    // an unknown name.
    radiator.SetCouplingType(VRadiator::eNoCoupling);
  }
  // Without a coupling the joints stay at the origin with diameter 0 and the plain axes.
  ExpectJoint(radiator, 0, AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), 0, AcGeVector3d(0, 1, 0));
  // The selected point is a variant of its own and need not be in the model's list.
  radiator.SetSelectedCouplingPoint(Variant("mine", 9));
  EXPECT_EQ(radiator.GetSelectedCouplingPoint().name, "mine");
}

// The y axis of a joint no coupling has placed.
const AcGeVector3d kUnplaced(0, 1, 0);

// Type 1 ends both pipes at x -90, 40 apart in height (z 100 and 60). Type 2 ends them at z 60, 40
// apart in x (-90 and -50), facing down. Type 4 adds no offset and puts the joints on the
// variant's own points, at z 500 and 100.
TEST_F(Radiator, EachCouplingTypePlacesTheJointsItsOwnWay) {
  const AcGeVector3d v(-1, 0, 0), down(0, 0, -1);
  struct Case {
    int type;
    AcGePoint3d supply;
    AcGeVector3d supplyX;
    AcGePoint3d ret;
    AcGeVector3d returnX;
  } cases[] = {
      {1, {-90, 40, 100}, v, {-90, 40, 60}, v},
      {2, {-90, 40, 60}, down, {-50, 40, 60}, down},
      {4, {0, 40, 500}, v, {0, 40, 100}, v},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    std::unique_ptr<VRadiator> radiator = Coupled(c.type);
    radiator->UpdateJointStructure();
    ExpectJoint(*radiator, 0, c.supply, c.supplyX);
    ExpectJoint(*radiator, 1, c.ret, c.returnX);
  }
  // Types 0 and 3 place nothing: after the update both joints still have the origin, the axes and
  // the zero diameter of a new radiator.
  for (int type : {0, 3}) {
    SCOPED_TRACE(type);
    std::unique_ptr<VRadiator> radiator = Coupled(type);
    radiator->UpdateJointStructure();
    for (int index : {0, 1}) ExpectJoint(*radiator, index, AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), 0, kUnplaced);
  }
}

TEST_F(Radiator, AMissingOrOtherJointIsLeftAlone) {
  std::unique_ptr<VRadiator> radiator = Coupled(4);
  // The update must neither bring the deleted return joint back nor skip the supply joint because
  // its partner is gone.
  radiator->joints.Delete(1);
  radiator->UpdateJointStructure();
  ExpectJoint(*radiator, 0, AcGePoint3d(0, 40, 500), AcGeVector3d(-1, 0, 0));
  EXPECT_EQ(radiator->joints.NumberOfHardJoints(), 1);
}

// The extents of the body's vertices.
struct Extents {
  // The limits start inverted, so the first vertex replaces both. A body without vertices keeps
  // them inverted, which fails the checks on the extents.
  AcGePoint3d min{1e9, 1e9, 1e9};
  AcGePoint3d max{-1e9, -1e9, -1e9};
};

Extents BodyExtents(const AModeler::Body& body) {
  Extents e;
  for (const AModeler::Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next()) {
    const AModeler::Point3d& p = vertex->point();
    e.min.set(std::min(e.min.x, p.x), std::min(e.min.y, p.y), std::min(e.min.z, p.z));
    e.max.set(std::max(e.max.x, p.x), std::max(e.max.y, p.y), std::max(e.max.z, p.z));
  }
  return e;
}

// The smallest x shows the pipes. Type 1 reaches its joints at -90, type 2 goes 15 beyond its
// outer joint at -90, and types 0 and 4 draw no pipes, so the body starts with the panel at 0.
TEST_F(Radiator, TheBodyIsTheBoxesAndTheCouplingPipes) {
  struct Case {
    int type;
    double minX;
  } cases[] = {{1, -90}, {2, -105}, {0, 0}, {4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    std::unique_ptr<VRadiator> radiator = Coupled(c.type);
    MvAcisModeler modeler;
    ASSERT_TRUE(radiator->Draw(&modeler));
    ASSERT_TRUE(modeler.GetBody().isValid());
    const Extents e = BodyExtents(modeler.GetBody());
    EXPECT_NEAR(e.min.x, c.minX, 1e-6);
    EXPECT_NEAR(e.min.y, 0, 1e-6) << "the bracket reaches the wall";
    EXPECT_NEAR(e.max.x, 1000, 1e-6);
    // The depth adds up from the wall: 20 for the bracket and 60 for the panel.
    EXPECT_NEAR(e.max.y, 80, 1e-6);
    // The volume is exact only without pipes: 36,000,000 for the panel and 2,400,000 for the
    // bracket. For types 1 and 2 the pipes would add to it.
    if (c.type == 0 || c.type == 4) {
      EXPECT_NEAR(modeler.GetBody().volume(), 1000 * 60 * 600 + 400 * 20 * 300, 1e-3);
    }
  }
  // Drawing places the joints.
  std::unique_ptr<VRadiator> radiator = Coupled(1);
  MvAcisModeler modeler;
  radiator->Draw(&modeler);
  ExpectJoint(*radiator, 0, AcGePoint3d(-90, 40, 100), AcGeVector3d(-1, 0, 0));
}

TEST_F(Radiator, AFloorStandingRadiatorHasNoBracket) {
  // Only exactly 1 counts as standing on the floor; 0.999 still gives a radiator on the wall, so
  // the value is neither rounded nor compared with a tolerance.
  for (double floorFix : {1.0, 0.0, 0.999}) {
    SCOPED_TRACE(floorFix);
    std::unique_ptr<VRadiator> radiator = Coupled(0);
    radiator->radiatorData.floorFix = floorFix;
    MvRadiatorBox body, fastening;
    radiator->GetBoxes(body, fastening);
    const bool standing = floorFix == 1.0;
    // On the wall the panel starts behind the bracket at y 20; a standing radiator keeps a gap of
    // 1 instead.
    EXPECT_TRUE(body.origin.isEqualTo(AcGePoint3d(0, standing ? 1 : 20, 0)));
    EXPECT_TRUE(body.size.isEqualTo(AcGeVector3d(1000, 60, 600)));
    // The bracket is centred on the panel: (1000 - 400) / 2 = 300 and (600 - 300) / 2 = 150. Its
    // origin is given for a standing radiator too, so whether a bracket is drawn shows only in the
    // extents and the volume below.
    EXPECT_TRUE(fastening.origin.isEqualTo(AcGePoint3d(300, 0, 150)));
    MvAcisModeler modeler;
    radiator->Draw(&modeler);
    const Extents e = BodyExtents(modeler.GetBody());
    EXPECT_NEAR(e.min.y, standing ? 1 : 0, 1e-9);
    EXPECT_NEAR(modeler.GetBody().volume(), 1000 * 60 * 600 + (standing ? 0 : 400 * 20 * 300), 1e-3);
    EXPECT_EQ(radiator->radiatorData.fastDepth, 20) << "the model keeps its bracket depth";
  }
}

TEST_F(Radiator, TheKitLandsOnTheVariantThatFitsIt) {
  std::unique_ptr<VRadiator> radiator = Coupled(1);
  radiator->couplingData = radiator_test::Kit();
  // One point is put in beforehand to show that GetCouplingPoints appends; the kit's own points
  // therefore start at index 1.
  std::vector<AcGePoint3d> supply{AcGePoint3d(1, 2, 3)}, ret;
  ASSERT_TRUE(radiator->GetCouplingPoints(supply, ret));
  // Moved onto "Left" and turned by a quarter about +z, from the kit's (0, -1, 0).
  ASSERT_EQ(supply.size(), 3u) << "appended";
  EXPECT_TRUE(supply[1].isEqualTo(AcGePoint3d(0, 40, 500)));
  EXPECT_TRUE(supply[2].isEqualTo(AcGePoint3d(50, 40, 500)));
  ASSERT_EQ(ret.size(), 2u);
  EXPECT_TRUE(ret[0].isEqualTo(AcGePoint3d(0, 40, 100)));
  EXPECT_TRUE(ret[1].isEqualTo(AcGePoint3d(90, 40, 100)));

  // The variant at the stored index wins; an index that does not fit falls back to the
  // first that does.
  radiator->radiatorData.couplingPoints.push_back(Variant("Far", 2000));
  // A variant fits when the vector from its return point to its supply point equals that of the
  // kit. "Left" has 500 - 100 = 400 in z, as the kit has; "Right" now has 500.
  radiator->radiatorData.couplingPoints[1].returnPoint.z = 0;  // "Right" no longer fits
  // Index 2 is "Far", which fits and gives x 2000. Index 1 is in range but does not fit, and -1
  // and 9 are out of range; these three fall back to "Left" at x 0.
  for (const auto& [index, x] : {std::pair{2, 2000.0}, std::pair{1, 0.0}, std::pair{-1, 0.0}, std::pair{9, 0.0}}) {
    radiator->radiatorData.selectedCouplingPointIndex = index;
    // Both lists are emptied on each pass, since the call appends and index 0 is checked below.
    supply.clear();
    ret.clear();
    ASSERT_TRUE(radiator->GetCouplingPoints(supply, ret)) << index;
    EXPECT_TRUE(supply[0].isEqualTo(AcGePoint3d(x, 40, 500))) << index;
  }
  AcGePoint3d point;
  AcGeVector3d direction;
  // The search by vector finds the changed "Right", the only variant with a difference of 500 in
  // z, and gives its supply point at x 1000.
  EXPECT_TRUE(FindCouplingPointForKit(radiator->radiatorData, AcGeVector3d(0, 0, 500), point, direction));
  EXPECT_TRUE(point.isEqualTo(AcGePoint3d(1000, 40, 500)));
  EXPECT_TRUE(CouplingFitsRadiator(radiator->radiatorData, radiator->couplingData));
  std::vector<AcGeVector3d> vectors{AcGeVector3d(1, 1, 1)};
  EXPECT_TRUE(CollectConnectionVectors(radiator->radiatorData, vectors));
  // One vector for each of the three variants: the value put in beforehand is dropped, and the
  // equal vectors of "Left" and "Far" are not merged.
  EXPECT_EQ(vectors.size(), 3u);
}

TEST_F(Radiator, AKitThatDoesNotFitChangesNothing) {
  MvRadiatorCouplingData emptyReturn = radiator_test::Kit();
  emptyReturn.plineReturn.clear();
  MvRadiatorCouplingData elsewhere = radiator_test::Kit();
  // Moving the start of the supply line changes the vector between the kit's two connections, so
  // it matches neither variant.
  elsewhere.plineSupply[0].z = 300;
  for (const MvRadiatorCouplingData& kit : {emptyReturn, elsewhere, MvRadiatorCouplingData()}) {
    std::unique_ptr<VRadiator> radiator = Coupled(1);
    radiator->couplingData = kit;
    std::vector<AcGePoint3d> supply{AcGePoint3d(1, 2, 3)}, ret;
    EXPECT_FALSE(radiator->GetCouplingPoints(supply, ret));
    // A refused kit leaves both lists as they were, including the point that was already there.
    EXPECT_EQ(supply.size(), 1u);
    EXPECT_TRUE(ret.empty());
    EXPECT_FALSE(CouplingFitsRadiator(radiator->radiatorData, kit));
  }
  // The two functions treat their output differently on failure: GetConnectionVector leaves the
  // vector alone, while CollectConnectionVectors empties the list before it returns false.
  AcGeVector3d untouched(7, 7, 7);
  EXPECT_FALSE(MvRadiatorCouplingData().GetConnectionVector(untouched));
  EXPECT_TRUE(untouched.isEqualTo(AcGeVector3d(7, 7, 7)));
  std::vector<AcGeVector3d> vectors{AcGeVector3d(1, 1, 1)};
  EXPECT_FALSE(CollectConnectionVectors(MvRadiatorData(), vectors));
  EXPECT_TRUE(vectors.empty());
}

TEST_F(Radiator, TheHeatOutputIsTheModelsOwn) {
  std::unique_ptr<VRadiator> radiator = Coupled(1);
  // Values that no calculation here gives, so that an output left unwritten can be recognised.
  double flow = -1, tReturn = -1;
  int percent = -1;
  ASSERT_TRUE(radiator->CalcHeatTransfer(75, 65, 20, 1000, flow, tReturn, percent));
  EXPECT_NEAR(tReturn, 65.03, 1e-9);
  EXPECT_NEAR(flow, 0.0239954, 1e-6);
  EXPECT_EQ(percent, 100);
  // Without rating data the calculation returns false and does not touch the flow.
  radiator->radiatorData.heatTransfers.clear();
  flow = tReturn = -1;
  EXPECT_FALSE(radiator->CalcHeatTransfer(75, 65, 20, 1000, flow, tReturn, percent));
  EXPECT_EQ(flow, -1);
}

// Record bytes of a radiator made by hand: the product part at the version, filing no
// joints (the radiator keeps its own), then the class's items.
std::string CalcItems(double flow) { return kit::DwgDoubles({flow, 2, 3, 4, 70, 50, 7, 8, 900}); }

// The class items have to come in the order the reader expects: the kit, the model, the calculated
// values and, from version 18 on, the coupling type and the name of the selected point.
std::string Record(int version, const std::string& classItems) {
  return DwgBytes([&](MvFiler* filer) { kit::WriteProductPrefix(*filer, version, {}); }) + classItems;
}

TEST_F(Radiator, AVersion17RecordTakesThePointAtItsIndexAndTypeTwo) {
  VRadiator radiator;
  // This version files neither a coupling type nor a name. The index 1 in the model's items picks
  // "Right", and the type becomes eDownwards.
  Read(radiator, Record(17, KitItems() + ModelItems(17, 1, 0) + CalcItems(0.2)));
  EXPECT_EQ(radiator.version, 17);
  EXPECT_EQ(radiator.GetCouplingType(), VRadiator::eDownwards);
  const MvRadiatorCouplingPoint selected = radiator.GetSelectedCouplingPoint();
  EXPECT_EQ(selected.name, "Right");
  // A direction of its own for the return is not in this record either, so the return takes over
  // the direction of the supply, in the selected point as well as in the list.
  EXPECT_TRUE(selected.returnPointVector.isEqualTo(selected.vector));
  for (const MvRadiatorCouplingPoint& variant : radiator.radiatorData.couplingPoints)
    EXPECT_TRUE(variant.returnPointVector.isEqualTo(AcGeVector3d(-1, 0, 0)));
  EXPECT_EQ(radiator.couplingData.company, "Valves Ltd");
  ASSERT_EQ(radiator.couplingData.plineReturn.size(), 2u);
  // "Right" sits at x 1000 and has the same direction as "Left", so its joints are those of "Left"
  // moved by 1000: -90 becomes 910 and -50 becomes 950.
  ExpectJoint(radiator, 0, AcGePoint3d(910, 40, 60), AcGeVector3d(0, 0, -1));
  ExpectJoint(radiator, 1, AcGePoint3d(950, 40, 60), AcGeVector3d(0, 0, -1));
  // The filed flow is converted on reading: 0.2 / 983.49 * 1000 gives about 0.20336.
  EXPECT_NEAR(radiator.calcValues[0], 0.2 / 983.49 * 1000, 1e-12);

  // An index outside the list changes nothing.
  VRadiator outside;
  // A selection is made beforehand, because otherwise an index that was ignored would look the
  // same as a point that was reset. The list holds two variants, so index 5 is outside it; the
  // type is still set.
  outside.SetSelectedCouplingPoint(Variant("mine", 7));
  Read(outside, Record(17, KitItems() + ModelItems(17, 5, 0) + CalcItems(0)));
  EXPECT_EQ(outside.GetSelectedCouplingPoint().name, "mine");
  EXPECT_EQ(outside.GetSelectedCouplingPoint().supplyPoint.x, 7);
  EXPECT_EQ(outside.GetCouplingType(), VRadiator::eDownwards);
}

TEST_F(Radiator, AVersion18RecordConvertsTheFlowAndReadsTheCoupling) {
  VRadiator radiator;
  // The return direction (0, 1, 0) is filed apart from that of the supply. The index in the
  // model's items is 0, yet the name "Right" at the end of the record decides the selection.
  Read(radiator, Record(18, KitItems() + ModelItems(18, 0, 0, AcGeVector3d(0, 1, 0)) + CalcItems(0.1) + kit::DwgInt(1) +
                                kit::DwgText("Right")));
  // The conversion touches the first value only: 0.1 / 983.49 * 1000 gives 0.10167872, while the
  // last value comes back as filed.
  EXPECT_NEAR(radiator.calcValues[0], 0.10167872, 1e-8);
  EXPECT_EQ(radiator.calcValues[8], 900);
  EXPECT_EQ(radiator.GetCouplingType(), VRadiator::eAlongConnections);
  EXPECT_EQ(radiator.GetSelectedCouplingPoint().name, "Right");
  EXPECT_TRUE(radiator.GetSelectedCouplingPoint().returnPointVector.isEqualTo(AcGeVector3d(0, 1, 0)));
  ExpectJoint(radiator, 0, AcGePoint3d(910, 40, 100), AcGeVector3d(-1, 0, 0));
  // Each joint moves 90 along its own direction: the supply from x 1000 to 910, the return from y
  // 40 to 130.
  ExpectJoint(radiator, 1, AcGePoint3d(1000, 130, 60), AcGeVector3d(0, 1, 0));

  VRadiator later;
  // The same flow in a record of the next version is taken as it is; converting it again would
  // change a correct value.
  Read(later, Record(19, KitItems() + ModelItems(19, 0, 0) + CalcItems(0.1) + kit::DwgInt(4) + kit::DwgText("Left")));
  EXPECT_EQ(later.calcValues[0], 0.1) << "from 19 on a volume flow";
}

TEST_F(Radiator, TheVolumeAndTheFloorFixingComeWithTheirVersions) {
  struct Case {
    int version;
    double volume;
    double floorFix;
  } cases[] = {{19, -1, -2}, {20, 4.5, -2}, {21, 4.5, -2}, {22, 4.5, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    VRadiator radiator;
    // These marks survive where the record has no such field, so reading an older version must not
    // reset what the radiator already holds.
    radiator.radiatorData.volume = -1;
    radiator.radiatorData.floorFix = -2;
    Read(radiator, Record(c.version, KitItems() + ModelItems(c.version, 0, 0.5) + CalcItems(0) + kit::DwgInt(2) +
                                         kit::DwgText("Left")));
    EXPECT_EQ(radiator.radiatorData.volume, c.volume);
    EXPECT_EQ(radiator.radiatorData.floorFix, c.floorFix);
  }
  // With nothing set beforehand the missing fields show the defaults of a new radiator, both 0.
  VRadiator fresh;
  Read(fresh, Record(19, KitItems() + ModelItems(19, 0, 0) + CalcItems(0) + kit::DwgInt(2) + kit::DwgText("Left")));
  EXPECT_EQ(fresh.radiatorData.volume, 0);
  EXPECT_EQ(fresh.radiatorData.floorFix, 0);
}

TEST_F(Radiator, ACurrentRecordIsWrittenBackIdentical) {
  std::unique_ptr<VRadiator> radiator = Coupled(1);
  radiator->couplingData = radiator_test::Kit();
  // A value just below 1 would expose a floor fixing that is rounded or filed as a flag.
  radiator->radiatorData.floorFix = 0.999;
  radiator->calcValues = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  radiator->guid = "{00000000-0000-0000-0000-000000000051}";
  radiator->SetPieceLabel("1");
  const std::string bytes = Written(*radiator);
  // The tail of the record is the kit, the model, the nine values, then the coupling type and
  // name. What comes before belongs to the product and is only compared through the round trip.
  const std::string expected = radiator_test::RecordOf(radiator->couplingData) +
                               radiator_test::RecordOf(radiator->radiatorData) +
                               kit::DwgDoubles({1, 2, 3, 4, 5, 6, 7, 8, 9}) + kit::DwgInt(1) + kit::DwgText("Left");
  // Keeps the unsigned subtraction in the next check from wrapping when the record is too short.
  ASSERT_GT(bytes.size(), expected.size());
  EXPECT_EQ(bytes.substr(bytes.size() - expected.size()), expected);
  VRadiator read;
  Read(read, bytes);
  EXPECT_EQ(read.version, 600);
  EXPECT_EQ(Written(read), bytes);
  EXPECT_EQ(read.radiatorData.floorFix, 0.999);
}

TEST_F(Radiator, AFailedRecordKeepsTheRadiatorsMembers) {
  std::unique_ptr<VRadiator> radiator = Coupled(1);
  // The record below files 900 in this place, so a 5 that is still there afterwards shows that the
  // value was not taken over.
  radiator->calcValues[8] = 5;
  const std::string good = Record(600, KitItems() + ModelItems(600, 0, 0) + CalcItems(0.1));
  // The coupling name is missing.
  try {
    // The type is there but the name is not, so reading fails at the very last item, after the
    // kit, the model and the values have been read.
    Read(*radiator, good + kit::DwgInt(1));
    ADD_FAILURE() << "read";
  } catch (const MvDef::ErrorStatus& status) {
    EXPECT_EQ(status, MvDef::eRecordRefused);
  }
  // Nothing that was read before the failure may reach the members: the filed value is not stored,
  // and the kit stays empty although the record holds its lines. A reader therefore has to collect
  // the items first and assign them once the whole record is in.
  EXPECT_EQ(radiator->calcValues[8], 5);
  EXPECT_EQ(radiator->radiatorData.couplingModels.size(), 2u);
  EXPECT_TRUE(radiator->couplingData.plineSupply.empty());
}

// A variant without directions puts pipe points on each other: those pipes are left out.
TEST_F(Radiator, ACouplingOfZeroDirectionsStillDraws) {
  for (int type : {1, 2}) {
    VRadiator radiator;
    radiator.radiatorData = Model();
    MvRadiatorCouplingPoint flat = Variant("Flat");
    // Both directions are zero vectors, so a pipe end computed along them falls on its start
    // point. The variant is selected directly and is not in the model's list.
    flat.vector = flat.returnPointVector = AcGeVector3d();
    radiator.SetSelectedCouplingPoint(flat);
    radiator.SetCouplingType(static_cast<VRadiator::CouplingType>(type));
    MvAcisModeler modeler;
    EXPECT_TRUE(radiator.Draw(&modeler)) << type;
    EXPECT_TRUE(modeler.GetBody().isValid()) << type;
    // Without pipes the body would begin at x 0, so a smaller x proves that a pipe was drawn for
    // each of the two types.
    EXPECT_LT(BodyExtents(modeler.GetBody()).min.x, -1) << "the pipe down along the wall side stays";
  }
}

}  // namespace
