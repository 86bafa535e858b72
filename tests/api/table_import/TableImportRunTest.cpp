// The run of the product-table import over fixture records: its stages, the rounding
// of joint sizes, the terminal flows and the break key.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "ImportFixture.h"
#include "TableImportTestSupport.h"
#include "api/table_import/MvImportRecord.h"
#include "api/table_import/MvTableImport.h"
#include "arx/AcEdStatusBar.h"
#include "selector/MvWorkspace.h"
#include "joint/MvJoint.h"
#include "product/MvProduct.h"

namespace {

using importtest::Fill;

class TableImportRun : public importtest::ImportTest {
 protected:
  MvTableImport import{&MvAcMain::Workspace()};
};

// A generic terminal record (an empty code) of the name at x.
std::string GenericTerminal(const std::string& name, double x) {
  return R"({"kind": 10, "name": ")" + name + R"(", "joints": [{"shape": "circular", "size": [125], "origin": [)" +
         std::to_string(x) + R"(, 0, 0]}]})";
}

int TableSize(const MvProductTable& table) {
  int count = 0;
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) ++count;
  return count;
}

TEST_F(TableImportRun, AnImportWithoutRecordsMakesAndWritesNothing) {
  import.Run();
  EXPECT_EQ(TableSize(import.table), 0);
  EXPECT_EQ(ProductEntities(), 0);
  EXPECT_FALSE(acedStatusBarState().meterShown);
}

TEST_F(TableImportRun, OfTwoRecordsOfOneNameTheFirstIsFound) {
  Fill(import, R"({"records": [)" + GenericTerminal("1A", 0) + "," + GenericTerminal("1A", 1000) + "]}");
  import.Run();
  ASSERT_EQ(import.records.size(), 2u);
  EXPECT_EQ(import.FindRecord("1A"), import.records[0]);
  EXPECT_EQ(import.FindRecord("2B"), nullptr);
  EXPECT_EQ(ProductEntities(), 2) << "both products are written";
}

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

INSTANTIATE_TEST_SUITE_P(Flows, TerminalFlow,
                         ::testing::Values(FlowCase{0.0, 5.0}, FlowCase{1.0, 5.0}, FlowCase{1.5, 1.5}));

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
  if (state.meterShown && state.label == L"Creating parts..." && state.pos == 100) std::raise(SIGINT);
}

TEST_F(TableImportRun, ABreakWhileCreatingPartsLeavesTheDrawingAndASecondRunStartsAfresh) {
  acedInstallBreakHandler();
  acedUsrBrk();
  Fill(import, R"({"records": [)" + GenericTerminal("1A", 0) + "," + GenericTerminal("2B", 1000) + "," +
                   GenericTerminal("3C", 2000) + "]}");
  acedSetStatusBarObserver(BreakAtThirdPart);
  import.Run();
  acedSetStatusBarObserver(nullptr);
  EXPECT_EQ(ProductEntities(), 0);
  EXPECT_FALSE(acedStatusBarState().meterShown);
  EXPECT_EQ(TableSize(import.table), 3) << "the third product went into the table before the break was seen";

  import.Run();
  EXPECT_EQ(TableSize(import.table), 3);
  EXPECT_EQ(import.table.GetLastId(), import.records[2]->productId) << "ids start again from the first";
  EXPECT_EQ(ProductEntities(), 3);
  EXPECT_FALSE(acedStatusBarState().meterShown);
}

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

TEST(MvImportRecord, IsConvertedWhenUsedOrGivenAProductAndKeepsTheFirstJointMapping) {
  MvImportRecord record;
  EXPECT_FALSE(record.IsConverted());
  record.SetUsed(true);
  EXPECT_TRUE(record.IsConverted());
  record.SetUsed(false);
  record.productId.Set(4);
  EXPECT_TRUE(record.IsConverted());
  record.MapJoint(0, 2);
  record.MapJoint(0, 5);
  EXPECT_EQ(record.jointMap.at(0), 2);
}

}  // namespace
