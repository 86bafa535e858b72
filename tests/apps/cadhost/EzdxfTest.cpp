// DXF written by the host is read and audited by an independent DXF library (ezdxf),
// and the custom entity's data comes back through DXFIN.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "TestMarker.h"
#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHatch.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "support/BlockRecords.h"
#include "arx/AcDbText.h"
#include "support/TestSupport.h"

namespace {

// The system interpreter: the one that has the Debian ezdxf package.
constexpr const char* kPython = "/usr/bin/python3";

class EzdxfAudit : public ::testing::Test {
 protected:
  void SetUp() override { TestMarker::registerClass(); }
  void TearDown() override { TestMarker::unregisterClass(); }

  static void AddLayer(AcDbDatabase& db, const wchar_t* name, Adesk::UInt16 color) {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getSymbolTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(name);
    layer->setColorIndex(color);
    ASSERT_EQ(layers->add(layer), Acad::eOk);
    layer->close();
    layers->close();
  }

  static AcDbObjectId AddBlock(AcDbDatabase& db, const wchar_t* name) {
    return aerodux::test::AddBlockRecord(db, name);
  }

  static AcDbObjectId Append(AcDbDatabase& db, AcDbEntity* entity, const wchar_t* layer,
                             const wchar_t* space = ACDB_MODEL_SPACE) {
    AcDbBlockTable* blocks = nullptr;
    EXPECT_EQ(db.getSymbolTable(blocks, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecord* model = nullptr;
    EXPECT_EQ(blocks->getAt(space, model, AcDb::kForWrite), Acad::eOk);
    blocks->close();
    entity->setDatabaseDefaults(&db);
    AcDbObjectId id;
    EXPECT_EQ(model->appendAcDbEntity(id, entity), Acad::eOk);
    EXPECT_EQ(entity->setLayer(layer), Acad::eOk);
    entity->close();
    model->close();
    return id;
  }
};

}  // namespace

TEST_F(EzdxfAudit, AcceptsLinesCirclesLayersAndTheCustomEntity) {
  aerodux::test::TempDir dir;
  AcDbDatabase db;
  AddLayer(db, L"Ducts", 3);
  AddLayer(db, L"Pipes", 5);
  for (int i = 0; i < 3; ++i) {
    Append(db, new AcDbLine({0, double(i), 0}, {10, double(i), 0}), L"Ducts");
  }
  auto* circle = new AcDbCircle;
  circle->setCenter({5, 5, 0});
  circle->setRadius(2.5);
  Append(db, circle, L"Pipes");
  auto* marker = new TestMarker;
  marker->setLabel(L"Zuluft \u00fc 100%");
  marker->setLocation({1.25, -2, 0.5});
  marker->setCount(-12);
  const AcDbObjectId markerId = Append(db, marker, L"Ducts");
  auto* outline = new AcDbPolyline;
  outline->addVertexAt(0, {0, 0}, 1.0, 0.5, 0.5);
  outline->addVertexAt(1, {0, 1}, 1.0, 0.5, 0.5);
  outline->setClosed(true);
  Append(db, outline, L"Pipes");
  Append(db, new AcDbText({1, 1, 0}, L"DN 100", AcDbObjectId::kNull, 2.5), L"Pipes");
  // A crossed ring with a circular hole, and a solid square.
  auto* ring = new AcDbHatch;
  ring->setPatternAngle(0.25 * 3.141592653589793);
  ring->setPatternScale(2);
  ring->setPatternDouble(true);
  ring->setPattern(AcDbHatch::kUserDefined, L"");
  AcGePoint2dArray square, hole;
  AcGeDoubleArray none, halves;
  for (const AcGePoint2d& p : {AcGePoint2d(-5, -5), AcGePoint2d(5, -5), AcGePoint2d(5, 5), AcGePoint2d(-5, 5),
                               AcGePoint2d(-5, -5)}) {
    square.append(p);
  }
  for (const AcGePoint2d& p : {AcGePoint2d(0, -2), AcGePoint2d(0, 2), AcGePoint2d(0, -2)}) hole.append(p);
  for (double b : {1.0, 1.0, 0.0}) halves.append(b);
  ring->appendLoop(AcDbHatch::kExternal, square, none);
  ring->appendLoop(AcDbHatch::kExternal, hole, halves);
  ring->evaluateHatch();
  Append(db, ring, L"Pipes");
  auto* solid = new AcDbHatch;
  solid->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  solid->appendLoop(AcDbHatch::kExternal, square, none);
  solid->setElevation(3);
  solid->evaluateHatch();
  Append(db, solid, L"Pipes");
  const AcDbObjectId symbol = AddBlock(db, L"Symbol");
  Append(db, new AcDbLine({0, 0, 0}, {1, 1, 0}), L"0", L"Symbol");
  Append(db, new AcDbBlockReference({3, 3, 0}, symbol), L"Pipes");

  const auto file = (dir / "drawing.dxf");
  ASSERT_EQ(db.dxfOut(file.wstring().c_str()), Acad::eOk);

  const auto audit = aerodux::test::RunProcess(
      kPython, {std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/AuditDxf.py", file.string()});
  EXPECT_EQ(audit.exitCode, 0) << audit.output;
  EXPECT_NE(audit.output.find("errors 0\n"), std::string::npos) << audit.output;
  EXPECT_EQ(audit.output.find("fix "), std::string::npos) << audit.output;
  EXPECT_NE(audit.output.find("lines 3\n"), std::string::npos) << audit.output;
  EXPECT_NE(audit.output.find("circles 1\n"), std::string::npos) << audit.output;
  EXPECT_NE(audit.output.find("polylines 1\n"), std::string::npos) << audit.output;
  EXPECT_NE(audit.output.find("texts 1\n"), std::string::npos) << audit.output;
  EXPECT_NE(audit.output.find("hatches _USER:2,SOLID:1\n"), std::string::npos) << audit.output;
  EXPECT_NE(audit.output.find("inserts Symbol\n"), std::string::npos) << audit.output;
  // ezdxf adds its own "Defpoints" layer to every document it reads.
  EXPECT_NE(audit.output.find("layers 0,Defpoints,Ducts,Pipes\n"), std::string::npos) << audit.output;
  EXPECT_NE(audit.output.find("classes TESTMARKER\n"), std::string::npos) << audit.output;
  // The lines; the custom entity is kept by ezdxf as data it does not know.
  EXPECT_NE(audit.output.find("on layer Ducts 3\n"), std::string::npos) << audit.output;

  AcDbDatabase back(false);
  ASSERT_EQ(back.dxfIn(file.wstring().c_str()), Acad::eOk) << std::string(back.fileErrorText().begin(), back.fileErrorText().end());
  AcDbObjectId again;
  ASSERT_EQ(back.getAcDbObjectId(again, false, markerId.handle()), Acad::eOk);
  TestMarker* read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, again, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(read->label(), L"Zuluft \u00fc 100%");
  EXPECT_EQ(read->location(), AcGePoint3d(1.25, -2, 0.5));
  EXPECT_EQ(read->count(), -12);
  EXPECT_EQ(read->layer(), L"Ducts");
  EXPECT_EQ(read->ownerId().handle(), markerId.stub()->object->ownerId().handle());
  read->close();
}

namespace {

using aerodux::test::ReadFileBytes;

std::string SampleScript() { return std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/SampleDxf.py"; }

// The line after the key in the output of a run ("" when the key is missing).
std::string Line(const std::string& output, const std::string& key) {
  const auto at = output.find(key);
  if (at == std::string::npos) return {};
  const auto from = at + key.size();
  return output.substr(from, output.find('\n', from) - from);
}

// The groups of one record of a DXF text, its "0" group first, with its sub-entities
// up to their SEQEND: the record whose handle (group 5) is given.
std::vector<std::pair<int, std::string>> RecordGroups(const std::string& text, const std::string& handle) {
  std::vector<std::pair<int, std::string>> groups;
  std::istringstream in(text);
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value)) {
    if (!value.empty() && value.back() == '\r') value.pop_back();
    groups.emplace_back(std::stoi(code), value);
  }
  for (size_t i = 0; i + 1 < groups.size(); ++i) {
    if (groups[i].first != 0 || groups[i + 1] != std::make_pair(5, handle)) continue;
    size_t end = i + 1;
    while (end < groups.size() && groups[end].first != 0) ++end;
    if (end < groups.size() && (groups[end].second == "VERTEX" || groups[end].second == "ATTRIB")) {
      while (end < groups.size() && groups[end] != std::make_pair(0, std::string("SEQEND"))) ++end;
      ++end;
      while (end < groups.size() && groups[end].first != 0) ++end;
    }
    return {groups.begin() + static_cast<long>(i), groups.begin() + static_cast<long>(end)};
  }
  return {};
}

// The handle of the first record of the type in a DXF text.
std::string FirstHandleOf(const std::string& text, const std::string& type) {
  for (const char* zero : {"  0\n", "0\n"}) {
    const auto at = text.find(zero + type + "\n");
    if (at == std::string::npos) continue;
    const auto from = text.find('\n', text.find('\n', text.find('\n', at) + 1) + 1) + 1;
    return text.substr(from, text.find('\n', from) - from);
  }
  return {};
}

}  // namespace

// DXF of another writer, in each version from R12 on and as a bare ENTITIES section,
// is read, listed, saved and opened as a drawing, and written back: the outside reader
// finds the same entities and layers, in model and paper space, and what the host does
// not model comes back as it was.
TEST(DxfFromOtherWriters, ReadListedKeptAndWrittenBack) {
  const struct {
    const char* version;
    bool entitiesOnly;
  } cases[] = {{"R12", false}, {"R2000", false}, {"R2004", false}, {"R2010", false}, {"R2018", false}, {"R2000", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.version) + (c.entitiesOnly ? " entities only" : ""));
    aerodux::test::TempDir dir;
    const std::string in = (dir / "in.dxf").string(), out = (dir / "out.dxf").string(),
                      drawing = (dir / "in.drw").string();
    std::vector<std::string> args = {SampleScript(), "write", c.version, in};
    if (c.entitiesOnly) args.push_back("entities");
    ASSERT_EQ(aerodux::test::RunProcess(kPython, args).exitCode, 0);
    const auto original = aerodux::test::RunProcess(kPython, {SampleScript(), "read", in});
    ASSERT_EQ(original.exitCode, 0) << original.output;

    const auto run = aerodux::test::RunProcess(
        aerodux::test::BinPath("cadhost"),
        {"-c", "DXFIN " + in + "; LIST; SAVE " + drawing + "; OPEN " + drawing + "; DXFOUT " + out + "; QUIT"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(Line(original.output, "entities ") + " entities listed"), std::string::npos)
        << run.output;
    // Every entity is listed under its DXF type.
    std::istringstream types(Line(original.output, "types "));
    for (std::string type; std::getline(types, type, ',');) {
      EXPECT_NE(run.output.find("\n" + type + "  Layer: "), std::string::npos) << type << "\n" << run.output;
    }

    const auto back = aerodux::test::RunProcess(kPython, {SampleScript(), "read", out});
    EXPECT_EQ(back.exitCode, 0) << back.output;
    EXPECT_EQ(Line(back.output, "errors "), "0") << back.output;
    for (const char* key : {"entities ", "types ", "layers ", "paper "}) {
      // The layer the entities of an ENTITIES section alone name gets its record.
      const std::string named = c.entitiesOnly && std::string(key) == "layers " ? ",L\xC3\xBC" "ftung_\xC3\x98" "200" : "";
      EXPECT_EQ(Line(back.output, key), Line(original.output, key) + named) << key << "\n" << back.output;
    }
    // A kept record comes back group for group: the host writes the version it read
    // (R2000 for R12), through SAVE and OPEN too, in that version's encoding.
    const std::string inText = ReadFileBytes(in), outText = ReadFileBytes(out);
    EXPECT_EQ(Line(back.output, "version "), std::string(c.version) == "R12" || c.entitiesOnly
                                                 ? "AC1015"
                                                 : Line(original.output, "version "));
    for (const char* type : {"POLYLINE", "SPLINE", "HATCH"}) {
      if (c.entitiesOnly || (std::string(type) != "POLYLINE" && std::string(c.version) == "R12")) continue;
      const std::string handle = FirstHandleOf(inText, type);
      ASSERT_FALSE(handle.empty()) << type;
      auto expected = RecordGroups(inText, handle);
      const auto written = RecordGroups(outText, handle);
      if (std::string(c.version) == "R12" && written.size() > 2) {
        // R12 gives no owners: the record names its block, its sub-entities the record.
        EXPECT_EQ(written[2].first, 330);
        expected.insert(expected.begin() + 2, written[2]);
        for (size_t k = 3; k + 1 < expected.size(); ++k) {
          if (expected[k].first == 0 && expected[k + 1].first == 5) expected.insert(expected.begin() + static_cast<long>(k) + 2, {330, handle});
        }
      }
      EXPECT_EQ(written, expected) << type << " " << handle;
    }
  }
}

// The layer's name is held by each version's encoding: Windows-1252 bytes in R2000,
// UTF-8 in R2018; the host writes the version it read and needs no escape for either
// character.
TEST(DxfFromOtherWriters, LayerNameKeepsItsCharactersInEachEncoding) {
  const struct {
    const char* version;
    const char* name;
  } cases[] = {{"R2000", "\nL\xFC" "ftung_\xD8" "200\n"}, {"R2018", "\nL\xC3\xBC" "ftung_\xC3\x98" "200\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    aerodux::test::TempDir dir;
    const std::string in = (dir / "in.dxf").string(), out = (dir / "out.dxf").string();
    ASSERT_EQ(aerodux::test::RunProcess(kPython, {SampleScript(), "write", c.version, in}).exitCode, 0);
    const auto run = aerodux::test::RunProcess(aerodux::test::BinPath("cadhost"),
                                               {"-c", "DXFIN " + in + "; DXFOUT " + out + "; QUIT"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string written = ReadFileBytes(out);
    EXPECT_NE(written.find(c.name), std::string::npos);
    EXPECT_EQ(written.find("\\U+"), std::string::npos);
    const auto back = aerodux::test::RunProcess(kPython, {SampleScript(), "read", out});
    EXPECT_NE(Line(back.output, "layers ").find("L\xC3\xBC" "ftung_\xC3\x98" "200"), std::string::npos) << back.output;
  }
}

// A polyline whose vertices never end is damaged: refused, and the drawing stays.
TEST(DxfFromOtherWriters, UnendedSubEntitiesAreRefused) {
  aerodux::test::TempDir dir;
  const std::string good = (dir / "good.dxf").string(), cut = (dir / "cut.dxf").string();
  ASSERT_EQ(aerodux::test::RunProcess(kPython, {SampleScript(), "write", "R2000", good}).exitCode, 0);
  aerodux::test::WriteFileBytes(cut, "0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n5\n20\n66\n1\n0\nVERTEX\n5\n21\n"
                                     "10\n0.0\n20\n0.0\n0\nENDSEC\n0\nEOF\n");
  const auto run = aerodux::test::RunProcess(aerodux::test::BinPath("cadhost"),
                                             {"-c", "DXFIN " + good + "; DXFIN " + cut + "; LIST; QUIT"});
  EXPECT_NE(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("without their SEQEND"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("13 entities listed"), std::string::npos) << run.output;
}

namespace {

std::string FeatureScript() { return std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/FeatureDxf.py"; }

}  // namespace

// Files of another writer with one feature each are read, saved and opened as a
// drawing, and written back: the other reader finds the feature as it wrote it, and its
// recovery and audit find nothing to mend.
TEST(DxfFromOtherWriters, EachFeatureComesBackAsWritten) {
  const char* features[] = {"setup-R2000",     "setup-R2007", "setup-R2013", "setup-R2018",
                            "lwpolyline-width", "line-properties", "xdata", "minsert",
                            "insunits",        "frozen-layer", "r12-block-polyline", "caret-texts-R2000",
                            "caret-texts-R2018"};
  for (const char* feature : features) {
    SCOPED_TRACE(feature);
    aerodux::test::TempDir dir;
    const std::string in = (dir / "in.dxf").string(), out = (dir / "out.dxf").string(),
                      drawing = (dir / "in.drw").string();
    ASSERT_EQ(aerodux::test::RunProcess(kPython, {FeatureScript(), "write", feature, in}).exitCode, 0);
    const auto original = aerodux::test::RunProcess(kPython, {FeatureScript(), "read", feature, in});
    ASSERT_EQ(original.exitCode, 0) << original.output;
    const auto run = aerodux::test::RunProcess(
        aerodux::test::BinPath("cadhost"),
        {"-c", "DXFIN " + in + "; SAVE " + drawing + "; OPEN " + drawing + "; DXFOUT " + out + "; QUIT"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto back = aerodux::test::RunProcess(kPython, {FeatureScript(), "read", feature, out});
    ASSERT_EQ(back.exitCode, 0) << back.output;
    EXPECT_EQ(Line(back.output, "errors "), "0") << back.output;
    EXPECT_EQ(Line(back.output, "fixes "), "0") << back.output;
    EXPECT_EQ(Line(back.output, "value "), Line(original.output, "value ")) << back.output;
  }
}

// A group the host does not model stays where it stood in its record, byte for byte;
// a group that contradicts what the entity models refuses that entity as its kind only:
// it is kept as it was read, and the message names the group and the lines.
TEST(DxfFromOtherWriters, UnmodelledGroupsStayInPlaceAndContradictionsKeepTheRecord) {
  aerodux::test::TempDir dir;
  const std::string in = (dir / "in.dxf").string(), out = (dir / "out.dxf").string();
  const std::string line = "  0\nLINE\n  5\n2A\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n1071\n7\n"
                           " 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n1.0\n 21\n1.0\n 31\n0.0\n";
  const std::string polyline = "  0\nLWPOLYLINE\n  5\n2B\n100\nAcDbEntity\n  8\n0\n100\nAcDbPolyline\n"
                               " 90\n3\n 70\n0\n 10\n0.0\n 20\n0.0\n 10\n1.0\n 20\n0.0\n";
  const std::string circle = "  0\nCIRCLE\n  5\n2C\n100\nAcDbEntity\n  8\n0\n100\nAcDbCircle\n"
                             " 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\nabc\n";
  const auto file = [](const std::string& entities) {
    return "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
  };
  aerodux::test::WriteFileBytes(in, file(line + polyline));
  const auto run = aerodux::test::RunProcess(aerodux::test::BinPath("cadhost"),
                                             {"-c", "DXFIN " + in + "; LIST; DXFOUT " + out + "; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("LWPOLYLINE object 2B (line 29) could not be read: group 90 declares 3 vertices, "
                            "2 are given; it is kept as it was read"),
            std::string::npos)
      << run.output;
  const std::string written = ReadFileBytes(out);
  EXPECT_NE(written.find("100\nAcDbLine\n1071\n7\n 10\n0.0\n"), std::string::npos) << written;
  EXPECT_NE(written.find(polyline.substr(polyline.find("100\nAcDbEntity"))), std::string::npos) << written;
  // A value that is no number of its group is never kept to be written back, where it
  // would make the whole file unreadable to other programs: the file is refused.
  aerodux::test::WriteFileBytes(in, file(line + polyline + circle));
  const auto refused = aerodux::test::RunProcess(aerodux::test::BinPath("cadhost"), {"-c", "DXFIN " + in + "; QUIT"});
  EXPECT_EQ(refused.exitCode, 1) << refused.output;
  EXPECT_NE(refused.output.find(in + ": damaged DXF file (line 68: \"abc\" is no value of group code 40)"),
            std::string::npos)
      << refused.output;
}

namespace {

std::string SmallScript() { return std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/SmallDxf.py"; }

// The lines of a file: those its line ends close, and one it stops inside.
size_t LineCount(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) +
         (!text.empty() && text.back() != '\n' ? 1 : 0);
}

}  // namespace

// Small files as other programs leave them, against what ezdxf reads of each. Names
// without table records (an entity's, or a layer's linetype) get records made with
// defaults, and the names stay as ezdxf finds them; a file that ends before its EOF (ezdxf refuses it) is refused with the
// line where it stops, a binary DXF (which ezdxf reads) is named as one, and a value that
// is no number refused with its line, as ezdxf refuses it.
TEST(DxfFromOtherWriters, SmallFilesAreReadAsEzdxfReadsThemOrRefusedWithTheirLine) {
  const struct {
    const char* name;
    bool ezdxfReads;
    std::string said;  // a line of the refusal, or of the reading; the line count follows a "line "
    const char* wallsLinetype = "";  // of layer WALLS, once the file is read
  } cases[] = {
      {"missing-names", true,
       "\nDXFIN: 3 table records the file names but does not hold made with defaults: layer WALLS, linetype "
       "HIDDEN9, text style MYSTYLE\n",
       "Continuous"},
      {"layer-linetype", true,
       "\nDXFIN: 2 table records the file names but does not hold made with defaults: linetype HIDDEN9, text "
       "style MYSTYLE\n",
       "HIDDEN9"},
      {"cut-after-entities", false, ": the file is cut short: it ends after line "},
      {"cut-inside-line", false, ": the file is cut short: it stops inside line "},
      {"binary", true, ": binary DXF is not read (only ASCII DXF)\n"},
      {"bad-value", false, ": damaged DXF file (line 36: \"2,5\" is no value of group code 40)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    aerodux::test::TempDir dir;
    const std::string in = (dir / "in.dxf").string(), out = (dir / "out.dxf").string();
    ASSERT_EQ(aerodux::test::RunProcess(kPython, {SmallScript(), "write", c.name, in}).exitCode, 0);
    const auto original = aerodux::test::RunProcess(kPython, {SmallScript(), "read", in});
    EXPECT_EQ(original.exitCode == 0, c.ezdxfReads) << original.output;
    const auto run = aerodux::test::RunProcess(aerodux::test::BinPath("cadhost"),
                                               {"-c", "DXFIN " + in + "; DXFOUT " + out + "; QUIT"});
    std::string said = c.said;
    if (said.size() > 5 && said.compare(said.size() - 5, 5, "line ") == 0) {
      said += std::to_string(LineCount(ReadFileBytes(in))) + ", before its EOF group\n";
    }
    EXPECT_NE(run.output.find(said), std::string::npos) << said << "\n" << run.output;
    if (said.front() == ':') {
      EXPECT_EQ(run.exitCode, 1) << run.output;
      continue;
    }
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto back = aerodux::test::RunProcess(kPython, {SmallScript(), "read", out});
    ASSERT_EQ(back.exitCode, 0) << back.output;
    EXPECT_EQ(Line(back.output, "entities "), Line(original.output, "entities ")) << back.output;
    EXPECT_EQ(Line(back.output, "layers "), "0,Defpoints,WALLS") << back.output;
    EXPECT_EQ(Line(back.output, "linetypes "), "ByBlock,ByLayer,Continuous,HIDDEN9") << back.output;
    EXPECT_EQ(Line(back.output, "styles "), "MYSTYLE,Standard") << back.output;
    EXPECT_NE(Line(back.output, "layer-linetypes ").find(std::string("WALLS:") + c.wallsLinetype), std::string::npos)
        << back.output;
    EXPECT_EQ(Line(back.output, "fixes "), "0") << back.output;
  }
}

// DXFOUT writes the version asked for (the R2018 it read when none is), texts in UTF-8
// without escapes from R2007 on; the other reader finds nothing to mend in any of them.
TEST(DxfFromOtherWriters, DxfOutWritesTheVersionAskedFor) {
  aerodux::test::TempDir dir;
  const std::string in = (dir / "in.dxf").string();
  ASSERT_EQ(aerodux::test::RunProcess(kPython, {FeatureScript(), "write", "utf8-layer", in}).exitCode, 0);
  const auto original = aerodux::test::RunProcess(kPython, {FeatureScript(), "read", "utf8-layer", in});
  const struct {
    const char* asked;
    const char* written;
  } cases[] = {{"", "AC1032"},       {" R2000", "AC1015"}, {" R2004", "AC1018"}, {" r2007", "AC1021"},
               {" R2010", "AC1024"}, {" R2013", "AC1027"}, {" R2018", "AC1032"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    const std::string out = (dir / "out.dxf").string();
    const auto run = aerodux::test::RunProcess(aerodux::test::BinPath("cadhost"),
                                               {"-c", "DXFIN " + in + "; DXFOUT " + out + c.asked + "; QUIT"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto back = aerodux::test::RunProcess(kPython, {FeatureScript(), "read", "utf8-layer", out});
    ASSERT_EQ(back.exitCode, 0) << back.output;
    EXPECT_EQ(Line(back.output, "version "), c.written);
    EXPECT_EQ(Line(back.output, "errors "), "0") << back.output;
    EXPECT_EQ(Line(back.output, "fixes "), "0") << back.output;
    EXPECT_EQ(Line(back.output, "value "), Line(original.output, "value "));
    const bool utf8 = std::string(c.written) >= "AC1021";
    EXPECT_EQ(ReadFileBytes(out).find("\\U+") == std::string::npos, utf8);
  }
}

// Without a version asked for, DXFOUT writes the one the drawing was read from, kept
// through SAVE and OPEN; a version between those the host writes gives the newest one
// not newer than it; a new drawing, and a file older than R2000, give R2000.
TEST(DxfFromOtherWriters, DxfOutWritesTheVersionReadWhenAskedForNone) {
  aerodux::test::TempDir dir;
  const auto at = [&](const char* name) { return (dir / name).string(); };
  ASSERT_EQ(aerodux::test::RunProcess(kPython, {FeatureScript(), "write", "utf8-layer", at("in.dxf")}).exitCode, 0);
  std::string r2005 = ReadFileBytes(at("in.dxf"));
  r2005.replace(r2005.find("AC1032"), 6, "AC1019");
  aerodux::test::WriteFileBytes(at("between.dxf"), r2005);
  const auto run = aerodux::test::RunProcess(
      aerodux::test::BinPath("cadhost"),
      {"-c", "DXFIN " + at("in.dxf") + "; DXFOUT " + at("read.dxf") + "; SAVE " + at("in.drw") + "; OPEN " +
                 at("in.drw") + "; DXFOUT " + at("reopened.dxf") + "; DXFIN " + at("between.dxf") + "; DXFOUT " +
                 at("between-out.dxf") + "; NEW; DXFOUT " + at("new.dxf") + "; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const struct {
    const char* file;
    const char* version;
  } cases[] = {{"read.dxf", "AC1032"}, {"reopened.dxf", "AC1032"}, {"between-out.dxf", "AC1018"}, {"new.dxf", "AC1015"}};
  for (const auto& c : cases) {
    const std::string written = ReadFileBytes(at(c.file));
    EXPECT_NE(written.find("$ACADVER\n  1\n" + std::string(c.version) + "\n"), std::string::npos) << c.file;
    EXPECT_EQ(written.find("$ACADVER"), written.rfind("$ACADVER")) << c.file;
  }
}

// What a line keeps from another program's file (its extended data here) goes along with
// COPY, through SAVE and OPEN, and through WBLOCK and INSERT into another drawing, which
// registers the applications it names.
TEST(DxfFromOtherWriters, KeptGroupsGoAlongWithCopiesAndInserts) {
  aerodux::test::TempDir dir;
  const std::string in = (dir / "in.dxf").string(), copied = (dir / "copied.dxf").string(),
                    inserted = (dir / "inserted.dxf").string(), block = (dir / "block.drw").string(),
                    saved = (dir / "saved.drw").string();
  ASSERT_EQ(aerodux::test::RunProcess(kPython, {FeatureScript(), "write", "xdata-lines", in}).exitCode, 0);
  const auto run = aerodux::test::RunProcess(
      aerodux::test::BinPath("cadhost"),
      {"-c", "DXFIN " + in + "; COPY; ALL; ; 0,0; 10,0; WBLOCK " + block + "; SAVE " + saved + "; OPEN " + saved +
                 "; DXFOUT " + copied + "; NEW; INSERT " + block + "; DXFOUT " + inserted + "; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const std::string& file : {copied, inserted}) {
    SCOPED_TRACE(file);
    const auto back = aerodux::test::RunProcess(kPython, {FeatureScript(), "read", "xdata-lines", file});
    ASSERT_EQ(back.exitCode, 0) << back.output;
    EXPECT_EQ(Line(back.output, "errors "), "0") << back.output;
    EXPECT_EQ(Line(back.output, "fixes "), "0") << back.output;
    EXPECT_EQ(Line(back.output, "value "), "2 lines with APP1 and APP2; applications APP1,APP2") << back.output;
  }
}
