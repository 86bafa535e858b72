// Dynamic-geometry products: their definition, stored in the drawing's tree or pending,
// their body, joints, rules, flags, texts, start points and records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DynamicGeometryTestSupport.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbDwgByteFiler.h"
#include "dataproduct/insertion/MvInsertionRuleBreakable.h"
#include "dataproduct/insertion/MvInsertionRuleCenterRotate.h"
#include "dataproduct/insertion/MvInsertionRuleJoint.h"
#include "dataproduct/insertion/MvInsertionRuleRotatable.h"
#include "dyngeom/MvAcDynamicGeometryTree.h"
#include "filing/MvAcDwgFiler.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvFileFiler.h"
#include "joint/MvJoint.h"
#include "product/MvAcDeepCloneInterface.h"
#include "product/MvAcisModeler.h"
#include "support/HostRecord.h"
#include "support/ProductEntities.h"
#include "support/TestSupport.h"
#include "util/MvUtil.h"

namespace {

using dgtest::Drawing;
using dgtest::FanInstance;
using dgtest::FanShape;

std::wstring TitleOf(const AcDbObjectId& id) {
  DynamicGeometryDictionary* level = nullptr;
  if (acdbOpenObject(level, id, AcDb::kForRead) != Acad::eOk) return L"<none>";
  std::wstring title = level->GetTitle();
  level->close();
  return title;
}

// Collects ids in the order they are reported and keeps duplicates, so comparing ids with a
// one-element vector also fails when a dependency is reported twice.
struct Dependencies : MvAcDeepCloneInterface {
  void AddDependency(const AcDbObjectId& id) override { ids.push_back(id); }
  std::vector<AcDbObjectId> ids;
};

TEST_F(Drawing, WithoutDefinitionAProductHasNothingButStillDraws) {
  VDynamicGeometryProduct product;
  MvAcisModeler modeler;
  EXPECT_TRUE(product.Draw(&modeler));
  EXPECT_TRUE(modeler.GetBody().isNull());
  product.UpdateJointStructure();
  EXPECT_EQ(product.joints.size(), 0);
  std::vector<std::shared_ptr<MvInsertionRule>> rules;
  product.GetInsertRules(rules);
  EXPECT_TRUE(rules.empty());
  EXPECT_EQ(product.GetProductTypeTag(), "");
  EXPECT_EQ(product.GetDimensionName(), "");
  EXPECT_TRUE(product.GetStartPoints().empty());
  EXPECT_FALSE(product.UseBreakJig() || product.UseCenterJig() || product.SupportsControl());
  DynamicGeometry::ProductInstance out;
  // The value set beforehand shows that a failed GetProductDefinition leaves its output alone; the
  // picture text below is checked the same way.
  out.InstanceID = "kept";
  EXPECT_FALSE(product.GetProductDefinition(out));
  EXPECT_EQ(out.InstanceID, "kept");
  std::string text = "kept";
  product.GetCurrentPicture("GB", text);
  EXPECT_EQ(text, "kept");
  std::vector<MvGrip> grips;
  product.GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 1u);
  EXPECT_EQ(grips[0].name, "Base insert");
  EXPECT_EQ(grips[0].point, AcGePoint3d(0, 0, 0));
  EXPECT_FALSE(product.SetStartPointData(0, MvCalcStartData()));
}

TEST_F(Drawing, APendingDefinitionGivesBodyJointsAndTexts) {
  VDynamicGeometryProduct product;
  DynamicGeometry::ProductInstance instance = FanInstance();
  product.SetTempProductData(instance, FanShape(), {}, {});
  product.UpdateJointStructure();
  EXPECT_EQ(product.joints.size(), 2);
  MvAcisModeler modeler;
  EXPECT_TRUE(product.Draw(&modeler));
  // The expected volume is 16,000,000, so an absolute tolerance of 1e-6 leaves room for rounding
  // of doubles but not for an approximated body.
  EXPECT_NEAR(modeler.GetBody().volume(), 400.0 * 200 * 200, 1e-6);
  EXPECT_EQ(product.GetProductTypeTag(), "FAN");
  EXPECT_TRUE(product.SupportsControl());
  EXPECT_EQ(product.GetDescriptions().at("GB"), "A fan");
  EXPECT_TRUE(product.GetProductDefinition(instance));
  EXPECT_EQ(instance.InstanceID, "FAN-1");
}

