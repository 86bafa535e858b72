// The flat representation of a generic product: what its clones carry, which symbol
// drawings its definitions find and where its joints go when it is shrunk to one.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dataproduct/VGenericProduct.h"
#include "joint/VPipeEnd.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "support/TestSupport.h"

namespace {

class GenericProduct : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MvBuildAllClasses();
    MvObjectClass::BuildHierarchy();
  }
  GenericProduct() : install("CADHOST_INSTALL", std::string(AERODUX_DATA_DIR)) {}

  static std::unique_ptr<MvFlatRepDefinition> Definition(const std::string& name) {
    auto definition = std::make_unique<MvFlatRepDefinition>();
    definition->symbolName = name;
    return definition;
  }

  aerodux::test::ScopedEnv install;
};

TEST_F(GenericProduct, CloneCarriesTheFlatRepresentation) {
  VGenericProduct product;
  product.horizontalFlatRep = Definition("VALVE");
  product.horizontalFlatRep->joints.resize(3);
  product.horizontalFlatRep->joints[2].direction = AcGeVector3d(0, -1, 0);
  product.symbolScaleX = 8.0;
  product.symbolScaleY = 4.0;
  // The shrinking comes before the clone, so the copy has a flag to take over. It succeeds because
  // VALVE has a drawing in the sample's symbols folder.
  ASSERT_TRUE(product.ShrinkTo2dReplacement(true));
  std::unique_ptr<MvObject> copy(product.Clone());
  auto* clone = VGenericProduct::Cast(copy.get());
  ASSERT_NE(clone, nullptr);
  ASSERT_NE(clone->horizontalFlatRep, nullptr);
  // Equal contents at another address: the clone owns its definition, and changing or deleting one
  // does not touch the other.
  EXPECT_NE(clone->horizontalFlatRep.get(), product.horizontalFlatRep.get());
  EXPECT_EQ(clone->horizontalFlatRep->symbolName, "VALVE");
  ASSERT_EQ(clone->horizontalFlatRep->joints.size(), 3u);
  EXPECT_EQ(clone->horizontalFlatRep->joints[2].direction, AcGeVector3d(0, -1, 0));
  EXPECT_EQ(clone->verticalFlatRep, nullptr);
  EXPECT_EQ(clone->symbolScaleX, 8.0);
  EXPECT_EQ(clone->symbolScaleY, 4.0);
  EXPECT_TRUE(clone->ShrunkFor2dReplacement());
}

TEST_F(GenericProduct, ReplacementIsTheNameOfAReadableSymbolInTheFolder) {
  VGenericProduct product;
  product.horizontalFlatRep = Definition("VALVE");
  // MISSING has no drawing in the folder, so asking for the vertical symbol gives null, not the
  // name.
  product.verticalFlatRep = Definition("MISSING");
  ASSERT_NE(product.Query2dReplacement(true, false), nullptr);
  EXPECT_STREQ(product.Query2dReplacement(true, false), "VALVE");
  EXPECT_EQ(product.Query2dReplacement(false, false), nullptr);
  // Without a definition the name is empty, and no drawing ".drw" is there.
  product.horizontalFlatRep.reset();
  EXPECT_EQ(product.Query2dReplacement(true, false), nullptr);
  // A name that reaches outside the folder is never read, even where a drawing lies.
  for (const char* name : {"..\\symbols\\VALVE", "../symbols/VALVE", "a\\b", "C:VALVE", ".."}) {
    // The second name, ../symbols/VALVE, leads back to the sample's existing drawing. Null for it
    // therefore shows the name itself is refused, and not just that no file was found.
    product.horizontalFlatRep = Definition(name);
    EXPECT_EQ(product.Query2dReplacement(true, false), nullptr) << name;
  }
  // Nothing to shrink to: the product stays whole.
  EXPECT_FALSE(product.ShrinkTo2dReplacement(true));
  EXPECT_FALSE(product.ShrunkFor2dReplacement());
}

// A test installation whose symbols folder holds VALVE, AV and AV3 (each the sample
// valve symbol).
class Replacement : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MvBuildAllClasses();
    MvObjectClass::BuildHierarchy();
  }
  Replacement() : install("CADHOST_INSTALL", folder.path().string()) {
    // The three names share one drawing, so a result of AV or AV3 depends on the renaming and not
    // on which file is there.
    std::filesystem::create_directories(folder.path() / "symbols");
    for (const char* name : {"VALVE", "AV", "AV3"})
      std::filesystem::copy_file(std::filesystem::path(AERODUX_DATA_DIR) / "symbols" / "VALVE.drw",
                                 folder.path() / "symbols" / (std::string(name) + ".drw"));
  }

  struct SymbolJoint {
    AcGePoint3d position;
    AcGeVector3d direction;
  };
  static std::unique_ptr<MvFlatRepDefinition> Symbol(const std::string& name, std::vector<SymbolJoint> joints) {
    auto symbol = std::make_unique<MvFlatRepDefinition>();
    // Both names get the same text, so the AV3 test can see that both are changed.
    symbol->name = symbol->symbolName = name;
    for (const SymbolJoint& joint : joints) {
      MvXMLJoint& added = symbol->joints.emplace_back();
      added.position = joint.position;
      added.direction = joint.direction;
    }
    return symbol;
  }
  // Joints of the directions at (7, 7, 7), indices from 0.
  static void AddJoints(VGenericProduct& product, std::vector<AcGeVector3d> directions) {
    for (const AcGeVector3d& direction : directions) {
      auto* joint = new VPipeEnd;
      // The X axis is the direction in which a joint faces; the second axis just has to be
      // perpendicular to it. (7, 7, 7) is on none of the symbols' positions, so a joint still
      // there has not moved.
      joint->situation = MvSituation(AcGePoint3d(7, 7, 7), direction, direction.perpVector());
      product.joints.Insert(joint);
    }
  }
  static AcGePoint3d Position(const VGenericProduct& product, unsigned index) {
    const MvJointPList& joints = product.joints;
    return joints[index]->situation.origin;
  }

  // Declared first because the variable is set from its path; in the other order the path would be
  // read before it is made.
  aerodux::test::TempDir folder{"replacement-install"};
  aerodux::test::ScopedEnv install;
};

