#include "dataproduct/MvTubeSettingsLoading.h"

#include <thread>

#include "dataproduct/MvTubeSettings.h"
#include "win/WinEnvironment.h"

namespace {

// Joins a thread still running when the process ends, so its exit never meets a
// joinable thread.
struct LoaderThread {
  std::thread thread;
  ~LoaderThread() { Join(); }
  void Join() {
    if (thread.joinable()) thread.join();
  }
};

LoaderThread& Loader() {
  static LoaderThread loader;
  return loader;
}

bool LoadAtOnce() {
  char value[2];
  return GetEnvironmentVariableA("AERODUX", value, sizeof value) != 0;
}

}  // namespace

void StartTubeSettingsLoading(MvTubeSettingsLoader loader, MvProjectSettings* settings) {
  WaitTubeSettingsLoading();
  if (LoadAtOnce()) {
    loader(settings);
    return;
  }
  Loader().thread = std::thread(loader, settings);
}

void WaitTubeSettingsLoading() { Loader().Join(); }

void WaitForTubeSettings(MvProjectSettings* settings) {
  WaitTubeSettingsLoading();
  if (MvTubeSettings::Instance().productDefinitions.empty()) LoadGenericProductDefinitions(settings);
}

void LoadGenericProductDefinitions(MvProjectSettings*) {}
