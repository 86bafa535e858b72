// The module's exported functions called through cadhost as the suite's other modules
// call them: part fields, extended data with undo, the activator, the part body, the
// project import, the model check and the two exports.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcRxClass.h"
#include "host/MvAcBlockActivator.h"
#include "object/MvBuildAllClasses.h"
#include "products/circular/VCircStraight.h"
#include "support/BlockRecords.h"
#include "support/ProductEntities.h"
#include "support/SystemCadhost.h"
#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

namespace {

// The handles that LIST printed, in order.
std::vector<std::string> ListedHandles(const std::string& output) {
  std::vector<std::string> handles;
  const std::string key = "Handle = ";
  for (auto at = output.find(key); at != std::string::npos; at = output.find(key, at + 1)) {
    const auto from = at + key.size();
    handles.push_back(output.substr(from, output.find('\n', from) - from));
  }
  return handles;
}

void ExpectLines(const aerodux::test::ProcessResult& result, std::initializer_list<std::string> lines) {
  std::size_t from = 0;
  for (const std::string& line : lines) {
    const auto at = result.output.find("\n" + line + "\n", from);
    EXPECT_NE(at, std::string::npos) << "in order: " << line << "\n" << result.output;
    if (at != std::string::npos) from = at + 1;
  }
}

// A project of two flow points of 40 and 55 l/s.
std::string TwoProductProject() {
  std::string json = "[";
  for (const char* flow : {"40", "55"}) {
    if (json.size() > 1) json += ",";
    json += R"({"ProductConfigDto":{"Extras":{"VentilationData":{}},"AeroduxClassName":"VCircFlowPoint",)"
            R"("AeroduxDimensions":[{"Name":"diameter","Value":"125"}],"WorkingSetupId":0,"ProductName":"KFP",)"
            R"("ArticleName":"KFP-125","SystemTypeId":1,"CatalogCategoryId":28},)"
            R"("Position":{"X":100,"Y":200,"Z":2500},"Direction":{"X":1,"Y":0,"Z":0},"Normal":{"X":0,"Y":0,"Z":1},)"
            R"("AirFlow":)" + std::string(flow) + R"(,"TotalPressureDrop":31})";
  }
  return json + "]";
}

// The handle text of an entity of a test's drawing.
std::string HandleText(const AcDbObjectId& id) {
  const std::wstring text = id.handle().text();
  return std::string(text.begin(), text.end());
}

class ExportCommands : public ::testing::Test {
 protected:
  // A drawing of one circular straight of 42.5 l/s; its handle.
  std::string StraightDrawing() {
    auto* straight = new VCircStraight(160, 1000);
    straight->flow = 42.5;
    const std::vector<std::string> handles = aerodux::test::WriteProductDrawing(drawing, {straight});
    EXPECT_EQ(handles.size(), 1u);
    return handles.empty() ? "" : handles.front();
  }
  aerodux::test::ProcessResult Run(const std::string& commands, bool withDrawing = true) {
    std::vector<std::string> args;
    if (withDrawing) args = {"--drawing", drawing.string()};
    args.insert(args.end(), {"-c", commands + "; QUIT"});
    return RunProcess(BinPath("cadhost"), args);
  }

