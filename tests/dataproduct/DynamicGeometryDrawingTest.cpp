// Dynamic-geometry definitions in drawings saved and read back: the tree of levels and
// leaves, the products that name them, and the records a reader cannot take over.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DynamicGeometryTestSupport.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbProxy.h"
#include "dyngeom/MvAcDynamicGeometryTree.h"
#include "filing/MvAcDwgFiler.h"
#include "host/MvAcProductInterface.h"
#include "product/MvAcisModeler.h"
#include "support/DamagedRecords.h"
#include "support/ProductEntities.h"
#include "support/SystemCadhost.h"
#include "support/TestSupport.h"
#include "util/MvUtil.h"

namespace {

using dgtest::Drawing;
using dgtest::FanInstance;
using dgtest::FanShape;

class DefinitionDrawing : public Drawing {
 protected:
  // The working drawing saved and read into a new database, which becomes the working one.
  void Reopen() {
    std::string bytes;
    std::wstring error;
    ASSERT_EQ(acdb_detail::DrawingFileBytes(*db, bytes, error), Acad::eOk) << ToNarrowString(error);
    auto read = std::make_unique<AcDbDatabase>(false);
    acdbHostApplicationServices()->setWorkingDatabase(read.get());
    ASSERT_EQ(acdb_detail::ReadDrawingBytes(bytes, *read, error), Acad::eOk) << ToNarrowString(error);
    db = std::move(read);
  }

  // The product of the entity of that handle (the id's in the drawing it was made in).
  VDynamicGeometryProduct* ProductOf(const AcDbHandle& handle) {
    AcDbObjectId id;
    if (db->getAcDbObjectId(id, false, handle) != Acad::eOk) return nullptr;
    MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
    if (entity == nullptr) return nullptr;
    auto* product = VDynamicGeometryProduct::Cast(entity->GetProduct());
    entity->close();
    return product;
  }

  AcDbObjectId LeafUnder(const std::vector<std::wstring>& keys) { return dgtest::Under(*db, keys); }
};

TEST_F(DefinitionDrawing, ProductsAndTheirSharedLeafComeBackFromTheDrawing) {
  MvGeomDataShape shape = FanShape();
  shape.useBreakJigText = "1";
  std::vector<AcDbHandle> entities;
  for (int i = 0; i < 2; ++i) {
    auto product = Stored(shape, FanInstance(), {"Maker", "Fans", "Unused"}, {"The maker", ""});
    product->situation.origin.set(1000.0 * i, 0, 0);
    product->SetControlSetting(DynamicGeometry::ProductInstance::kTransformer);
    entities.push_back(aerodux::test::AppendProduct(*db, product.release()).handle());
  }
  Reopen();

  const AcDbObjectId leafId = LeafUnder({kDynamicGeometryRootKey, L"Maker", L"Fans", L"FAN-1"});
  ASSERT_FALSE(leafId.isNull()) << "at level 2";
  for (const AcDbHandle& entity : entities) {
    VDynamicGeometryProduct* product = ProductOf(entity);
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->GetProductDefinitionId(), leafId);
    EXPECT_EQ(product->GetControlSetting(), DynamicGeometry::ProductInstance::kTransformer);
    EXPECT_EQ(product->joints.size(), 2);
    MvAcisModeler modeler;
    product->Draw(&modeler);
    EXPECT_NEAR(modeler.GetBody().volume(), 400.0 * 200 * 200, 1e-6);
    std::vector<std::shared_ptr<MvInsertionRule>> rules;
    product->GetInsertRules(rules);
    EXPECT_EQ(rules.size(), 3u) << "break, joint 0, joint 1";
    EXPECT_FALSE(product->UseCenterJig()) << "not kept by the leaf";
  }
  DynamicGeometryLeaf* leaf = nullptr;
  ASSERT_EQ(acdbOpenObject(leaf, leafId, AcDb::kForRead), Acad::eOk);
  const auto* kept = MvGeomDataShape::Cast(leaf->GetShape());
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->ProductTypeTag, "FAN");
  EXPECT_EQ(kept->ControlSupport, "1");
  EXPECT_EQ(kept->useBreakJigText, "1");
  EXPECT_EQ(kept->children.size(), 3u);
  EXPECT_EQ(kept->ID, "");
  EXPECT_EQ(kept->useCenterJigText, "");
  EXPECT_EQ(leaf->GetInstance().InstanceID, "FAN-1");
  EXPECT_EQ(leaf->GetInstance().Names.at("SE"), "Fläkt");
  leaf->close();

  const auto title = [&](const std::vector<std::wstring>& keys) {
    DynamicGeometryDictionary* level = nullptr;
    EXPECT_EQ(acdbOpenObject(level, LeafUnder(keys), AcDb::kForRead), Acad::eOk);
    std::wstring text = level != nullptr ? level->GetTitle() : L"<none>";
    if (level != nullptr) level->close();
    return text;
  };
  EXPECT_EQ(title({kDynamicGeometryRootKey, L"Maker"}), L"The maker");
  EXPECT_EQ(title({kDynamicGeometryRootKey, L"Maker", L"Fans"}), L"") << "an empty title stays empty";
  EXPECT_EQ(title({kDynamicGeometryRootKey}), L"");
}

