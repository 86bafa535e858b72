// The probe module: the module's code with an entry point that reports the load-time
// objects at each step of the host's load and unload, and leaves one product in the
// global product table, which reports its own deletion.
#include <cstdio>

#include "arx/AcRx.h"
#include "product/MvAcisModeler.h"
#include "settings/MvAcMain.h"
#include "host/MvAcProductInterface.h"
#include "selector/MvWorkspace.h"
#include "object/MvObjectClass.h"
#include "products/circular/VCircBend.h"
#include "product/MvProduct.h"
#include "product/MvPatternTrace.h"
#include "product/MvProductTable.h"
#include "settings/MvRegUnits.h"
#include "win/WinTypes.h"

namespace {

int CountProducts() {
  int count = 0;
  for (MvProductTableIterator it(&MvAcProductInterface::productTable); !it.Done(); it.Next()) ++count;
  return count;
}

// What the earlier load-time objects hold: the units read at load, the workspace and the
// entity drawing's modeler context.
void ReportObjects(const char* step) {
  std::printf("probe: %s; units %zu, measure %s, workspace %g, modeler %d\n", step,
              MvRegUnits::groupUnits.size(), MvRegUnits::groupUnits["measure"].c_str(),
              MvAcMain::ProjSettings().value91, MvAcisModeler::Global().GetResolution());
}

void ReportStep(const char* step) {
  ReportObjects(step);
  // The probe runs no start-up, so the class registry stays as the load left it.
  const bool registryEmpty = MvObjectClass::Get("MvObject") == nullptr && VCircBend::Desc() == nullptr;
  std::printf("probe: %s; products %d, registry %s, trace %s\n", step, CountProducts(),
              registryEmpty ? "empty" : "filled", ParseTrace().IsOn() ? "open" : "closed");
  std::fflush(stdout);
}

// Deleted by the product table when the table is unmade.
class ProbeProduct : public MvProduct {
 public:
  ~ProbeProduct() override {
    ReportObjects("product deleted");
    std::fflush(stdout);
  }
};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) ReportStep("attach");
  if (reason == DLL_PROCESS_DETACH) ReportStep("detach");
  return TRUE;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void*) {
  if (msg == AcRx::kInitAppMsg) {
    ReportStep("init");
    MvAcProductInterface::productTable.AddProduct(new ProbeProduct);
    ReportStep("product added");
  } else if (msg == AcRx::kUnloadAppMsg) {
    ReportStep("unload");
  }
  return AcRx::kRetOK;
}
