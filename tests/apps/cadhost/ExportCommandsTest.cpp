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
  // The search resumes one character past each match, so two LIST entries with the same handle
  // would both be returned. Output without the key gives an empty vector.
  for (auto at = output.find(key); at != std::string::npos; at = output.find(key, at + 1)) {
    const auto from = at + key.size();
    // A handle runs from the key to the end of its line. When the output stops without a line end,
    // find gives npos and substr takes what is left.
    handles.push_back(output.substr(from, output.find('\n', from) - from));
  }
  return handles;
}

// Checks that the lines occur whole and in the given order, with other output allowed between
// them. The search text has a line end on both sides, so 4 does not pass for 40, and a line at the
// very start of the output is not found.
void ExpectLines(const aerodux::test::ProcessResult& result, std::initializer_list<std::string> lines) {
  std::size_t from = 0;
  for (const std::string& line : lines) {
    const auto at = result.output.find("\n" + line + "\n", from);
    EXPECT_NE(at, std::string::npos) << "in order: " << line << "\n" << result.output;
    // Stepping one character keeps the closing line end of this match available as the opening one
    // of the next: in "\nA\nB\n" A matches at 0, the search goes on from 1, and B matches at 2. A
    // line given twice therefore has to be printed twice. A missing line leaves the position
    // alone, so the lines after it are still checked from the last match.
    if (at != std::string::npos) from = at + 1;
  }
}