TEST_F(DefinitionDrawing, AProductReadBeforeItsLeafIsBoundToIt) {
  // The entity is made before the leaf, so its record comes first in the file.
  auto* product = new VDynamicGeometryProduct;
  DynamicGeometry::ProductInstance instance = FanInstance();
  product->SetTempProductData(instance, FanShape(), {"Maker"}, {"Maker"});
  const AcDbHandle entity = aerodux::test::AppendProduct(*db, product).handle();
  ASSERT_TRUE(product->BuildProductDataFromTemp(nullptr, nullptr));
  product->UpdateJointStructure();
  ASSERT_LT(entity.value(), product->GetProductDefinitionId().handle().value());
  Reopen();
  VDynamicGeometryProduct* read = ProductOf(entity);
  ASSERT_NE(read, nullptr);
  EXPECT_FALSE(read->GetProductDefinitionId().isNull());
  EXPECT_EQ(read->GetProductDefinitionId(), LeafUnder({kDynamicGeometryRootKey, L"Maker", L"FAN-1"}));
  // The joints of its record stand until the leaf is read, and the next update makes
  // the same from the leaf.
  EXPECT_EQ(read->joints.size(), 2);
  EXPECT_EQ(read->GetProductTypeTag(), "FAN");
  read->UpdateJointStructure();
  EXPECT_EQ(read->joints.size(), 2);
}

// DXF carries a level's title after the dictionary's groups, in its drawing record's
// items: a string item (tag 1, the unit count 1, "T" in UTF-16), 7 bytes or 56 bits.
TEST_F(DefinitionDrawing, DxfCarriesALevelsRecordAfterItsDictionaryGroups) {
  DynamicGeometryDictionary* root = MvAcGetDynamicGeometryRoot(db.get());
  ASSERT_NE(root, nullptr);
  root->SetTitle(L"T");
  const AcDbHandle handle = root->objectHandle();
  root->close();
  aerodux::test::TempDir dir("dg-dxf");
  const std::filesystem::path file = dir / "level.dxf";
  ASSERT_EQ(db->dxfOut(file.wstring().c_str()), Acad::eOk);
  std::string text = aerodux::test::ReadFileBytes(file);
  const std::string carrier = "100\nDynamicGeometryDictionary\n 93\n56\n310\n01010000005400\n";
  ASSERT_NE(text.find("100\nAcDbDictionary\n"), std::string::npos);
  ASSERT_NE(text.find(carrier), std::string::npos) << text;

  const auto titleRead = [&](const std::string& dxf, std::string& printed) {
    aerodux::test::WriteFileBytes(file, dxf);
    auto read = std::make_unique<AcDbDatabase>(false);
    testing::internal::CaptureStdout();
    EXPECT_EQ(read->dxfIn(file.wstring().c_str()), Acad::eOk);
    printed = testing::internal::GetCapturedStdout();
    AcDbObjectId id;
    EXPECT_EQ(read->getAcDbObjectId(id, false, handle), Acad::eOk);
    DynamicGeometryDictionary* level = nullptr;
    std::wstring title = L"<not a level>";
    if (acdbOpenObject(level, id, AcDb::kForRead) == Acad::eOk) {
      title = level->GetTitle();
      level->close();
    }
    return title;
  };
  std::string printed;
  EXPECT_EQ(titleRead(text, printed), L"T");
  EXPECT_EQ(printed, "");
  // A carrier whose size does not match its bytes: the object is kept as it was read.
  std::string damaged = text;
  damaged.replace(damaged.find(carrier), carrier.size(),
                  "100\nDynamicGeometryDictionary\n 93\n64\n310\n01010000005400\n");
  EXPECT_EQ(titleRead(damaged, printed), L"<not a level>");
  EXPECT_NE(printed.find("64 bits of stored items announced, 7 bytes given"), std::string::npos) << printed;
  EXPECT_NE(printed.find("it is kept as it was read"), std::string::npos) << printed;
}

