// The installation's sample drawing taken through cadhost with the HVAC module: opened,
// saved, reopened and saved again, and the products of the last file read back here.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcRxClass.h"
#include "arx/AcUtText.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "joint/MvJoint.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;

namespace {

std::string Sample() { return std::string(AERODUX_DATA_DIR) + "/Samples/DuctRun.drw"; }

// One product of the sample's run, in flow order. Every product holds its sizes; the
// straights, the reducer and the cap have their origin in their middle, the bend at its
// arc centre.
struct Expected {
  const char* className;
  const char* sizeName;
  const char* model;  // the catalogue's product id of the size
  const char* artNr;  // the size's article number in the catalogue
  AcGePoint3d inlet;
  AcGePoint3d origin;
  AcGeVector3d flow;  // the product's first axis: the flow at its inlet
  double side;        // its second axis: to the left of the flow in plan (+1) or the right
  const char* jointClass;
  int joints;
  MvObject::DataMap sizes;  // the named parameters
};

const Expected kRun[] = {
    {"VCircStraight", "SR-200", "SR", "10200", {0, 0, 0}, {750, 0, 0}, {1, 0, 0}, 1, "VCircFemale", 2,
     {{"diameter", 200}, {"length", 1500}}},
    {"VCircBend", "AXB90 200", "AXB90", "290200", {1500, 0, 0}, {1500, 225, 0}, {1, 0, 0}, -1, "VCircMale", 2,
     {{"diameter1", 200}, {"angle", std::numbers::pi / 2}, {"length", 225}, {"length1", 225}}},
    {"VCircStraight", "SR-200", "SR", "10200", {1725, 225, 0}, {1725, 1225, 0}, {0, 1, 0}, 1, "VCircFemale", 2,
     {{"diameter", 200}, {"length", 2000}}},
    {"VCircReducer", "AXR 200-160", "AXR", "4200160", {1725, 2225, 0}, {1725, 2275, 0}, {0, 1, 0}, 1, "VCircMale", 2,
     {{"diameter1", 200}, {"diameter2", 160}, {"length", 100}}},
    {"VCircStraight", "SR-160", "SR", "10160", {1725, 2325, 0}, {1725, 2825, 0}, {0, 1, 0}, 1, "VCircFemale", 2,
     {{"diameter", 160}, {"length", 1000}}},
    {"VCircEndCap", "AXEC 160", "AXEC", "52160", {1725, 3325, 0}, {1725, 3345, 0}, {0, 1, 0}, 1, "VCircMale", 1,
     {{"diameter1", 160}, {"length", 40}}},
};
// The maker the sample catalogue gives each of the run's series.
constexpr const char* kMaker = "AERODUX SAMPLE";
constexpr int kProducts = static_cast<int>(std::size(kRun));

aerodux::test::ProcessResult Cadhost(const std::string& commands) {
  return RunProcess(BinPath("cadhost"), {"--install", AERODUX_DATA_DIR, "-c", commands});
}

// The product entities that LIST showed.
int ListedProducts(const std::string& output) {
  int count = 0;
  for (size_t at = output.find("\nMV_HVAC_ENTITY  Layer"); at != std::string::npos;
       at = output.find("\nMV_HVAC_ENTITY  Layer", at + 1))
    ++count;
  return count;
}

// Opens, saves and lists in one cadhost run; the run's output. The listing comes after
// the save, for listing refreshes the products' stored size names.
std::string OpenListSave(const std::string& from, const std::string& to) {
  const auto run = Cadhost("OPEN " + from + "; SAVE " + to + "; LIST; QUIT");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Opened " + from), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Saved " + to), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("unread record"), std::string::npos) << run.output;
  return run.output;
}

// The products of the drawing's model space, in entity order; the database owns them.
std::vector<MvProduct*> Products(AcDbDatabase& db) {
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  db.getSymbolTable(blocks, AcDb::kForRead);
  blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
  blocks->close();
  std::vector<MvProduct*> products;
  for (const AcDbObjectId& id : model->entityIds()) {
    MvAcEntity* entity = nullptr;
    MvProduct* product = OpenProduct(id, entity, AcDb::kForRead);
    if (product) {
      EXPECT_EQ(product->handle.text, MvAcProductInterface::HandleToString(entity->objectHandle()));
      products.push_back(product);
    }
    if (entity) entity->close();
  }
  model->close();
  return products;
}

// The record of product i's joint names joint otherJoint of product j, by handle and by
// the id it was made with: the products' places in the run from 1, as the tool's
// product table gave them out.
void ExpectJoined(const std::vector<MvProduct*>& products, int i, int joint, int j, int otherJoint) {
  const MvProductConnection* record = products[i]->connections.GetAtJointIndex(joint);
  ASSERT_NE(record, nullptr) << "joint " << joint;
  EXPECT_EQ(record->otherJointIndex, otherJoint);
  EXPECT_EQ(record->otherHandle.text, products[j]->handle.text);
  EXPECT_EQ(record->otherProductId.Data(), static_cast<std::uint32_t>(j + 1));
}

}  // namespace

