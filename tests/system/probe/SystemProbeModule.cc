// The test application module through which the system tests call the joining, editing
// and checking of product systems in cadhost. It forwards the host's messages to the
// HVAC module it links to, then adds one command a system operation:
//   SYSFIT      the fit check of model space: one line "kind handle handle text" a
//               finding, then "fit" or "misfit".
//   SYSFIXSTRAIGHTS  the straights of model space stretched onto the fixed products they
//               meet, written back: one line "stretched handle length" a straight, then
//               "fixed" or "gaps left".
//   SYSSPLIT    asks for a circular straight (handle) and a maximum length: the straight
//               cut into pieces of that length joined by spigot connectors, written
//               back; one line "length handle length" for the straight, one "added code
//               length" a product made, or "nothing split".
//   SYSCONNECT  asks for a product (handle) and joint, and another product and joint: the
//               two ends joined through the reduction check with the workspace's
//               selector, written back; "connected" and the product codes it added, or
//               "not connected" with the drawing unchanged.
//   SYSJOIN     asks for a product (handle) and joint, and another product and joint: the
//               two free ends joined by the edge joiner (flexible duct, directly, one
//               bend, a reduction or two bends) with the workspace's selector, written
//               back; "joined" and the product codes it added, or "not joined" with the
//               drawing unchanged.
//   SYSTEE      asks for a branch (handle) and joint, a main duct (handle) and a point on
//               it: the branch end joined into the main by the tee joiner with the
//               workspace's selector, written back; "joined", the product codes it added
//               and the handle of the result piece ("-" for none), or "not joined" with
//               the drawing unchanged.
//   SYSMODELCHECK  asks for the report path and the category: the model check over a
//               table filled from model space, its report written; "issues n", or "not
//               written" when the report could not be written.
//   SYSWALK     the free hard joints of model space stepped through in the drawing.
//   SYSRECOVER  asks for a distance: the connections of model space recovered as after
//               an import, written back; one line "connected handle joint handle joint"
//               a connection made, then "recovered".
//   SYSRESIZE   asks for products (handles, separated by spaces) and a diameter: the
//               products resized to it with the reducer chains around them repaired,
//               written back; the log's findings, then "resized" or "not repaired".
//   SYSNUMBER   asks for a product (handle) and joint: calculation numbers given from
//               there along the system, written back; one line "number handle n" a
//               product, in number order.
// Each command ends with the messages its operation collected. A product is asked for
// by its entity's handle ("No product <handle>" for a handle of none) and a joint by its
// number; the commands work on copies of the products and their neighbours.
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdCommandStack.h"
#include "arx/AcEdInput.h"
#include "arx/AcRx.h"
#include "arx/AcUt.h"
#include "filing/MvCircDim.h"
#include "host/MvAcProductInterface.h"
#include "host/MvAcTableWriteBack.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "selector/MvWorkspace.h"
#include "settings/MvAcMain.h"
#include "support/ModuleForwarding.h"
#include "system/edit/ModelCheck.h"
#include "system/edit/MvAcErrorLog.h"
#include "system/edit/MvErrorLog.h"
#include "system/edit/MvSystemDimensioner.h"
#include "system/edit/MvSystemEditor.h"
#include "system/edit/MvSystemResolver.h"
#include "system/join/MvSystemJoinEdges.h"
#include "system/join/MvSystemJoinTee.h"
#include "util/MvErrorHandler.h"
#include "util/MvUtil.h"

namespace {

constexpr const ACHAR* kGroup = L"CADHOST_SYSTEM_PROBE";

void PrintLine(const std::string& text) { acutPrintf(L"%ls\n", ToWideString(text).c_str()); }

// The drawing handle of the table's product of the id; "-" for none.
std::string HandleOf(const MvProductTable& table, const MvProductId& id) {
  const MvProduct* product = table.GetProduct(id);
  return product != nullptr && !product->handle.text.empty() ? product->handle.text : "-";
}

void PrintLog(const MvProductTable& table, const MvErrorLog& log) {
  for (const MvErrorLogEntry& entry : log) {
    std::string line = std::to_string(entry.kind) + " " + HandleOf(table, entry.productId) + " " +
                       HandleOf(table, entry.otherProductId);
    if (!entry.text.empty()) line += " " + entry.text;
    PrintLine(line);
  }
}

// Runs a command's operation between the start and the report of its messages.
template <class Operation>
void RunCommand(const char* name, Operation operation) {
  BeginCommandErrors(name, true);
  operation();
  ReportCommandErrors(false);
}

// The table's product of the entity whose handle is answered, copied out of the drawing
// when the table does not hold it yet; null, the reason printed, for none.
MvProduct* AskProduct(MvProductTable& table, const wchar_t* prompt) {
  wchar_t answer[64] = {};
  if (acedGetString(0, prompt, answer, 64) != RTNORM) return nullptr;
  const std::string handle = ToNarrowString(answer);
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
    if (MvProduct* product = it.GetCurrentProduct(); product != nullptr && product->handle.text == handle)
      return product;
  }
  AcDbObjectId id;
  MvProduct* copy = nullptr;
  if (MvAcProductInterface::ObjectIdOfHandle(acdbHostApplicationServices()->workingDatabase(), handle, id))
    copy = CopyEntityProduct(id);
  if (copy == nullptr) {
    PrintLine("No product " + handle);
    return nullptr;
  }
  table.AddProduct(copy);
  return copy;
}

