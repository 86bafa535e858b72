// The start symbol, the generic component and the VAV units: their joints, start point,
// insertability, heights, centres and records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "arx/AcDbDwgByteFiler.h"
#include "catalogue/MvProportions.h"
#include "filing/MvAcDwgFiler.h"
#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvRectJoint.h"
#include "product/VRectFlanged.h"
#include "object/MvBuildAllClasses.h"
#include "products/equipment/RadiatorSample.h"
#include "products/equipment/VGenericComponent.h"
#include "products/equipment/VStartSymbol.h"
#include "products/equipment/VVAVunitA.h"
#include "products/equipment/VVAVunitB.h"
#include "products/kit/ProductKit.h"

namespace {

using radiator_test::DwgBytes;
using radiator_test::Read;
using radiator_test::Written;

// Clears the shared MvProduct::pProportions before each test, so that measures do not depend on
// what ran earlier, and puts the former pointer back afterwards. The restore matters because a
// test may point it at a local object, which is gone once the test body ends.
class AirSide : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
  void SetUp() override {
    saved = MvProduct::pProportions;
    MvProduct::pProportions = nullptr;
  }
  void TearDown() override { MvProduct::pProportions = saved; }

 private:
  MvProportions* saved = nullptr;
};

// The joint stays the product's own. Fetch it again after an update, which may put another joint
// in its place.
MvJoint* JointAt(const MvProduct& product, int index) {
  return std::as_const(product.joints)[static_cast<unsigned>(index)];
}

// Gives a product a fixed guid and label before it is written, for the round trips that compare
// two records byte for byte.
void Identify(MvProduct& product) {
  product.guid = "{00000000-0000-0000-0000-000000000051}";
  product.SetPieceLabel("1");
}

// --- start symbols ---

TEST_F(AirSide, ANewStartSymbolStartsAnUnsetSystemBehindItself) {
  VStartSymbol symbol;
  const MvStartPointMap points = symbol.GetStartPoints();
  ASSERT_EQ(points.size(), 1u);
  const MvCalcStartData& start = points.at(0);
  EXPECT_EQ(start.systemClass, 8);
  EXPECT_EQ(start.value1 + start.value2 + start.value3 + start.flow, 0);
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) EXPECT_EQ(start.sound.GetAt(band), 0);
  ASSERT_EQ(symbol.joints.size(), 1);
  const MvJoint* joint = JointAt(symbol, 0);
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->GetClassName(), "VJokerJoint");
  EXPECT_TRUE(joint->situation.origin.isEqualTo(AcGePoint3d(-250, 0, 0)));
  EXPECT_TRUE(joint->situation.xAxis.isEqualTo(AcGeVector3d(-1, 0, 0)));
  EXPECT_TRUE(joint->situation.yAxis.isEqualTo(AcGeVector3d(0, -1, 0)));

  MvProportions longer("SE");
  MvProportionValues values = longer.Values();
  // The joint lies 25 times this length behind the origin, 25 × 12 = 300, against 250 with no
  // proportions set. UpdateJointStructure has to run again for the joint to move.
  values.rectEndCapLength = 12;
  longer.SetMillimetres(values);
  MvProduct::pProportions = &longer;
  symbol.UpdateJointStructure();
  EXPECT_TRUE(JointAt(symbol, 0)->situation.origin.isEqualTo(AcGePoint3d(-300, 0, 0)));
}

// Each field gets its own non-zero value, so a lost or exchanged one shows. Sound band n holds 30
// + n, which makes band 7 read 37.
MvCalcStartData StartData() {
  MvCalcStartData data;
  data.systemClass = 2;
  data.value1 = 11;
  data.value2 = 12;
  data.value3 = 13;
  data.flow = 250;
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) data.sound.SetAt(band, 30 + band);
  return data;
}

TEST_F(AirSide, AStartSymbolTakesItsOneStartPointButNotItsSystemClass) {
  VStartSymbol symbol;
  symbol.systemClass = 4;
  // Index 0 is the one start point; a call for index 1 returns false and must leave the symbol's
  // values as they were.
  EXPECT_FALSE(symbol.SetStartPointData(1, StartData()));
  EXPECT_EQ(symbol.flow, 0);
  EXPECT_EQ(symbol.value1, 0);
  EXPECT_TRUE(symbol.SetStartPointData(0, StartData()));
  EXPECT_EQ(symbol.flow, 250);
  EXPECT_EQ(symbol.systemClass, 4);
  const MvCalcStartData start = symbol.GetStartPointData(0);
  EXPECT_EQ(start.systemClass, 4);
  EXPECT_EQ(start.value1, 11);
  EXPECT_EQ(start.value2, 12);
  EXPECT_EQ(start.value3, 13);
  EXPECT_EQ(start.sound.GetAt(7), 37);
}