TEST_F(DefinitionDrawing, AnInstanceTextThatDoesNotParseIsKeptByteForByte) {
  auto product = Stored(FanShape(), FanInstance());
  const AcDbObjectId leafId = product->GetProductDefinitionId();
  const std::string damaged = "<ProductInstance><Names><Name country=\"SE\">Fl\xE4kt</Na";
  DynamicGeometryLeaf* leaf = nullptr;
  ASSERT_EQ(acdbOpenObject(leaf, leafId, AcDb::kForWrite), Acad::eOk);
  EXPECT_FALSE(leaf->SetInstanceText(damaged));
  leaf->close();
  Reopen();
  Reopen();
  ASSERT_EQ(acdbOpenObject(leaf, LeafUnder({kDynamicGeometryRootKey, L"Maker", L"Fans", L"FAN-1"}), AcDb::kForWrite),
            Acad::eOk);
  EXPECT_EQ(leaf->GetUnreadInstanceText(), damaged);
  EXPECT_EQ(leaf->GetInstance().InstanceID, "") << "a default instance meanwhile";
  EXPECT_EQ(MvGeomDataShape::Cast(leaf->GetShape())->ProductTypeTag, "FAN") << "the shape is read";
  // A definition stored into the leaf replaces the text.
  leaf->SetDefinition(std::make_unique<MvGeomDataShape>(FanShape()), FanInstance());
  EXPECT_EQ(leaf->GetUnreadInstanceText(), "");
  leaf->close();
}

// In a drawing whose tree holds something else than a leaf under the leaf's keys (here a
// level), the copy of the leaf stands for nothing: a product bound to it would name no
// definition.
TEST_F(DefinitionDrawing, ALeafIsNotCopiedOntoAnotherKindOfEntry) {
  auto product = Stored(FanShape(), FanInstance());
  AcDbDatabase destination(true);
  DynamicGeometryDictionary* level = MvAcGetDynamicGeometryRoot(&destination);
  ASSERT_NE(level, nullptr);
  for (const wchar_t* key : {L"Maker", L"Fans", L"FAN-1"}) {
    DynamicGeometryDictionary* next = MvAcGetOrAddDynamicGeometryDictionary(level, key);
    level->close();
    ASSERT_NE(next, nullptr) << key;
    level = next;
  }
  const AcDbObjectId occupied = level->objectId();
  level->close();
  std::vector<std::pair<AcDbObjectId, AcDbObjectId>> mapped;
  EXPECT_EQ(MvAcCopyDynamicGeometryLeaf(product->GetProductDefinitionId(), &destination, mapped), AcDbObjectId::kNull);
  for (const auto& [from, to] : mapped) EXPECT_NE(to, occupied);
}

TEST_F(DefinitionDrawing, ALeafWhoseShapeIsRefusedBecomesAProxy) {
  // The record of a leaf whose shape names a class that is no shape-tree class.
  AcDbDwgByteFiler out(AcDb::kFileFiler, db.get());
  DynamicGeometryLeaf written;
  written.AcDbObject::dwgOutFields(&out);
  {
    MvAcDwgFiler adapter(&out);
    for (const char* text : {"FAN", "1", "0"}) adapter.WriteString(text);
    adapter.WriteInt(1);
    adapter.WriteString("VDynamicGeometryProduct");
    adapter.WriteString("<ProductInstance/>");
  }
  const std::string bytes = out.bytes();
  AcDbDwgByteFiler in(AcDb::kFileFiler, db.get(), bytes);
  DynamicGeometryLeaf read;
  EXPECT_EQ(read.dwgInFields(&in), Acad::eMakeMeProxy);
}

