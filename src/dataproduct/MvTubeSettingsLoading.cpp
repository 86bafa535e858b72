/*
 * Reads the generic product data, normally on a worker thread, and turns its instances into
 * prototype products on the caller's thread. StartTubeSettingsLoading launches the worker;
 * WaitForTubeSettings and GetGenericProducts join it before they touch the root's lists. The
 * prototypes are built on first demand, with the root's built flag as the guard.
 * StoreProductInstances goes the other way, from prototypes back to instances and out to a file.
 */
#include "dataproduct/MvTubeSettingsLoading.h"

#include <pthread.h>
#include <sched.h>

#include <exception>
#include <system_error>
#include <thread>

#include "dataproduct/MvProductInstanceHolder.h"
#include "dataproduct/MvTubeSettings.h"
#include "dataproduct/VGenericProduct.h"
#include "settings/MvDebugLog.h"
#include "msxml/SafeXml.h"
#include "msxml/comerror.h"
#include "settings/MvInstallation.h"
#include "settings/MvProjectSettings.h"
#include "util/MvUtil.h"
#include "win/WinEnvironment.h"

namespace {

// The worker and what it met. failure is written by the worker only and read after the
// join, which orders the two.
struct LoaderThread {
  std::thread thread;
  std::string failure;
  // Destroying a std::thread that is still joinable ends the process, so the join has to come
  // first.
  ~LoaderThread() { Join(); }
  void Join() {
    // Not joinable before a start and after a join, so repeated calls do nothing.
    if (thread.joinable()) thread.join();
  }
};

LoaderThread& Loader() {
  static LoaderThread loader;
  return loader;
}

// Each thread has its own copy, and RunWorker sets only the worker's; it keeps the worker from
// joining itself.
thread_local bool onLoaderThread = false;
void (*workerHold)() = nullptr;

bool LoadAtOnce() {
  char value[2];
  // The value itself is not used, so two characters suffice: by the Windows contract a longer
  // value such as "yes" makes the call return the size it needs, 4, which is not 0 either.
  return GetEnvironmentVariableA("AERODUX", value, sizeof value) != 0;
}

// Runs the loader; what it raises becomes the text of the failure, empty when none.
std::string Attempt(MvTubeSettingsLoader loader, MvProjectSettings* settings) {
  // Caught here because an exception that leaves a thread's function ends the process.
  try {
    loader(settings);
    return std::string();
  } catch (const _com_error& error) {
    return "Generic product data not read: COM error " + std::to_string(static_cast<unsigned long>(error.Error()));
  } catch (const std::exception& error) {
    return std::string("Generic product data not read: ") + error.what();
  }
}

// Clearing the text after writing it makes each failure appear once, however many waits follow.
void LogFailure(std::string& failure) {
  if (failure.empty()) return;
  MvWriteDebugLog(failure);
  failure.clear();
}

void RunWorker(MvTubeSettingsLoader loader, MvProjectSettings* settings, void (*hold)()) {
  // Set before the loader runs, so that a wait reached from inside it returns at once.
  onLoaderThread = true;
  // The host's start must not wait for the worker; a refused priority only costs time.
  sched_param idle{};
  pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
  if (hold != nullptr) hold();
  Loader().failure = Attempt(loader, settings);
}

}  // namespace

void SetTubeSettingsWorkerHold(void (*hold)()) { workerHold = hold; }

void StartTubeSettingsLoading(MvTubeSettingsLoader loader, MvProjectSettings* settings) {
  // An earlier worker must be joined before Loader().thread is assigned again, since assigning
  // over a joinable std::thread ends the process.
  WaitTubeSettingsLoading();
  MvTubeSettings& root = MvTubeSettings::Instance();
  // Stored before the worker starts; WaitForTubeSettings falls back on it when it is given null.
  root.projectSettings = settings;
  // libxml2 and libxslt are set up once, here, before any thread parses.
  msxml_detail::InitialiseXml();
  if (LoadAtOnce()) {
    std::string failure = Attempt(loader, settings);
    LogFailure(failure);
    GetGenericProducts(root);
    return;
  }
  try {
    // The hold is handed over by value, so a later SetTubeSettingsWorkerHold affects the next
    // start and not this worker.
    Loader().thread = std::thread(RunWorker, loader, settings, workerHold);
  } catch (const std::system_error&) {
    // No worker: the first wait finds nothing read and reads on its own thread.
  }
}

void WaitTubeSettingsLoading() {
  if (onLoaderThread) return;
  Loader().Join();
  LogFailure(Loader().failure);
}

void WaitForTubeSettings(MvProjectSettings* settings) {
  WaitTubeSettingsLoading();
  MvTubeSettings& root = MvTubeSettings::Instance();
  // One entry in any of the three lists is enough to prevent a second reading, even when the first
  // broke off partway.
  if (!root.IsEmpty()) return;
  // The lambda captures nothing, which lets it convert to the plain function pointer that Attempt
  // takes.
  std::string failure = Attempt([](MvProjectSettings* given) { ReadTubeSettings(MvTubeSettings::Instance(), given); },
                                settings != nullptr ? settings : root.projectSettings);
  LogFailure(failure);
}

