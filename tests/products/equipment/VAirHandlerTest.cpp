// Air handlers: start-joint indices, the joints made from the start joints, the record
// read back, the listing and the start points.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "arx/AcDbDwgByteFiler.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvAcDwgFiler.h"
#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvRectJoint.h"
#include "object/MvBuildAllClasses.h"
#include "products/equipment/StartJointSample.h"
#include "products/equipment/VAirHandler.h"

namespace {

// The classes are built once for the suite, before any unit is made.
class AirHandler : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

// A place away from the origin and turned by 90 degrees about z, so that a joint or part left at
// another place or direction does not pass for one that took it over.
const MvSituation kOut(AcGePoint3d(100, 200, 300), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));

// The system class 3 differs from the 8 of a default start joint, so a value that was carried over
// can be told from one that was never set.
MvStartJoint Start(std::int32_t shape, double size1, double size2, double base = 0) {
  return SampleStartJoint(shape, size1, size2, kOut, base, 3);
}

// Gives null for an index without a joint; the tests use this to show that a joint is gone.
const MvJoint* JointAt(const VAirHandler& unit, int index) {
  return std::as_const(unit.joints)[static_cast<unsigned>(index)];
}

// Gives the unit the identity texts a reader would otherwise make up, so that its record
// reads back as written.
void Identify(MvProduct& product) {
  product.guid = "{00000000-0000-0000-0000-000000000051}";
  product.SetPieceLabel("1");
}

// Equal bytes mean that two units agree in everything the record carries. A start joint's spare
// value is not filed, so units may differ in it and still compare equal.
std::string DwgRecord(MvProduct& product) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler adapter(&out);
  product.OutFields(&adapter);
  return out.bytes();
}

void ReadDwgRecord(MvProduct& product, const std::string& bytes) {
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
  MvAcDwgFiler adapter(&in);
  product.InFields(&adapter);
}

// The two joints are there although the unit has no start joints. Joints and start joints thus
// agree only once UpdateJointStructureFromStartJoints has run.
TEST_F(AirHandler, ANewUnitHasTwoFlangedJointsAndNothingElse) {
  VAirHandler unit;
  EXPECT_TRUE(unit.functionParts.empty());
  EXPECT_TRUE(unit.startJoints.empty());
  EXPECT_EQ(unit.joints.NumberOfHardJoints(), 2);
  for (int index : {0, 1}) {
    const MvJoint* joint = JointAt(unit, index);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->GetClassName(), "VRectFlanged");
  }
  // The vector starts with two values, so that an empty result shows GetParams clearing what the
  // caller passed in.
  std::vector<double> params{1, 2};
  unit.GetParams(params);
  EXPECT_TRUE(params.empty());
  MvJointSizeMap sizes;
  EXPECT_FALSE(unit.GetJointSizeMap(sizes));
}

// With 0, 1 and 3 taken the next index is 2, and after that 4: gaps are filled before the range
// grows. Only the start joint is added, so the caller has to rebuild the joints afterwards.
TEST_F(AirHandler, AStartJointTakesTheSmallestFreeIndex) {
  VAirHandler unit;
  EXPECT_EQ(unit.AddStartJoint(), 0);
  unit.startJoints[1] = MvStartJoint();
  unit.startJoints[3] = MvStartJoint();
  EXPECT_EQ(unit.AddStartJoint(), 2);
  EXPECT_EQ(unit.AddStartJoint(), 4);
  EXPECT_EQ(unit.startJoints.at(2).systemClass, 8) << "a default start joint";
  EXPECT_EQ(unit.joints.NumberOfHardJoints(), 2) << "the joints are not rebuilt";

  VAirHandler full;
  // The index operator of the map is enough to create a default start joint under each index from
  // 0 to 9999.
  for (int index = 0; index < VAirHandler::kStartJointIndexLimit; ++index) full.startJoints[index];
  EXPECT_EQ(full.AddStartJoint(), -1);
  // The refused call added nothing. The literal also pins the limit itself, which the loop above
  // would follow if it changed.
  EXPECT_EQ(full.startJoints.size(), 10000u);
  // The first free index may lie past a gap at the front.
  full.startJoints.erase(0);
  EXPECT_EQ(full.AddStartJoint(), 0);
}