// Builds the bytes of a product record at the given version with the named joint classes, so that
// a test can append a tail of its own.
std::string Prefix(int version, const std::vector<const char*>& joints = {}) {
  return DwgBytes([&](MvFiler* filer) { kit::WriteProductPrefix(*filer, version, joints); });
}

TEST_F(AirSide, AStartSymbolReadsItsStartPointFromVersion10) {
  VStartSymbol old;
  // A level and value1 are filled first to show what a version 9 record does to them: the values
  // are reset to 0, while the level of 9 remains.
  old.sound.SetAt(2, 9);
  old.value1 = 5;
  Read(old, Prefix(9));
  EXPECT_EQ(old.value1, 0);
  EXPECT_EQ(old.value3, 0);
  EXPECT_EQ(old.sound.GetAt(2), 9) << "the levels stay";

  VStartSymbol symbol;
  // The tail holds value1, value2, the eight sound levels, flow and then value3, so 40 to 47 fill
  // bands 0 to 7 and the closing 3 is value3.
  Read(symbol, Prefix(10) + kit::DwgDoubles({1, 2, 40, 41, 42, 43, 44, 45, 46, 47, 120, 3}));
  EXPECT_EQ(symbol.value1, 1);
  EXPECT_EQ(symbol.value2, 2);
  EXPECT_EQ(symbol.value3, 3);
  EXPECT_EQ(symbol.flow, 120) << "read over the product record's";
  EXPECT_EQ(symbol.sound.GetAt(7), 47);
}

TEST_F(AirSide, AStartSymbolTripsThroughItsRecordWithOneJokerJoint) {
  VStartSymbol symbol;
  symbol.SetStartPointData(0, StartData());
  Identify(symbol);
  const std::string bytes = Written(symbol);
  VStartSymbol read;
  Read(read, bytes);
  EXPECT_EQ(read.flow, 250);
  EXPECT_EQ(read.value2, 12);
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) EXPECT_EQ(read.sound.GetAt(band), 30 + band);
  EXPECT_EQ(Written(read), bytes);
  // The constructor already makes one joint, so a read that added the recorded one beside it would
  // leave two.
  ASSERT_EQ(read.joints.size(), 1);
  EXPECT_EQ(JointAt(read, 0)->GetClassName(), "VJokerJoint");
}

// --- generic components ---

const AcGeVector3d kBack(-1, 0, 0), kAhead(1, 0, 0), kDown(0, -1, 0), kUp(0, 1, 0);

MvGenericJointData End(std::int32_t shape, double size1, double size2, const AcGePoint3d& at, const AcGeVector3d& x,
                       const AcGeVector3d& y) {
  // The struct holds both sizes before the shape, while End takes the shape first.
  return {size1, size2, shape, MvSituation(at, x, y)};
}

TEST_F(AirSide, AGenericComponentIsInsertableWhenItsEndsLineUp) {
  // Two cases bracket the allowed slant: 20 across 500 is about 2.3° and passes, while 40 across
  // 500 is about 4.6° and fails. The other refusals come from unlike shapes, a joint 1 lying
  // behind joint 0, and two ends facing the same way.
  struct Case {
    const char* what;
    MvGenericJointData first, second;
    bool insertable;
  } cases[] = {
      {"shapes 0 and 2", End(0, 200, 0, {0, 0, 0}, kBack, kDown), End(2, 200, 400, {500, 0, 0}, kAhead, kUp), false},
      {"in a line", End(0, 200, 0, {0, 0, 0}, kBack, kDown), End(0, 200, 0, {500, 0, 0}, kAhead, kUp), true},
      {"joint 1 behind", End(0, 200, 0, {0, 0, 0}, kBack, kDown), End(0, 200, 0, {-500, 0, 0}, kAhead, kUp), false},
      {"2.3 degrees off", End(0, 200, 0, {0, 0, 0}, kBack, kDown), End(0, 200, 0, {500, 20, 0}, kAhead, kUp), true},
      {"4.6 degrees off", End(0, 200, 0, {0, 0, 0}, kBack, kDown), End(0, 200, 0, {500, 40, 0}, kAhead, kUp), false},
      {"not facing away", End(1, 200, 300, {0, 0, 0}, kBack, kDown), End(1, 200, 300, {500, 0, 0}, kBack, kUp), false},
  };
  for (const Case& c : cases) {
    VGenericComponent component;
    // The joints are not rebuilt here, so the differing answers have to come from jointData.
    component.jointData = {c.first, c.second};
    EXPECT_EQ(component.IsInsertable(), c.insertable) << c.what;
  }
}

