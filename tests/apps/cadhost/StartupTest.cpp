// The HVAC module's start-up, commands and unload as the host sees them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbLayerTable.h"
#include "settings/MvAcDrawingSettings.h"

#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::RunProcess;

namespace {

// The output between two markers (the rest of the output when `to` is not found).
std::string Between(const std::string& output, const std::string& from, const std::string& to) {
  // The result starts with the from marker itself and stops just before to: for "a[b]c" with "["
  // and "]" it is "[b". A missing from gives an empty string. The search for to begins after from,
  // so the two markers may share text.
  const auto start = output.find(from);
  if (start == std::string::npos) return std::string();
  const auto end = output.find(to, start + from.size());
  return output.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

// A module initialises itself once per process, so the host refuses to load it again
// after an unload and says why; the command fails.
TEST(HvacModuleStartup, RegistersItsClassesAndALoadAfterUnloadIsRefused) {
  // The script goes on after a failed command, which is how the last CLASSES can show the state
  // after the refused APPLOAD. That single failure is what makes the exit code 1.
  const auto run = RunProcess(BinPath("cadhost"), {"-c", "CLASSES; APPUNLOAD; CLASSES; APPLOAD; CLASSES; QUIT"});
  ASSERT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("cadhost: 1 command failed, the first APPLOAD"), std::string::npos) << run.output;
  // Start-up itself prints nothing.
  const std::string startup = Between(run.output, "cadhost: loaded", "\nClass ");
  // The first letter is left off so that both "Error" and "error" match.
  EXPECT_EQ(startup.find("rror"), std::string::npos) << run.output;

  // Cut off at the unload, so that a line from a later listing cannot satisfy the checks below.
  const std::string first = Between(run.output, "\nClass ", "cadhost: unloaded");
  // Each entry is matched as a substring, so one that stops before the application name leaves
  // that part unchecked.
  for (const char* line : {
           "Class MvAcEntity (MV_HVAC_ENTITY) parent AcDbEntity version 21.0 proxy flags 895 application AERODUX",
           "Class MvAcBlockActivator (MV_HVAC_BLOCK_ACTIVATOR) parent MvAcEntity version 21.0 proxy flags 895",
           "Class MvAcDrawingSettings (MV_AERODUX_DRAWING_SETTINGS) parent AcDbObject version 21.0 proxy flags 895 "
           "application AERODUX",
           "Class MvAcTextController (MV_TEXT_CONTROLLER) parent AcDbObject version 21.0 proxy flags 895",
           "Class MvAcRoomTextController (MV_ROOMTEXT_CONTROLLER) parent AcDbObject version 21.0 proxy flags 895",
           "Class DynamicGeometryDictionary (MV_DG_DICTIONARY) parent AcDbDictionary version 21.0 proxy flags 895",
           "Class DynamicGeometryLeaf (MV_DG_DICT_LEAF) parent AcDbObject version 21.0 proxy flags 895",
           "Class MvAcSpace (MVACSPACE) parent AcDbEntity version 33.55 proxy flags 0 application \"MVACAERODUXSPAC\"",
       }) {
    EXPECT_NE(first.find(line), std::string::npos) << line << "\n" << run.output;
  }
  // No class after the unload, and none after the refused load either.
  const auto unloaded = run.output.find("cadhost: unloaded");
  // Searching from the unload onwards ties the refusal to the second load.
  const auto refused = run.output.find(
      "cadhost: the module was loaded before in this process; start cadhost again to load it\n", unloaded);
  // Two separate empty listings are wanted: none is the first after the unload, noneAgain the
  // first after the refusal. The comparison below keeps one listing from serving as both.
  const auto none = run.output.find("\n0 application classes", unloaded);
  const auto noneAgain = run.output.find("\n0 application classes", refused);
  // npos is the largest value of its type, so a refusal that was not found would pass as later
  // than everything; it has to be ruled out before positions are compared.
  ASSERT_NE(refused, std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("cadhost: loaded", unloaded), std::string::npos) << run.output;
  EXPECT_LT(none, refused) << run.output;
  EXPECT_NE(noneAgain, std::string::npos) << run.output;
}

// The command group outlives the unload, but the module's code leaves the process with
// it: nothing the host or the platform loaded keeps the module mapped.
TEST(HvacModuleStartup, CommandsOfTheUnloadedModuleAreRefused) {
  const auto run = RunProcess(BinPath("cadhost"), {"-c", "APPUNLOAD; ADUXRESOLUTION; QUIT"});
  ASSERT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("Command \"ADUXRESOLUTION\" belongs to a module that is not loaded."), std::string::npos)
      << run.output;
  // The prompt is the command's first visible act, so its absence shows that the command body did
  // not run.
  EXPECT_EQ(run.output.find("Specify resolution"), std::string::npos) << run.output;
}

