// The run of the product-table import over fixture records: its stages, the rounding
// of joint sizes, the terminal flows and the break key.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "ImportFixture.h"
#include "TableImportTestSupport.h"
#include "api/table_import/MvImportRecord.h"
#include "api/table_import/MvTableImport.h"
#include "arx/AcEdStatusBar.h"
#include "selector/MvWorkspace.h"
#include "joint/MvJoint.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLine.h"
#include "host/MvAcProductInterface.h"
#include "joint/MvCircJoint.h"
#include "product/MvProduct.h"
#include "products/terminal/VTerminal.h"
#include "support/BlockRecords.h"
#include "support/ProductEntities.h"
#include "util/MvGe.h"
#include "win/WinCodePage.h"

namespace {

using importtest::Fill;

class TableImportRun : public importtest::ImportTest {
 protected:
  // One importer serves the whole test: the tests fill its records before Run and read its table
  // and records afterwards.
  MvTableImport import{&MvAcMain::Workspace()};
};

// A generic terminal record (an empty code) of the name at x.
std::string GenericTerminal(const std::string& name, double x) {
  // No code key is written at all. std::to_string gives x six decimals, so 1000 becomes
  // 1000.000000, which the JSON still reads as a number.
  return R"({"kind": 10, "name": ")" + name + R"(", "joints": [{"shape": "circular", "size": [125], "origin": [)" +
         std::to_string(x) + R"(, 0, 0]}]})";
}

// Counts by walking the iterator, so the figure is what a caller of the table would meet, not the
// highest id given out.
int TableSize(const MvProductTable& table) {
  int count = 0;
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) ++count;
  return count;
}

// Fill is never called here, so Run meets an empty record list. The output is compared with the
// empty string, so a single printed line of any kind fails the test.
TEST_F(TableImportRun, AnImportWithoutRecordsMakesAndWritesNothing) {
  testing::internal::CaptureStdout();
  import.Run();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "no fit review and no count line";
  EXPECT_EQ(TableSize(import.table), 0);
  EXPECT_EQ(ProductEntities(), 0);
  EXPECT_FALSE(acedStatusBarState().meterShown);
}

// The layer's id; null when there is none.
AcDbObjectId LayerId(AcDbDatabase& db, const wchar_t* name) {
  AcDbLayerTable* table = nullptr;
  db.getLayerTable(table, AcDb::kForRead);
  AcDbObjectId id;
  // The status of getAt is not looked at: a missing name shows only in the id still being null, as
  // it was constructed.
  table->getAt(name, id);
  // An object opened for read has to be closed again, or a later open of it for write is refused.
  table->close();
  return id;
}

TEST_F(TableImportRun, TheProductsGoOnTheImportLayerAndTheCurrentLayerComesBack) {
  // Taken before Run, because the import makes its own layer and the setting has to be compared
  // with what it was beforehand.
  const AcDbObjectId current = db.clayer();
  Fill(import, R"({"records": [)" + GenericTerminal("1A", 0) + "]}");
  import.Run();
  EXPECT_EQ(db.clayer(), current);
  const AcDbObjectId layer = LayerId(db, L"Aerodux_Imported");
  ASSERT_FALSE(layer.isNull());
  MvProductTable drawing;
  // The product is read back from the database instead of from import.table, so its handle leads
  // to the entity that was really written.
  MvAcFillTableFromDatabase(&drawing, &db);
  MvProductTableIterator it(&drawing);
  ASSERT_FALSE(it.Done());
  AcDbObjectId entity;
  ASSERT_TRUE(MvAcProductInterface::ObjectIdOfHandle(&db, it.GetCurrentProduct()->handle.text, entity));
  AcDbEntity* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, entity, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(opened->layerId(), layer);
  opened->close();
}

