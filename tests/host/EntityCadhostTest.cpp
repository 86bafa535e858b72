// Product entities taken through cadhost: made by the test module, saved and opened
// again, written to DXF and read back, and opened by a build that does not know their
// product class, which keeps their records for a build that does.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;

namespace {

aerodux::test::ProcessResult Run(const std::string& module, const std::string& commands) {
  return RunProcess(BinPath("cadhost"), {"--module", BinPath(module), "-c", commands});
}

aerodux::test::ProcessResult WithClass(const std::string& commands) {
  return Run("libcadhost_test_products.so", commands);
}

aerodux::test::ProcessResult WithoutClass(const std::string& commands) {
  return Run("libcadhost_test_products_bare.so", commands);
}

// Two connected ducts, the second at 1000 along X.
const std::string kTwoDucts = "DUCT; 0,0,0; -; DUCT; 1000,0,0; L";

// The lines of the PRODUCTS listing: one per product entity, then its connections.
std::string Listing(const std::string& output) {
  std::string listing;
  size_t at = 0;
  while (at < output.size()) {
    size_t end = output.find('\n', at);
    if (end == std::string::npos) end = output.size();
    const std::string line = output.substr(at, end - at);
    const bool entityLine = line.rfind("Product ", 0) == 0 && line.find(" added") == std::string::npos;
    if (entityLine || line.rfind("  connection ", 0) == 0) listing += line + "\n";
    at = end + 1;
  }
  return listing;
}

// The DXF data of every product entity and proxy of a DXF text: from its subclass
// marker to the end of the entity.
std::string EntityRecords(const std::string& dxf) {
  std::string records;
  for (const char* marker : {"100\nMvAcEntity\n", "100\nAcDbProxyEntity\n"}) {
    for (size_t at = dxf.find(marker); at != std::string::npos; at = dxf.find(marker, at + 1)) {
      records += dxf.substr(at, dxf.find("\n  0\n", at) - at) + "\n";
    }
  }
  return records;
}

TEST(ProductEntityInCadhost, ADrawingOfConnectedProductsSurvivesSaveAndOpen) {
  TempDir dir;
  const std::string file = (dir / "ducts.drw").string();
  const auto made = WithClass(kTwoDucts + "; PRODUCTS; SAVE " + file + "; QUIT");
  ASSERT_EQ(made.exitCode, 0) << made.output;
  ASSERT_NE(made.output.find("Saved " + file), std::string::npos) << made.output;
  const std::string before = Listing(made.output);
  ASSERT_NE(before.find("TestDuct"), std::string::npos) << made.output;
  EXPECT_NE(before.find("  connection 0 to "), std::string::npos) << before;
  EXPECT_NE(before.find("  connection 1 to "), std::string::npos) << before;
  EXPECT_EQ(before.find("not bound"), std::string::npos) << before;

  const auto reopened = WithClass("OPEN " + file + "; PRODUCTS; SAVE " + file + "; QUIT");
  ASSERT_EQ(reopened.exitCode, 0) << reopened.output;
  EXPECT_EQ(Listing(reopened.output), before);
  const auto again = WithClass("OPEN " + file + "; PRODUCTS; QUIT");
  EXPECT_EQ(Listing(again.output), before);
}

TEST(ProductEntityInCadhost, ABuildWithoutTheClassKeepsTheRecordsForOneThatKnowsIt) {
  TempDir dir;
  const std::string made = (dir / "made.drw").string();
  const std::string kept = (dir / "kept.drw").string();
  const auto first = WithClass(kTwoDucts + "; PRODUCTS; SAVE " + made);
  ASSERT_EQ(first.exitCode, 0) << first.output;

  const auto without = WithoutClass("OPEN " + made + "; PRODUCTS; SAVE " + kept);
  ASSERT_EQ(without.exitCode, 0) << without.output;
  EXPECT_NE(without.output.find("Opened " + made), std::string::npos) << without.output;
  EXPECT_NE(without.output.find("keeps an unread record"), std::string::npos) << without.output;
  EXPECT_NE(without.output.find("cannot be read by this version; it is kept unchanged"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(kept), ReadFileBytes(made));

  const auto known = WithClass("OPEN " + kept + "; PRODUCTS");
  EXPECT_EQ(Listing(known.output), Listing(first.output));
}

TEST(ProductEntityInCadhost, DxfKeepsTheProductsAlsoThroughABuildWithoutTheClass) {
  TempDir dir;
  const std::string made = (dir / "made.dxf").string();
  const std::string kept = (dir / "kept.dxf").string();
  const auto first = WithClass(kTwoDucts + "; PRODUCTS; DXFOUT " + made);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_NE(first.output.find("Wrote " + made), std::string::npos) << first.output;

  const auto read = WithClass("DXFIN " + made + "; PRODUCTS");
  ASSERT_NE(read.output.find("Read " + made), std::string::npos) << read.output;
  EXPECT_EQ(Listing(read.output), Listing(first.output));

  const auto without = WithoutClass("DXFIN " + made + "; PRODUCTS; DXFOUT " + kept);
  ASSERT_NE(without.output.find("Read " + made), std::string::npos) << without.output;
  EXPECT_NE(without.output.find("keeps an unread record"), std::string::npos) << without.output;
  const auto known = WithClass("DXFIN " + kept + "; PRODUCTS");
  EXPECT_EQ(Listing(known.output), Listing(first.output)) << known.output;
}

TEST(ProductEntityInCadhost, AnEntityThatFilesNoProductRecordGoesThroughDxf) {
  TempDir dir;
  const std::string made = (dir / "made.dxf").string();
  const std::string bare = (dir / "bare.dxf").string();
  ASSERT_EQ(WithClass("DUCT; 0,0,0; -; DXFOUT " + made).exitCode, 0);
  // The entity's data without its product record: the marker and nothing after it.
  std::string text = ReadFileBytes(made);
  const std::string marker = "100\nMvAcEntity\n";
  const auto from = text.find(marker);
  ASSERT_NE(from, std::string::npos);
  text.erase(from + marker.size(), text.find("\n  0\n", from) + 1 - (from + marker.size()));
  std::ofstream(bare, std::ios::binary) << text;
  for (const auto& read : {WithoutClass("DXFIN " + bare + "; PRODUCTS"), WithClass("DXFIN " + bare + "; PRODUCTS")}) {
    EXPECT_NE(read.output.find("Read " + bare), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("has no product"), std::string::npos) << read.output;
  }
}

// The proxy graphics (92 and the chunks after it) of every product entity of a DXF text.
std::string EntityGraphics(const std::string& dxf) {
  std::string graphics;
  for (size_t at = dxf.find("\n 92\n"); at != std::string::npos; at = dxf.find("\n 92\n", at + 1)) {
    size_t end = dxf.find("\n", dxf.find("\n", at + 6) + 1);
    while (dxf.compare(end, 6, "\n310\n") == 0) end = dxf.find("\n", end + 6);
    graphics += dxf.substr(at, end - at);
  }
  return graphics;
}

// A record this build cannot read keeps the picture it came with through DXFIN, so a
// reader without the module still draws it from the next DXF.
TEST(ProductEntityInCadhost, AnUnreadRecordKeepsItsProxyGraphicsThroughDxf) {
  TempDir dir;
  const std::string made = (dir / "made.drw").string();
  const std::string first = (dir / "first.dxf").string(), second = (dir / "second.dxf").string();
  ASSERT_EQ(WithClass(kTwoDucts + "; SAVE " + made).exitCode, 0);
  const auto without = WithoutClass("OPEN " + made + "; DXFOUT " + first + "; DXFIN " + first + "; DXFOUT " + second +
                                    "; DXFIN " + second + "; SAVE " + (dir / "again.drw").string());
  ASSERT_EQ(without.exitCode, 0) << without.output;
  const std::string graphics = EntityGraphics(ReadFileBytes(first));
  EXPECT_NE(graphics.find("\n310\n"), std::string::npos) << "both ducts draw";
  EXPECT_EQ(EntityGraphics(ReadFileBytes(second)), graphics);
  // The drawing file saved after it shows the same picture to a reader without the module.
  const std::string third = (dir / "third.dxf").string();
  ASSERT_EQ(WithoutClass("OPEN " + (dir / "again.drw").string() + "; DXFOUT " + third).exitCode, 0);
  EXPECT_EQ(EntityGraphics(ReadFileBytes(third)), graphics);
}

// A record that this build cannot read, a proxy of a module that is not loaded and the
// texts DXF cannot carry as they stand: taken DXF -> drawing -> DXF -> drawing (or the
// other way round), every file of the second round is byte for byte the one of the
// first, and a build that knows the class gets the products back as they were made.
TEST(ProductEntityInCadhost, KeptRecordsAndProxiesSurviveEveryPathThroughDxfAndTheDrawingFile) {
  const struct {
    const char* name;
    std::string made;    // commands of the build with the class that write "start"
    bool startIsDxf;     // the path begins with the DXF file (else the drawing file)
    bool withoutModule;  // the path runs after APPUNLOAD (proxies) rather than in the build without the class
  } cases[] = {
      {"an unreadable drawing record", kTwoDucts + "; SAVE start.drw", false, false},
      {"a DXF record refused on reading", kTwoDucts + "; DXFOUT start.dxf", true, false},
      {"proxies of a module not loaded, from a drawing", kTwoDucts + "; SAVE start.drw", false, true},
      {"texts with a NUL and a literal escape", kTwoDucts + "; TEXTS; L; SAVE start.drw", false, false},
      {"texts with a NUL and a literal escape through DXF", kTwoDucts + "; TEXTS; L; DXFOUT start.dxf", true, false},
  };
  for (const auto& c : cases) {
    TempDir dir;
    auto at = [&](const std::string& name) { return (dir / name).string(); };
    std::string made = c.made;
    for (const char* name : {"start.drw", "start.dxf"}) {
      for (size_t p = made.find(name); p != std::string::npos; p = made.find(name, p + at(name).size())) {
        made.replace(p, std::string(name).size(), at(name));
      }
    }
    const auto first = WithClass(made + "; PRODUCTS; QUIT");
    ASSERT_EQ(first.exitCode, 0) << c.name << "\n" << first.output;
    const std::string start = at(c.startIsDxf ? "start.dxf" : "start.drw");
    // Four files: 1 and 3 of the other kind than the start, 2 and 4 of its kind.
    const char* other = c.startIsDxf ? "drw" : "dxf";
    const char* same = c.startIsDxf ? "dxf" : "drw";
    auto read = [](const std::string& file) { return (file.ends_with(".dxf") ? "DXFIN " : "OPEN ") + file; };
    auto write = [](const std::string& file) { return (file.ends_with(".dxf") ? "DXFOUT " : "SAVE ") + file; };
    const std::string f1 = at(std::string("1.") + other), f2 = at(std::string("2.") + same);
    const std::string f3 = at(std::string("3.") + other), f4 = at(std::string("4.") + same);
    const std::string path = read(start) + "; " + write(f1) + "; " + read(f1) + "; " + write(f2) + "; " + read(f2) +
                             "; " + write(f3) + "; " + read(f3) + "; " + write(f4) + "; QUIT";
    const auto through = c.withoutModule ? WithClass("APPUNLOAD; " + path) : WithoutClass(path);
    ASSERT_EQ(through.exitCode, 0) << c.name << "\n" << through.output;
    // The handle seed grows with each DXF read (its blocks take handles of their own):
    // the records are compared, in DXF their text, in the drawing file their bytes.
    EXPECT_EQ(EntityRecords(ReadFileBytes(f3.ends_with(".dxf") ? f3 : f4)),
              EntityRecords(ReadFileBytes(f1.ends_with(".dxf") ? f1 : f2)))
        << c.name;
    EXPECT_FALSE(EntityRecords(ReadFileBytes(f1.ends_with(".dxf") ? f1 : f2)).empty()) << c.name;
    for (const std::string& file : {f1, f2, f3, f4}) {
      const auto known = WithClass(read(file) + "; PRODUCTS; QUIT");
      EXPECT_EQ(Listing(known.output), Listing(first.output)) << c.name << " " << file << "\n" << known.output;
    }
  }
}

// A product text read from an R2018 file with a character the code page cannot hold is
// not turned into '?': the entity says so once and keeps the record for DXF and the
// drawing file alike.
TEST(ProductEntityInCadhost, AProductTextTheCodePageCannotHoldKeepsItsRecord) {
  TempDir dir;
  const std::string made = (dir / "made.dxf").string();
  ASSERT_EQ(WithClass(kTwoDucts + "; DXFOUT " + made + "; QUIT").exitCode, 0);
  std::string text = ReadFileBytes(made);
  const auto version = text.find("AC1015");
  ASSERT_NE(version, std::string::npos);
  text.replace(version, 6, "AC1032");
  // The piece label of the first duct, with a Greek omega, which Windows-1252 lacks.
  const auto label = text.find("\n  1\nP1\n");
  ASSERT_NE(label, std::string::npos);
  text.replace(label, 9, "\n  1\nP\xCE\xA9\n");
  const std::string r2018 = (dir / "r2018.dxf").string();
  const std::string again = (dir / "again.dxf").string();
  const std::string saved = (dir / "saved.drw").string();
  const std::string last = (dir / "last.dxf").string();
  std::ofstream(r2018, std::ios::binary) << text;
  const auto read = WithClass("DXFIN " + r2018 + "; PRODUCTS; DXFOUT " + again + "; DXFIN " + again + "; SAVE " + saved +
                              "; OPEN " + saved + "; DXFOUT " + last + "; QUIT");
  ASSERT_EQ(read.exitCode, 0) << read.output;
  EXPECT_NE(read.output.find("holds a text the drawing's code page (Windows-1252) cannot hold; it is kept unchanged"),
            std::string::npos)
      << read.output;
  EXPECT_NE(read.output.find("keeps an unread record"), std::string::npos) << read.output;
  EXPECT_EQ(EntityRecords(ReadFileBytes(last)), EntityRecords(ReadFileBytes(again)));
  // Written back in the version read, R2018, the omega stands as UTF-8.
  EXPECT_NE(ReadFileBytes(again).find("P\xCE\xA9"), std::string::npos);
}

TEST(ProductEntityInCadhost, UndoOfAPlacementRestoresTheProduct) {
  const auto result = WithClass(kTwoDucts + "; PRODUCTS; PLACE; L; 5,6,7; PRODUCTS; UNDO; PRODUCTS");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const size_t placed = result.output.find("New origin");
  const size_t undoneAt = result.output.find("Undone");
  ASSERT_NE(placed, std::string::npos) << result.output;
  ASSERT_NE(undoneAt, std::string::npos) << result.output;
  const std::string before = Listing(result.output.substr(0, placed));
  const std::string moved = Listing(result.output.substr(placed, undoneAt - placed));
  const std::string undone = Listing(result.output.substr(undoneAt));
  ASSERT_NE(moved.find("TestDuct"), std::string::npos) << result.output;
  EXPECT_NE(moved, before) << "the placed product's record differs";
  EXPECT_EQ(undone, before) << result.output;
}

TEST(ProductEntityInCadhost, DxfWithProductEntitiesPassesAnOutsideAudit) {
  TempDir dir;
  const std::string file = (dir / "ducts.dxf").string();
  ASSERT_EQ(WithClass(kTwoDucts + "; DXFOUT " + file).exitCode, 0);
  const auto audit = RunProcess("/usr/bin/python3", {std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/AuditDxf.py", file});
  EXPECT_EQ(audit.exitCode, 0) << audit.output;
  EXPECT_NE(audit.output.find("errors 0\n"), std::string::npos) << audit.output;
  EXPECT_NE(audit.output.find("MV_HVAC_ENTITY"), std::string::npos) << audit.output;
}

TEST(ProductEntityInCadhost, CopiesOfConnectedProductsConnectCopyToCopyAndALoneCopyConnectsNothing) {
  // The ducts get handles 16 and 17; copying both gives 18 and 19, then the last alone 1A,
  // which ERASE takes again.
  const auto run = WithClass(kTwoDucts + "; COPY; ALL;; 0,0; 0,500; COPY; L;; 0,0; 0,900; PRODUCTS; ERASE; L;; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("\n2 copied\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\n1 erased\n"), std::string::npos) << run.output;
  const std::string listing = Listing(run.output);
  for (const char* line : {"Product 18 TestDuct handle 18 ", "  connection 1 to 19 joint 0", "Product 19 TestDuct handle 19 ",
                           "  connection 0 to 18 joint 1", "Product 16 ", "  connection 1 to 17 joint 0"}) {
    EXPECT_NE(listing.find(line), std::string::npos) << line << "\n" << listing;
  }
  const size_t lone = listing.find("Product 1A TestDuct handle 1A ");
  ASSERT_NE(lone, std::string::npos) << listing;
  const size_t next = listing.find('\n', lone);
  EXPECT_TRUE(next + 1 >= listing.size() || listing.compare(next + 1, 12, "  connection") != 0)
      << "the lone copy holds no connection\n" << listing;
}

TEST(ProductEntityInCadhost, CommandsActOnTheCurrentOfSeveralDocuments) {
  const auto run = WithClass("SETVAR ELEVATION 5; " + kTwoDucts + "; NEW; NEW; DOCS; DOC 1; GETVAR ELEVATION; "
                             "SETVAR ELEVATION 7; DOC 3; GETVAR ELEVATION; UNDO; DOC 1; UNDO; PRODUCTS; REGEN; "
                             "CLOSE; DOCS; DOC 9; QUIT");
  EXPECT_EQ(run.exitCode, 1) << "the commands that failed (an UNDO with nothing, DOC 9) fail the run\n" << run.output;
  const std::string& out = run.output;
  size_t at = 0;
  // Each line in order: NEW twice lists three; the first document keeps its variable,
  // its undo and its drawing, the third its own.
  for (const std::string line : {"\n1 (new drawing)\n2 (new drawing)\n3 (new drawing) (current)\n3 document(s) open\n",
                                 "\nDocument 1 is current\n", "\nELEVATION = 5\n", "\nDocument 3 is current\n",
                                 "\nELEVATION = 0\n", "\nNothing to undo\n", "\nDocument 1 is current\n",
                                 "\nUndone: DUCT\n", "\nRegenerated 1 entities\n", "\nClosed; 2 document(s) open\n",
                                 "\n1 (new drawing) (current)\n2 (new drawing)\n2 document(s) open\n",
                                 "\nNo document 9; 2 open\n"}) {
    const size_t found = out.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << out;
    at = found + line.size();
  }
  EXPECT_EQ(Listing(out).find(" TestDuct handle "), Listing(out).rfind(" TestDuct handle ")) << "one duct left";
}

}  // namespace

TEST(ProductEntityInCadhost, AnInsertedDrawingBecomesABlockOfProductsWithProductsOfTheirOwn) {
  TempDir dir;
  const std::string source = (dir / "ducts.drw").string();
  const std::string target = (dir / "target.drw").string();
  const std::string written = (dir / "written.drw").string();
  const auto made = WithClass(kTwoDucts + "; PRODUCTS; SAVE " + source + "; QUIT");
  ASSERT_EQ(made.exitCode, 0) << made.output;
  const std::string original = Listing(made.output);

  const auto inserted = WithClass("INSERT " + source + "; BLOCKPRODUCTS; ducts; SAVE " + target + "; WBLOCK " +
                                  written + "; QUIT");
  ASSERT_EQ(inserted.exitCode, 0) << inserted.output;
  EXPECT_NE(inserted.output.find("Inserted block ducts"), std::string::npos) << inserted.output;
  EXPECT_NE(inserted.output.find("Wrote block " + written), std::string::npos) << inserted.output;
  const std::string listing = Listing(inserted.output);
  // Two product entities of the test class, under handles of their own.
  const auto ducts = [](const std::string& text) {
    size_t count = 0;
    for (size_t at = text.find(" TestDuct handle "); at != std::string::npos; at = text.find(" TestDuct handle ", at + 1)) {
      ++count;
    }
    return count;
  };
  EXPECT_EQ(ducts(listing), 2u) << listing;
  EXPECT_NE(listing, original);

  const auto reopened = WithClass("OPEN " + target + "; BLOCKPRODUCTS; ducts; QUIT");
  ASSERT_EQ(reopened.exitCode, 0) << reopened.output;
  // The copies' product-number texts are empty; a product read with an empty text takes
  // its number, 0, as text. In the records the text follows the GUID's closing brace.
  // The copies' connections name the copies by handle, while their ids still name the
  // source products until a product table binds them again (as every editing operation's
  // table does); the drawing read back binds them.
  std::string expected = listing;
  for (size_t at = expected.find("7D000100000000"); at != std::string::npos; at = expected.find("7D000100000000", at)) {
    expected.replace(at, 14, "7D0001010000003000");
  }
  for (size_t at = expected.find(" (id not bound)"); at != std::string::npos; at = expected.find(" (id not bound)")) {
    expected.erase(at, 15);
  }
  EXPECT_EQ(Listing(reopened.output), expected);
  // The write-block holds the reference and, with it, the block (in handles of its own).
  const auto block = WithClass("OPEN " + written + "; BLOCKPRODUCTS; ducts; QUIT");
  EXPECT_EQ(ducts(Listing(block.output)), 2u) << block.output;
}

TEST(ProductEntityInCadhost, ADrawingOpenedWithoutTheModuleKeepsItsRecordsByteForByte) {
  TempDir dir;
  const std::string made = (dir / "made.drw").string();
  const std::string kept = (dir / "kept.drw").string();
  const auto first = WithClass(kTwoDucts + "; PRODUCTS; SAVE " + made + "; QUIT");
  ASSERT_EQ(first.exitCode, 0) << first.output;

  const auto unloaded = WithClass("APPUNLOAD; OPEN " + made + "; SAVE " + kept + "; QUIT");
  ASSERT_EQ(unloaded.exitCode, 0) << unloaded.output;
  EXPECT_NE(unloaded.output.find("Opened " + made), std::string::npos) << unloaded.output;
  EXPECT_NE(unloaded.output.find("Saved " + kept), std::string::npos) << unloaded.output;
  EXPECT_EQ(ReadFileBytes(kept), ReadFileBytes(made));

  const auto known = WithClass("OPEN " + kept + "; PRODUCTS; QUIT");
  EXPECT_EQ(Listing(known.output), Listing(first.output));
}