// Shape 0 gives a circular joint, 2 a flat oval and 1 a rectangular one; 7, which is none of
// these, also becomes rectangular. For a circle only size1 counts, so the 999 must not appear
// anywhere; for the others size1 is the height and size2 the width. Each joint keeps the index of
// its start joint, gaps included.
TEST_F(AirHandler, EachStartJointBecomesAJointOfItsShape) {
  VAirHandler unit;
  unit.startJoints = {{0, Start(0, 250, 999)}, {2, Start(2, 200, 400)}, {5, Start(1, 300, 500)},
                      {9, Start(7, 100, 150)}};
  unit.UpdateJointStructureFromStartJoints();
  EXPECT_EQ(unit.joints.NumberOfHardJoints(), 4);
  EXPECT_EQ(unit.joints.size(), 4) << "no entry beside those of the start joints";
  const auto* circular = dynamic_cast<const MvCircJoint*>(JointAt(unit, 0));
  ASSERT_NE(circular, nullptr);
  EXPECT_EQ(circular->GetClassName(), "VCircEnd");
  EXPECT_EQ(circular->dimension.GetWidth(), 250);
  const auto* flatOval = dynamic_cast<const MvFlatOvalJoint*>(JointAt(unit, 2));
  ASSERT_NE(flatOval, nullptr);
  EXPECT_EQ(flatOval->GetClassName(), "VFlatOvalMale");
  EXPECT_EQ(flatOval->dimension.GetHeight(), 200);
  EXPECT_EQ(flatOval->dimension.GetWidth(), 400);
  for (const auto& [index, height, width] : {std::tuple{5, 300.0, 500.0}, std::tuple{9, 100.0, 150.0}}) {
    const auto* rectangular = dynamic_cast<const MvRectJoint*>(JointAt(unit, index));
    ASSERT_NE(rectangular, nullptr) << index;
    EXPECT_EQ(rectangular->GetClassName(), "VRectFlanged") << index;
    EXPECT_EQ(rectangular->dimension.GetHeight(), height) << index;
    EXPECT_EQ(rectangular->dimension.GetWidth(), width) << index;
  }
  for (int index : {0, 2, 5, 9}) {
    EXPECT_TRUE(JointAt(unit, index)->situation.origin.isEqualTo(kOut.origin)) << index;
    EXPECT_TRUE(JointAt(unit, index)->situation.xAxis.isEqualTo(kOut.xAxis)) << index;
    EXPECT_TRUE(JointAt(unit, index)->situation.yAxis.isEqualTo(kOut.yAxis)) << index;
  }
  // The update replaces the joints and does not merely add to them: without start joints nothing
  // is left.
  unit.startJoints.clear();
  unit.UpdateJointStructureFromStartJoints();
  EXPECT_EQ(unit.joints.size(), 0);
}

TEST_F(AirHandler, ItsRecordReadsBackIntoANewUnit) {
  VAirHandler unit;
  unit.functionParts = {{1000, 800, 1200, "Fan", MvSituation()}, {900, 700, 600, "Filter F7", kOut}};
  unit.startJoints = {{0, Start(0, 250, 0, 100)}, {4, Start(1, 300, 500, 200)}};
  unit.startJoints[0].spare = 5;
  unit.height = 1000;
  unit.width = 800;
  unit.length = 1800;
  unit.UpdateJointStructureFromStartJoints();
  // Must come before the unit is filed, or the reader would make up an identity of its own and the
  // final comparison of the records would fail.
  Identify(unit);
  // The same filer is first written and then read, so InFields takes up the items in the order in
  // which OutFields left them.
  MvCopyFiler filer;
  unit.OutFields(&filer);
  VAirHandler read;
  read.InFields(&filer);
  ASSERT_EQ(read.functionParts.size(), 2u);
  EXPECT_EQ(read.functionParts[1].name, "Filter F7");
  EXPECT_EQ(read.functionParts[1].height, 900);
  EXPECT_EQ(read.functionParts[1].width, 700);
  EXPECT_EQ(read.functionParts[1].length, 600);
  EXPECT_TRUE(read.functionParts[1].situation.origin.isEqualTo(kOut.origin));
  ASSERT_EQ(read.startJoints.size(), 2u);
  const MvStartJoint& outlet = read.startJoints.at(4);
  EXPECT_EQ(outlet.shape, 1);
  EXPECT_EQ(outlet.size1, 300);
  EXPECT_EQ(outlet.size2, 500);
  // From base 200: the flow is 200 + 3, and band 7 of the sound is 200 + 10 + 7 = 217.
  EXPECT_EQ(outlet.flow, 203);
  EXPECT_EQ(outlet.sound.GetAt(7), 217);
  EXPECT_EQ(read.startJoints.at(0).spare, 0) << "not filed";
  EXPECT_EQ(read.length, 1800);
  EXPECT_EQ(read.joints.size(), 2);
  EXPECT_NE(JointAt(read, 0), nullptr);
  EXPECT_NE(JointAt(read, 4), nullptr);
  EXPECT_EQ(JointAt(read, 1), nullptr) << "the flanged joints of a new unit are gone";
  EXPECT_EQ(DwgRecord(read), DwgRecord(unit));
}

