// Generic products built from their definitions: parameters, joints, heights, records
// and copies; and the jointless generic products.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "selector/MvProductBuilder.h"
#include "dataproduct/MvProductDefinition.h"
#include "dataproduct/VFlowMeter.h"
#include "dataproduct/VGenericProduct.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvFileFiler.h"
#include "settings/MvAcMain.h"
#include "selector/MvWorkspace.h"
#include "joint/MvCircJoint.h"
#include "joint/VPipeEnd.h"
#include "product/VRectFlanged.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "support/Bytes.h"
#include "support/TestSupport.h"

namespace {

// Reads the part of the record after the product's as a record of the version.
struct GenericPartReader : VGenericProduct {
  void Read(MvFiler* filer, int recordVersion) {
    // The bytes hold no version of their own, so it has to be set before the reading: it decides
    // whether altDimTxt, Extra1 and Extra2 are expected at the end.
    version = recordVersion;
    InGenericFields(filer);
  }
};

// A definition the catalogue knows while the test runs.
class GenericBuild : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MvBuildAllClasses();
    MvObjectClass::BuildHierarchy();
  }
  GenericBuild() {
    definition.Name = "TestValve";
    // The texts use L, then D, then H, and missing parameters are added in that order. They give
    // one chain link, the cylinder, and three joints, the pipe ends. Sphere(1) adds neither, as
    // the counts in the tests show.
    definition.Expressions = {"Cylinder(-L/2,0,0,L/2,0,0,D)", "PipeEnd(-L/2,0,0,-1,0,0,0,1,0,D)",
                              "PipeEnd(L/2,0,0,1,0,0,0,1,0,D)", "PipeEnd(0,0,H,0,0,1,1,0,0,D)", "Sphere(1)"};
    // The catalogue keeps a bare pointer to this fixture's member. The destructor takes the entry
    // out again; left in, it would point to a definition that is gone once the test ends.
    Catalogue().productDefinitions["TestValve"] = &definition;
  }
  ~GenericBuild() override { Catalogue().productDefinitions.erase("TestValve"); }
  static MvProductBuilder& Catalogue() { return *MvAcMain::Workspace().GetCatalogue(); }

  void MakeValve(VGenericProduct& product, std::vector<std::string> names, std::vector<double> values) {
    product.ProdDefName = "TestValve";
    product.VarNames = std::move(names);
    product.VarValues = std::move(values);
    product.Initialize();
  }
  static std::vector<double> Heights(VGenericProduct& product) {
    return {product.GetLocalHeight(MvProduct::eTop), product.GetLocalHeight(MvProduct::eCenterLine),
            product.GetLocalHeight(MvProduct::eBottom)};
  }

  MvProductDefinition definition;
};

TEST_F(GenericBuild, ANewProductHasNoLinksAndNoJoints) {
  VGenericProduct product;
  EXPECT_TRUE(product.GraphicalChain().GetLinks().empty());
  EXPECT_EQ(product.joints.size(), 0);
  EXPECT_TRUE(product.IsInsertable());
  EXPECT_EQ(product.GetProductDefinition(), nullptr);
  std::vector<MvGrip> grips;
  product.GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 1u);
  EXPECT_EQ(grips[0].name, "Middle");
  EXPECT_EQ(grips[0].point, AcGePoint3d(0, 0, 0));
}

TEST_F(GenericBuild, ParametersTheTextsUseAreAddedAsZeroAndKnownOnesKeepTheirValue) {
  VGenericProduct product;
  // Only L is given. The texts also use D and H, which are appended with 0, and the geometry is
  // built even so: with L = 300 the cylinder starts at -300/2 = -150, and all three pipe ends are
  // there.
  MakeValve(product, {"L"}, {300});
  EXPECT_EQ(product.GetProductDefinition(), &definition);
  EXPECT_EQ(product.VarNames, (std::vector<std::string>{"L", "D", "H"}));
  EXPECT_EQ(product.VarValues, (std::vector<double>{300, 0, 0}));
  ASSERT_EQ(product.GraphicalChain().GetLinks().size(), 1u);
  const auto* body = dynamic_cast<const MvCylinderLink*>(product.GraphicalChain().GetLinks()[0].get());
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->start, AcGePoint3d(-150, 0, 0));
  EXPECT_EQ(product.joints.NumberOfHardJoints(), 3);
  // Built again, nothing is added twice and the joints are made anew.
  product.Initialize();
  EXPECT_EQ(product.VarNames.size(), 3u);
  EXPECT_EQ(product.joints.size(), 3);
}

