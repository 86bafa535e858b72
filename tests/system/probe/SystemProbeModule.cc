// The test application module through which the system tests call the joining, editing
// and checking of product systems in cadhost. It forwards the host's messages to the
// HVAC module it links to, then adds one command a system operation:
//   SYSFIT  the fit check of model space: one line "kind handle handle text" a finding,
//           then "fit" or "misfit".
// Each command ends with the messages its operation collected.
#include <string>

#include "arx/AcEdCommandStack.h"
#include "arx/AcRx.h"
#include "arx/AcUt.h"
#include "host/MvAcTableWriteBack.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "support/ModuleForwarding.h"
#include "system/edit/MvErrorLog.h"
#include "system/edit/MvSystemResolver.h"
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

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    const AcRx::AppRetCode result = aerodux::test::ForwardToHvacModule(msg, appId);
    acedRegCmds->addCommand(kGroup, L"SYSFIT", L"SYSFIT", ACRX_CMD_MODAL, SystemFit);
    return result;
  }
  if (msg == AcRx::kUnloadAppMsg) acedRegCmds->removeGroup(kGroup);
  return aerodux::test::ForwardToHvacModule(msg, appId);
}