// Source entities: a line for each record, named by its handle.
class TableImportSources : public TableImportRun {
 protected:
  // Each call adds one line and stores its id, so the i-th call is the one Erased(i) asks about.
  // The returned handle text serves as the record's name, which is how the import finds the
  // source.
  std::string Source(double y) {
    const AcDbObjectId id = aerodux::test::Append(db, new AcDbLine({0, y, 0}, {1, y, 0}));
    ids.push_back(id);
    return MvAcProductInterface::HandleToString(id.handle());
  }
  bool Erased(std::size_t i) {
    AcDbObject* object = nullptr;
    // The last argument also opens erased objects. Without it an erased line would give an error
    // and no pointer, and isErased could not be asked.
    EXPECT_EQ(acdbOpenObject(object, ids.at(i), AcDb::kForRead, true), Acad::eOk);
    const bool erased = object->isErased();
    object->close();
    return erased;
  }
  std::vector<AcDbObjectId> ids;
};

TEST_F(TableImportSources, WithErasingOnlyTheSourcesOfConvertedRecordsGo) {
  // Each source is made in a statement of its own, which fixes ids[0] as the converted line and
  // ids[1] as the untouched one. Inside one string expression the order of the two calls would not
  // be fixed.
  const std::string converted = Source(0);
  const std::string untouched = Source(1);
  Fill(import, R"({"records": [)" + GenericTerminal(converted, 0) + R"(, {"kind": 0, "name": ")" + untouched +
                   R"("}]})");
  import.eraseSourceEntities = true;
  import.Run();
  EXPECT_TRUE(Erased(0));
  EXPECT_FALSE(Erased(1)) << "a record that got nothing keeps its source";
}

// The erasing flag is not set, so this also pins its default. The count of 1 covers products only;
// the source line beside it does not add to it.
TEST_F(TableImportSources, WithoutErasingTheSourcesStayBesideTheProducts) {
  Fill(import, R"({"records": [)" + GenericTerminal(Source(0), 0) + "]}");
  import.Run();
  EXPECT_FALSE(Erased(0));
  EXPECT_EQ(ProductEntities(), 1);
}

TEST_F(TableImportSources, AGenericTerminalCarriesABlockOfItsSource) {
  Fill(import, R"({"records": [)" + GenericTerminal(Source(0), 0) + "]}");
  import.Run();
  MvProduct* product = import.table.GetProduct(import.records[0]->productId);
  ASSERT_NE(product, nullptr);
  ASSERT_NE(product->properties, nullptr);
  // The "Default" property holds the block's name as ANSI text, which is widened before the block
  // table is searched. The asserts above stop the test before a null product or null properties
  // would be used.
  EXPECT_FALSE(aerodux::test::BlockRecordId(db, win::AnsiToWide(product->properties->at("Default")).c_str()).isNull());
}

TEST_F(TableImportSources, ASourceThatIsNotThereGivesNoBlockButTheProductIsWritten) {
  // A handle is a hexadecimal number, so this name is a well-formed one, but no object in the
  // small test drawing bears it.
  Fill(import, R"({"records": [)" + GenericTerminal("FFFFF", 0) + "]}");
  import.Run();
  MvProduct* product = import.table.GetProduct(import.records[0]->productId);
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->properties, nullptr);
  EXPECT_EQ(ProductEntities(), 1);
}

TEST_F(TableImportRun, RecalledEntitiesAreCounted) {
  import.recallExisting = true;
  // Puts a terminal into the drawing ahead of the import and gives back its handle, which the
  // record then names as existingHandle. The 1000 between the two positions keeps the terminals
  // apart.
  const auto put = [&](double x) {
    auto* terminal = new VTerminal;
    // Whatever joints the constructor made are dropped, so the terminal has exactly one circular
    // joint, as its record does.
    terminal->joints.PurgeAll();
    terminal->joints.Insert(new MvCircJoint);
    terminal->productSizeName = "200";
    terminal->situation.origin = AcGePoint3d(x, 0, 0);
    return MvAcProductInterface::HandleToString(aerodux::test::AppendProduct(db, terminal).handle());
  };
  for (double x : {0.0, 1000.0}) {
    // Fill runs once for each terminal and the records add up, which is why a count of 2 is
    // expected after a single Run.
    Fill(import, R"({"records": [{"kind": 10, "name": "r", "code": "200", "existingClassName": "VTerminal",
                     "existingHandle": ")" + put(x) + R"(", "joints": [{"shape": "circular", "size": [200],
                     "origin": [)" + std::to_string(x) + R"(, 0, 0]}]}]})");
  }
  testing::internal::CaptureStdout();
  import.Run();
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("\nRecalled entity count 2"), std::string::npos) << printed;
  EXPECT_EQ(ProductEntities(), 2) << "the recalled entities are written over, not doubled";
}