bool AskJoint(const wchar_t* prompt, int& joint) { return acedGetInt(prompt, &joint) == RTNORM; }

// The codes of the products that the trial added to what the table held, in id order.
std::string AddedCodes(const MvProductTable& before, const MvProductTable& trial) {
  std::string codes;
  for (MvProductTableIterator it(&trial); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (product == nullptr || product->deleted || before.GetProduct(product->GetId()) != nullptr) continue;
    codes += " " + product->GetDimensionName();
  }
  return codes;
}

// The two products and joints that a joining command asks for, with the products
// connected to them copied into the table too; false when an answer is missing.
bool AskTwoEnds(MvProductTable& table, MvProduct*& product, int& joint, MvProduct*& other, int& otherJoint) {
  product = AskProduct(table, L"\nFirst product (handle): ");
  if (product == nullptr || !AskJoint(L"\nJoint: ", joint)) return false;
  other = AskProduct(table, L"\nSecond product (handle): ");
  if (other == nullptr || !AskJoint(L"\nJoint: ", otherJoint)) return false;
  MvAcCollectConnectedProducts(&table, nullptr, false, false);
  table.UpdateProductIds();
  return true;
}

void SystemConnect() {
  RunCommand("SYSCONNECT", [] {
    MvProductTable table;
    MvProduct* product = nullptr;
    MvProduct* other = nullptr;
    int joint = 0;
    int otherJoint = 0;
    if (!AskTwoEnds(table, product, joint, other, otherJoint)) return;

    // Tried on a copy: a failed try may leave fittings behind.
    MvProductTable trial;
    trial.Set(&table);
    const bool connected = MvSystemResolver::ConnectWithReductionCheck(
        &trial, MvAcMain::Workspace().GetSelector(), trial.GetProduct(product->GetId()),
        trial.GetProduct(other->GetId()), joint, otherJoint, false, false, "", false, true);
    if (!connected) {
      PrintLine("not connected");
      return;
    }
    const std::string codes = AddedCodes(table, trial);
    UpdateEntitiesFromTable(&trial, acdbHostApplicationServices()->workingDatabase(), false);
    PrintLine("connected" + codes);
  });
}

void SystemJoin() {
  RunCommand("SYSJOIN", [] {
    MvProductTable table;
    MvProduct* product = nullptr;
    MvProduct* other = nullptr;
    int joint = 0;
    int otherJoint = 0;
    if (!AskTwoEnds(table, product, joint, other, otherJoint)) return;
    MvProductTable before;
    before.Set(&table);
    MvSystemJoinEdges joiner(&MvAcMain::Workspace(), &table, product->GetId(), other->GetId(), joint, otherJoint);
    joiner.SetPropertyProduct(product);
    if (!joiner.DoJoin(true)) {
      PrintLine("not joined");
      return;
    }
    const std::string codes = AddedCodes(before, table);
    UpdateEntitiesFromTable(&table, acdbHostApplicationServices()->workingDatabase(), false);
    PrintLine("joined" + codes);
  });
}

void SystemTee() {
  RunCommand("SYSTEE", [] {
    MvProductTable table;
    int joint = 0;
    MvProduct* branch = AskProduct(table, L"\nBranch (handle): ");
    if (branch == nullptr || !AskJoint(L"\nJoint: ", joint)) return;
    MvProduct* main = AskProduct(table, L"\nMain (handle): ");
    ads_point pick = {0.0, 0.0, 0.0};
    if (main == nullptr || acedGetPoint(nullptr, L"\nPoint on the main: ", pick) != RTNORM) return;
    MvAcCollectConnectedProducts(&table, nullptr, false, false);
    table.UpdateProductIds();
    MvProductTable before;
    before.Set(&table);
    MvSystemJoinTee joiner(&MvAcMain::Workspace(), &table, branch->GetId(), main->GetId(), joint, false, false,
                           false);
    joiner.SetPropertyProduct(main);
    joiner.SetPickPoint(pick[0], pick[1], pick[2]);
    MvProductId result;
    if (!joiner.DoJoin(result, true, false, false)) {
      PrintLine("not joined");
      return;
    }
    const std::string codes = AddedCodes(before, table);
    UpdateEntitiesFromTable(&table, acdbHostApplicationServices()->workingDatabase(), false);
    PrintLine("joined" + codes + " " + HandleOf(table, result));
  });
}