TEST_F(GenericBuild, NewPipeEndsTakeTheSystemTypesOfTheOldOnesInOrder) {
  VGenericProduct product;
  MakeValve(product, {"L", "D", "H"}, {300, 100, 80});
  const MvJointPList& joints = product.joints;
  joints[0u]->systemType = "A";
  joints[1u]->systemType = "B";
  joints[2u]->systemType = "";
  product.Initialize();
  ASSERT_EQ(product.joints.size(), 3);
  EXPECT_EQ(joints[0u]->systemType, "A");
  EXPECT_EQ(joints[1u]->systemType, "B");
  EXPECT_EQ(joints[2u]->systemType, "");
  // Only two old pipe ends: the third new one keeps the parser's (none).
  joints[2u]->systemType = "C";
  // Deleting index 2 also drops its "C". The two old pipe ends left give A and B to the first two
  // new ones, and nothing remains for the third.
  product.joints.Delete(2);
  product.Initialize();
  EXPECT_EQ(joints[2u]->systemType, "");
  EXPECT_EQ(joints[0u]->situation.xAxis, AcGeVector3d(-1, 0, 0));
}

TEST_F(GenericBuild, HeightsFollowTheFirstTwoJointsWhenVerticalElseTheFirstDiameter) {
  VGenericProduct product;
  EXPECT_EQ(Heights(product), (std::vector<double>{0, 0, 0})) << "no joints";
  // Lying flat, the first two joints are at the same height, so the first diameter counts: 160/2 =
  // 80 above and below the centre line.
  MakeValve(product, {"L", "D", "H"}, {400, 160, 0});
  EXPECT_EQ(Heights(product), (std::vector<double>{80, 0, -80}));
  // The X axis now points down. The first joint, at x = -400/2 = -200, ends up at height 200 and
  // the second at -200; the diameter no longer matters.
  product.situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, -1), AcGeVector3d(0, 1, 0));
  EXPECT_EQ(Heights(product), (std::vector<double>{200, 0, -200}));
  // A first joint that is not circular gives no height.
  product.situation = MvSituation();
  // The second joint is still a pipe end with diameter 160, but it does not stand in for the
  // first: all three heights become 0.
  ASSERT_TRUE(product.joints.Replace(0, new VRectFlanged));
  EXPECT_EQ(Heights(product), (std::vector<double>{0, 0, 0}));
}

TEST_F(GenericBuild, ProductsBreakOthersWhenAHardJointFacesAgainstAnEarlierOne) {
  // Each joint is compared with the earlier ones, not just the one before it, as the fourth case
  // shows. The gaps matter because the hard count is a number of joints, used as a limit for the
  // index. With joints at 1 and 2 the count is 2, so only 0 and 1 are looked at and the pair is
  // missed; a further joint at 3 raises the count to 3, and the pair at 1 and 2 is found.
  const struct {
    std::vector<AcGeVector3d> directions;  // a zero vector leaves the index empty
    bool breaks;
  } cases[] = {
      {{{1, 0, 0}, {-1, 0, 0}}, true},
      {{{1, 0, 0}, {0, 1, 0}}, false},
      {{{1, 0, 0}}, false},
      {{{0, 1, 0}, {1, 0, 0}, {0, -1, 0}}, true},
      // An index below the hard count may hold no joint; the indices from the hard count
      // on are not looked at.
      {{{1, 0, 0}, {0, 0, 0}, {-1, 0, 0}}, false},
      {{{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}}, false},
      {{{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}}, true},
  };
  for (const auto& c : cases) {
    VGenericProduct product;
    for (std::size_t i = 0; i < c.directions.size(); ++i) {
      if (c.directions[i].isZeroLength()) continue;
      auto* joint = new VPipeEnd;
      joint->situation.xAxis = c.directions[i];
      ASSERT_TRUE(product.joints.Insert(joint, static_cast<int>(i)));
    }
    EXPECT_EQ(product.CanBreakOtherProducts(), c.breaks) << c.directions.size() << " joints";
  }
}

