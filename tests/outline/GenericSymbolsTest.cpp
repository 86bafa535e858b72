// The generic symbol pass: block references of the sample symbol drawings, turned into
// the plan frames of generic products, and the plan frame itself.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbHostApplicationServices.h"
#include "dataproduct/VGenericProduct.h"
#include "settings/MvAcMain.h"
#include "joint/MvCircJoint.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "OutlineTestProducts.h"
#include "OutlineTestSupport.h"
#include "product/MvProductTable.h"
#include "support/TestSupport.h"

namespace {

// One block reference the pass left: its block's name, where the block's x and y axes
// land (scaled) and its insertion point.
struct Reference {
  std::wstring block;
  AcGePoint3d position;
  AcGeVector3d x, y;
  AcGeScale3d scale;
};

std::unique_ptr<MvFlatRepDefinition> Definition(const std::string& name, std::vector<AcGeVector3d> directions = {}) {
  auto definition = std::make_unique<MvFlatRepDefinition>();
  definition->symbolName = name;
  for (const AcGeVector3d& direction : directions) {
    MvXMLJoint joint;
    joint.direction = direction;
    definition->joints.push_back(joint);
  }
  return definition;
}

void ExpectVector(const AcGeVector3d& actual, const AcGeVector3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

class GenericSymbols : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { outline_test::RegisterClasses(); }
  GenericSymbols() : install("CADHOST_INSTALL", std::string(AERODUX_DATA_DIR)) {
    db.loadLineTypeFile(L"AERODUX_*", outline_test::kLinetypeFile.c_str());
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    creator = std::make_unique<MvAcPlaneProjectionCreator>(&db, "*Model_Space", &MvAcMain::workspace, true);
  }
  ~GenericSymbols() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // A generic product placed by the frame with joints pointing along the directions
  // (local), with the two flat representation definitions.
  VGenericProduct* Add(const MvSituation& frame, std::vector<AcGeVector3d> joints,
                       std::unique_ptr<MvFlatRepDefinition> horizontal, std::unique_ptr<MvFlatRepDefinition> vertical) {
    auto* product = new VGenericProduct;
    product->situation = frame;
    for (std::size_t i = 0; i < joints.size(); ++i) {
      auto* joint = new MvCircJoint;
      joint->situation = MvSituation(AcGePoint3d::kOrigin + joints[i], joints[i], joints[i].perpVector());
      product->joints.Insert(joint, static_cast<int>(i));
    }
    product->horizontalFlatRep = std::move(horizontal);
    product->verticalFlatRep = std::move(vertical);
    table.AddProduct(product);
    return product;
  }

  std::vector<Reference> Run() {
    creator->OpenOutput();
    creator->InsertGenericSymbols(&table, replaced);
    creator->CloseOutput();
    std::vector<Reference> found;
    outline_test::ForEachEntity(db, [&](AcDbEntity* entity) {
      const auto* reference = AcDbBlockReference::cast(entity);
      if (reference == nullptr) return;
      Reference r;
      AcDbBlockTableRecord* record = nullptr;
      if (acdbOpenObject(record, reference->blockTableRecord(), AcDb::kForRead) == Acad::eOk) {
        const ACHAR* name = nullptr;
        record->getName(name);
        r.block = name != nullptr ? name : L"";
        record->close();
      }
      const AcGeMatrix3d m = reference->blockTransform();
      r.position = reference->position();
      r.x = m * AcGePoint3d(1, 0, 0) - m * AcGePoint3d::kOrigin;
      r.y = m * AcGePoint3d(0, 1, 0) - m * AcGePoint3d::kOrigin;
      r.scale = reference->scaleFactors();
      found.push_back(r);
    });
    return found;
  }

  aerodux::test::ScopedEnv install;
  AcDbDatabase db;
  std::unique_ptr<MvAcPlaneProjectionCreator> creator;
  MvProductTable table;
  std::map<MvProductId, MvProductId> replaced;
};

const AcGeVector3d kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

TEST_F(GenericSymbols, HorizontalProductsUseTheHorizontalSymbolOthersTheVertical) {
  Add(MvSituation(AcGePoint3d(0, 0, 0), kX, kY), {}, Definition("VALVE"), Definition("TEE"));
  Add(MvSituation(AcGePoint3d(500, 0, 0), kZ, kX), {}, Definition("VALVE"), Definition("TEE"));
  const auto references = Run();
  ASSERT_EQ(references.size(), 2u);
  EXPECT_EQ(references[0].block, L"VALVE");
  EXPECT_EQ(references[1].block, L"TEE");
  EXPECT_EQ(replaced.size(), 2u);
}

TEST_F(GenericSymbols, ProductsOfOneSymbolShareItsBlock) {
  for (double x : {0.0, 500.0, 1000.0}) Add(MvSituation(AcGePoint3d(x, 0, 0), kX, kY), {}, Definition("VALVE"), nullptr);
  const auto references = Run();
  ASSERT_EQ(references.size(), 3u);
  for (const Reference& reference : references) EXPECT_EQ(reference.block, L"VALVE");
  EXPECT_EQ(replaced.size(), 3u);
}

TEST_F(GenericSymbols, ThirdJointTurnsTheSymbolSoItsThirdDescriptionPointsThere) {
  // Along +y, with the third joint along the local y axis: world -x, the product's left
  // in plan. The symbol's third description points along its -y.
  auto* product = Add(MvSituation(AcGePoint3d(100, 200, 0), kY, -kX), {-kX, kX, kY}, Definition("TEE", {-kX, kX, -kY}),
                      nullptr);
  const AcGeVector3d joint = product->GetGlobalJointSituation(2).xAxis;
  ExpectVector(joint, -kX);
  const auto references = Run();
  ASSERT_EQ(references.size(), 1u);
  ExpectVector(references[0].x, kY);
  // The symbol's -y lands on the joint's direction.
  ExpectVector(-references[0].y, joint);
}

TEST_F(GenericSymbols, TwoJointsTakeThePlanFrameOfThePlacement) {
  // Tilted up and with y below the plane: the frame flattens x and turns y horizontal on
  // the side of the old y.
  const AcGeVector3d x = AcGeVector3d(1, 1, 0.5).normal();
  Add(MvSituation(AcGePoint3d(10, 20, 700), x, AcGeVector3d(-1, 1, -3).normal()), {-kX, kX}, Definition("VALVE"),
      nullptr);
  const auto references = Run();
  ASSERT_EQ(references.size(), 1u);
  ExpectVector(references[0].x, AcGeVector3d(1, 1, 0).normal());
  ExpectVector(references[0].y, AcGeVector3d(-1, 1, 0).normal());
  EXPECT_EQ(references[0].position, AcGePoint3d(10, 20, 0));
}

TEST_F(GenericSymbols, OneJointTakesTheLevelledPlacement) {
  const AcGeVector3d x = AcGeVector3d(1, 0, 0.2).normal();
  auto* product = Add(MvSituation(AcGePoint3d(0, 0, 50), x, AcGeVector3d(0, -1, 0)), {kX}, Definition("VALVE"),
                      nullptr);
  product->symbolScaleX = 8.0;
  product->symbolScaleY = 4.0;
  const auto references = Run();
  ASSERT_EQ(references.size(), 1u);
  // The levelled y: x × -z on the side of the old y.
  const AcGeVector3d level = x.crossProduct(-kZ).normal();
  ExpectVector(references[0].x, x * 8.0);
  ExpectVector(references[0].y, (level.dotProduct(AcGeVector3d(0, -1, 0)) >= 0 ? level : -level) * 4.0);
  EXPECT_EQ(references[0].position, AcGePoint3d(0, 0, 0));
  EXPECT_DOUBLE_EQ(references[0].scale.sx, 8.0);
  EXPECT_DOUBLE_EQ(references[0].scale.sy, 4.0);
  EXPECT_DOUBLE_EQ(references[0].scale.sz, 1.0);
}

TEST_F(GenericSymbols, ProductsWithoutAReadableSymbolAreNotRecorded) {
  Add(MvSituation(), {}, Definition("MISSING"), nullptr);
  Add(MvSituation(), {}, nullptr, nullptr);
  // Names that would reach outside the symbols folder read nothing.
  Add(MvSituation(), {}, Definition("..\\VALVE"), nullptr);
  Add(MvSituation(), {}, Definition("a\\b"), nullptr);
  Add(MvSituation(), {}, Definition("../symbols/VALVE"), nullptr);
  EXPECT_TRUE(Run().empty());
  EXPECT_TRUE(replaced.empty());
}

TEST_F(GenericSymbols, TheProductItselfIsLeftAsItWas) {
  const MvSituation placement(AcGePoint3d(1, 2, 3), AcGeVector3d(1, 0, 0.3).normal(), kY);
  auto* product = Add(placement, {-kX, kX}, Definition("VALVE"), nullptr);
  ASSERT_EQ(Run().size(), 1u);
  EXPECT_EQ(product->situation, placement);
  EXPECT_EQ(replaced.count(product->GetId()), 1u);
}

TEST_F(GenericSymbols, SymbolBlockOfAnEmptyNameIsTheValve) {
  for (const char* name : {static_cast<const char*>(nullptr), ""}) {
    AcDbDatabase working;
    acdbHostApplicationServices()->setWorkingDatabase(&working);
    AcDbObjectId id;
    ASSERT_TRUE(MvAcPlaneProjectionCreator::InsertSymbolBlock(name, id));
    AcDbBlockTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForRead), Acad::eOk);
    const ACHAR* blockName = nullptr;
    record->getName(blockName);
    EXPECT_STREQ(blockName, L"VALVE");
    record->close();
    EXPECT_FALSE(MvAcPlaneProjectionCreator::InsertSymbolBlock("..\\x", id));
    EXPECT_FALSE(MvAcPlaneProjectionCreator::InsertSymbolBlock("a\\b", id));
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
}