void SystemFixStraights() {
  RunCommand("SYSFIXSTRAIGHTS", [] {
    MvProductTable table;
    MvAcFillTableFromModelSpace(&table);
    std::map<MvProductId, double> lengths;
    for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
      if (MvProduct* product = it.GetCurrentProduct(); product != nullptr && product->IsStretchable())
        lengths[product->GetId()] = product->GetLength();
    }
    const bool fixed = MvSystemResolver::FixStraights(&table);
    for (const auto& [id, length] : lengths) {
      MvProduct* product = table.GetProduct(id);
      if (product->GetLength() != length)
        PrintLine("stretched " + HandleOf(table, id) + " " + FormatNumber(product->GetLength(), 1));
    }
    UpdateEntitiesFromTable(&table, acdbHostApplicationServices()->workingDatabase(), false);
    PrintLine(fixed ? "fixed" : "gaps left");
  });
}

void SystemSplit() {
  RunCommand("SYSSPLIT", [] {
    MvProductTable table;
    MvProduct* straight = AskProduct(table, L"\nStraight (handle): ");
    double maximum = 0.0;
    if (straight == nullptr || acedGetReal(L"\nMaximum length: ", &maximum) != RTNORM) return;
    MvAcCollectConnectedProducts(&table, nullptr, false, false);
    table.UpdateProductIds();
    MvProductTable before;
    before.Set(&table);
    MvSystemResolver::SplitStraights(&table, MvAcMain::Workspace().GetSelector(), maximum);
    std::string added;
    for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
      MvProduct* product = it.GetCurrentProduct();
      if (product == nullptr || product->deleted || before.GetProduct(product->GetId()) != nullptr) continue;
      added += "added " + product->GetDimensionName() + " " + FormatNumber(product->GetLength(), 1) + "\n";
    }
    if (added.empty()) {
      PrintLine("nothing split");
      return;
    }
    PrintLine("length " + straight->handle.text + " " + FormatNumber(straight->GetLength(), 1));
    acutPrintf(L"%ls", ToWideString(added).c_str());
    UpdateEntitiesFromTable(&table, acdbHostApplicationServices()->workingDatabase(), false);
  });
}

void SystemFit() {
  RunCommand("SYSFIT", [] {
    MvProductTable table;
    MvAcFillTableFromModelSpace(&table);
    MvErrorLog log;
    const bool fits = MvSystemResolver::HasCorrectFit(&table, &log, nullptr);
    PrintLog(table, log);
    PrintLine(fits ? "fit" : "misfit");
  });
}

void SystemModelCheck() {
  RunCommand("SYSMODELCHECK", [] {
    wchar_t path[1024] = {};
    wchar_t category[16] = {};
    if (acedGetString(1, L"\nReport file: ", path, 1024) != RTNORM ||
        acedGetString(0, L"\nCategory: ", category, 16) != RTNORM)
      return;
    MvProductTable table;
    MvAcFillTableFromModelSpace(&table);
    ModelCheckIssueList issues;
    if (RunModelCheck(issues, &table, ToNarrowString(path), ToNarrowString(category)))
      PrintLine("issues " + std::to_string(issues.size()));
    else
      PrintLine("not written");
  });
}

void SystemWalk() {
  RunCommand("SYSWALK", [] {
    MvProductTable table;
    MvAcFillTableFromModelSpace(&table);
    MvErrorLog log;
    MvSystemResolver::CollectUnconnectedObjects(&table, &log);
    MvAcErrorLog().ShowUnconnectedProducts(log, &table);
  });
}

// Every connection of the table, once a pair, as "handle joint handle joint".
std::set<std::string> ConnectionLines(const MvProductTable& table) {
  std::set<std::string> lines;
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (product == nullptr) continue;
    for (int position = 0; position < product->connections.size(); ++position) {
      const MvProductConnection* connection = product->connections.GetAt(position);
      if (connection == nullptr || product->GetId() > connection->otherProductId) continue;
      lines.insert(HandleOf(table, product->GetId()) + " " + std::to_string(connection->jointIndex) + " " +
                   HandleOf(table, connection->otherProductId) + " " + std::to_string(connection->otherJointIndex));
    }
  }
  return lines;
}