// A record read into a unit that held other start joints leaves it holding the record's
// (a held start joint keeps its spare value, which no record carries): the drawing's copy
// of a unit matches the unit it was copied from.
TEST_F(AirHandler, ARecordReplacesTheStartJointsAUnitHeld) {
  VAirHandler unit;
  unit.startJoints = {{0, Start(0, 250, 0)}, {4, Start(1, 300, 500)}};
  unit.UpdateJointStructureFromStartJoints();
  Identify(unit);
  VAirHandler held;
  // The held indices cover each case: 0 is in the record too and takes its values, 1 and 2 are not
  // and must go, and 4 has to be added.
  held.startJoints = {{0, Start(2, 100, 200)}, {1, Start(0, 160, 0)}, {2, Start(0, 125, 0)}};
  held.startJoints[0].spare = 7;
  held.functionParts = {{1, 2, 3, "Old", MvSituation()}};
  MvCopyFiler filer;
  unit.OutFields(&filer);
  held.InFields(&filer);
  ASSERT_EQ(held.startJoints.size(), 2u);
  EXPECT_EQ(held.startJoints.count(4), 1u);
  EXPECT_EQ(held.startJoints.at(0).shape, 0);
  EXPECT_EQ(held.startJoints.at(0).spare, 7);
  // The record's count of zero parts empties the list and does not leave the old part standing.
  EXPECT_TRUE(held.functionParts.empty());
  EXPECT_EQ(held.joints.size(), 2);
  EXPECT_EQ(DwgRecord(held), DwgRecord(unit));
}