TEST_F(AirSide, EachStoredShapeMakesItsJoint) {
  struct Case {
    // Shape 0 is circular, 1 rectangular and 2 flat oval; 9 matches none of these and falls back
    // to rectangular.
    std::int32_t shape;
    const char* kind;
  } cases[] = {{0, "VCircEnd"}, {1, "VRectFlanged"}, {2, "VFlatOvalMale"}, {9, "VRectFlanged"}};
  for (const Case& c : cases) {
    VGenericComponent component;
    EXPECT_EQ(JointAt(component, 0)->GetClassName(), "VRectFlanged") << "before the first update";
    // The component makes joints 0 and 1 itself. This extra one at index 2 must survive the update
    // as the same object.
    auto* kept = new VRectFlanged;
    component.joints.Insert(kept, 2);
    component.jointData = {End(c.shape, 250, 400, {10, 20, 30}, kBack, kDown),
                           End(c.shape, 160, 300, {510, 20, 30}, kAhead, kUp)};
    component.UpdateJointStructure();
    for (int index : {0, 1}) {
      const MvJoint* joint = JointAt(component, index);
      ASSERT_NE(joint, nullptr);
      EXPECT_EQ(joint->GetClassName(), c.kind) << c.shape;
      const MvGenericJointData& data = component.jointData[static_cast<std::size_t>(index)];
      EXPECT_TRUE(joint->situation.origin.isEqualTo(data.situation.origin));
      EXPECT_TRUE(joint->situation.xAxis.isEqualTo(data.situation.xAxis));
      // size1 is the diameter of a circular joint but the height of the other two kinds, whose
      // width is size2.
      if (const auto* circular = dynamic_cast<const MvCircJoint*>(joint)) {
        EXPECT_EQ(circular->dimension.GetWidth(), data.size1);
      } else if (const auto* rectangular = dynamic_cast<const MvRectJoint*>(joint)) {
        EXPECT_EQ(rectangular->dimension.GetHeight(), data.size1);
        EXPECT_EQ(rectangular->dimension.GetWidth(), data.size2);
      } else {
        const auto* flatOval = dynamic_cast<const MvFlatOvalJoint*>(joint);
        ASSERT_NE(flatOval, nullptr);
        EXPECT_EQ(flatOval->dimension.GetHeight(), data.size1);
        EXPECT_EQ(flatOval->dimension.GetWidth(), data.size2);
      }
    }
    EXPECT_EQ(JointAt(component, 2), kept) << "a joint 2 is left alone";
  }
}

TEST_F(AirSide, AGenericComponentMeasuresFromItsJoints) {
  VGenericComponent component;
  component.jointData = {End(0, 200, 0, {0, 0, 0}, kBack, kDown), End(0, 200, 0, {500, 0, 0}, kAhead, kUp)};
  component.UpdateJointStructure();
  // The top and bottom lie half of size1, 200 / 2, from the centre line; an unknown location such
  // as 7 gives 0.
  EXPECT_EQ(component.GetLocalHeight(MvProduct::eTop), 100);
  EXPECT_EQ(component.GetLocalHeight(MvProduct::eCenterLine), 0);
  EXPECT_EQ(component.GetLocalHeight(MvProduct::eBottom), -100);
  EXPECT_EQ(component.GetLocalHeight(static_cast<MvProduct::HeightLocation>(7)), 0);
  component.situation.origin = AcGePoint3d(1000, 0, 0);
  // The centre is midway between the joints at 0 and 500, moved by the origin: 1000 + 250.
  EXPECT_TRUE(component.GetCenter().isEqualTo(AcGePoint3d(1250, 0, 0)));
  EXPECT_EQ(component.CalcType(), 2);
  EXPECT_EQ(component.List(), "");
  // The vector starts with one element so that the test can see GetParams clear it.
  std::vector<double> params{1};
  component.GetParams(params);
  EXPECT_TRUE(params.empty());
  MvJointSizeMap sizes;
  EXPECT_FALSE(component.GetJointSizeMap(sizes));
  component.productSizeName = "GC 200";
  component.SetProductCodePattern("GC", "STR(GC)");
  component.model = "GC";
  EXPECT_EQ(component.GetDimensionName(), "GC 200");
}

