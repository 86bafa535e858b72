// The whole import in-process over a small duct system of fixture records and the
// system tests' catalogue: what the records name is joined in the drawing, the special
// products carry their blocks, the fit review is quiet and the drawing's DXF passes an
// outside audit.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ImportFixture.h"
#include "TableImportTestSupport.h"
#include "api/table_import/MvImportRecord.h"
#include "api/table_import/MvTableImport.h"
#include "arx/AcDbLine.h"
#include "host/MvAcProductInterface.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "products/equipment/VGenericComponent.h"
#include "support/BlockRecords.h"
#include "support/ProductEntities.h"
#include "support/SystemWorkspace.h"
#include "support/TestSupport.h"
#include "system/edit/MvErrorLog.h"
#include "system/edit/MvSystemResolver.h"
#include "win/WinCodePage.h"

namespace {

using importtest::Fill;

// The origin and x are comma-separated components that go between the brackets as they stand. A
// diameter of 200 with "0, 0, 0" and "-1, 0, 0" gives size [200.000000], origin [0, 0, 0] and x
// [-1, 0, 0]. In the records below x points out of the part, so two joints that meet have opposite
// directions.
std::string Joint(double diameter, const std::string& origin, const std::string& x) {
  return R"({"shape": "circular", "size": [)" + std::to_string(diameter) + R"(], "origin": [)" + origin +
         R"(], "x": [)" + x + "]}";
}

// The connections are a JSON object from joint index to the neighbour's name, such as {"0": "S1"}.
// The extra text is set directly before the closing brace, so it has to begin with its own comma.
std::string Part(int kind, const std::string& name, const std::vector<std::string>& joints,
                 const std::string& connections, const std::string& extra = "") {
  std::string text = R"({"kind": )" + std::to_string(kind) + R"(, "name": ")" + name + R"(", "joints": [)";
  for (std::size_t i = 0; i < joints.size(); ++i) text += (i > 0 ? "," : "") + joints[i];
  return text + R"(], "connections": )" + connections + extra + "}";
}

class TableImportSystem : public importtest::ImportTest {
 protected:
  std::string Source(double x, double y) {
    const AcDbObjectId id = aerodux::test::Append(db, new AcDbLine({x, y, 0}, {x + 100, y, 0}));
    return MvAcProductInterface::HandleToString(id.handle());
  }
  // The drawing's product of the record, in the table filled from the drawing.
  MvProduct* Drawn(MvProductTable& drawing, const MvImportRecord& record) {
    // The table of the import and the one read from the drawing hold separate product objects, so
    // the handle is what ties them together. Null means that the record got no product or that its
    // entity is not in the drawing. The pointer returned belongs to the drawing table and is good
    // only as long as that table.
    const MvProduct* made = import.table.GetProduct(record.productId);
    if (made == nullptr) return nullptr;
    for (MvProductTableIterator it(&drawing); !it.Done(); it.Next()) {
      MvProduct* product = it.GetCurrentProduct();
      if (product != nullptr && product->handle.text == made->handle.text) return product;
    }
    return nullptr;
  }
  // Declared ahead of the importer, so it is set up before the importer takes the workspace and is
  // destroyed after it.
  const aerodux::test::SystemWorkspace workspace;
  MvTableImport import{&MvAcMain::Workspace()};
};

TEST_F(TableImportSystem, TheNamedConnectionsAreMadeInTheDrawing) {
  // These two records are named by the handles of real lines, placed at x 10000, well away from
  // the ducts. The damper's block is made from its line.
  const std::string damper = Source(10000, 0);
  const std::string terminal = Source(10000, 1000);
  const std::string y = "0, 1, 0";
  const std::string minusY = "0, -1, 0";
  // The main line runs from TE through S1, C1 and S2 along x, turns in B1 at (4500, 500) and goes
  // up y through S3, the damper and S4 to the terminal. BT hangs on TE, and BR on S3 by way of TP.
  // Each connection is named from both sides. S3 has its axis at x 4500 and a diameter of 200, so
  // the tap at x 4600 lies on its surface. The checks below use the records by index, so their
  // order here must stay: S1 is 0, the damper 5, TE 8 and BR 11.
  Fill(import,
       "{\"records\": [" +
           Part(1, "S1", {Joint(200, "0, 0, 0", "-1, 0, 0"), Joint(200, "2000, 0, 0", "1, 0, 0")},
                R"({"0": "TE", "1": "C1"})") +
           "," +
           Part(11, "C1", {Joint(200, "2000, 0, 0", "-1, 0, 0"), Joint(200, "2100, 0, 0", "1, 0, 0")},
                R"({"0": "S1", "1": "S2"})") +
           "," +
           Part(1, "S2", {Joint(200, "2100, 0, 0", "-1, 0, 0"), Joint(200, "4000, 0, 0", "1, 0, 0")},
                R"({"0": "C1", "1": "B1"})") +
           "," +
           Part(2, "B1", {Joint(200, "4000, 0, 0", "-1, 0, 0"), Joint(200, "4500, 500, 0", y)},
                R"({"0": "S2", "1": "S3"})") +
           "," +
           Part(6, "S3",
                {Joint(200, "4500, 500, 0", minusY), Joint(200, "4500, 2000, 0", y),
                 Joint(160, "4600, 1200, 0", "1, 0, 0")},
                R"({"0": "B1", "1": ")" + damper + R"(", "2": "TP"})") +
           "," +
           Part(8, damper, {Joint(200, "4500, 2000, 0", minusY), Joint(200, "4500, 2300, 0", y)},
                R"({"0": "S3", "1": "S4"})",
                R"(, "code": "NOT IN THE CATALOGUE", "situation": {"origin": [4500, 2150, 0], "x": [0, 1, 0],
                     "y": [-1, 0, 0]})") +
           "," +
           Part(1, "S4", {Joint(200, "4500, 2300, 0", minusY), Joint(200, "4500, 3000, 0", y)},
                R"({"0": ")" + damper + R"(", "1": ")" + terminal + R"("})") +
           "," +
           Part(10, terminal, {Joint(200, "4500, 3000, 0", minusY)}, R"({"0": "S4"})",
                R"(, "flow": 40, "situation": {"origin": [4500, 3000, 0]})") +
           "," +
           Part(3, "TE",
                {Joint(200, "-1000, 0, 0", "-1, 0, 0"), Joint(200, "0, 0, 0", "1, 0, 0"),
                 Joint(160, "-500, -400, 0", minusY)},
                R"({"1": "S1", "2": "BT"})") +
           "," +
           Part(1, "BT", {Joint(160, "-500, -400, 0", y), Joint(160, "-500, -1400, 0", minusY)}, R"({"0": "TE"})") +
           "," +
           Part(5, "TP", {Joint(160, "4600, 1200, 0", "-1, 0, 0"), Joint(160, "4600, 1200, 0", "1, 0, 0")},
                R"({"0": "S3", "1": "BR"})") +
           "," +
           Part(1, "BR", {Joint(160, "4600, 1200, 0", "-1, 0, 0"), Joint(160, "5600, 1200, 0", "1, 0, 0")},
                R"({"0": "TP"})") +
           "]}");
  import.Run();