void SystemRecover() {
  RunCommand("SYSRECOVER", [] {
    double distance = 0.0;
    if (acedGetReal(L"\nConnection distance: ", &distance) != RTNORM) return;
    MvProductTable table;
    MvAcFillTableFromModelSpace(&table);
    const std::set<std::string> before = ConnectionLines(table);
    MvSystemResolver::RecoverConnections(&table, distance, true, true);
    for (const std::string& line : ConnectionLines(table)) {
      if (before.count(line) == 0) PrintLine("connected " + line);
    }
    UpdateEntitiesFromTable(&table, acdbHostApplicationServices()->workingDatabase(), false);
    PrintLine("recovered");
  });
}

void SystemResize() {
  RunCommand("SYSRESIZE", [] {
    wchar_t answer[512] = {};
    double diameter = 0.0;
    if (acedGetString(1, L"\nProducts (handles): ", answer, 512) != RTNORM ||
        acedGetReal(L"\nDiameter: ", &diameter) != RTNORM)
      return;
    MvProductTable table;
    MvAcFillTableFromModelSpace(&table);
    std::set<MvProductId> ids;
    std::istringstream handles(ToNarrowString(answer));
    for (std::string handle; handles >> handle;) {
      bool found = false;
      for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
        if (MvProduct* product = it.GetCurrentProduct(); product != nullptr && product->handle.text == handle) {
          ids.insert(product->GetId());
          found = true;
        }
      }
      if (!found) PrintLine("No product " + handle);
    }
    MvErrorLog log;
    const bool repaired = MvSystemDimensioner(MvAcMain::Workspace().GetSelector())
                              .Change(&table, MvCircDim(diameter), ids, &log, false);
    PrintLog(table, log);
    UpdateEntitiesFromTable(&table, acdbHostApplicationServices()->workingDatabase(), false);
    PrintLine(repaired ? "resized" : "not repaired");
  });
}

void SystemNumber() {
  RunCommand("SYSNUMBER", [] {
    MvProductTable table;
    int joint = 0;
    MvProduct* start = AskProduct(table, L"\nStart product (handle): ");
    if (start == nullptr || !AskJoint(L"\nJoint: ", joint)) return;
    // The whole system: the walk goes as far as the connections lead.
    MvAcCollectConnectedProducts(&table, nullptr, true, false);
    table.UpdateProductIds();
    MvSystemEditor::AssignCalcNo(&table, start, joint, true);
    std::map<std::uint32_t, std::string> numbered;
    for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
      MvProduct* product = it.GetCurrentProduct();
      if (product != nullptr && product->calculationNumber != 0) numbered[product->calculationNumber] = product->handle.text;
    }
    for (const auto& [number, handle] : numbered) PrintLine("number " + handle + " " + std::to_string(number));
    UpdateEntitiesFromTable(&table, acdbHostApplicationServices()->workingDatabase(), false);
  });
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    const AcRx::AppRetCode result = aerodux::test::ForwardToHvacModule(msg, appId);
    acedRegCmds->addCommand(kGroup, L"SYSFIT", L"SYSFIT", ACRX_CMD_MODAL, SystemFit);
    acedRegCmds->addCommand(kGroup, L"SYSCONNECT", L"SYSCONNECT", ACRX_CMD_MODAL, SystemConnect);
    acedRegCmds->addCommand(kGroup, L"SYSJOIN", L"SYSJOIN", ACRX_CMD_MODAL, SystemJoin);
    acedRegCmds->addCommand(kGroup, L"SYSTEE", L"SYSTEE", ACRX_CMD_MODAL, SystemTee);
    acedRegCmds->addCommand(kGroup, L"SYSSPLIT", L"SYSSPLIT", ACRX_CMD_MODAL, SystemSplit);
    acedRegCmds->addCommand(kGroup, L"SYSFIXSTRAIGHTS", L"SYSFIXSTRAIGHTS", ACRX_CMD_MODAL, SystemFixStraights);
    acedRegCmds->addCommand(kGroup, L"SYSMODELCHECK", L"SYSMODELCHECK", ACRX_CMD_MODAL, SystemModelCheck);
    acedRegCmds->addCommand(kGroup, L"SYSWALK", L"SYSWALK", ACRX_CMD_MODAL, SystemWalk);
    acedRegCmds->addCommand(kGroup, L"SYSRECOVER", L"SYSRECOVER", ACRX_CMD_MODAL, SystemRecover);
    acedRegCmds->addCommand(kGroup, L"SYSNUMBER", L"SYSNUMBER", ACRX_CMD_MODAL, SystemNumber);
    acedRegCmds->addCommand(kGroup, L"SYSRESIZE", L"SYSRESIZE", ACRX_CMD_MODAL, SystemResize);
    return result;
  }
  if (msg == AcRx::kUnloadAppMsg) acedRegCmds->removeGroup(kGroup);
  return aerodux::test::ForwardToHvacModule(msg, appId);
}
