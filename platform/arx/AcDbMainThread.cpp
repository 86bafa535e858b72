#include "arx/AcDbMainThread.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "arx/AcDbObject.h"
#include "arx/AcRxClass.h"
#include "arx/AcUtText.h"

namespace {

std::atomic<std::thread::id> gMainThread{};

}  // namespace

std::atomic<bool> acdb_detail::gMainThreadChecked{false};

void acdbCheckMainThread(bool on) {
  // The thread is known before the check is seen on, and the check is seen off first.
  if (on) {
    gMainThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    acdb_detail::gMainThreadChecked.store(true, std::memory_order_release);
  } else {
    acdb_detail::gMainThreadChecked.store(false, std::memory_order_release);
    gMainThread.store(std::thread::id(), std::memory_order_relaxed);
  }
}

bool acdbChecksMainThread() { return acdb_detail::gMainThreadChecked.load(std::memory_order_relaxed); }

void acdb_detail::EnsureMainThread(const char* what, const AcDbObject* object) {
  if (!gMainThreadChecked.load(std::memory_order_acquire)) return;
  if (std::this_thread::get_id() == gMainThread.load(std::memory_order_relaxed)) return;
  std::string named;
  if (object != nullptr) {
    // Read without any call that could itself ask for the main thread.
    const AcRxClass* cls = object->isA();
    named = ": " + (cls != nullptr ? acut_detail::WideToUtf8(cls->name()) : std::string("object")) + " " +
            acut_detail::WideToUtf8(object->objectHandle().text());
  }
  std::fprintf(stderr, "%s off the main thread%s\n", what, named.c_str());
  std::fflush(stderr);
  std::abort();
}