TEST(HvacModuleStartup, ResolutionCommandRegeneratesOnlyOnANormalAnswer) {
  // The three runs of the command answer with nothing, with 8 and with nothing again. The prompt
  // shows the current value in angle brackets, so the expected trace is <16>, <16> (the empty
  // answer changed nothing), one regeneration, then <8>.
  const auto run = RunProcess(BinPath("cadhost"), {"-c", "ADUXRESOLUTION; ; ADUXRESOLUTION; 8; ADUXRESOLUTION; ; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto first = run.output.find("\nSpecify resolution: <16>");
  // Starting one past the first match keeps the search from finding the same prompt again.
  const auto second = run.output.find("\nSpecify resolution: <16>", first + 1);
  const auto regen = run.output.find("Regenerated 0 entities");
  const auto third = run.output.find("\nSpecify resolution: <8>");
  // All four texts must be present before their positions mean anything, since npos would compare
  // as the latest position.
  ASSERT_NE(first, std::string::npos) << run.output;
  ASSERT_NE(second, std::string::npos) << run.output;
  ASSERT_NE(regen, std::string::npos) << run.output;
  ASSERT_NE(third, std::string::npos) << run.output;
  EXPECT_LT(second, regen);
  EXPECT_LT(regen, third);
  // Only the one normal answer regenerated.
  EXPECT_EQ(run.output.find("Regenerated", regen + 1), std::string::npos) << run.output;
}

TEST(HvacModuleStartup, StartsSilentlyWithOrWithoutACatalogue) {
  aerodux::test::TempDir empty("empty-install");
  const std::string module = BinPath("libMvAcAeroduxEnabler.so");
  // The first folder is a fresh empty one, the second the data folder set at build time; the
  // expected output is the same for both.
  for (const std::string& install : {empty.path().string(), std::string(AERODUX_DATA_DIR)}) {
    const auto run = RunProcess(BinPath("cadhost"), {"--install", install, "-c", "QUIT"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The whole output is compared, not searched, so one extra line of any kind fails the test.
    EXPECT_EQ(run.output, "cadhost: loaded " + module + "\ncadhost: unloaded " + module + "\n") << install;
  }
}

TEST(HvacModuleStartup, ModuleWhoseObjectsAreInTheDrawingIsNotUnloaded) {
  aerodux::test::TempDir dir;
  const auto made = dir / "made.drw";
  {
    // The class has to be registered in this process too, because the test creates the settings
    // object itself; cadhost runs as a separate process and sees only the saved file.
    MvAcDrawingSettings::rxInit();
    AcDbDatabase db;
    auto* object = new MvAcDrawingSettings;
    MvAcDrawingSettings::StoreDrawingSettingsObject(&db, object);
    // The database owns the object once it is stored, so it is closed here and not deleted, and
    // this comes before the save.
    object->close();
    ASSERT_EQ(db.saveAs(made.wstring().c_str()), Acad::eOk);
  }
  const std::string again = (dir / "again.drw").string();
  // The first APPUNLOAD meets the open drawing and is refused; SAVE must still work after that,
  // and after CLOSE the second APPUNLOAD can go through.
  const auto run = RunProcess(BinPath("cadhost"),
                              {"-c", "OPEN " + made.string() + "; APPUNLOAD; SAVE " + again + "; CLOSE; APPUNLOAD; QUIT"});
  EXPECT_EQ(run.exitCode, 1) << "the refused APPUNLOAD fails the run\n" << run.output;
  const auto refused = run.output.find("CLOSE it before unloading");
  const auto saved = run.output.find("Saved " + again);
  // This is the first unload in the output. Had the first APPUNLOAD succeeded, it would come
  // before the "Saved" line and the last comparison would fail.
  const auto unloaded = run.output.find("cadhost: unloaded");
  ASSERT_NE(refused, std::string::npos) << run.output;
  EXPECT_LT(refused, saved) << run.output;
  EXPECT_LT(saved, unloaded) << run.output;
}

namespace {

// A drawing with two model-space references of the outline block "Aerodux_2D" (the one
// at lockedIndex on a locked layer; -1 for none) and one in paper space.
void WriteOutlineDrawing(const std::filesystem::path& path, int lockedIndex) {
  AcDbDatabase db;
  AcDbBlockTable* blocks = nullptr;
  // The block table stays open for write until all references are placed, because the loop below
  // fetches the spaces through it.
  db.getSymbolTable(blocks, AcDb::kForWrite);
  auto* outline = new AcDbBlockTableRecord;
  outline->setName(L"Aerodux_2D");
  AcDbObjectId outlineId;
  blocks->add(outlineId, outline);
  outline->close();
  AcDbLayerTable* layers = nullptr;
  db.getSymbolTable(layers, AcDb::kForWrite);
  auto* locked = new AcDbLayerTableRecord;
  locked->setName(L"Locked");
  locked->setIsLocked(true);
  AcDbObjectId lockedId;
  layers->add(lockedId, locked);
  locked->close();
  layers->close();
  // The order matters: indices 0 and 1 are the model-space references, in the order they are
  // appended, and 2 is the paper-space one.
  const ACHAR* spaces[] = {ACDB_MODEL_SPACE, ACDB_MODEL_SPACE, ACDB_PAPER_SPACE};
  for (int i = 0; i < 3; ++i) {
    AcDbBlockTableRecord* record = nullptr;
    blocks->getAt(spaces[i], record, AcDb::kForWrite);
    auto* reference = new AcDbBlockReference(AcGePoint3d::kOrigin, outlineId);
    // The defaults include the layer, so they are set before setLayer; the other way round the
    // locked layer would be overwritten.
    reference->setDatabaseDefaults(&db);
    if (i == lockedIndex) reference->setLayer(lockedId);
    AcDbObjectId id;
    // From here the database owns the reference, which is why it is closed and not deleted.
    record->appendAcDbEntity(id, reference);
    reference->close();
    record->close();
  }
  blocks->close();
  ASSERT_EQ(db.saveAs(path.wstring().c_str()), Acad::eOk);
}

// The references of the outline block left in the spaces of a drawing file: model, paper.
std::pair<int, int> OutlineReferences(const std::filesystem::path& path) {
  // A database that is to be filled by readDwgFile is made without the default drawing contents.
  AcDbDatabase db(false);
  // A count cannot be negative, so an unreadable file never equals an expected pair.
  if (db.readDwgFile(path.wstring().c_str()) != Acad::eOk) return {-1, -1};
  int counts[2] = {0, 0};
  AcDbBlockTable* blocks = nullptr;
  db.getSymbolTable(blocks, AcDb::kForRead);
  const ACHAR* spaces[] = {ACDB_MODEL_SPACE, ACDB_PAPER_SPACE};
  for (int s = 0; s < 2; ++s) {
    AcDbBlockTableRecord* record = nullptr;
    blocks->getAt(spaces[s], record, AcDb::kForRead);
    AcDbBlockTableRecordIterator* it = nullptr;
    record->newIterator(it);
    for (; !it->done(); it->step()) {
      AcDbEntity* entity = nullptr;
      // An entity that does not open needs no close; the loop still steps on.
      if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
      // The cast tests the class and not which block is referenced. That is enough here because
      // WriteOutlineDrawing puts no other block references in the spaces.
      if (AcDbBlockReference::cast(entity) != nullptr) ++counts[s];
      entity->close();
    }
    // The iterator belongs to the caller.
    delete it;
    record->close();
  }
  blocks->close();
  return {counts[0], counts[1]};
}

}  // namespace

TEST(HvacModuleCommands, Hide2DErasesModelSpaceOutlinesAndReportsALockedLayer) {
  aerodux::test::TempDir dir;
  // The message follows the last matching reference, so a locked first one goes unsaid.
  struct Case {
    int lockedIndex;
    std::pair<int, int> left;
    bool message;
  };
  // With no locked layer both model references go and nothing is said. With index 1 locked, the
  // last one stays and the message appears. With index 0 locked, one also stays, but the last
  // reference was erased, so there is no message. The paper-space reference is left in all three.
  for (const Case& c : {Case{-1, {0, 1}, false}, Case{1, {1, 1}, true}, Case{0, {1, 1}, false}}) {
    const auto made = dir / "outlines.drw";
    const auto after = dir / "after.drw";
    WriteOutlineDrawing(made, c.lockedIndex);
    const auto run = RunProcess(BinPath("cadhost"),
                                {"-c", "OPEN " + made.string() + "; ADUXHIDE2D; SAVE " + after.string() + "; QUIT"});
    // A locked layer is reported but does not count as a failed command.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(OutlineReferences(after), c.left) << run.output;
    // Two references start in model space: {0, 1} left means "2 references", {1, 1} left means "1
    // reference".
    const int erased = 2 - c.left.first;
    EXPECT_NE(run.output.find("\n" + std::to_string(erased) + (erased == 1 ? " reference" : " references") +
                              " of the block Aerodux_2D erased\n"),
              std::string::npos)
        << run.output;
    // Comparing presence with the flag checks both directions: the message must appear in the
    // locked-last case and must be absent in the others.
    EXPECT_EQ(run.output.find("\nPlease unlock layer Aerodux2D before running this command") != std::string::npos,
              c.message)
        << run.output;
  }
}