TEST_F(TableImportRun, OfTwoRecordsOfOneNameTheFirstIsFound) {
  Fill(import, R"({"records": [)" + GenericTerminal("1A", 0) + "," + GenericTerminal("1A", 1000) + "]}");
  import.Run();
  ASSERT_EQ(import.records.size(), 2u);
  // Pointers are compared, so it must be the first record itself and not one with the same
  // contents. A name that no record has gives null.
  EXPECT_EQ(import.FindRecord("1A"), import.records[0]);
  EXPECT_EQ(import.FindRecord("2B"), nullptr);
  EXPECT_EQ(ProductEntities(), 2) << "both products are written";
}

// The flow written into the record, and the value that both flow and designFlow of the product
// must then have.
struct FlowCase {
  double flow;
  double expected;
};

class TerminalFlow : public TableImportRun, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(TerminalFlow, ATerminalGetsAtLeastFiveLitresPerSecond) {
  Fill(import, R"({"records": [{"kind": 10, "name": "1A", "code": "TAF-R & 200", "flow": )" +
                   std::to_string(GetParam().flow) +
                   R"(, "joints": [{"shape": "circular", "size": [200]}]}],
                   "templates": [{"model": "taf+r 200", "size": "200", "joint": {"shape": "circular", "size": [200]}}]})");
  import.Run();
  MvProduct* product = import.table.GetProduct(import.records[0]->productId);
  ASSERT_NE(product, nullptr);
  EXPECT_DOUBLE_EQ(product->flow, GetParam().expected);
  EXPECT_DOUBLE_EQ(product->designFlow, GetParam().expected);
}

// The flows 0 and 1 are replaced by 5, while 1.5 stays 1.5. So 5 stands in for flows up to 1 and
// is no lower limit for the larger ones.
INSTANTIATE_TEST_SUITE_P(Flows, TerminalFlow,
                         ::testing::Values(FlowCase{0.0, 5.0}, FlowCase{1.0, 5.0}, FlowCase{1.5, 1.5}));

// Worked through: 159.996 is 15999.6 hundredths, rounded to 16000, so 160; 160.004 falls to the
// same value, soft or not. In the two-sided shapes the first size is the height and the second the
// width, so 125.123 and 300.006 give height 125.12 and width 300.01. The sizes are read from the
// record's own joints, as the rounding happens there.
TEST_F(TableImportRun, JointSizesAreRoundedToTwoDecimals) {
  Fill(import, R"({"records": [{"kind": 0, "name": "1A", "joints": [
                     {"shape": "circular", "size": [159.996]},
                     {"shape": "circular", "size": [160.004], "soft": true},
                     {"shape": "rectangular", "size": [125.123, 300.006]},
                     {"shape": "flatoval", "size": [99.999, 200.001]}]}]})");
  import.Run();
  const MvJointPList& joints = import.records[0]->joints;
  EXPECT_DOUBLE_EQ(joints[0]->GetDimension()->GetWidth(), 160.0);
  EXPECT_DOUBLE_EQ(joints[1]->GetDimension()->GetWidth(), 160.0);
  EXPECT_DOUBLE_EQ(joints[2]->GetDimension()->GetHeight(), 125.12);
  EXPECT_DOUBLE_EQ(joints[2]->GetDimension()->GetWidth(), 300.01);
  EXPECT_DOUBLE_EQ(joints[3]->GetDimension()->GetHeight(), 100.0);
  EXPECT_DOUBLE_EQ(joints[3]->GetDimension()->GetWidth(), 200.0);
}

// Delivers the break key when "Creating parts..." reaches its third step of three.
void BreakAtThirdPart(const AcEdStatusBarState& state) {
  // The position is a percentage, so with three records the third step lands on 100. std::raise
  // runs the handler before it returns, so the break is already pending when the import goes on.
  if (state.meterShown && state.label == L"Creating parts..." && state.pos == 100) std::raise(SIGINT);
}