// An index filed twice ends with the later values; a negative count or a record cut
// short is refused, the unit keeping what it held.
TEST_F(AirHandler, ADamagedRecordIsRefusedAndTheUnitKept) {
  VAirHandler unit;
  unit.startJoints = {{0, Start(0, 250, 0)}};
  unit.functionParts = {{1, 2, 3, "Fan", MvSituation()}};
  const std::string whole = DwgRecord(unit);
  VAirHandler prefixOnly;
  prefixOnly.startJoints.clear();
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler adapter(&out);
  // The qualified name switches off the virtual call, so only the VProduct part of the record is
  // written. That prefix lets the test put damaged or handwritten items where the air handler's
  // own begin.
  static_cast<VProduct&>(prefixOnly).VProduct::OutFields(&adapter);
  const std::string prefix = out.bytes();

  auto items = [](int partCount) {
    AcDbDwgByteFiler items(AcDb::kFileFiler, nullptr);
    MvAcDwgFiler filer(&items);
    filer.WriteItem(partCount);
    return items.bytes();
  };
  // One record has a part count of -1, the other is whole but for its last byte. The second fails
  // only at the very end, after the parts were read, so a reader that filled the unit directly
  // would already have lost the part named Kept.
  for (const std::string& bytes : {prefix + items(-1), whole.substr(0, whole.size() - 1)}) {
    VAirHandler read;
    read.functionParts = {{9, 9, 9, "Kept", MvSituation()}};
    EXPECT_THROW(ReadDwgRecord(read, bytes), MvDef::ErrorStatus);
    ASSERT_EQ(read.functionParts.size(), 1u);
    EXPECT_EQ(read.functionParts[0].name, "Kept");
  }

  // Two start joints under index 3: the later one stands.
  AcDbDwgByteFiler twice(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler filer(&twice);
  // The argument types matter in these calls: 0 files an integer and 0.0 a double, and the reader
  // expects each item in its own form.
  filer.WriteItem(0);
  filer.WriteItem(2);
  for (double flow : {10.0, 20.0}) {
    filer.WriteItem(3);
    // The four start-point values come first and then the sound bands, all as doubles; the flow is
    // the third, hence i == 2.
    for (int i = 0; i < 4 + MvSoundArray::kBandCount; ++i) filer.WriteItem(i == 2 ? flow : 0.0);
    filer.WriteItem(8);
    filer.WriteItem(160.0);
    filer.WriteItem(0.0);
    filer.WriteItem(0);
    filer.WriteItem(MvSituation());
  }
  for (int i = 0; i < 3; ++i) filer.WriteItem(0.0);
  VAirHandler read;
  ReadDwgRecord(read, prefix + twice.bytes());
  ASSERT_EQ(read.startJoints.size(), 1u);
  // The second entry overwrites the first under index 3, so the flow is 20, and a count of 2 in
  // the record leaves one start joint.
  EXPECT_EQ(read.startJoints.at(3).flow, 20);
}

TEST_F(AirHandler, ItsListingGivesItsSizesAndEveryPartsName) {
  VAirHandler unit;
  unit.width = 1234.5;
  unit.height = 12345.678;
  unit.length = 0.125;
  // The sizes stand in fields eight wide with two decimals. 0.125 is an exact tie and comes out as
  // 0.13, rounded away from zero; a printf that rounds ties to even, as glibc's does, would give
  // 0.12.
  EXPECT_EQ(unit.List(), "\n       Dimension: Width= 1234.50, Height=12345.68, Length=    0.13\n\nFunction part(s): ");
  const std::string longName(300, 'x');
  unit.functionParts = {{0, 0, 0, "Fan", MvSituation()}, {0, 0, 0, longName, MvSituation()}};
  // Each name is followed by a line break and 18 blanks, the length of the label "Function
  // part(s): ", so that the next name lines up under the first. The last name gets them too, and a
  // name of 300 characters is not cut.
  EXPECT_EQ(unit.List(), "\n       Dimension: Width= 1234.50, Height=12345.68, Length=    0.13\n\nFunction part(s): Fan\n" +
                             std::string(18, ' ') + longName + "\n" + std::string(18, ' '));
}

TEST_F(AirHandler, ItsStartPointsAreItsStartJoints) {
  VAirHandler unit;
  unit.startJoints = {{2, Start(1, 300, 500, 100)}, {5, Start(0, 200, 0, 200)}};
  unit.UpdateJointStructureFromStartJoints();
  const MvStartPointMap points = unit.GetStartPoints();
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points.begin()->first, 2);
  EXPECT_EQ(points.rbegin()->first, 5);
  const MvCalcStartData& second = points.at(5);
  EXPECT_EQ(second.systemClass, 3);
  EXPECT_EQ(second.value1, 201);
  EXPECT_EQ(second.value2, 202);
  EXPECT_EQ(second.flow, 203);
  EXPECT_EQ(second.value3, 204);
  EXPECT_EQ(second.sound.GetAt(0), 210);

  // value2 is left unset on purpose. The start joint held 102 there and must end with 0:
  // SetStartPointData takes over the whole set of values, defaults included, and does not merge. A
  // system class of 0 is also taken as given.
  MvCalcStartData data;
  data.systemClass = 0;
  data.flow = 850;
  data.value1 = 11;
  data.value3 = 33;
  data.sound.SetAt(3, 44);
  EXPECT_TRUE(unit.SetStartPointData(2, data));
  const MvStartJoint& taken = unit.startJoints.at(2);
  EXPECT_EQ(taken.systemClass, 0);
  EXPECT_EQ(taken.flow, 850);
  EXPECT_EQ(taken.value1, 11);
  EXPECT_EQ(taken.value2, 0);
  EXPECT_EQ(taken.value3, 33);
  EXPECT_EQ(taken.sound.GetAt(3), 44);
  // Shape and sizes are no part of the start data, so they stay, and the joint made from them
  // needs no rebuilding.
  EXPECT_EQ(taken.shape, 1);
  EXPECT_EQ(taken.size1, 300);
  EXPECT_EQ(taken.size2, 500);
  const auto* joint = dynamic_cast<const MvRectJoint*>(JointAt(unit, 2));
  ASSERT_NE(joint, nullptr) << "the joint stays";
  EXPECT_EQ(joint->dimension.GetHeight(), 300);
  EXPECT_TRUE(joint->situation.origin.isEqualTo(kOut.origin));
  // An index without a start joint is refused, and asking for it must not create an entry, as the
  // map's index operator would.
  EXPECT_FALSE(unit.SetStartPointData(3, data));
  EXPECT_EQ(unit.startJoints.size(), 2u);
}

// The stored size name comes back unchanged, although a model and a product code pattern are also
// set. The centre is the origin of the unit's place, whatever its axes.
TEST_F(AirHandler, ItIsNamedByItsStoredSizeName) {
  VAirHandler unit;
  unit.productSizeName = "AHU 3";
  unit.model = "AXAH";
  unit.SetProductCodePattern("AXAH", "STR(AXAH)");
  EXPECT_EQ(unit.GetDimensionName(), "AHU 3");
  unit.situation.Set(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  EXPECT_TRUE(unit.GetCenter().isEqualTo(AcGePoint3d(1, 2, 3)));
}

}  // namespace