TEST_F(GenericBuild, ParametersArePublishedOnlyWhenNamesAndValuesPairUp) {
  VGenericProduct product;
  product.VarNames = {"W", "H"};
  product.VarValues = {1, 2};
  EXPECT_EQ(product.GetData("H"), 2);
  product.SetData("W", 5);
  EXPECT_EQ(product.VarValues[0], 5);
  // With two names and one value nothing is published, not even W, which does have a value.
  product.VarValues = {1};
  MvObject::DataMap data;
  product.GetData(data);
  EXPECT_EQ(data.count("W"), 0u);
  EXPECT_EQ(data.count("H"), 0u);
}

TEST_F(GenericBuild, TheDefinitionsRotationTurnsThePlacement) {
  // The rotation is in degrees, with one component for each axis. 90 about X takes the Y axis to
  // (0, 0, 1) and leaves X alone; 90 about Z takes the X axis to (0, 1, 0).
  definition.Rotation = AcGeVector3d(90, 0, 0);
  VGenericProduct product;
  product.TransformByAccordingToProductDefinition();
  EXPECT_EQ(product.situation.yAxis, AcGeVector3d(0, 1, 0)) << "no definition, no turn";
  MakeValve(product, {"L", "D", "H"}, {300, 100, 80});
  product.TransformByAccordingToProductDefinition();
  EXPECT_TRUE(product.situation.yAxis.isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_TRUE(product.situation.xAxis.isEqualTo(AcGeVector3d(1, 0, 0)));
  definition.Rotation = AcGeVector3d(0, 0, 90);
  product.situation = MvSituation();
  product.TransformByAccordingToProductDefinition();
  EXPECT_TRUE(product.situation.xAxis.isEqualTo(AcGeVector3d(0, 1, 0)));
}

// The items of the record after the product's, as a writer of the version puts them.
aerodux::test::Bytes GenericPart(std::vector<std::string> names, std::vector<double> values) {
  aerodux::test::Bytes bytes;
  bytes.String("TestValve").String("RegulatingValve").String("Valves");
  // The values come before the names, and each list has a count of its own. A record can therefore
  // hold more of one than of the other, which the tests below make use of.
  bytes.Int(static_cast<int>(values.size()));
  for (double value : values) bytes.Double(value);
  bytes.Int(static_cast<int>(names.size()));
  for (const std::string& name : names) bytes.String(name);
  // The leading 1 says a horizontal flat representation follows: its name, its symbol, and one
  // joint with name, position and direction. The 0 after it stands for no vertical one. The last
  // two numbers are the symbol scales in X and Y.
  bytes.Int(1).String("Plan").String("VALVE").Int(1).String("A").Doubles({30, 0, 0, 1, 0, 0});
  bytes.Int(0);
  bytes.Doubles({100, 100});
  return bytes;
}

// The part read from a file holding the bytes.
void ReadPart(GenericPartReader& product, const std::string& bytes, int version) {
  aerodux::test::TempDir dir("generic-part");
  aerodux::test::WriteFileBytes(dir / "part.bin", bytes);
  MvFileFiler filer;
  ASSERT_EQ(filer.SetFileName((dir / "part.bin").c_str(), MvFileFiler::eRead), MvDef::eOk);
  product.Read(&filer, version);
}

TEST_F(GenericBuild, TheRecordKeepsTheFirstOfRepeatedNamesAndReadsWhatItsVersionHolds) {
  const struct {
    int version;
    const char* altDimTxt;
    double extra1;
    double extra2;
  } cases[] = {{19, "kept", 7, 9}, {20, "DN 100", 7, 9}, {402, "DN 100", 1.5, 9}, {405, "DN 100", 1.5, 2.5}};
  for (const auto& c : cases) {
    // W comes twice. The pairs are W = 1, H = 2 and W = 3; the first W stays, so the 3 is dropped.
    aerodux::test::Bytes bytes = GenericPart({"W", "H", "W"}, {1, 2, 3});
    if (c.version >= 20) bytes.String("DN 100");
    if (c.version >= 402) bytes.Double(1.5);
    if (c.version >= 405) bytes.Double(2.5);
    GenericPartReader product;
    // Values set beforehand show which fields a version reads. Version 19 has none of the three
    // and leaves them, 20 brings altDimTxt, 402 also Extra1 and 405 also Extra2.
    product.altDimTxt = "kept";
    product.Extra1 = 7;
    product.Extra2 = 9;
    ReadPart(product, bytes.data, c.version);
    // The definition's L and D follow the names the record kept.
    EXPECT_EQ(product.VarNames, (std::vector<std::string>{"W", "H", "L", "D"})) << c.version;
    EXPECT_EQ(product.VarValues, (std::vector<double>{1, 2, 0, 0})) << c.version;
    EXPECT_EQ(product.altDimTxt, c.altDimTxt) << c.version;
    EXPECT_EQ(product.Extra1, c.extra1) << c.version;
    EXPECT_EQ(product.Extra2, c.extra2) << c.version;
    EXPECT_EQ(product.ProdDefName, "TestValve");
    EXPECT_EQ(product.productType, "RegulatingValve");
    EXPECT_EQ(product.ProductGroup, "Valves");
    ASSERT_NE(product.horizontalFlatRep, nullptr);
    // The file holds 30 for the position and 100 for the scales; after reading they are 0.3 and 8.
    // A clone takes its position over unchanged, as its own test below checks.
    EXPECT_DOUBLE_EQ(product.horizontalFlatRep->joints[0].position.x, 0.3);
    EXPECT_EQ(product.verticalFlatRep, nullptr);
    EXPECT_EQ(product.symbolScaleX, 8);
    EXPECT_EQ(product.symbolScaleY, 8);
    // The reading ends with the geometry built from the definition.
    EXPECT_EQ(product.joints.NumberOfHardJoints(), 3);
  }
}

TEST_F(GenericBuild, NamesWithoutValuesGetZeroAndValuesWithoutNamesGo) {
  // Names and values are paired before repeats are removed. In the last case the pairs are W = 1,
  // W = 2, H = 0 and H = 0, which leaves W = 1 and H = 0. Removing repeated names first would have
  // given H the 2.
  const struct {
    std::vector<std::string> names;
    std::vector<double> values;
    std::vector<std::string> keptNames;
    std::vector<double> keptValues;
  } cases[] = {
      {{"W", "H", "L"}, {1}, {"W", "H", "L"}, {1, 0, 0}},
      {{"W"}, {1, 2, 3}, {"W"}, {1}},
      {{"W", "W", "H", "H"}, {1, 2}, {"W", "H"}, {1, 0}},
  };
  for (const auto& c : cases) {
    GenericPartReader product;
    ReadPart(product, GenericPart(c.names, c.values).data, 19);
    // The definition adds what the record does not name.
    std::vector<std::string> names = c.keptNames;
    std::vector<double> values = c.keptValues;
    for (const char* added : {"L", "D", "H"}) {
      if (std::find(names.begin(), names.end(), added) != names.end()) continue;
      names.push_back(added);
      values.push_back(0);
    }
    EXPECT_EQ(product.VarNames, names);
    EXPECT_EQ(product.VarValues, values);
  }
}

TEST_F(GenericBuild, MoreThan10000ValuesOrNamesRefuseTheRecord) {
  for (bool names : {false, true}) {
    aerodux::test::Bytes bytes;
    bytes.String("TestValve").String("").String("");
    // The count of values comes first, so to reach the count of names a count of 0 values has to
    // stand before it. The bytes end right after 10001: the refusal comes from the count itself,
    // not from the items.
    if (names) bytes.Int(0);
    bytes.Int(10001);
    GenericPartReader product;
    try {
      ReadPart(product, bytes.data, 600);
      ADD_FAILURE() << "not refused";
    } catch (MvDef::ErrorStatus status) {
      EXPECT_EQ(status, MvDef::eRecordRefused);
    }
  }
}

TEST_F(GenericBuild, TheRecordWritesTheGenericPartAfterTheProductsAndReadsBack) {
  VGenericProduct product;
  MakeValve(product, {"L", "D", "H"}, {300, 100, 80});
  product.productType = "RegulatingValve";
  product.ProductGroup = "Valves";
  product.horizontalFlatRep = std::make_unique<MvFlatRepDefinition>();
  product.horizontalFlatRep->name = "Plan";
  product.horizontalFlatRep->symbolName = "VALVE";
  product.horizontalFlatRep->joints.resize(1);
  product.horizontalFlatRep->joints[0].name = "A";
  product.horizontalFlatRep->joints[0].position = AcGePoint3d(30, 0, 0);
  product.horizontalFlatRep->joints[0].direction = AcGeVector3d(1, 0, 0);
  product.symbolScaleX = product.symbolScaleY = 100;
  product.altDimTxt = "DN 100";
  product.Extra1 = 1.5;
  product.Extra2 = 2.5;
  aerodux::test::TempDir dir("generic-record");
  const std::string path = (dir / "record.bin").string();
  {
    // The block ends the writer before the file is read, so that everything written is in it.
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    product.OutFields(&filer);
  }
  // The length of the product's own part is not known here, so only the end of the file is
  // compared, byte by byte. It has the layout the reading expects from version 405 on: the text
  // and both extras are there.
  const std::string tail = GenericPart({"L", "D", "H"}, {300, 100, 80}).String("DN 100").Doubles({1.5, 2.5}).data;
  const std::string bytes = aerodux::test::ReadFileBytes(path);
  ASSERT_GT(bytes.size(), tail.size());
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);

  MvFileFiler reader;
  ASSERT_EQ(reader.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
  VGenericProduct back;
  back.InFields(&reader);
  EXPECT_EQ(back.VarNames, product.VarNames);
  EXPECT_EQ(back.VarValues, product.VarValues);
  EXPECT_EQ(back.Extra2, 2.5);
  EXPECT_EQ(back.joints.NumberOfHardJoints(), 3);
  EXPECT_EQ(back.GraphicalChain().GetLinks().size(), 1u);
}

TEST_F(GenericBuild, ACloneBuildsChainLinksOfItsOwnAndKeepsItsSymbolsAfterItsSource) {
  // The source is on the heap so it can be destroyed while the clone lives on. Had the clone
  // shared the flat representation with it, the checks after reset() would read freed memory.
  auto product = std::make_unique<VGenericProduct>();
  MakeValve(*product, {"L", "D", "H"}, {300, 100, 80});
  product->horizontalFlatRep = std::make_unique<MvFlatRepDefinition>();
  product->horizontalFlatRep->symbolName = "VALVE";
  product->horizontalFlatRep->joints.resize(1);
  product->horizontalFlatRep->joints[0].position = AcGePoint3d(800, 0, 0);
  std::unique_ptr<MvObject> copy(product->Clone());
  auto* clone = VGenericProduct::Cast(copy.get());
  ASSERT_NE(clone, nullptr);
  ASSERT_EQ(clone->GraphicalChain().GetLinks().size(), 1u);
  EXPECT_NE(clone->GraphicalChain().GetLinks()[0].get(), product->GraphicalChain().GetLinks()[0].get());
  EXPECT_EQ(clone->joints.NumberOfHardJoints(), 3);
  product.reset();
  ASSERT_NE(clone->horizontalFlatRep, nullptr);
  EXPECT_EQ(clone->horizontalFlatRep->symbolName, "VALVE");
  EXPECT_EQ(clone->horizontalFlatRep->joints[0].position, AcGePoint3d(800, 0, 0)) << "taken as it was";
  EXPECT_EQ(clone->VarValues, (std::vector<double>{300, 100, 80}));
}

TEST(JointlessGenericProducts, AFlowMeterReadFromARecordWithJointsHasNone) {
  MvBuildAllClasses();
  MvObjectClass::BuildHierarchy();
  VGenericProduct source;
  // Two pipe ends of 200 go into the record. The meter takes the record without keeping them, and
  // with no joint its heights are 0.
  for (int i = 0; i < 2; ++i) {
    auto* joint = new VPipeEnd;
    joint->dimension.Set(200);
    source.joints.Insert(joint, i);
  }
  MvCopyFiler filer;
  source.OutFields(&filer);
  VFlowMeter meter;
  meter.InFields(&filer);
  EXPECT_EQ(meter.joints.size(), 0);
  for (MvProduct::HeightLocation location : {MvProduct::eTop, MvProduct::eCenterLine, MvProduct::eBottom})
    EXPECT_EQ(meter.GetLocalHeight(location), 0);
  std::vector<double> params{1, 2};
  // The vector handed in has entries already; GetParams() has to clear it rather than add to it.
  meter.GetParams(params);
  EXPECT_TRUE(params.empty());
  meter.situation.origin = AcGePoint3d(1, 2, 3);
  EXPECT_EQ(meter.GetCenter(), AcGePoint3d(1, 2, 3));
}

}  // namespace