// A project of two flow points of 40 and 55 l/s.
std::string TwoProductProject() {
  std::string json = "[";
  for (const char* flow : {"40", "55"}) {
    // Only the opening bracket is there before the first product, so the comma goes before the
    // second one alone.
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
  // Narrowing character by character is enough because a handle's text is hexadecimal digits,
  // which are plain ASCII.
  const std::wstring text = id.handle().text();
  return std::string(text.begin(), text.end());
}

// Gives each test its own temporary folder and drawing path. A test first puts a drawing at that
// path, or points the path at another file, and then runs cadhost on it. Each Run is a new
// process, so whatever one run leaves for the next has to go through a file.
class ExportCommands : public ::testing::Test {
 protected:
  // A drawing of one circular straight of 42.5 l/s; its handle.
  std::string StraightDrawing() {
    auto* straight = new VCircStraight(160, 1000);
    straight->flow = 42.5;
    const std::vector<std::string> handles = aerodux::test::WriteProductDrawing(drawing, {straight});
    // An EXPECT, because the fatal ASSERT macros cannot be used in a function that returns a
    // value. The return below therefore has to cope with an empty list itself.
    EXPECT_EQ(handles.size(), 1u);
    return handles.empty() ? "" : handles.front();
  }
  // Passes the commands as one -c argument and appends QUIT, so callers leave it out. With
  // withDrawing true the file at the drawing path must have been written before; false starts the
  // host without a drawing.
  aerodux::test::ProcessResult Run(const std::string& commands, bool withDrawing = true) {
    std::vector<std::string> args;
    if (withDrawing) args = {"--drawing", drawing.string()};
    args.insert(args.end(), {"-c", commands + "; QUIT"});
    return RunProcess(BinPath("cadhost"), args);
  }

  TempDir dir;
  // Built from dir, so it has to stay declared after it: members are initialised in the order of
  // their declaration.
  std::filesystem::path drawing = dir / "straight.drw";
};

TEST_F(ExportCommands, PartFieldsExtendedDataActivatorAndBody) {
  const std::string h = StraightDrawing();
  // The undo is seen through the stored value: KX 1 is set and read, KY replaces it, UNDO takes
  // back that last change only, and the next GET reads KX 1 again. The lower-case path checks that
  // a field is found whatever its case, while the reply repeats the path as typed.
  const auto result =
      Run("PARTFIELD D " + h + " /Part/Flow; PARTFIELD S " + h + " /part/classname; PARTFIELD V " + h +
          " /Part/Joint[0]/Position; EXTDATA SET " + h + " AERODUX SEL_MODEL \"KX 1\"; EXTDATA GET " + h +
          " AERODUX SEL_MODEL; EXTDATA SET " + h + " AERODUX SEL_MODEL KY; UNDO; EXTDATA GET " + h +
          " AERODUX SEL_MODEL; EXTDATA DEL " + h + " AERODUX SEL_MODEL; PARTBODY " + h + " 4; PARTBODY " + h + " 32");
  EXPECT_EQ(result.exitCode, 0) << result.output;
  ExpectLines(result, {"PARTFIELD /Part/Flow of " + h + " = 42.5",
                       "PARTFIELD /part/classname of " + h + " = \"VCircStraight\"",
                       "EXTDATA AERODUX/SEL_MODEL of " + h + " set to \"KX 1\"",
                       "EXTDATA AERODUX/SEL_MODEL of " + h + " = \"KX 1\"",
                       "EXTDATA AERODUX/SEL_MODEL of " + h + " set to \"KY\"",
                       "EXTDATA AERODUX/SEL_MODEL of " + h + " = \"KX 1\"",
                       "EXTDATA AERODUX/SEL_MODEL of " + h + " deleted"});
  // Only the start of the reply is compared, so the coordinates themselves are not fixed by this
  // test.
  EXPECT_NE(result.output.find("\nPARTFIELD /Part/Joint[0]/Position of " + h + " = "), std::string::npos)
      << result.output;
  // The two ends of the resolutions the function builds at as asked give two bodies.
  const auto coarse = result.output.find("\nPARTBODY of " + h + ": ");
  // Has to stop the test here: with npos the search below would start at npos + 1, which wraps to
  // 0.
  ASSERT_NE(coarse, std::string::npos) << result.output;
  const auto fine = result.output.find("\nPARTBODY of " + h + ": ", coarse + 1);
  ASSERT_NE(fine, std::string::npos) << result.output;
  // The first ": " from the given position ends the reply's prefix, and stoi reads the digits
  // after it up to the first other character. A reply that does not start with a number there
  // makes stoi throw, which fails the test.
  const auto faces = [&](std::size_t at) { return std::stoi(result.output.substr(result.output.find(": ", at) + 2)); };
  EXPECT_LT(faces(coarse), faces(fine)) << result.output;
}

// Each call that cannot answer says why on the line before its reply, fails the run and
// leaves the drawing as it was.
TEST_F(ExportCommands, EachFunctionSaysWhyItCannotAnswer) {
  const std::string h = StraightDrawing();
  // The handles stand for different failures: FFFFF is well formed but not in the drawing, zz is
  // no hexadecimal number, and 1 exists but is the block table. Rows with the real handle get past
  // the lookup and fail later, on the path, the key, the characters or the kind of entity.
  const struct {
    std::string command;
    std::string reason;
    std::string reply;
  } rows[] = {
      {"PARTFIELD D FFFFF /Part/Flow", "No object of the drawing has the handle FFFFF",
       "PARTFIELD /Part/Flow of FFFFF: no number"},
      {"PARTFIELD S 1 /Part/ClassName", "The object 1 is no product (it is AcDbBlockTable)",
       "PARTFIELD /Part/ClassName of 1: no text"},
      {"PARTFIELD V zz /Part/Flow", "No object of the drawing has the handle zz", "PARTFIELD /Part/Flow of zz: no vector"},
      {"PARTFIELD D " + h + " /Part/NoSuchField", "The path /Part/NoSuchField gives no number of the product",
       "PARTFIELD /Part/NoSuchField of " + h + ": no number"},
      {"PARTFIELD S " + h + " /Nope/Nothing", "The path /Nope/Nothing gives no text of the product",
       "PARTFIELD /Nope/Nothing of " + h + ": no text"},
      {"PARTFIELD V " + h + " /Part/NoSuchField", "The path /Part/NoSuchField gives no point or vector of the product",
       "PARTFIELD /Part/NoSuchField of " + h + ": no vector"},
      {"EXTDATA GET FFFFF AERODUX K", "No object of the drawing has the handle FFFFF",
       "EXTDATA AERODUX/K of FFFFF: no value"},
      {"EXTDATA SET 1 AERODUX K V", "The object 1 is no product (it is AcDbBlockTable)",
       "EXTDATA AERODUX/K of 1: not set"},
      {"EXTDATA DEL FFFFF AERODUX K", "No object of the drawing has the handle FFFFF",
       "EXTDATA AERODUX/K of FFFFF: not deleted"},
      {"EXTDATA GET " + h + " AERODUX NOKEY", "The product " + h + " has no extended data AERODUX/NOKEY",
       "EXTDATA AERODUX/NOKEY of " + h + ": no value"},
      {"EXTDATA DEL " + h + " AERODUX NOKEY", "The product " + h + " has no extended data AERODUX/NOKEY",
       "EXTDATA AERODUX/NOKEY of " + h + ": not deleted"},
      {"EXTDATA SET " + h + " AERODUX K \xe4\xb8\xad\xe6\x96\x87",
       "The value holds characters the drawing's code page (Windows-1252) lacks",
       "EXTDATA AERODUX/K of " + h + ": not set"},
      {"EXTDATA SET " + h + " AERODUX \xc4\x80 V", "The key holds characters the drawing's code page (Windows-1252) lacks",
       "EXTDATA AERODUX/\xc4\x80 of " + h + ": not set"},
      {"ACTIVATOR FFFFF", "No object of the drawing has the handle FFFFF", "ACTIVATOR of FFFFF: none"},
      {"ACTIVATOR " + h, "The entity " + h + " is no block reference (it is MvAcEntity)", "ACTIVATOR of " + h + ": none"},
      {"ACTIVATOR 1", "The object 1 is no entity, or is erased", "ACTIVATOR of 1: none"},
      {"PARTBODY FFFFF 8", "No object of the drawing has the handle FFFFF", "PARTBODY of FFFFF: no body"},
      {"PARTBODY 1 8", "The object 1 is no product (it is AcDbBlockTable)", "PARTBODY of 1: no body"},
  };
  const std::string before = (dir / "before.drw").string();
  const std::string after = (dir / "after.drw").string();
  for (const auto& row : rows) {
    // Both copies are saved in the same run, around the command, so the command is all that stands
    // between them. The second SAVE also needs the host to carry on after a failed command.
    const auto result = Run("SAVE " + before + "; " + row.command + "; SAVE " + after);
    EXPECT_EQ(result.exitCode, 1) << row.command << "\n" << result.output;
    ExpectLines(result, {row.reason, row.reply});
    // Compares whole files byte for byte, so a stray change anywhere in the drawing shows up, not
    // just one in the object addressed.
    EXPECT_EQ(ReadFileBytes(after), ReadFileBytes(before)) << row.command;
  }
}

TEST_F(ExportCommands, TheActivatorOfABlockReferenceIsNamedByItsHandle) {
  // This test builds its drawing in its own process instead of through a helper that writes the
  // file, so the classes have to be registered here. The hierarchy is built last, once the rxInit
  // calls have added their classes.
  MvBuildAllClasses();
  MvAcEntity::rxInit();
  MvAcBlockActivator::rxInit();
  acrxBuildClassHierarchy();
  // Declared outside the block because the handles are needed after the database is gone; the
  // object ids belong to that database and end with it.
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
    // The persistent reactor is the link that ACTIVATOR follows. The second reference uses the
    // same block but gets no reactor, so the two differ in this link and their position only.
    // Adding it changes the reference, hence the opening for write.
    opened->addPersistentReactor(activatorId);
    opened->close();
    activated = HandleText(reference);
    plain = HandleText(aerodux::test::Append(db, new AcDbBlockReference({5, 0, 0}, symbol)));
    activator = HandleText(activatorId);
    ASSERT_EQ(db.saveAs(drawing.wstring().c_str()), Acad::eOk);
    // Cleared before the block ends, or the host services would keep a pointer to a destroyed
    // database.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  const auto result = Run("ACTIVATOR " + activated + "; ACTIVATOR " + plain + "; ACTIVATOR " + activator);
  // One of the three calls succeeds; the other two, on the plain reference and on the activator
  // itself, are enough to fail the run.
  EXPECT_EQ(result.exitCode, 1) << result.output;
  ExpectLines(result, {"ACTIVATOR of " + activated + " = " + activator, "The block reference " + plain + " has no activator",
                       "ACTIVATOR of " + plain + ": none", "ACTIVATOR of " + activator + ": none"});
}

TEST_F(ExportCommands, AMistypedLineFailsWithItsUsage) {
  // Each command is wrong in its form: X is not one of the field kinds D, S and V, GET lacks its
  // group and key, and "many" is no number. The count of 3 expected below shows that the host goes
  // on after each failure.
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
  // The unreadable file comes first, so anything it left behind would show in the LIST and the
  // handles that follow. It also sets the exit code to 1, although the second import succeeds.
  const auto imported = Run("PXIMPORT " + bad + "; PXIMPORT " + good + "; LIST; SAVE " + saved, false);
  EXPECT_EQ(imported.exitCode, 1) << imported.output;
  ExpectLines(imported, {"The project is no JSON: Invalid value. (at byte 1)", "PXIMPORT inserted no product",
                         "PXIMPORT inserted 2 products"});
  const std::vector<std::string> handles = ListedHandles(imported.output);
  ASSERT_EQ(handles.size(), 2u) << imported.output;
  // The refused text took no handle: the products get the handles they get without it.
  EXPECT_EQ(ListedHandles(Run("PXIMPORT " + good + "; LIST", false).output), handles);

  // Run opens whatever this path names, so from here on the saved import is the drawing. Handles
  // read in the earlier process are still valid because they are stored in the file.
  drawing = saved;
  const auto flows = Run("PARTFIELD D " + handles[0] + " /Part/Flow; PARTFIELD D " + handles[1] + " /Part/Flow");
  EXPECT_EQ(flows.exitCode, 0) << flows.output;
  // The flows also fix the order: the first handle listed belongs to the first product of the
  // array, with 40, and the second to the one with 55.
  ExpectLines(flows, {"PARTFIELD /Part/Flow of " + handles[0] + " = 40", "PARTFIELD /Part/Flow of " + handles[1] + " = 55"});

  const auto missing = Run("PXIMPORT " + (dir / "none.json").string(), false);
  EXPECT_EQ(missing.exitCode, 1) << missing.output;
  // Named as the other readers name a missing file.
  EXPECT_NE(missing.output.find("\nCannot read project: cannot find file " + (dir / "none.json").string() + "\n"),
            std::string::npos)
      << missing.output;
}

// A project file that gives no product, or gives fewer than it holds, is said why and
// fails the run; a byte-order mark before a project is passed over.
TEST_F(ExportCommands, TheProjectImportSaysWhatItRefused) {
  const std::string project = TwoProductProject();
  std::string oneBad = project;
  // The quotes in the search text keep it from matching inside KFP-125, and only the first hit is
  // replaced. So product 0 gets a negative diameter while product 1 stays valid, which shows that
  // one refused product holds back the whole project.
  oneBad.replace(oneBad.find("\"125\""), 5, "\"-125\"");
  std::filesystem::create_directory(dir / "folder.json");
  // The cut at 100 bytes falls inside a name: the comma after VCircFlowPoint is byte 90, so what
  // remains ends with an opening quote and "AeroduxDi". The string is never closed, and the error
  // is placed at the end of the text. A change to the start of TwoProductProject moves this point.
  const struct {
    std::string bytes;
    int exitCode;
    std::vector<std::string> lines;
  } rows[] = {
      {"\xEF\xBB\xBF" + project, 0, {"PXIMPORT inserted 2 products"}},
      {project.substr(0, 100), 1, {"The project is no JSON: Missing a closing quotation mark in string. (at byte 100)",
                                   "PXIMPORT inserted no product"}},
      {"", 1, {"The project is no JSON: The document is empty. (at byte 0)", "PXIMPORT inserted no product"}},
      {"{\"a\":1}", 1, {"The project is an object, not an array of products", "PXIMPORT inserted no product"}},
      {"[]", 1, {"The project holds no product (its array is empty)", "PXIMPORT inserted no product"}},
      {oneBad, 1,
       {"Product [0] refused: ProductConfigDto.AeroduxDimensions[0].Value \"-125\" is no size (diameter must be "
        "positive)",
        "PXIMPORT refused 1 of 2 products; none is inserted"}},
  };
  const std::string file = (dir / "project.json").string();
  for (const auto& row : rows) {
    WriteFileBytes(file, row.bytes);
    const auto result = Run("PXIMPORT " + file, false);
    EXPECT_EQ(result.exitCode, row.exitCode) << row.bytes.substr(0, 30) << "\n" << result.output;
    // Each line is looked for in a call of its own, from the start of the output, so their order
    // is not checked here.
    for (const std::string& line : row.lines) ExpectLines(result, {line});
  }
  const auto folder = Run("PXIMPORT " + (dir / "folder.json").string(), false);
  EXPECT_EQ(folder.exitCode, 1) << folder.output;
  ExpectLines(folder, {(dir / "folder.json").string() + " is a folder, not a project file"});
}

TEST_F(ExportCommands, TheModelCheckAndTheExportsWriteTheirFiles) {
  // Called for the file it writes; the handle is not needed.
  StraightDrawing();
  const std::string none = (dir / "none.xml").string();
  const std::string all = (dir / "all.xml").string();
  const std::string parts = (dir / "parts.xml").string();
  const std::string settings = (dir / "settings.xml").string();
  // The number after the file name changes what the check reports on the same lone straight: with
  // 1 the report holds no issue, with 0 it names the unconnected edges.
  const auto result = Run("MODELCHECK " + none + " 1; MODELCHECK " + all + " 0; MODELEXPORT " + parts +
                          "; SETTINGSEXPORT " + settings);
  EXPECT_EQ(result.exitCode, 0) << result.output;
  ExpectLines(result, {"MODELCHECK wrote " + none, "MODELCHECK wrote " + all, "MODELEXPORT wrote " + parts,
                       "SETTINGSEXPORT wrote " + settings});
  const std::string report = ReadFileBytes(none);
  EXPECT_NE(report.find("<Report>"), std::string::npos) << report;
  EXPECT_EQ(report.find("<Issue>"), std::string::npos) << report;
  EXPECT_NE(ReadFileBytes(all).find("Unconnected edge"), std::string::npos) << ReadFileBytes(all);
  EXPECT_NE(ReadFileBytes(parts).find("<Parts"), std::string::npos);
  EXPECT_NE(ReadFileBytes(settings).find("<ProjectSettings"), std::string::npos);

  // Neither "no" nor "such" is created, so the file cannot be opened for writing.
  const std::string unwritable = (dir / "no" / "such" / "folder.xml").string();
  const auto failed = Run("MODELCHECK " + unwritable + " 1; MODELEXPORT " + unwritable);
  EXPECT_EQ(failed.exitCode, 1) << failed.output;
  // The module says why as it fails, naming the file; the host adds nothing.
  const std::string why = "Cannot write " + unwritable + ": No such file or directory";
  // The same line is expected twice because ExpectLines moves past each match: both commands have
  // to give the reason, not just one.
  ExpectLines(failed, {why, why});
}

}  // namespace