TEST(PlanFrame, FlattensXAndTurnsYOntoItsSide) {
  struct Case {
    AcGeVector3d x, y, planX, planY;
  };
  const Case cases[] = {
      // Already a plan frame: unchanged (y not normalised).
      {kX, kY * 2.0, kX, kY * 2.0},
      // y vertical: x × z.
      {kX, kZ, kX, -kY},
      // y skewed: made perpendicular on its own side.
      {kX, AcGeVector3d(1, 1, 0), kX, kY},
      {kX, AcGeVector3d(1, -1, 0), kX, -kY},
      // x tilted: flattened and normalised.
      {AcGeVector3d(0, 3, 4), AcGeVector3d(-1, 0, 0), kY, -kX},
  };
  for (const Case& c : cases) {
    const MvSituation plan = MakePlanFrame(MvSituation(AcGePoint3d(1, 2, 3), c.x, c.y));
    EXPECT_EQ(plan.origin, AcGePoint3d(1, 2, 3));
    ExpectVector(plan.xAxis, c.planX);
    ExpectVector(plan.yAxis, c.planY);
  }
  // A vertical x leaves the frame, but a y that is not perpendicular is replaced.
  const MvSituation upright = MakePlanFrame(MvSituation(AcGePoint3d(), kZ, kX));
  ExpectVector(upright.yAxis, kX);
  const MvSituation skewed = MakePlanFrame(MvSituation(AcGePoint3d(), kZ, AcGeVector3d(1, 0, 1)));
  EXPECT_NEAR(skewed.yAxis.dotProduct(kZ), 0.0, 1e-12);
  EXPECT_GT(skewed.yAxis.length(), 0.5);
}

}  // namespace