void LoadGenericProductDefinitions(MvProjectSettings* settings) {
  MvTubeSettings& root = MvTubeSettings::Instance();
  // Asks without waiting, since this function is itself what the waits wait for.
  if (root.IsEmpty()) ReadTubeSettings(root, settings);
}

void ReadTubeSettings(MvTubeSettings& root, const MvProjectSettings* settings) {
  if (settings == nullptr) return;
  const std::string& listFile = settings->genFilesPath;
  std::string styleSheet;
  GetGenMergeXslPath(listFile, styleSheet);
  // Checked beforehand, so that the fallback to the single file answers a transformation that
  // fails and not a file that is absent.
  if (!FileExists(listFile.c_str()) || !FileExists(styleSheet.c_str())) return;
  if (root.ParseMultiple(listFile.c_str(), styleSheet.c_str(), nullptr)) return;
  root.Parse((MvInstallation::DatabaseDir() + "\\Generic.xml").c_str(), nullptr);
}

void BuildGenericProducts(MvTubeSettings& root) {
  for (const MvProductDefInstance& instance : root.productDefInstances) {
    auto product = std::make_unique<VGenericProduct>();
    auto horizontal = std::make_unique<MvFlatRepDefinition>();
    // A name that no definition carries leaves the product's own pointer as constructed, and the
    // unused definition is dropped.
    if (root.FindFlatRepDefinition(instance.flatRep.MvHorizontalPresentation, *horizontal))
      product->horizontalFlatRep = std::move(horizontal);
    auto vertical = std::make_unique<MvFlatRepDefinition>();
    if (root.FindFlatRepDefinition(instance.flatRep.MvVerticalPresentation, *vertical))
      product->verticalFlatRep = std::move(vertical);
    product->maker = instance.ManufacturerName;
    product->model = instance.ProductName;
    product->productSizeName = instance.DimensionName;
    product->productType = instance.ProductType;
    product->ProductGroup = instance.ProductGroup;
    product->ProdDefName = instance.ProdDefName;
    product->altDimTxt = instance.AltDimTxt;
    product->VarNames = instance.VarNames;
    product->VarValues = instance.VarValues;
    product->symbolScaleX = instance.flatRep.ScaleX;
    product->symbolScaleY = instance.flatRep.ScaleY;
    // The copied fields are all in place before the product initialises itself; a new field
    // belongs above this call.
    product->ExternalInitialize();
    product->TransformByAccordingToProductDefinition();
    root.genericProducts.push_back(std::move(product));
  }
  // Set even when there were no instances, so an empty result is not built again at the next
  // request.
  root.built = true;
}

std::vector<std::unique_ptr<VGenericProduct>>& GetGenericProducts(MvTubeSettings& root) {
  // The wait comes first, because building walks the instance list that the worker fills.
  WaitTubeSettingsLoading();
  if (!root.built) BuildGenericProducts(root);
  return root.genericProducts;
}

// Mirrors the copying in BuildGenericProducts field by field: a field added there needs its line
// here too, or storing loses it.
void CollectProductInstances(MvTubeSettings& root) {
  for (const std::unique_ptr<VGenericProduct>& product : root.genericProducts) {
    MvProductDefInstance& instance = root.productDefInstances.emplace_back();
    instance.ManufacturerName = product->maker;
    instance.ProductName = product->model;
    instance.DimensionName = product->productSizeName;
    instance.ProductType = product->productType;
    instance.ProductGroup = product->ProductGroup;
    instance.ProdDefName = product->ProdDefName;
    instance.AltDimTxt = product->altDimTxt;
    instance.VarNames = product->VarNames;
    instance.VarValues = product->VarValues;
    instance.flatRep.ScaleX = product->symbolScaleX;
    instance.flatRep.ScaleY = product->symbolScaleY;
    // Only the definition's name goes back; without that view the new instance keeps the name it
    // was made with.
    if (product->horizontalFlatRep) instance.flatRep.MvHorizontalPresentation = product->horizontalFlatRep->name;
    if (product->verticalFlatRep) instance.flatRep.MvVerticalPresentation = product->verticalFlatRep->name;
  }
}

bool StoreProductInstances(MvTubeSettings& root, const std::string& path) {
  // Prototypes never built would otherwise write no instances at all.
  GetGenericProducts(root);
  // Cleared after the prototypes exist, because they are built from this list, and before
  // collecting, which appends: 3 instances would otherwise become 6.
  root.productDefInstances.clear();
  CollectProductInstances(root);
  MvProductInstanceHolder holder;
  holder.instances = root.productDefInstances;
  return holder.Store(path.c_str(), "MvTubeSettings");
}