  for (const MvImportRecord* record : import.records) {
    // Connectors and taps may end without a product of their own, so they are judged by their used
    // flag below.
    if (record->kind != MvImportRecord::eConnector && record->kind != MvImportRecord::eTap) {
      EXPECT_FALSE(record->productId.IsNull()) << record->name;
    }
  }
  EXPECT_TRUE(import.records[1]->used) << "the connector record joined its neighbours";
  EXPECT_TRUE(import.records[10]->used) << "the tap record joined its branch into its main";
  MvProductTable drawing;
  // Filled from the database, so the checks that follow see what was written and not what the
  // importer holds in memory.
  MvAcFillTableFromDatabase(&drawing, &db);
  // The connector joined S1 and S2 by a spigot connector, so S1 now reaches over S2 to
  // the bend. Every other pair of records that name each other is joined in the drawing,
  // through whatever fittings the joins put between them.
  EXPECT_TRUE(import.table.GetProduct(import.records[2]->productId)->deleted);
  // Indexes into the records. Since S2 was taken up by S1, the pair {0, 3} stands for S1 to S2 to
  // B1. The way from S3 through the tap to BR is not listed, as the saddle check below covers it.
  const std::vector<std::pair<int, int>> pairs = {{0, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {8, 0}, {8, 9}};
  for (const auto& [a, b] : pairs) {
    MvProduct* first = Drawn(drawing, *import.records[a]);
    MvProduct* second = Drawn(drawing, *import.records[b]);
    ASSERT_NE(first, nullptr) << import.records[a]->name;
    ASSERT_NE(second, nullptr) << import.records[b]->name;
    bool joined = false;
    // Every joint of the one is tried against every joint of the other, because the question is
    // whether the two products are joined at all, not by which joint numbers. Once a join is
    // found, the remaining pairs are no longer searched.
    for (const auto& [ja, joint] : first->joints.GetEntries()) {
      for (const auto& [jb, other] : second->joints.GetEntries()) {
        joined = joined || aerodux::test::JoinedThrough(drawing, first, ja, second, jb).has_value();
      }
    }
    EXPECT_TRUE(joined) << import.records[a]->name << " and " << import.records[b]->name << "\n"
                        << aerodux::test::DescribeTable(drawing);
  }

  // The branch of the tap sits on the main's side through a saddle.
  MvProduct* branch = Drawn(drawing, *import.records[11]);
  ASSERT_NE(branch, nullptr);
  MvProductConnection* connection = nullptr;
  // Joint 0 of BR is the end at (4600, 1200, 0), where it meets the main. The connection is only
  // filled by the call and not read afterwards.
  MvProduct* saddle = branch->GetConnProduct(0, &drawing, connection);
  ASSERT_NE(saddle, nullptr) << aerodux::test::DescribeTable(drawing);
  EXPECT_NE(saddle->GetClassName().find("Saddle"), std::string::npos) << saddle->GetClassName();

  // The damper's code is not in the catalogue, so its record is expected to become a generic
  // component, with the block's name in its "Default" property.
  MvProduct* component = import.table.GetProduct(import.records[5]->productId);
  ASSERT_NE(MvClassFamily::Cast<VGenericComponent>(component), nullptr);
  ASSERT_NE(component->properties, nullptr);
  EXPECT_FALSE(
      aerodux::test::BlockRecordId(db, win::AnsiToWide(component->properties->at("Default")).c_str()).isNull());

  MvErrorLog log;
  // The log is checked apart from the answer, so that a message logged beside a good result fails
  // the test as well.
  EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&drawing, &log, nullptr));
  EXPECT_TRUE(log.empty()) << aerodux::test::DescribeTable(drawing);

  // The directory has to stay in scope until the audit process has read the file.
  aerodux::test::TempDir dir;
  const std::string file = (dir / "import.dxf").string();
  ASSERT_EQ(db.dxfOut(win::AnsiToWide(file).c_str()), Acad::eOk);
  // The audit runs in a process of its own and needs python3 at this path. Its output is attached
  // to both checks, so a failure shows what it found.
  const auto audit = aerodux::test::RunProcess(
      "/usr/bin/python3", {std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/AuditDxf.py", file});
  EXPECT_EQ(audit.exitCode, 0) << audit.output;
  EXPECT_NE(audit.output.find("errors 0\n"), std::string::npos) << audit.output;
}

}  // namespace