  TempDir dir;
  std::filesystem::path drawing = dir / "straight.drw";
};

TEST_F(ExportCommands, PartFieldsExtendedDataActivatorAndBody) {
  const std::string h = StraightDrawing();
  const auto result =
      Run("PARTFIELD D " + h + " /Part/Flow; PARTFIELD S " + h + " /part/classname; PARTFIELD V " + h +
          " /Part/NoSuchField; PARTFIELD D FFFFF /Part/Flow; EXTDATA GET " + h + " AERODUX SEL_MODEL; EXTDATA SET " + h +
          " AERODUX SEL_MODEL KX 1; EXTDATA GET " + h + " AERODUX SEL_MODEL; EXTDATA SET " + h +
          " AERODUX SEL_MODEL KY; UNDO; EXTDATA GET " + h + " AERODUX SEL_MODEL; EXTDATA DEL " + h +
          " AERODUX SEL_MODEL; EXTDATA GET " + h + " AERODUX SEL_MODEL; ACTIVATOR " + h + "; PARTBODY " + h +
          " 8; PARTBODY FFFFF 8");
  EXPECT_EQ(result.exitCode, 0) << result.output;
  ExpectLines(result, {"PARTFIELD 1 42.5", "PARTFIELD 1 \"VCircStraight\"", "PARTFIELD 0 0,0,0", "PARTFIELD 0",
                       "EXTDATA 1 \"\"", "EXTDATA 1", "EXTDATA 1 \"KX 1\"", "EXTDATA 1", "EXTDATA 1 \"KX 1\"",
                       "EXTDATA 1", "EXTDATA 1 \"\"", "ACTIVATOR 0 \"\"", "PARTBODY 0"});
  EXPECT_NE(result.output.find("\nPARTBODY 1 "), std::string::npos) << result.output;
}

TEST_F(ExportCommands, TheActivatorOfABlockReferenceIsNamedByItsHandle) {
  MvBuildAllClasses();
  MvAcEntity::rxInit();
  MvAcBlockActivator::rxInit();
  acrxBuildClassHierarchy();
  std::string activated, plain, activator;
  {
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    const AcDbObjectId symbol = aerodux::test::AddBlockRecord(db, L"SYMBOL");
    const AcDbObjectId activatorId =
        aerodux::test::AppendProduct(db, new VCircStraight(160, 1000), new MvAcBlockActivator);
    const AcDbObjectId reference = aerodux::test::Append(db, new AcDbBlockReference({0, 0, 0}, symbol));
    AcDbObject* opened = nullptr;
    ASSERT_EQ(acdbOpenObject(opened, reference, AcDb::kForWrite), Acad::eOk);
    opened->addPersistentReactor(activatorId);
    opened->close();
    activated = HandleText(reference);
    plain = HandleText(aerodux::test::Append(db, new AcDbBlockReference({5, 0, 0}, symbol)));
    activator = HandleText(activatorId);
    ASSERT_EQ(db.saveAs(drawing.wstring().c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  const auto result = Run("ACTIVATOR " + activated + "; ACTIVATOR " + plain + "; ACTIVATOR " + activator);
  EXPECT_EQ(result.exitCode, 0) << result.output;
  ExpectLines(result, {"ACTIVATOR 1 \"" + activator + "\"", "ACTIVATOR 0 \"\"", "ACTIVATOR 0 \"\""});
}

TEST_F(ExportCommands, AMistypedLineFailsWithItsUsage) {
  const auto result = Run("PARTFIELD X 1A /Part/Flow; EXTDATA GET 1A; PARTBODY 1A many", false);
  EXPECT_EQ(result.exitCode, 1) << result.output;
  EXPECT_NE(result.output.find("cadhost: 3 commands failed, the first PARTFIELD"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("Usage: EXTDATA GET|SET|DEL handle group key [value]"), std::string::npos)
      << result.output;
}

TEST_F(ExportCommands, TheProjectImportWritesOnlyWhatItReads) {
  const std::string good = (dir / "two.json").string();
  const std::string bad = (dir / "bad.json").string();
  WriteFileBytes(good, TwoProductProject());
  WriteFileBytes(bad, "this is not JSON");
  const std::string saved = (dir / "imported.drw").string();
  const auto imported = Run("PXIMPORT " + bad + "; PXIMPORT " + good + "; LIST; SAVE " + saved, false);
  EXPECT_EQ(imported.exitCode, 0) << imported.output;
  ExpectLines(imported, {"PXIMPORT 0", "PXIMPORT 2"});
  const std::vector<std::string> handles = ListedHandles(imported.output);
  ASSERT_EQ(handles.size(), 2u) << imported.output;
  // The refused text took no handle: the products get the handles they get without it.
  EXPECT_EQ(ListedHandles(Run("PXIMPORT " + good + "; LIST", false).output), handles);

  drawing = saved;
  const auto flows = Run("PARTFIELD D " + handles[0] + " /Part/Flow; PARTFIELD D " + handles[1] + " /Part/Flow");
  EXPECT_EQ(flows.exitCode, 0) << flows.output;
  ExpectLines(flows, {"PARTFIELD 1 40", "PARTFIELD 1 55"});

  const auto missing = Run("PXIMPORT " + (dir / "none.json").string(), false);
  EXPECT_EQ(missing.exitCode, 1) << missing.output;
  EXPECT_NE(missing.output.find("\nCannot read " + (dir / "none.json").string() + "\n"), std::string::npos)
      << missing.output;
}

TEST_F(ExportCommands, TheModelCheckAndTheExportsWriteTheirFiles) {
  StraightDrawing();
  const std::string none = (dir / "none.xml").string();
  const std::string all = (dir / "all.xml").string();
  const std::string parts = (dir / "parts.xml").string();
  const std::string settings = (dir / "settings.xml").string();
  const auto result = Run("MODELCHECK " + none + " 9; MODELCHECK " + all + " 0; MODELEXPORT " + parts +
                          "; SETTINGSEXPORT " + settings);
  EXPECT_EQ(result.exitCode, 0) << result.output;
  ExpectLines(result, {"MODELCHECK 1", "MODELCHECK 1", "MODELEXPORT 1", "SETTINGSEXPORT 1"});
  const std::string report = ReadFileBytes(none);
  EXPECT_NE(report.find("<Report>"), std::string::npos) << report;
  EXPECT_EQ(report.find("<Issue>"), std::string::npos) << report;
  EXPECT_NE(ReadFileBytes(all).find("Unconnected edge"), std::string::npos) << ReadFileBytes(all);
  EXPECT_NE(ReadFileBytes(parts).find("<Parts"), std::string::npos);
  EXPECT_NE(ReadFileBytes(settings).find("<ProjectSettings"), std::string::npos);

  const std::string unwritable = (dir / "no" / "such" / "folder.xml").string();
  const auto failed = Run("MODELCHECK " + unwritable + " 9; MODELEXPORT " + unwritable);
  EXPECT_EQ(failed.exitCode, 1) << failed.output;
  // The module says why as it fails; the host then prints the result.
  const std::string why = "Cannot write " + unwritable + ": No such file or directory";
  ExpectLines(failed, {why, "MODELCHECK 0", why, "MODELEXPORT 0"});
}

}  // namespace
