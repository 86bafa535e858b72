// A drawing holding an object of every class the module registers (products of each
// family, equipment and terminals, rooms, both text controllers, dynamic-geometry products
// with their stored definitions) taken by cadhost through every path a drawing travels:
// SAVE and OPEN, DXFOUT and DXFIN of R2000 and R2018, DXF -> drawing -> DXF, WBLOCK and
// INSERT, with the module loaded and with it unloaded on the way out. Every object's
// record comes back byte for byte; a plot after DXF is the plot before; an outside reader
// audits every DXF clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLayout.h"
#include "arx/AcDbProxy.h"
#include "dataproduct/DynamicGeometryTestSupport.h"
#include "host/wholedrawing/EveryClassDrawing.h"
#include "support/ObjectBytes.h"
#include "support/ProductEntities.h"
#include "support/TestSupport.h"
#include "util/MvUtil.h"

namespace {

using aerodux::test::BinPath;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;

// The drawing of every class, written to path.
// With layouts, the drawing also holds those of model space and paper space that every
// DXF file holds, so that a drawing read back from one holds what it does.
void WriteEveryClassDrawing(const std::filesystem::path& path, bool layouts) {
  aerodux::test::RegisterEveryClass();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  std::vector<AcDbObjectId> products;
  aerodux::test::AppendEveryClass(db, products);
  AcDbObjectId layout, block;
  for (const ACHAR* name : {AcDbLayoutManager::kModelLayoutName, L"Layout1"}) {
    if (layouts) {
      ASSERT_EQ(AcDbLayoutManager().createLayout(name, layout, block, &db), Acad::eOk);
    }
  }
  ASSERT_EQ(db.saveAs(path.wstring().c_str()), Acad::eOk);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

// Every object of a drawing file by handle: its class and record bytes.
std::map<std::wstring, std::string> Records(const std::filesystem::path& path) {
  AcDbDatabase db(false);
  std::map<std::wstring, std::string> records;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  EXPECT_EQ(db.readDwgFile(path.wstring().c_str()), Acad::eOk) << path << ToNarrowString(db.fileErrorText());
  for (const AcDbObjectId& id : db.objectIds()) {
    if (id.isErased()) continue;
    records[id.handle().text()] = ToNarrowString(acdbStoredClassName(id.stub()->object)) + ":" +
                                  aerodux::test::ObjectBytes(id);
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return records;
}

// Where two records part: the class, the offset and the bytes from there, in hex.
std::string Difference(const std::string& expected, const std::string& read) {
  size_t at = 0;
  while (at < expected.size() && at < read.size() && expected[at] == read[at]) ++at;
  const auto hex = [at](const std::string& bytes) {
    std::string text;
    for (size_t i = at; i < bytes.size() && i < at + 24; ++i) {
      static const char kDigits[] = "0123456789ABCDEF";
      text += kDigits[static_cast<unsigned char>(bytes[i]) >> 4];
      text += kDigits[static_cast<unsigned char>(bytes[i]) & 15];
    }
    return text;
  };
  return expected.substr(0, expected.find(':')) + " of " + std::to_string(expected.size()) + " bytes, " +
         std::to_string(read.size()) + " read, from byte " + std::to_string(at) + ": " + hex(expected) + " / " +
         hex(read);
}

// The record with every id item (tags 13 to 17, a handle of 8 bytes each) made null:
// copies into another drawing take new handles.
std::string WithoutIds(std::string record) {
  size_t at = record.find(':') + 1;
  const auto u32 = [&record](size_t from) {
    std::uint32_t value = 0;
    std::memcpy(&value, record.data() + from, sizeof value);
    return static_cast<size_t>(value);
  };
  static const std::map<unsigned char, size_t> kSizes = {{2, 1},  {3, 1},  {4, 2},  {5, 2},  {6, 4},  {7, 4},
                                                         {8, 8},  {9, 8},  {10, 16}, {11, 24}, {12, 24}, {13, 8},
                                                         {14, 8}, {15, 8}, {16, 8},  {17, 8}};
  while (at < record.size()) {
    const auto tag = static_cast<unsigned char>(record[at++]);
    if ((tag == 1 || tag == 18) && at + 4 <= record.size()) {
      at += 4 + u32(at) * (tag == 1 ? 2 : 1);
      continue;
    }
    const auto size = kSizes.find(tag);
    if (size == kSizes.end()) break;
    if (tag >= 13 && at + size->second <= record.size()) std::fill_n(record.begin() + static_cast<long>(at), 8, '\0');
    at += size->second;
  }
  return record;
}

// What the copy rules leave of a drawing's objects for comparing a copy with its source,
// by class: the records without their ids; of a product, its record without the fresh
// identity a copy gets (GUID, product number, piece label) and its own handle; of a
// dynamic-geometry product, which names its definition by handle, its joint count and
// the record of the definition it names.
std::map<std::string, std::multiset<std::string>> CopiedRecords(const std::filesystem::path& path) {
  AcDbDatabase db(false);
  std::map<std::string, std::multiset<std::string>> records;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  EXPECT_EQ(db.readDwgFile(path.wstring().c_str()), Acad::eOk) << path << ToNarrowString(db.fileErrorText());
  for (const AcDbObjectId& id : db.objectIds()) {
    if (id.isErased()) continue;
    const std::string name = ToNarrowString(acdbStoredClassName(id.stub()->object));
    MvAcEntity* entity = nullptr;
    MvProduct* product = OpenProduct(id, entity, AcDb::kForRead);
    if (auto* dynamic = VDynamicGeometryProduct::Cast(product); dynamic != nullptr) {
      records[name].insert("joints " + std::to_string(dynamic->joints.size()) + " " +
                           WithoutIds(":" + aerodux::test::ObjectBytes(dynamic->GetProductDefinitionId())));
    } else if (product != nullptr) {
      product->guid.clear();
      product->productNumber = 0;
      product->SetPieceLabel("");
      product->handle.text.clear();
    }
    if (entity != nullptr) entity->close();
    if (VDynamicGeometryProduct::Cast(product) == nullptr) {
      records[name].insert(WithoutIds(name + ":" + aerodux::test::ObjectBytes(id)));
    }
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return records;
}

// The classes of the records, counted.
std::map<std::string, int> ClassCounts(const std::map<std::wstring, std::string>& records) {
  std::map<std::string, int> counts;
  for (const auto& [handle, record] : records) ++counts[record.substr(0, record.find(':'))];
  return counts;
}

class EveryClassDrawing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = new aerodux::test::TempDir("every-class");
    WriteEveryClassDrawing(Path("every.drw"), false);
    WriteEveryClassDrawing(Path("every-layouts.drw"), true);
    // The drawing as the host saves it is the reference: the host gives products what it
    // gives every product it reads (piece label, system and discipline).
    const auto first = Run({"OPEN " + File("every.drw"), "SAVE " + File("saved.drw"), "OPEN " +
                            File("every-layouts.drw"), "SAVE " + File("saved-layouts.drw"), "QUIT"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
  }
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }
  static std::filesystem::path Path(const std::string& name) { return *dir / name; }
  static std::string File(const std::string& name) { return Path(name).string(); }

  // cadhost with the module and the sample installation, the commands one a line.
  static aerodux::test::ProcessResult Run(const std::vector<std::string>& commands) {
    std::string script;
    for (const std::string& command : commands) script += command + "\n";
    const std::filesystem::path file = Path("run.scr");
    aerodux::test::WriteFileBytes(file, script);
    return RunProcess(BinPath("cadhost"), {"--install", AERODUX_DATA_DIR, "--script", file.string()});
  }

  static void ExpectAuditedClean(const std::string& dxf) {
    const auto audit =
        RunProcess("/usr/bin/python3", {std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/AuditDxf.py", dxf});
    EXPECT_EQ(audit.exitCode, 0) << dxf << "\n" << audit.output;
    EXPECT_NE(audit.output.find("errors 0\n"), std::string::npos) << dxf << "\n" << audit.output;
  }

  static void ExpectSameRecords(const std::map<std::wstring, std::string>& expected, const std::string& drawing) {
    const std::map<std::wstring, std::string> read = Records(Path(drawing));
    EXPECT_EQ(ClassCounts(read), ClassCounts(expected)) << drawing;
    for (const auto& [handle, record] : expected) {
      const auto it = read.find(handle);
      if (it == read.end()) {
        ADD_FAILURE() << drawing << ": object " << ToNarrowString(handle) << " lost, "
                      << record.substr(0, record.find(':'));
        continue;
      }
      EXPECT_TRUE(it->second == record) << drawing << ": object " << ToNarrowString(handle) << " "
                                        << Difference(record, it->second);
    }
  }

  static aerodux::test::TempDir* dir;
};

aerodux::test::TempDir* EveryClassDrawing::dir = nullptr;

TEST_F(EveryClassDrawing, EveryRecordComesBackFromEveryPath) {
  const std::map<std::wstring, std::string> made = Records(Path("saved-layouts.drw"));
  EXPECT_EQ(ClassCounts(made), ClassCounts(Records(Path("every-layouts.drw"))));
  for (const char* name : {"MvAcSpace", "MvAcTextController", "MvAcRoomTextController", "DynamicGeometryDictionary",
                           "DynamicGeometryLeaf", "MvAcEntity"}) {
    EXPECT_EQ(ClassCounts(made).count(name), 1u) << name;
  }
  struct Path {
    std::vector<std::string> commands;
    std::string result;  // the drawing whose records are compared
    std::vector<std::string> dxfs;
  };
  const std::string every = File("saved-layouts.drw");
  const std::vector<Path> paths = {
      {{"OPEN " + every, "SAVE " + File("resaved.drw"), "QUIT"}, "resaved.drw", {}},
      {{"OPEN " + every, "DXFOUT " + File("r2000.dxf") + " R2000", "DXFIN " + File("r2000.dxf"),
        "SAVE " + File("r2000.drw"), "QUIT"},
       "r2000.drw",
       {"r2000.dxf"}},
      {{"OPEN " + every, "DXFOUT " + File("r2018.dxf") + " R2018", "DXFIN " + File("r2018.dxf"),
        "SAVE " + File("r2018.drw"), "QUIT"},
       "r2018.drw",
       {"r2018.dxf"}},
      // DXF -> drawing -> DXF: the second DXF read back.
      {{"DXFIN " + File("r2000.dxf"), "SAVE " + File("between.drw"), "OPEN " + File("between.drw"),
        "DXFOUT " + File("again.dxf"), "DXFIN " + File("again.dxf"), "SAVE " + File("copy.drw"), "QUIT"},
       "copy.drw",
       {"again.dxf"}},
      // Written without the module (its objects proxies), read with it.
      {{"APPUNLOAD", "OPEN " + every, "DXFOUT " + File("proxies.dxf"), "SAVE " + File("proxies.drw"), "QUIT"},
       "proxies.drw",
       {"proxies.dxf"}},
      {{"DXFIN " + File("proxies.dxf"), "SAVE " + File("unproxied.drw"), "QUIT"}, "unproxied.drw", {}},
      {{"OPEN " + File("proxies.drw"), "DXFOUT " + File("reproxied.dxf"), "DXFIN " + File("reproxied.dxf"),
        "SAVE " + File("reproxied.drw"), "QUIT"},
       "reproxied.drw",
       {"reproxied.dxf"}},
      // A DXF of the module's objects read and written back without the module.
      {{"APPUNLOAD", "DXFIN " + File("r2018.dxf"), "DXFOUT " + File("kept.dxf") + " R2018", "QUIT"}, "", {"kept.dxf"}},
      {{"DXFIN " + File("kept.dxf"), "SAVE " + File("kept.drw"), "QUIT"}, "kept.drw", {}},
  };
  for (const Path& path : paths) {
    const auto run = Run(path.commands);
    ASSERT_EQ(run.exitCode, 0) << path.commands.front() << "\n" << run.output;
    EXPECT_EQ(run.output.find("unread record"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("kept as it was read"), std::string::npos) << run.output;
    for (const std::string& dxf : path.dxfs) ExpectAuditedClean(File(dxf));
    if (!path.result.empty()) ExpectSameRecords(made, path.result);
  }
}

TEST_F(EveryClassDrawing, APlotAfterDxfIsThePlotBefore) {
  for (const char* version : {"R2000", "R2018"}) {
    const std::string dxf = File(std::string("plot-") + version + ".dxf");
    const auto run = Run({"OPEN " + File("saved.drw"), "PLOT " + File("before.svg"), "DXFOUT " + dxf + " " + version,
                          "DXFIN " + dxf, "PLOT " + File("after.svg"), "QUIT"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string before = ReadFileBytes(File("before.svg"));
    EXPECT_NE(before.find(">Office<"), std::string::npos);
    EXPECT_TRUE(ReadFileBytes(File("after.svg")) == before) << version;
  }
}

TEST_F(EveryClassDrawing, TwoSavesInTwoProcessesGiveTheSameFile) {
  for (const char* name : {"one.drw", "two.drw"}) {
    const auto run = Run({"OPEN " + File("saved.drw"), "SAVE " + File(name), "QUIT"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }
  EXPECT_TRUE(ReadFileBytes(File("one.drw")) == ReadFileBytes(File("two.drw")));
}

TEST_F(EveryClassDrawing, AWriteBlockAndAnInsertTakeAlongWhatTheEntitiesNeed) {
  const auto first = Run({"OPEN " + File("every.drw"), "SAVE " + File("source.drw"), "WBLOCK " + File("written.drw"),
                          "NEW", "INSERT " + File("written.drw"), "SAVE " + File("once.drw"), "QUIT"});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  // Every object of the drawing comes along, as the copy rules leave it.
  const auto source = CopiedRecords(Path("source.drw"));
  const auto written = CopiedRecords(Path("written.drw"));
  EXPECT_EQ(written.size(), source.size());
  for (const auto& [name, records] : source) {
    const auto it = written.find(name);
    ASSERT_NE(it, written.end()) << name << " not written";
    EXPECT_TRUE(it->second == records) << name << ": " << it->second.size() << " written of " << records.size();
  }
  // Inserted twice (as two blocks), the drawing holds the definitions once.
  std::filesystem::copy_file(Path("written.drw"), Path("copy.drw"), std::filesystem::copy_options::overwrite_existing);
  const auto twice = Run({"OPEN " + File("once.drw"), "INSERT " + File("copy.drw"), "SAVE " + File("twice.drw"),
                          "QUIT"});
  ASSERT_EQ(twice.exitCode, 0) << twice.output;
  for (const auto& [file, copies] : {std::pair<std::string, size_t>{"once.drw", 1}, {"twice.drw", 2}}) {
    const auto inserted = CopiedRecords(Path(file));
    for (const char* name : {"MvAcSpace", "MvAcTextController", "MvAcRoomTextController", "MvAcEntity"}) {
      ASSERT_EQ(inserted.count(name), 1u) << file << " " << name;
      EXPECT_EQ(inserted.at(name).size(), source.at(name).size() * copies) << file << " " << name;
    }
    for (const char* name : {"DynamicGeometryDictionary", "DynamicGeometryLeaf"}) {
      ASSERT_EQ(inserted.count(name), 1u) << file << " " << name;
      EXPECT_TRUE(inserted.at(name) == source.at(name)) << file << " " << name << " merged by key";
    }
    for (const std::string& record : source.at("MvAcEntity")) {
      if (record.rfind("joints ", 0) == 0) {
        EXPECT_EQ(inserted.at("MvAcEntity").count(record), source.at("MvAcEntity").count(record) * copies) << file;
      }
    }
  }
}

}  // namespace