TEST_F(DefinitionDrawing, CadhostKeepsTheDefinitionsOfADrawingItOpensAndSaves) {
  std::vector<AcDbHandle> entities;
  for (int i = 0; i < 2; ++i) {
    entities.push_back(aerodux::test::AppendProduct(
        *db, Stored(FanShape(), FanInstance(), {"Maker", "Fans", "Unused"}, {"The maker", ""}).release()).handle());
  }
  // A second definition whose instance text does not parse.
  auto damaged = Stored(FanShape(), FanInstance("FAN-2"));
  const std::string text = "<ProductInstance><Names";
  DynamicGeometryLeaf* leaf = nullptr;
  ASSERT_EQ(acdbOpenObject(leaf, damaged->GetProductDefinitionId(), AcDb::kForWrite), Acad::eOk);
  leaf->SetInstanceText(text);
  leaf->close();

  aerodux::test::TempDir dir("dg-cadhost");
  std::string bytes;
  std::wstring error;
  ASSERT_EQ(acdb_detail::DrawingFileBytes(*db, bytes, error), Acad::eOk);
  aerodux::test::WriteFileBytes(dir / "in.drw", bytes);
  aerodux::test::WriteFileBytes(dir / "run.scr", "SAVE " + (dir / "out.drw").string() + "\nQUIT\n");
  const aerodux::test::ProcessResult run =
      aerodux::test::RunProcess(aerodux::test::BinPath("cadhost"),
                                {"--install", aerodux::test::SampleInstallDir(), "--drawing", (dir / "in.drw").string(),
                                 "--script", (dir / "run.scr").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  auto saved = std::make_unique<AcDbDatabase>(false);
  acdbHostApplicationServices()->setWorkingDatabase(saved.get());
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(aerodux::test::ReadFileBytes(dir / "out.drw"), *saved, error), Acad::eOk)
      << ToNarrowString(error) << run.output;
  db = std::move(saved);
  const AcDbObjectId shared = LeafUnder({kDynamicGeometryRootKey, L"Maker", L"Fans", L"FAN-1"});
  ASSERT_FALSE(shared.isNull());
  for (const AcDbHandle& entity : entities) {
    VDynamicGeometryProduct* product = ProductOf(entity);
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->GetProductDefinitionId(), shared);
    EXPECT_EQ(product->joints.size(), 2);
    EXPECT_EQ(product->GetProductTypeTag(), "FAN");
  }
  ASSERT_EQ(acdbOpenObject(leaf, LeafUnder({kDynamicGeometryRootKey, L"Maker", L"Fans", L"FAN-2"}), AcDb::kForRead),
            Acad::eOk);
  EXPECT_EQ(leaf->GetUnreadInstanceText(), text);
  leaf->close();
}

