// The circular dampers, the sliding gate and the measuring pieces: damper states, flips,
// the flow-controller values in their records, the gate's frame and the measure unit's
// validity and standing in the registry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arx/AcDbDwgByteFiler.h"
#include "calc/MvRestriction.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvAcDwgFiler.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProductTable.h"
#include "support/FlipFixture.h"
#include "products/circular/VCircBalancingDamper.h"
#include "products/circular/VCircCAVDamper.h"
#include "products/circular/VCircFireDamper.h"
#include "products/circular/VCircMeasureDamper.h"
#include "products/circular/VCircMeasureUnit.h"
#include "products/circular/VCircMeasureUnitDamper.h"
#include "products/circular/VCircShutoffDamper.h"
#include "products/circular/VCircSlidingGate.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircVAVDamper.h"

namespace {

// Checks the circular dampers, the sliding gate and the measuring pieces through their public
// answers and their records. ReadBack sends a product through an in-memory filer into a new
// product of the same class, while DwgRecord gives the bytes of the DWG filer for comparison.
// Flips are tried with a product table, where the connections are exchanged, and without one,
// where just the frame turns. The classes are built once before the first test, as products are
// created here by class name.
class CircDampers : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

// The product as read back from its record by a new product of its class.
std::unique_ptr<MvProduct> ReadBack(MvProduct& written) {
  // One filer serves both ways: the fields are written to it and then read from it in the same
  // order. The class name is not part of what OutFields is asked for here, so it is passed to
  // Create separately.
  MvCopyFiler filer;
  written.OutFields(&filer);
  std::unique_ptr<MvProduct> read(MvProduct::Create(written.GetClassName().c_str()));
  read->InFields(&filer);
  return read;
}

// The record as the host's DWG filer writes it.
std::string DwgRecord(MvProduct& product) {
  // The bytes hold the fields without a class name in front, which lets records of two different
  // classes be compared.
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler adapter(&out);
  product.OutFields(&adapter);
  return out.bytes();
}

TEST_F(CircDampers, OnlyTheConstantFlowDamperStartsWithAFixedFlowAndARecordReplacesTheState) {
  EXPECT_EQ(VCircCAVDamper().setupKind, 3);
  EXPECT_EQ(VCircCAVDamper(200, 300).setupKind, 3);
  EXPECT_EQ(VCircBalancingDamper().setupKind, 0);
  EXPECT_EQ(VCircVAVDamper().setupKind, 0);
  EXPECT_EQ(VCircShutoffDamper().setupKind, 0);
  EXPECT_EQ(VCircFireDamper(200, 300).setupKind, 0);

  VCircCAVDamper written(200, 300);
  // The value 1 is neither the constant-flow default 3 nor the 0 of the other dampers, so reading
  // 1 back can only come from the record.
  written.setupKind = 1;
  std::unique_ptr<MvProduct> read = ReadBack(written);
  ASSERT_NE(VCircCAVDamper::Cast(read.get()), nullptr);
  EXPECT_EQ(VCircCAVDamper::Cast(read.get())->setupKind, 1) << "the filed state, not the class's";
}

TEST_F(CircDampers, TheirLengthIsACatalogueMeasureOnly) {
  VCircBalancingDamper damper(200, 300);
  // GetLength answers 0 although 300 was given; the 300 is still found as the parameter "length".
  EXPECT_EQ(damper.GetLength(), 0);
  EXPECT_EQ(damper.GetData("length"), 300);
  EXPECT_EQ(damper.GetDiameter(), 200);
  EXPECT_TRUE(damper.GeometryOK()) << "no measure is rejected";
  EXPECT_TRUE(VCircBalancingDamper().GeometryOK());
}

TEST_F(CircDampers, EveryKindIsInsertedAndCalculatedAsADamper) {
  // The sliding gate and both measuring dampers belong to this list, with calculation type 3; the
  // plain measure unit does not, its type being 2.
  for (const char* name : {"VCircDamper", "VCircBalancingDamper", "VCircCAVDamper", "VCircVAVDamper",
                           "VCircShutoffDamper", "VCircFireDamper", "VCircSlidingGate", "VCircMeasureDamper",
                           "VCircMeasureUnitDamper"}) {
    std::unique_ptr<MvProduct> damper(MvProduct::Create(name));
    ASSERT_NE(damper, nullptr) << name;
    EXPECT_EQ(damper->CalcType(), 3) << name;
    EXPECT_TRUE(damper->IsInsertable()) << name;
  }
}

// A fire damper between two straights, joint 0 to the first, joint 1 to the second.
struct FlipFixture : aerodux::test::FlipFixture<VCircFireDamper, VCircStraight> {
  // The base must be named with its namespace, because inside this struct the bare name means the
  // struct itself.
  FlipFixture()
      : aerodux::test::FlipFixture<VCircFireDamper, VCircStraight>(
            new VCircFireDamper(200, 300), new VCircStraight(200, 1000), new VCircStraight(200, 1000)) {}
};

TEST_F(CircDampers, AFireDamperTurnsEndForEndAndWithATableSwapsItsConnections) {
  FlipFixture fixture;
  // With the table, the neighbours change places: joint 0 now holds the former second straight and
  // joint 1 the first. The origin stays where it was, so the damper turns on the spot.
  ASSERT_TRUE(fixture.damper->Flip(&fixture.table));
  EXPECT_TRUE(fixture.damper->situation.xAxis.isEqualTo(AcGeVector3d(0, -1, 0)));
  EXPECT_TRUE(fixture.damper->situation.yAxis.isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_TRUE(fixture.damper->situation.origin.isEqualTo(AcGePoint3d(5, 6, 7)));
  EXPECT_EQ(fixture.At(0), fixture.after);
  EXPECT_EQ(fixture.At(1), fixture.before);

  FlipFixture untabled;
  // A null table is allowed: the frame turns just as before and Flip still reports success, but
  // joints 0 and 1 keep their neighbours.
  ASSERT_TRUE(untabled.damper->Flip(nullptr));
  EXPECT_TRUE(untabled.damper->situation.xAxis.isEqualTo(AcGeVector3d(0, -1, 0)));
  EXPECT_EQ(untabled.At(0), untabled.before) << "the connections stay";
  EXPECT_EQ(untabled.At(1), untabled.after);

  // A damper that was never placed turns from the default x axis to (-1, 0, 0).
  VCircCAVDamper cav(200, 300);
  EXPECT_TRUE(cav.Flip(nullptr));
  EXPECT_TRUE(cav.situation.xAxis.isEqualTo(AcGeVector3d(-1, 0, 0)));
}

TEST_F(CircDampers, AShutoffDamperDoesNotFlip) {
  VCircShutoffDamper damper(200, 300);
  // The x axis is moved off its default first, so that the check below would notice a frame that
  // had been reset as well as one that had been turned.
  damper.situation.xAxis = AcGeVector3d(0, 1, 0);
  EXPECT_FALSE(damper.Flip(nullptr));
  EXPECT_TRUE(damper.situation.xAxis.isEqualTo(AcGeVector3d(0, 1, 0)));
  EXPECT_FALSE(VCircBalancingDamper().Flip(nullptr));
}

TEST_F(CircDampers, ADamperRecordCarriesTheFlowControllerValuesAndTheRestriction) {
  VCircMeasureUnitDamper written(250, 200, 400);
  // The values set here differ from the defaults (factor 1, kind 0, flow 0), so a value missing
  // from the record or the copy would show.
  written.factor = 0.5;
  written.flag = true;
  written.setupKind = 2;
  written.setupFlow = 40;
  written.setupPressure = 90;
  written.restriction = std::make_unique<MvRestriction>();
  written.restriction->SetData(10, 20, 80, 1, 2, 3, 4);
  // The same checks run on the product read from its record and on its clone, so a value added to
  // one path and forgotten in the other fails here. The unique_ptr in the list owns the clone.
  for (const std::unique_ptr<MvProduct>& read :
       {ReadBack(written), std::unique_ptr<MvProduct>(static_cast<MvProduct*>(written.Clone()))}) {
    auto* damper = VCircMeasureUnitDamper::Cast(read.get());
    ASSERT_NE(damper, nullptr);
    EXPECT_EQ(damper->factor, 0.5);
    EXPECT_TRUE(damper->flag);
    EXPECT_EQ(damper->setupKind, 2);
    EXPECT_EQ(damper->setupFlow, 40);
    EXPECT_EQ(damper->setupPressure, 90);
    ASSERT_NE(damper->restriction, nullptr);
    // The 80 is the third value given to SetData, so the restriction's content is carried and not
    // just its presence.
    EXPECT_EQ(damper->restriction->MaxPressure(10), 80);
    std::vector<double> params;
    damper->GetParams(params);
    EXPECT_EQ(params, (std::vector<double>{250, 200, 400}));
  }
}

TEST_F(CircDampers, AMeasureDamperIsABalancingDamperInEveryRecordAndAnswer) {
  VCircMeasureDamper measuring(200, 300);
  VCircBalancingDamper balancing(200, 300);
  // Each product has its own guid, which would make the two records differ; with a shared one they
  // must match byte for byte.
  measuring.guid = balancing.guid;
  EXPECT_EQ(DwgRecord(measuring), DwgRecord(balancing));
  std::vector<double> a, b;
  measuring.GetParams(a);
  balancing.GetParams(b);
  EXPECT_EQ(a, b);
  EXPECT_EQ(measuring.GetLength(), balancing.GetLength());
  EXPECT_EQ(measuring.Flip(nullptr), balancing.Flip(nullptr));
  EXPECT_TRUE(VCircBalancingDamper::Cast(&measuring));
}

TEST_F(CircDampers, ASlidingGateFilesNoFlowControllerValues) {
  VCircSlidingGate written(200, 150, 400, 500, 300);
  // These values are set on purpose to something other than the defaults; the gate read back must
  // show none of them.
  written.factor = 0.5;
  written.setupKind = 2;
  written.setupFlow = 40;
  written.restriction = std::make_unique<MvRestriction>();
  std::unique_ptr<MvProduct> read = ReadBack(written);
  auto* gate = VCircSlidingGate::Cast(read.get());
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->factor, 1.0) << "the defaults stay";
  EXPECT_EQ(gate->setupKind, 0);
  EXPECT_EQ(gate->setupFlow, 0);
  EXPECT_EQ(gate->restriction, nullptr);
  // The gate's own measures are filed all the same: 150 is the second constructor argument and 500
  // the fourth.
  EXPECT_EQ(gate->GetLength(), 150);
  EXPECT_EQ(gate->height2, 500);
}

TEST_F(CircDampers, ASlidingGateCentresOnItsPlateAndKeepsTheDamperDiameterUnset) {
  VCircSlidingGate gate(200, 150, 400, 400, 300);
  gate.situation.origin = AcGePoint3d(10, 20, 30);
  EXPECT_TRUE(gate.GetCenter().isEqualTo(AcGePoint3d(10, 20, 30))) << "height1 = height2";
  // The centre moves along the gate's y axis by half the difference of the heights: (600 - 400) /
  // 2 = 100. With y placed along drawing -x, 10 - 100 gives x = -90.
  gate.height1 = 600;
  gate.situation = MvSituation(AcGePoint3d(10, 20, 30), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  EXPECT_TRUE(gate.GetCenter().isEqualTo(AcGePoint3d(-90, 20, 30))) << "(0, 100, 0) placed";
  // The qualified call asks the damper base directly. It knows no diameter, while the gate's own
  // dimension gives 200.
  EXPECT_EQ(gate.VCircDamper::GetDiameter(), 0);
  EXPECT_EQ(gate.GetDimension()->GetWidth(), 200);
  EXPECT_EQ(gate.GetLength(), 150);
}

TEST_F(CircDampers, AMeasureUnitsInnerDiameterMustBeSetAndFitTheDuct) {
  // The inner diameter must be above zero and at most the duct diameter. Equality passes, but
  // 200.0001 in a duct of 200 fails, so there is no tolerance. A length of 0 is refused too, and
  // the unit and its damper must agree on each row.
  const struct {
    double diameter1, diameter2, length;
    bool valid;
  } rows[] = {{200, 200, 300, true}, {200, 160, 300, true},  {200, 0, 300, false},
              {200, 200.0001, 300, false}, {200, 400, 300, false}, {200, 160, 0, false}};
  for (const auto& row : rows) {
    VCircMeasureUnit unit(row.diameter1, row.diameter2, row.length);
    EXPECT_EQ(unit.GeometryOK(), row.valid) << row.diameter2 << " " << row.length;
    VCircMeasureUnitDamper damper(row.diameter1, row.diameter2, row.length);
    EXPECT_EQ(damper.GeometryOK(), row.valid) << row.diameter2 << " " << row.length;
  }
}

TEST_F(CircDampers, AMeasureUnitIsAStraightToTheRegistryOnlyAndGivesItsDuctDiameter) {
  VCircMeasureUnit unit(200, 160, 300);
  // The registry and the cast answer differently: IsKindOf finds the straight among the unit's
  // kinds, but Cast gives null. Code that needs a real VCircStraight must therefore test the
  // result of Cast and not rely on IsKindOf.
  EXPECT_TRUE(unit.IsKindOf(VCircStraight::Desc()));
  EXPECT_EQ(VCircStraight::Cast(&unit), nullptr);
  EXPECT_FALSE(unit.IsStretchable());
  EXPECT_FALSE(unit.IsBreakable());
  EXPECT_TRUE(unit.IsInsertable());
  EXPECT_EQ(unit.CalcType(), 2);
  EXPECT_EQ(unit.GetLength(), 300);
  // The questions are put through the base class, as general product code would. An unknown
  // parameter name gives 0, not an error.
  MvProduct& product = unit;
  EXPECT_EQ(product.GetDimension()->GetWidth(), 200);
  EXPECT_EQ(product.GetData("diameter"), 0) << "no straight's parameter";
  EXPECT_EQ(unit.setName, "Vexa");
}

}  // namespace