TEST_F(AirSide, AGenericComponentTripsThroughItsRecord) {
  VGenericComponent component;
  // A new component starts with a VRectFlanged at joint 0, so finding a VFlatOvalMale there after
  // the read shows that the joints were made anew from the record.
  component.jointData = {End(2, 200, 500, {0, 0, 0}, kBack, kDown), End(1, 300, 400, {700, 0, 0}, kAhead, kUp)};
  component.UpdateJointStructure();
  Identify(component);
  const std::string bytes = Written(component);
  VGenericComponent read;
  Read(read, bytes);
  EXPECT_EQ(JointAt(read, 0)->GetClassName(), "VFlatOvalMale");
  EXPECT_EQ(JointAt(read, 1)->GetClassName(), "VRectFlanged");
  EXPECT_TRUE(JointAt(read, 1)->situation.origin.isEqualTo(AcGePoint3d(700, 0, 0)));
  EXPECT_EQ(read.jointData[1].shape, 1);
  EXPECT_EQ(read.jointData[1].size2, 400);
  EXPECT_EQ(Written(read), bytes);
}

// --- VAV units ---

TEST_F(AirSide, VAVunitsLieAlongTheirLength) {
  VVAVunitA a;
  a.SetData({{"length", 400}, {"diameter", 160}, {"height", 200}, {"width", 300}});
  VVAVunitB b;
  b.SetData({{"length", 400}, {"diameter", 160}});
  // The list type is spelt out because &a and &b are pointers to different classes.
  for (const MvProduct* unit : std::initializer_list<const MvProduct*>{&a, &b}) {
    const MvJoint* in = JointAt(*unit, 0);
    const MvJoint* out = JointAt(*unit, 1);
    // The unit is centred on its origin, so a length of 400 puts the joints at -200 and 200.
    EXPECT_TRUE(in->situation.origin.isEqualTo(AcGePoint3d(-200, 0, 0)));
    EXPECT_TRUE(in->situation.xAxis.isEqualTo(kBack));
    EXPECT_TRUE(in->situation.yAxis.isEqualTo(kDown));
    EXPECT_TRUE(out->situation.origin.isEqualTo(AcGePoint3d(200, 0, 0)));
    EXPECT_TRUE(out->situation.xAxis.isEqualTo(kAhead));
    EXPECT_TRUE(out->situation.yAxis.isEqualTo(kUp));
    EXPECT_EQ(JointAt(*unit, 0)->GetClassName(), "VCircMale");
  }
  const auto* rectangular = dynamic_cast<const MvRectJoint*>(JointAt(a, 1));
  ASSERT_NE(rectangular, nullptr);
  EXPECT_EQ(rectangular->dimension.GetHeight(), 200);
  EXPECT_EQ(rectangular->dimension.GetWidth(), 300);
  EXPECT_EQ(JointAt(b, 1)->GetClassName(), "VCircMale");
}

TEST_F(AirSide, AnAUnitsFlangeKeepsItsType) {
  VVAVunitA a;
  auto* flanged = dynamic_cast<VRectFlanged*>(JointAt(a, 1));
  ASSERT_NE(flanged, nullptr);
  // Picks a type other than the present one, so that a flange going back to its former type on the
  // width change would be noticed. The joint is fetched again afterwards, since the update may
  // have replaced it.
  const RectFlangedType other = flanged->GetFlangeType() == 1 ? 2 : 1;
  flanged->SetFlangeType(other);
  a.SetData("width", 500);
  EXPECT_EQ(dynamic_cast<VRectFlanged*>(JointAt(a, 1))->GetFlangeType(), other);
}

TEST_F(AirSide, VAVunitsAnswerAsTheirKindsDo) {
  VVAVunitA a;
  VVAVunitB b;
  EXPECT_FALSE(a.IsInsertable());
  EXPECT_TRUE(b.IsInsertable());
  for (MvProduct* unit : std::initializer_list<MvProduct*>{&a, &b}) {
    unit->SetData("length", 900);
    // GetLength answers 0 although length was just set to 900; the member keeps the value, as the
    // check on a.length shows.
    EXPECT_EQ(unit->GetLength(), 0);
    EXPECT_EQ(unit->GetDimension(), nullptr);
    EXPECT_EQ(unit->CalcType(), 3);
    EXPECT_EQ(unit->List(), "");
    EXPECT_EQ(unit->GetDimensionName(), "");
    unit->situation.origin = AcGePoint3d(5, 6, 7);
    EXPECT_TRUE(unit->GetCenter().isEqualTo(AcGePoint3d(5, 6, 7)));
  }
  // The same vector goes to both calls, so a size of 2 after one of 4 shows that GetParams
  // replaces the contents instead of adding to them.
  std::vector<double> params;
  a.GetParams(params);
  EXPECT_EQ(params.size(), 4u);
  b.GetParams(params);
  EXPECT_EQ(params.size(), 2u);
  EXPECT_EQ(a.length, 900);
  EXPECT_EQ(a.height, 0) << "no constructor sets it";
}

}  // namespace