TEST(SampleDrawingTool, WritesTheSameSampleSilentlyAndReportsAFailure) {
  TempDir dir;
  const std::string file = (dir / "DuctRun.drw").string();
  const std::string linetypes = std::string(AERODUX_SOURCE_DIR) + "/data/Aerodux.lin";
  const std::string catalogue = std::string(AERODUX_DATA_DIR) + "/Db/SE/products.qpd";
  const auto made = RunProcess(BinPath("sampledrawing"), {file, linetypes, catalogue});
  EXPECT_EQ(made.exitCode, 0);
  EXPECT_EQ(made.output, "");
  EXPECT_EQ(ReadFileBytes(file), ReadFileBytes(Sample()));

  const std::string nowhere = (dir / "no such folder" / "DuctRun.drw").string();
  const auto failed = RunProcess(BinPath("sampledrawing"), {nowhere, linetypes, catalogue});
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.output.rfind("sampledrawing: cannot save " + nowhere, 0), 0u) << failed.output;
}

// Without its catalogue the tool makes nothing: a missing file and one that is no
// catalogue are named, and no drawing is written.
TEST(SampleDrawingTool, RefusesACatalogueItCannotRead) {
  TempDir dir;
  const std::string linetypes = std::string(AERODUX_SOURCE_DIR) + "/data/Aerodux.lin";
  const std::string notACatalogue = (dir / "products.qpd").string();
  aerodux::test::WriteFileBytes(notACatalogue, "not a catalogue");
  for (const std::string& catalogue : {(dir / "missing.qpd").string(), notACatalogue}) {
    const std::string file = (dir / "DuctRun.drw").string();
    const auto refused = RunProcess(BinPath("sampledrawing"), {file, linetypes, catalogue});
    EXPECT_EQ(refused.exitCode, 1) << catalogue;
    EXPECT_EQ(refused.output, "sampledrawing: cannot read the catalogue " + catalogue + "\n");
    EXPECT_FALSE(std::filesystem::exists(file)) << catalogue;
  }
}

TEST(SampleDrawingInCadhost, OpenSaveReopenSaveKeepsTheFileAndEveryProduct) {
  TempDir dir;
  const std::string first = (dir / "first.drw").string();
  const std::string second = (dir / "second.drw").string();
  const std::string opened = OpenListSave(Sample(), first);
  const std::string reopened = OpenListSave(first, second);

  EXPECT_EQ(ListedProducts(opened), kProducts) << opened;
  EXPECT_EQ(ListedProducts(reopened), kProducts) << reopened;
  const std::string listed = "\n" + std::to_string(kProducts) + " entities listed\n";
  EXPECT_NE(reopened.find(listed), std::string::npos) << reopened;
  const std::string bytes = ReadFileBytes(first);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(ReadFileBytes(second), bytes);
  // The sample holds its products as the module writes them.
  EXPECT_EQ(ReadFileBytes(Sample()), bytes);
}