TEST_F(TableImportRun, ABreakWhileCreatingPartsLeavesTheDrawingAndASecondRunStartsAfresh) {
  // The handler has to be in place before the signal is raised, since the default action of SIGINT
  // ends the process.
  acedInstallBreakHandler();
  acedUsrBrk();
  Fill(import, R"({"records": [)" + GenericTerminal("1A", 0) + "," + GenericTerminal("2B", 1000) + "," +
                   GenericTerminal("3C", 2000) + "]}");
  acedSetStatusBarObserver(BreakAtThirdPart);
  import.Run();
  // Taken off before the second run, which would otherwise be broken at its third step too.
  acedSetStatusBarObserver(nullptr);
  EXPECT_EQ(ProductEntities(), 0);
  EXPECT_FALSE(acedStatusBarState().meterShown);
  EXPECT_EQ(TableSize(import.table), 3) << "the third product went into the table before the break was seen";

  import.Run();
  // Still 3 and not 6: Run empties the table of the broken run before it fills it again.
  EXPECT_EQ(TableSize(import.table), 3);
  EXPECT_EQ(import.table.GetLastId(), import.records[2]->productId) << "ids start again from the first";
  EXPECT_EQ(ProductEntities(), 3);
  EXPECT_FALSE(acedStatusBarState().meterShown);
}

// The third record has kind 0 and no joints, so the break arrives at a step that adds no product.
// A check made only after a product was created would miss it and write the first two.
TEST_F(TableImportRun, ABreakAtARecordThatMakesNoProductStillStopsTheImport) {
  acedInstallBreakHandler();
  acedUsrBrk();
  Fill(import, R"({"records": [)" + GenericTerminal("1A", 0) + "," + GenericTerminal("2B", 1000) +
                   R"(, {"kind": 0, "name": "3C"}]})");
  acedSetStatusBarObserver(BreakAtThirdPart);
  import.Run();
  acedSetStatusBarObserver(nullptr);
  EXPECT_EQ(ProductEntities(), 0);
  EXPECT_FALSE(acedStatusBarState().meterShown);
}

// Delivers the break key at the first step of the connection passes.
void BreakWhileSolving(const AcEdStatusBarState& state) {
  // Position 0 is left out, as the meter then only stands ready. The condition also holds at the
  // later steps, so a run that carried on would get the signal again.
  if (state.meterShown && state.label == L"Solving ductwork connections..." && state.pos > 0) std::raise(SIGINT);
}

TEST_F(TableImportRun, ABreakWhileSolvingConnectionsLeavesTheDrawingAndTheAngleTolerance) {
  acedInstallBreakHandler();
  acedUsrBrk();
  Fill(import, R"({"records": [)" + GenericTerminal("1A", 0) + "," + GenericTerminal("2B", 1000) + "]}");
  // The tolerance is shared by the whole program. A broken run that left it changed would alter
  // the geometry of everything after it, so the very same value is expected back.
  const double tolerance = MvGe::angleTolerance;
  acedSetStatusBarObserver(BreakWhileSolving);
  testing::internal::CaptureStdout();
  import.Run();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  acedSetStatusBarObserver(nullptr);
  EXPECT_EQ(ProductEntities(), 0);
  EXPECT_FALSE(acedStatusBarState().meterShown);
  EXPECT_EQ(MvGe::angleTolerance, tolerance);
  // Both products exist by the time connections are solved, so they stay in the table although
  // none was written to the drawing.
  EXPECT_EQ(TableSize(import.table), 2);
}

TEST(MvImportRecord, IsConvertedWhenUsedOrGivenAProductAndKeepsTheFirstJointMapping) {
  MvImportRecord record;
  EXPECT_FALSE(record.IsConverted());
  record.SetUsed(true);
  EXPECT_TRUE(record.IsConverted());
  // Taken back before the product id is set, so that the next check rests on the id alone.
  record.SetUsed(false);
  record.productId.Set(4);
  EXPECT_TRUE(record.IsConverted());
  record.MapJoint(0, 2);
  record.MapJoint(0, 5);
  EXPECT_EQ(record.jointMap.at(0), 2);
}

}  // namespace