TEST_F(Drawing, TheJigFlagsReadTheirTextsAsFlags) {
  // The texts are read as numbers, not compared with "1": "01" sets the flag. A plain nonzero test
  // would not do either, because "-1" leaves it unset, as do the empty text and one without
  // digits.
  const struct {
    const char* text;
    bool set;
  } cases[] = {{"1", true}, {"01", true}, {"0", false}, {"", false}, {"-1", false}, {"abc", false}};
  for (const auto& c : cases) {
    VDynamicGeometryProduct product;
    DynamicGeometry::ProductInstance instance = FanInstance();
    MvGeomDataShape shape = FanShape();
    shape.useBreakJigText = c.text;
    shape.useCenterJigText = c.text;
    product.SetTempProductData(instance, shape, {}, {});
    EXPECT_EQ(product.UseBreakJig(), c.set) << c.text;
    EXPECT_EQ(product.UseCenterJig(), c.set) << c.text;
  }
}

TEST_F(Drawing, TheRulesFollowTheFlagsAndTheShape) {
  MvGeomDataShape shape;
  shape.useBreakJigText = "1";
  shape.useCenterJigText = "1";
  // One joint and one insert point: together with the two flags set above, the expected list has
  // four rules. Their order is checked too, with the flag rules first.
  shape.children = {dgtest::Joint("Supply", "In", -100), std::make_shared<MvGeomDataInsertPoint>()};
  DynamicGeometry::ProductInstance instance = FanInstance();
  VDynamicGeometryProduct product;
  product.SetTempProductData(instance, shape, {}, {});
  product.UpdateJointStructure();
  std::vector<std::shared_ptr<MvInsertionRule>> rules;
  product.GetInsertRules(rules);
  ASSERT_EQ(rules.size(), 4u);
  EXPECT_NE(dynamic_cast<MvInsertionRuleBreakable*>(rules[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<MvInsertionRuleCenterRotate*>(rules[1].get()), nullptr);
  ASSERT_NE(dynamic_cast<MvInsertionRuleJoint*>(rules[2].get()), nullptr);
  // jointIndex counts within product.joints, not within the rule list: the rule stands at position
  // 2 but names joint 0.
  EXPECT_EQ(dynamic_cast<MvInsertionRuleJoint*>(rules[2].get())->jointIndex, 0);
  EXPECT_NE(dynamic_cast<MvInsertionRuleRotatable*>(rules[3].get()), nullptr);

  // The break flag is set here as well, but the shape's one child is a box, so
  // UpdateJointStructure yields no joints and the flag alone must not produce a rule.
  MvGeomDataShape jointless;
  jointless.useBreakJigText = "1";
  jointless.children = {std::make_shared<MvGeomDataBox>()};
  VDynamicGeometryProduct plain;
  plain.SetTempProductData(instance, jointless, {}, {});
  plain.UpdateJointStructure();
  std::vector<std::shared_ptr<MvInsertionRule>> none;
  plain.GetInsertRules(none);
  EXPECT_TRUE(none.empty()) << "no joints, no break rule";
}

TEST_F(Drawing, StartPointsTakeTheJointsSystemTypes) {
  // Each row gives the system types put on the two joints and the classes expected back: "Exhaust"
  // gives 1, "Outlet" 2 and "Inlet" 3. An empty type falls back to a class that differs by joint,
  // 0 for the first and 3 for the second. In the last row the second joint's type leaves the first
  // joint's fallback as it was.
  const struct {
    const char* first;
    const char* second;
    int firstType;
    int secondType;
  } cases[] = {{"", "", 0, 3}, {"Inlet", "Outlet", 3, 2}, {"", "Exhaust", 0, 1}};
  for (const auto& c : cases) {
    VDynamicGeometryProduct product;
    DynamicGeometry::ProductInstance instance = FanInstance();
    MvGeomDataShape shape = FanShape();
    product.SetTempProductData(instance, shape, {}, {});
    product.UpdateJointStructure();
    // The types are written into the joints after UpdateJointStructure has built them, so
    // GetStartPoints has to read the product's joints and not the shape. Another
    // UpdateJointStructure call between here and GetStartPoints could discard them.
    product.joints[0]->systemType = c.first;
    product.joints[1]->systemType = c.second;
    const MvStartPointMap points = product.GetStartPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points.at(0).systemClass, c.firstType) << c.first;
    EXPECT_EQ(points.at(1).systemClass, c.secondType) << c.second;
    EXPECT_EQ(points.at(1).flow, 0);
  }
  VDynamicGeometryProduct capitals;
  DynamicGeometry::ProductInstance instance = FanInstance();
  MvGeomDataShape one;
  one.children = {dgtest::Joint("", "", 10)};
  capitals.SetTempProductData(instance, one, {}, {});
  capitals.UpdateJointStructure();
  // Upper case gives the same class 2 as "Outlet" in the table, so the match ignores case.
  capitals.joints[0]->systemType = "OUTLET";
  EXPECT_EQ(capitals.GetStartPoints().at(0).systemClass, 2);
}

TEST_F(Drawing, StoringPutsTheLeafUnderItsLevelsAndSharesIt) {
  // A level needs both a key and a title. Three keys with two titles make two levels, and "Unused"
  // makes none: the leaf lies at root, Maker, Fans, FAN-1.
  auto first = Stored(FanShape(), FanInstance(), {"Maker", "Fans", "Unused"}, {"The maker", "Fans"});
  // The path is spelled in other case than it was stored in, so this also checks that the lookup
  // of levels and leaf ignores case.
  const AcDbObjectId leaf = dgtest::Under(*db, {kDynamicGeometryRootKey, L"maker", L"FANS", L"fan-1"});
  ASSERT_FALSE(leaf.isNull()) << "two levels: the third key has no title";
  EXPECT_EQ(first->GetProductDefinitionId(), leaf);
  EXPECT_EQ(TitleOf(dgtest::Under(*db, {kDynamicGeometryRootKey})), L"");
  EXPECT_EQ(TitleOf(dgtest::Under(*db, {kDynamicGeometryRootKey, L"Maker"})), L"The maker");
  EXPECT_EQ(first->joints.size(), 2);

  // The same keys and InstanceID: the leaf is reused with the new definition, and a level
  // keeps the title it has.
  MvGeomDataShape changed = FanShape();
  // The tag changes while the InstanceID stays FAN-1. The InstanceID names the leaf, so storing
  // this overwrites the leaf and does not add a second one.
  changed.ProductTypeTag = "FAN2";
  DynamicGeometry::ProductInstance newer = FanInstance();
  newer.Names = {{"GB", "Newer fan"}};
  auto second = Stored(changed, newer, {"Maker", "Fans"}, {"Another title", "Fans"});
  EXPECT_EQ(second->GetProductDefinitionId(), leaf);
  // The first product was not touched since it was stored, yet it reports the new tag: it reads
  // its definition through the shared leaf and keeps no copy of its own.
  EXPECT_EQ(first->GetProductTypeTag(), "FAN2");
  DynamicGeometry::ProductInstance read;
  EXPECT_TRUE(first->GetProductDefinition(read));
  EXPECT_EQ(read.Names.at("GB"), "Newer fan");
  EXPECT_EQ(TitleOf(dgtest::Under(*db, {kDynamicGeometryRootKey, L"Maker"})), L"The maker");

  Dependencies dependencies;
  first->AddDeepCloneDependencies(dependencies);
  EXPECT_EQ(dependencies.ids, std::vector<AcDbObjectId>{leaf});

  // The leaf erased, no pending definition: none.
  DynamicGeometryLeaf* opened = nullptr;
  // Erasing needs the leaf open for write, and it must be closed again before the product tries to
  // read it below.
  ASSERT_EQ(acdbOpenObject(opened, leaf, AcDb::kForWrite), Acad::eOk);
  opened->erase();
  opened->close();
  EXPECT_FALSE(first->GetProductDefinition(read));
  // The product held two joints until now; the update has to clear them when the definition is
  // gone, not leave the old ones standing.
  first->UpdateJointStructure();
  EXPECT_EQ(first->joints.size(), 0);
}

TEST_F(Drawing, StoringNothingKeepsThePendingDefinition) {
  VDynamicGeometryProduct product;
  DynamicGeometry::ProductInstance instance = FanInstance();
  EXPECT_FALSE(product.BuildProductDataFromTemp("1", "1")) << "nothing pending";
  // One key without a title makes no level, so there is nowhere to put the leaf and the store
  // below must fail.
  product.SetTempProductData(instance, FanShape(), {"Only a key"}, {});
  EXPECT_FALSE(product.BuildProductDataFromTemp(nullptr, "1"));
  EXPECT_TRUE(product.GetProductDefinitionId().isNull());
  product.UpdateJointStructure();
  EXPECT_EQ(product.joints.size(), 2) << "the product keeps its geometry";
  EXPECT_TRUE(product.UseCenterJig()) << "the given text took effect";
  // The failed store must not leave an empty root behind in the drawing.
  EXPECT_TRUE(dgtest::Under(*db, {kDynamicGeometryRootKey}).isNull());

  // The root's entry of another class: nothing stored either.
  AcDbDictionary* named = nullptr;
  // Puts a plain dictionary under the root's key. After setAt the database owns it, so it is
  // closed and not deleted, and both dictionaries are closed before the product looks for the
  // root.
  ASSERT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId taken;
  auto* plain = new AcDbDictionary;
  named->setAt(kDynamicGeometryRootKey, plain, taken);
  plain->close();
  named->close();
  // This time key and title form a valid level, which leaves the foreign root as the reason for
  // the failure.
  product.SetTempProductData(instance, FanShape(), {"Maker"}, {"Maker"});
  EXPECT_FALSE(product.BuildProductDataFromTemp(nullptr, nullptr));
  EXPECT_TRUE(product.GetProductDefinitionId().isNull());

  // Null jig texts leave the shape's.
  auto fresh = std::make_unique<AcDbDatabase>();
  // The fixture's drawing now has its root key taken, so the successful store needs a new one.
  // Products store into the working database, hence the switch.
  acdbHostApplicationServices()->setWorkingDatabase(fresh.get());
  MvGeomDataShape flagged = FanShape();
  flagged.useBreakJigText = "1";
  VDynamicGeometryProduct kept;
  kept.SetTempProductData(instance, flagged, {"Maker"}, {"Maker"});
  EXPECT_TRUE(kept.BuildProductDataFromTemp(nullptr, nullptr));
  EXPECT_TRUE(kept.UseBreakJig());
  // The fresh database is destroyed when the test ends; the working database must not still point
  // to it then.
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

TEST_F(Drawing, AProductFileCarriesTheDefinitionIntoAnotherDrawing) {
  aerodux::test::TempDir dir("dg-product-file");
  const std::string path = (dir / "product.bin").string();
  auto product = Stored(FanShape(), FanInstance());
  {
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    product->OutFields(&filer);
  }
  // The working database is set before reading because the product looks up its leaf there. The
  // lambda leaves it set, so the test restores the fixture's drawing at its end. AtEnd checks that
  // InFields consumes exactly what OutFields wrote.
  auto readInto = [&](AcDbDatabase* database) {
    acdbHostApplicationServices()->setWorkingDatabase(database);
    auto read = std::make_unique<VDynamicGeometryProduct>();
    MvFileFiler filer;
    EXPECT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
    read->InFields(&filer);
    EXPECT_TRUE(filer.AtEnd());
    return read;
  };
  // An empty drawing has no leaf for the written handle, so the id stays null and the product
  // lives on the definition embedded in the file.
  auto other = std::make_unique<AcDbDatabase>();
  auto elsewhere = readInto(other.get());
  EXPECT_TRUE(elsewhere->GetProductDefinitionId().isNull());
  EXPECT_EQ(elsewhere->joints.size(), 2) << "joints from the embedded definition";
  EXPECT_EQ(elsewhere->GetProductTypeTag(), "FAN");

  // In the drawing that holds the leaf the same file resolves to it, and the leaf takes precedence
  // over the embedded definition.
  auto home = readInto(db.get());
  EXPECT_EQ(home->GetProductDefinitionId(), product->GetProductDefinitionId());
  // The embedded definition is dropped: with the leaf gone there is none.
  DynamicGeometryLeaf* leaf = nullptr;
  ASSERT_EQ(acdbOpenObject(leaf, home->GetProductDefinitionId(), AcDb::kForWrite), Acad::eOk);
  leaf->erase();
  leaf->close();
  EXPECT_EQ(home->GetProductTypeTag(), "");

  // Without definition the record still reads back.
  VDynamicGeometryProduct bare;
  bare.SetControlSetting(DynamicGeometry::ProductInstance::kTransformer);
  {
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    bare.OutFields(&filer);
  }
  auto back = readInto(db.get());
  EXPECT_EQ(back->GetControlSetting(), DynamicGeometry::ProductInstance::kTransformer);
  EXPECT_EQ(back->joints.size(), 0);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

TEST_F(Drawing, ADrawingRecordNamesTheLeafInTheDrawingItIsReadFrom) {
  auto product = Stored(FanShape(), FanInstance());
  const std::string bytes = aerodux::test::RecordBytes(product.get());
  auto readFrom = [&](AcDbDatabase* database) {
    // The filer carries its own database, and the handle is resolved there. The working drawing
    // stays the fixture's throughout, which is what makes the side database below a real test.
    AcDbDwgByteFiler in(AcDb::kFileFiler, database, bytes);
    MvAcDwgFiler adapter(&in);
    auto read = std::make_unique<VDynamicGeometryProduct>();
    read->InFields(&adapter);
    return read;
  };
  EXPECT_EQ(readFrom(db.get())->GetProductDefinitionId(), product->GetProductDefinitionId());
  // A side database being read has no such leaf, though the working drawing has.
  AcDbDatabase side;
  auto stranger = readFrom(&side);
  EXPECT_TRUE(stranger->GetProductDefinitionId().isNull());
  EXPECT_EQ(stranger->GetProductTypeTag(), "") << "no definition";
  EXPECT_EQ(stranger->joints.size(), 0);
}

TEST_F(Drawing, AHandleTextThatIsNotHexadecimalNamesNothing) {
  auto product = Stored(FanShape(), FanInstance());
  const std::string handle = ToNarrowString(product->GetProductDefinitionId().handle().text());
  // A lenient number parser would skip the leading space, accept the sign and stop at the G, and
  // so could still find a handle. The whole text has to be hexadecimal digits, and at least one.
  for (const std::string& text : {handle + "G", " " + handle, std::string("-") + handle, std::string()}) {
    VDynamicGeometryProduct written;
    MvCopyFiler filer;
    // Builds the record by hand in the order InFields reads it: the base class part, the control
    // setting, then the leaf's handle as text.
    written.VEquipment::OutFields(&filer);
    filer.WriteInt(0);
    filer.WriteString(text);
    VDynamicGeometryProduct read;
    read.InFields(&filer);
    EXPECT_TRUE(read.GetProductDefinitionId().isNull()) << text;
  }
}

TEST_F(Drawing, AProductFilesInstanceTextThatDoesNotParseIsWrittenBackUnchanged) {
  aerodux::test::TempDir dir("dg-damaged-file");
  const std::string path = (dir / "product.bin").string();
  const std::string damaged = "<ProductInstance><Names";
  // The filer lives only as long as one call, so each write is finished before the file is opened
  // again. A failed ASSERT_EQ in here leaves the lambda, not the test.
  auto write = [&](auto&& items) {
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    items(filer);
  };
  write([&](MvFileFiler& filer) {
    VDynamicGeometryProduct written;
    written.VEquipment::OutFields(&filer);
    filer.WriteInt(0);
    // The handle "0" names no object, so the product has to take the embedded shape and instance
    // text that follow. A product file has these two after the handle.
    filer.WriteString("0");
    FanShape().OutFields(&filer);
    filer.WriteString(damaged);
  });
  VDynamicGeometryProduct read;
  {
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
    read.InFields(&filer);
  }
  EXPECT_EQ(read.GetProductTypeTag(), "FAN") << "the shape is read";
  write([&](MvFileFiler& filer) { read.OutFields(&filer); });
  MvFileFiler filer;
  ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
  VDynamicGeometryProduct skipped;
  // Steps through the rewritten file field by field, in the order it was written, to reach the
  // instance text; skipping or swapping a read would put the later ones out of place.
  skipped.VEquipment::InFields(&filer);
  int setting = 0;
  std::string text;
  filer.ReadInt(&setting);
  filer.ReadString(&text);
  MvGeomDataShape shape;
  shape.InFields(&filer);
  // The same variable first took the handle text; it now receives the instance text, which must
  // equal the damaged input byte for byte.
  filer.ReadString(&text);
  EXPECT_EQ(text, damaged);
}

TEST_F(Drawing, ACloneSharesThePendingDefinitionAndNamesTheLeaf) {
  VDynamicGeometryProduct pending;
  DynamicGeometry::ProductInstance instance = FanInstance();
  pending.SetTempProductData(instance, FanShape(), {"Maker"}, {"Maker"});
  std::unique_ptr<VDynamicGeometryProduct> copy(VDynamicGeometryProduct::Cast(pending.Clone()));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetProductTypeTag(), "FAN");
  // Storing fails without a key and title pair, so success shows that the clone took over the
  // level lists besides the shape and instance.
  EXPECT_TRUE(copy->BuildProductDataFromTemp(nullptr, nullptr)) << "the lists came along";

  // The copy above has just stored FAN-1; another InstanceID keeps this product's leaf apart from
  // that one.
  auto stored = Stored(FanShape(), FanInstance("FAN-2"));
  std::unique_ptr<VDynamicGeometryProduct> storedCopy(VDynamicGeometryProduct::Cast(stored->Clone()));
  ASSERT_NE(storedCopy, nullptr);
  // Cloning a stored product refers to the same leaf and adds none. Its joints are there without a
  // call of UpdateJointStructure on the copy.
  EXPECT_EQ(storedCopy->GetProductDefinitionId(), stored->GetProductDefinitionId());
  EXPECT_EQ(storedCopy->joints.size(), 2);
}

}  // namespace