// The sample's run is connected: its bend's joint lies at y = 225.00000000000003 where
// the straight's lies at 225, and the project's connection distance is 0. The model
// check finds the run's one free end and nothing else.
TEST(SampleDrawingInCadhost, TheModelCheckFindsOnlyTheFreeEnd) {
  TempDir dir;
  const std::string report = (dir / "m.xml").string();
  const auto run = Cadhost("OPEN " + Sample() + "; MODELCHECK " + report + " 0; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string text = ReadFileBytes(report);
  size_t issues = 0;
  for (size_t at = text.find("<Issue>"); at != std::string::npos; at = text.find("<Issue>", at + 1)) ++issues;
  EXPECT_EQ(issues, 1u) << text;
  EXPECT_NE(text.find("<Description>Unconnected edge [Circular straight duct]</Description>"), std::string::npos)
      << text;
}

TEST(SampleDrawingInCadhost, ReopenedProductsKeepClassesSizesPlacementsAndConnections) {
  TempDir dir;
  const std::string first = (dir / "first.drw").string();
  const auto second = dir / "second.drw";
  OpenListSave(Sample(), first);
  OpenListSave(first, second.string());

  MvBuildAllClasses();
  MvAcEntity::rxInit();
  acrxBuildClassHierarchy();
  AcDbDatabase sample(false);
  AcDbDatabase db(false);
  ASSERT_EQ(sample.readDwgFile(acut_detail::Utf8ToWide(Sample()).c_str()), Acad::eOk);
  ASSERT_EQ(db.readDwgFile(second.wstring().c_str()), Acad::eOk);
  const std::vector<MvProduct*> made = Products(sample);
  const std::vector<MvProduct*> products = Products(db);
  ASSERT_EQ(static_cast<int>(made.size()), kProducts);
  ASSERT_EQ(static_cast<int>(products.size()), kProducts);
  for (int i = 0; i < kProducts; ++i) {
    SCOPED_TRACE(kRun[i].sizeName);
    MvProduct* product = products[i];
    EXPECT_EQ(product->GetClassName(), kRun[i].className);
    EXPECT_EQ(product->productSizeName, kRun[i].sizeName);
    EXPECT_EQ(product->systemName, "KX1");
    EXPECT_EQ(product->setName, "Vexa");
    EXPECT_EQ(product->model, kRun[i].model);
    EXPECT_EQ(product->GetArtNr(), kRun[i].artNr);
    EXPECT_EQ(product->maker, kMaker);
    EXPECT_EQ(product->GetPieceLabel(), std::to_string(i + 1));
    EXPECT_FALSE(product->GetGuid().empty());
    EXPECT_EQ(product->GetGuid(), made[i]->GetGuid());
    EXPECT_EQ(product->handle.text, made[i]->handle.text);
    EXPECT_TRUE(product->situation.origin.isEqualTo(kRun[i].origin)) << product->situation.origin.x << ","
                                                                      << product->situation.origin.y;
    for (const auto& [name, value] : kRun[i].sizes) EXPECT_EQ(product->GetData(name), value) << name;
    // Its joints come from its sizes: joint 0 on the inlet, which is the previous
    // product's joint 1.
    EXPECT_NEAR(product->GetGlobalJointPosition(0).distanceTo(kRun[i].inlet), 0, 1e-9);
    if (i > 0) {
      EXPECT_NEAR(product->GetGlobalJointPosition(0).distanceTo(products[i - 1]->GetGlobalJointPosition(1)), 0, 1e-9);
    }
    if (i + 1 < kProducts) {
      EXPECT_NEAR(product->GetGlobalJointPosition(1).distanceTo(kRun[i + 1].inlet), 0, 1e-9);
    }
    EXPECT_TRUE(product->situation.xAxis.isEqualTo(kRun[i].flow));
    EXPECT_TRUE(product->situation.yAxis.isEqualTo(AcGeVector3d::kZAxis.crossProduct(kRun[i].flow) * kRun[i].side));
    EXPECT_EQ(product->joints.NumberOfHardJoints(), kRun[i].joints);
    for (const auto& [index, joint] : product->joints.GetEntries()) {
      ASSERT_NE(joint, nullptr);
      EXPECT_EQ(joint->GetClassName(), kRun[i].jointClass);
    }
    EXPECT_EQ(product->connections.size(), (i > 0) + (i + 1 < kProducts));
    if (i > 0) ExpectJoined(products, i, 0, i - 1, 1);
    if (i + 1 < kProducts) ExpectJoined(products, i, 1, i + 1, 0);
  }
}

// The solid resolution changes how the products are drawn, never what the drawing holds:
// saved after regenerating at 16 and at 256 facets, the sample keeps its bytes.
TEST(SampleDrawingInCadhost, SavedAfterARegenerationAtAResolutionItKeepsItsBytes) {
  TempDir dir;
  const std::string at16 = (dir / "at16.drw").string(), at256 = (dir / "at256.drw").string();
  const auto run = Cadhost("OPEN " + Sample() + "; ADUXRESOLUTION; 16; SAVE " + at16 + "; ADUXRESOLUTION; 256; SAVE " +
                           at256 + "; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Regenerated 6 entities"), std::string::npos) << run.output;
  const std::string sample = ReadFileBytes(Sample());
  EXPECT_EQ(ReadFileBytes(at16), sample);
  EXPECT_EQ(ReadFileBytes(at256), sample);
}

// A product entity whose owner handle names no object in the DXF file is kept in model
// space and named in one line; the run keeps all its products.
TEST(SampleDrawingInCadhost, DxfInKeepsAnEntityOfAnUnknownOwnerAndSaysSo) {
  TempDir dir;
  const std::string dxf = (dir / "run.dxf").string();
  ASSERT_EQ(Cadhost("OPEN " + Sample() + "; DXFOUT " + dxf + "; QUIT").exitCode, 0);
  std::string text = ReadFileBytes(dxf);
  // The third product entity's owner, the group 330 right after its handle.
  std::size_t at = 0;
  for (int i = 0; i < 3; ++i) at = text.find("\nMV_HVAC_ENTITY\n", at + 1);
  ASSERT_NE(at, std::string::npos);
  const std::size_t owner = text.find("\n330\n", at) + 5;
  text.replace(owner, text.find('\n', owner) - owner, "ABCDEF");
  aerodux::test::WriteFileBytes(dxf, text);

  const auto result = Cadhost("DXFIN " + dxf + "; LIST; QUIT");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_NE(result.output.find("Read " + dxf), std::string::npos) << result.output;
  EXPECT_EQ(ListedProducts(result.output), kProducts) << result.output;
  const std::size_t line = result.output.find("DXFIN: owner not in the file; entities placed in model space: ");
  ASSERT_NE(line, std::string::npos) << result.output;
  EXPECT_EQ(result.output.find("DXFIN:", line + 1), std::string::npos) << "one line";
}