TEST_F(Replacement, JointsMoveOntoTheSymbolJointsTheyFaceElseTheNearestFreeOneTurned) {
  const AcGeVector3d x(1, 0, 0);
  // A joint first looks for a symbol joint of its own direction, and several may share one.
  // Without such a match it takes the nearest free one and turns its position: a quarter turn
  // about (0, 1, 0) takes (100, 0, 0) to (0, 0, -100). An opposite one is not used, so the joint
  // stays at (7, 7, 7). In the last case the first joint has taken (100, 0, 0), which leaves (0,
  // 50, 0) for the other.
  const struct {
    const char* what;
    std::vector<AcGeVector3d> joints;
    std::vector<SymbolJoint> symbol;
    std::vector<AcGePoint3d> positions;
  } cases[] = {
      {"each on its own side", {x, -x}, {{{-100, 0, 0}, -x}, {{100, 0, 0}, x}}, {{100, 0, 0}, {-100, 0, 0}}},
      {"both onto the one", {x, x}, {{{100, 0, 0}, x}}, {{100, 0, 0}, {100, 0, 0}}},
      {"turned a quarter about (0, 1, 0)", {AcGeVector3d(0, 0, 1)}, {{{100, 0, 0}, x}}, {{0, 0, -100}}},
      {"never onto the opposite one", {-x}, {{{100, 0, 0}, x}}, {{7, 7, 7}}},
      {"a taken one is not free", {x, AcGeVector3d(0, 1, 0)}, {{{100, 0, 0}, x}, {{0, 50, 0}, AcGeVector3d(-1, 1, 0)}},
       {{100, 0, 0}, {0, 50, 0}}},
  };
  for (const auto& c : cases) {
    VGenericProduct product;
    AddJoints(product, c.joints);
    product.horizontalFlatRep = Symbol("VALVE", c.symbol);
    ASSERT_TRUE(product.ShrinkTo2dReplacement(true)) << c.what;
    for (unsigned i = 0; i < c.positions.size(); ++i) {
      EXPECT_TRUE(Position(product, i).isEqualTo(c.positions[i])) << c.what << ", joint " << i;
      const MvJointPList& joints = product.joints;
      EXPECT_EQ(joints[i]->situation.xAxis, c.joints[i]) << "directions stay";
    }
  }
}

TEST_F(Replacement, AShrunkProductKeepsItsFirstSymbol) {
  VGenericProduct product;
  AddJoints(product, {AcGeVector3d(1, 0, 0)});
  product.horizontalFlatRep = Symbol("VALVE", {{{100, 0, 0}, AcGeVector3d(1, 0, 0)}});
  product.verticalFlatRep = Symbol("VALVE", {{{0, 0, 50}, AcGeVector3d(1, 0, 0)}});
  // False picks the vertical symbol, with its joint at (0, 0, 50). The later call for the
  // horizontal one returns true but moves nothing; if it shrank again, the joint would go to (100,
  // 0, 0).
  ASSERT_TRUE(product.ShrinkTo2dReplacement(false));
  EXPECT_EQ(Position(product, 0), AcGePoint3d(0, 0, 50));
  EXPECT_TRUE(product.ShrinkTo2dReplacement(true));
  EXPECT_EQ(Position(product, 0), AcGePoint3d(0, 0, 50));
  // Filed while shrunk, a copy keeps its joints on the symbol.
  std::unique_ptr<MvObject> copy(product.Clone());
  auto* clone = VGenericProduct::Cast(copy.get());
  ASSERT_NE(clone, nullptr);
  EXPECT_TRUE(clone->ShrunkFor2dReplacement());
  EXPECT_EQ(Position(*clone, 0), AcGePoint3d(0, 0, 50));
}

TEST_F(Replacement, AnAV3WhoseThirdJointPointsAlongZBecomesAV) {
  for (bool checkAV3 : {true, false}) {
    VGenericProduct product;
    // The third joint, at index 2, decides; its direction is (0, 0, -1), so Z counts in the
    // negative sense too.
    AddJoints(product, {AcGeVector3d(1, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, -1)});
    product.horizontalFlatRep = Symbol("AV3", {});
    product.verticalFlatRep = Symbol("AV3", {});
    const char* name = product.Query2dReplacement(true, checkAV3);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, checkAV3 ? "AV" : "AV3");
    // The query has a lasting effect: it renames the definitions themselves, and the vertical one
    // too although only the horizontal was asked for. With checkAV3 false both stay as they were.
    for (const MvFlatRepDefinition* symbol : {product.horizontalFlatRep.get(), product.verticalFlatRep.get()}) {
      EXPECT_EQ(symbol->symbolName, checkAV3 ? "AV" : "AV3");
      EXPECT_EQ(symbol->name, checkAV3 ? "AV" : "AV3");
    }
  }
  // A third joint across Z keeps the name.
  VGenericProduct level;
  AddJoints(level, {AcGeVector3d(1, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0)});
  level.horizontalFlatRep = Symbol("AV3", {});
  EXPECT_STREQ(level.Query2dReplacement(true, true), "AV3");
}

}  // namespace