// A drawing of three products built from definitions it stores, with rooms and texts
// around them, opened, regenerated and closed sixty times in one cadhost run: the body
// builds run on every core, each reading its product's definition, which the main thread
// took for it. A worker that opened one itself would end the run (the cadhost of the
// tests checks the main thread), where it once crashed the host now and then.
TEST(DynamicGeometryInCadhost, ADrawingOfSeveralProductsRegeneratesSixtyTimesInOneRun) {
  constexpr int kRounds = 60;
  const std::string drawing = std::string(AERODUX_SOURCE_DIR) + "/tests/dataproduct/data/dg-products.drw";
  aerodux::test::TempDir dir("dg-regenerations");
  std::string script;
  for (int i = 0; i < kRounds; ++i) script += "OPEN " + drawing + "\nREGEN\nCLOSE\n";
  aerodux::test::WriteFileBytes(dir / "run.scr", script + "QUIT\n");
  const aerodux::test::ProcessResult run = aerodux::test::RunProcess(
      aerodux::test::BinPath("cadhost"),
      {"--install", aerodux::test::SampleInstallDir(), "--script", (dir / "run.scr").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  int regenerated = 0;
  for (std::size_t at = run.output.find("Regenerated 24 entities"); at != std::string::npos;
       at = run.output.find("Regenerated 24 entities", at + 1)) {
    ++regenerated;
  }
  EXPECT_EQ(regenerated, kRounds) << run.output;
}

}  // namespace

namespace {

// The image of a drawing holding one definition under two levels with their titles.
std::string DefinitionImage(AcDbDatabase& db) {
  std::string bytes;
  std::wstring error;
  EXPECT_EQ(acdb_detail::DrawingFileBytes(db, bytes, error), Acad::eOk) << ToNarrowString(error);
  return bytes;
}

}  // namespace

TEST_F(DefinitionDrawing, ADamagedLevelOrLeafIsRefusedOrKeptNeverRewritten) {
  auto product = Stored(FanShape(), FanInstance());
  const std::string image = DefinitionImage(*db);
  std::string message;
  ASSERT_EQ(aerodux::test::OpenAndSave(image, message), aerodux::test::ReopenOutcome::kKept) << message;
  int swept = 0;
  for (const aerodux::test::ImageRecord& record : aerodux::test::ImageRecords(image)) {
    if (record.className != L"DynamicGeometryDictionary" && record.className != L"DynamicGeometryLeaf") continue;
    ++swept;
    const std::vector<std::string> rewritten = aerodux::test::RewrittenDamages(image, record, 150);
    EXPECT_TRUE(rewritten.empty()) << ToNarrowString(record.className) << ": " << rewritten.size() << " rewritten:\n"
                                   << ::testing::PrintToString(rewritten);
  }
  EXPECT_EQ(swept, 4) << "the root, the maker's and the fans' levels and the leaf";
}

// Damages that reading took as other definitions: a level's key or a leaf's shape or text
// damaged is kept as it was; keys made equal or out of order, which any dictionary would
// read as another, refuse the drawing. A text's units follow its tag and count (five
// bytes); a vector's y follows its tag and x (nine).
TEST_F(DefinitionDrawing, PlantedDamagesOfLevelsAndLeavesAreKeptOrRefused) {
  using aerodux::test::ItemBit;
  using aerodux::test::ReopenOutcome;
  using aerodux::test::Utf16;
  auto fans = Stored(FanShape(), FanInstance());
  auto gans = Stored(FanShape(), FanInstance(), {"Maker", "Gans"}, {"The maker", "Gans"});
  const std::string image = DefinitionImage(*db);
  aerodux::test::ImageRecord maker;
  aerodux::test::ImageRecord level;
  for (const aerodux::test::ImageRecord& record : aerodux::test::ImageRecords(image)) {
    if (record.className != L"DynamicGeometryDictionary") continue;
    // The maker's level holds both keys; the second level holds "Gans" as its title.
    if (record.items.find(Utf16("Gans")) != std::string::npos && record.items.find(Utf16("Fans")) != std::string::npos) {
      maker = record;
    }
    if (record.items.find(Utf16("FAN-1")) != std::string::npos && level.handle == 0) level = record;
  }
  ASSERT_NE(maker.handle, 0u);
  ASSERT_NE(level.handle, 0u);
  aerodux::test::ExpectPlantedDamages(
      image, level,
      {
          // The high byte of '1' set: "FAN-\u8031", a key the module's texts cannot hold.
          {"a key", {ItemBit(level, Utf16("FAN-1"), 9, 7)}, ReopenOutcome::kKept},
      });
  aerodux::test::ExpectPlantedDamages(
      image, maker,
      {
          // 'G' becomes 'F': two keys "Fans", of which reading would keep one.
          {"a key made another's", {ItemBit(maker, Utf16("Gans"), 0, 0)}, ReopenOutcome::kRefused},
          // 'F' becomes 'V': "Vans" before "Gans", which saving would write in its order.
          {"a key out of order", {ItemBit(maker, Utf16("Fans"), 0, 4)}, ReopenOutcome::kRefused},
      });
  const aerodux::test::ImageRecord leaf = aerodux::test::FirstRecordOf(image, L"DynamicGeometryLeaf");
  AcDbDwgByteFiler unitY(AcDb::kFileFiler, nullptr);
  unitY.writeVector3d(AcGeVector3d(0, 1, 0));
  aerodux::test::ExpectPlantedDamages(
      image, leaf,
      {
          // "Descriptions" becomes "DescriptionS": a lenient parse drops the descriptions.
          {"an element's name", {ItemBit(leaf, Utf16("Descriptions>"), 2 * 11, 5)}, ReopenOutcome::kKept},
          // The quote after "A fan" becomes '#': the rest of the text is parsed otherwise.
          {"broken XML", {ItemBit(leaf, Utf16("A fan\""), 2 * 5, 0)}, ReopenOutcome::kKept},
          // y 1 becomes 1 + 2^-15: the shape's reader makes the axis a unit vector.
          {"a shape's axis", {ItemBit(leaf, unitY.bytes(), 9 + 4, 5)}, ReopenOutcome::kKept},
      });
}
