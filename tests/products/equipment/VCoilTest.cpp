// Water coils: their joints from the model, the box, the record and the likeness of
// the heating and the cooling coil.
#include <gtest/gtest.h>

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
#include "products/equipment/VCoolingCoil.h"
#include "products/equipment/VHeatingCoil.h"
#include "products/kit/ProductKit.h"

namespace {

using radiator_test::CoilModel;
using radiator_test::Read;
using radiator_test::Written;

// Runs MvBuildAllClasses once for the whole suite, ahead of its first test; one test below creates
// its coil by class name.
class Coil : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

// The cast gives null for a joint that is not an MvCircJoint. ExpectJoint checks for that; code
// that dereferences the result directly relies on the coil's two round joints being there.
const MvCircJoint* JointAt(const MvProduct& product, int index) {
  return dynamic_cast<const MvCircJoint*>(std::as_const(product.joints)[static_cast<unsigned>(index)]);
}

// The axes are the same for both joints of a coil: x points out of the face towards -x and y
// towards -y, which leaves the joint's z axis pointing up.
void ExpectJoint(const MvProduct& product, int index, const AcGePoint3d& origin, double diameter) {
  const MvCircJoint* joint = JointAt(product, index);
  // A fatal assertion leaves only this helper, so the calling test goes on to its next check.
  ASSERT_NE(joint, nullptr) << index;
  EXPECT_TRUE(joint->situation.origin.isEqualTo(origin)) << index;
  EXPECT_TRUE(joint->situation.xAxis.isEqualTo(AcGeVector3d(-1, 0, 0))) << index;
  EXPECT_TRUE(joint->situation.yAxis.isEqualTo(AcGeVector3d(0, -1, 0))) << index;
  EXPECT_EQ(joint->dimension.GetWidth(), diameter) << index;
}

TEST_F(Coil, TheJointsSitOnTheFaceAtXZeroByTheConnectionDistances) {
  VHeatingCoil coil;
  EXPECT_EQ(JointAt(coil, 0)->systemType, "Supply");
  EXPECT_EQ(JointAt(coil, 1)->systemType, "Return");
  // The new model reaches the joints through UpdateJointStructure, so that call has to follow each
  // change of coilData.
  coil.coilData = CoilModel();
  coil.UpdateJointStructure();
  // The distances count back from the far edges of the box: y is depth - horDist1 = 300 - 50 = 250
  // and z is height - verDist1 = 400 - 60 = 340. The second pair, 250 and 340, puts the return at
  // 50 and 60.
  ExpectJoint(coil, 0, AcGePoint3d(0, 250, 340), 22);
  ExpectJoint(coil, 1, AcGePoint3d(0, 50, 60), 22);
  // Distances as large as the box bring the supply joint to the origin, the corner where y and z
  // are 0.
  coil.coilData.horDist1 = coil.coilData.depth;
  coil.coilData.verDist1 = coil.coilData.height;
  coil.UpdateJointStructure();
  ExpectJoint(coil, 0, AcGePoint3d(0, 0, 0), 22);
  EXPECT_EQ(coil.GetDiameter(), 22);
  EXPECT_TRUE(coil.IsMultiSystemTerminal());
  EXPECT_EQ(coil.List(), "");
  std::vector<double> params;
  coil.GetParams(params);
  EXPECT_EQ(params, (std::vector<double>{500, 400, 300}));
}

// The joints are counted before and after Draw, so that drawing cannot add any to a coil that
// starts with none.
TEST_F(Coil, APlainCoilHasNoJointsAndDrawsItsBox) {
  std::unique_ptr<VCoil> coil(VCoil::Create("VCoil"));
  ASSERT_NE(coil, nullptr);
  EXPECT_EQ(coil->joints.size(), 0);
  coil->coilData = CoilModel();
  MvAcisModeler modeler;
  EXPECT_TRUE(coil->Draw(&modeler));
  EXPECT_NEAR(modeler.GetBody().volume(), 500.0 * 400 * 300, 1e-3);
  EXPECT_EQ(coil->joints.size(), 0);
}

TEST_F(Coil, TheRecordIsTheModelAndTheValues) {
  using namespace kit;
  VCoolingCoil coil;
  coil.coilData = CoilModel();
  coil.calcValues = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  coil.guid = "{00000000-0000-0000-0000-000000000051}";
  coil.SetPieceLabel("1");
  const std::string bytes = Written(coil);
  // The class's own items close the record: three texts, ten doubles of the model, the count of
  // rating points, five doubles for the one point, then the nine calcValues. The product's part
  // comes before them and is not spelled out here.
  const std::string items = DwgText("Coils Inc") + DwgText("Water") + DwgText("W40") +
                            DwgDoubles({3, 1.3, 22, 500, 400, 300, 50, 60, 250, 340}) + DwgInt(1) +
                            DwgDoubles({75, 65, 20, 1000, 1.2}) + DwgDoubles({1, 2, 3, 4, 5, 6, 7, 8, 9});
  // Both sizes are unsigned; without this check a record that is too short would make the
  // subtraction below wrap round.
  ASSERT_GT(bytes.size(), items.size());
  EXPECT_EQ(bytes.substr(bytes.size() - items.size()), items);
  VCoolingCoil read;
  Read(read, bytes);
  EXPECT_EQ(Written(read), bytes);
  // No UpdateJointStructure is called here: reading the record has to place the joints itself.
  ExpectJoint(read, 0, AcGePoint3d(0, 250, 340), 22);
  ExpectJoint(read, 1, AcGePoint3d(0, 50, 60), 22);
  EXPECT_EQ(read.calcValues[8], 9);

  // A negative count of rating points refuses the record; the coil keeps its model.
  const std::string prefix = bytes.substr(0, bytes.size() - items.size());
  // The product's part is kept intact, so the reader gets as far as the count before it refuses.
  // The empty texts and zeros ahead of the count would show up in coilData if they were taken over
  // piece by piece.
  const std::string negative = prefix + DwgText("") + DwgText("") + DwgText("") +
                               DwgDoubles({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + DwgInt(-1) + DwgDoubles({0});
  try {
    Read(read, negative);
    ADD_FAILURE() << "read";
  } catch (const MvDef::ErrorStatus& status) {
    EXPECT_EQ(status, MvDef::eRecordRefused);
  }
  EXPECT_EQ(read.coilData.model, "W40");
}

TEST_F(Coil, HeatingAndCoolingCoilsOfOneModelAreAlike) {
  VHeatingCoil heating;
  VCoolingCoil cooling;
  // The element type is spelled out because the two addresses have different pointer types, from
  // which a bare braced list could not be deduced.
  for (VCoil* coil : std::initializer_list<VCoil*>{&heating, &cooling}) {
    coil->coilData = CoilModel();
    // The records are compared byte for byte, so guid and piece label have to be equal as well.
    // Equal bytes also mean that the record does not tell a heating coil from a cooling coil.
    coil->guid = "{00000000-0000-0000-0000-000000000051}";
    coil->SetPieceLabel("1");
  }
  EXPECT_EQ(Written(heating), Written(cooling));
  MvAcisModeler a, b;
  heating.Draw(&a);
  cooling.Draw(&b);
  EXPECT_EQ(a.GetBody().vertexCount(), b.GetBody().vertexCount());
  EXPECT_EQ(a.GetBody().volume(), b.GetBody().volume());
  for (int index : {0, 1}) {
    EXPECT_TRUE(JointAt(heating, index)->situation.origin.isEqualTo(JointAt(cooling, index)->situation.origin));
  }
  double flowA = 0, tA = 0, flowB = 0, tB = 0;
  int percentA = 0, percentB = 0;
  ASSERT_TRUE(heating.CalcHeatTransfer(75, 65, 20, 1000, flowA, tA, percentA));
  ASSERT_TRUE(cooling.CalcHeatTransfer(75, 65, 20, 1000, flowB, tB, percentB));
  EXPECT_EQ(flowA, flowB);
  EXPECT_EQ(tA, tB);
  EXPECT_EQ(percentA, percentB);
  // A fixed number is needed beside the comparisons, which would also hold if both coils gave the
  // same wrong result.
  EXPECT_NEAR(tA, 65.03, 1e-9);
}

}  // namespace
