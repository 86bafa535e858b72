// The host's objects are main-thread only: they are opened, closed and changed by the
// thread that runs the commands, never by a worker (a body built ahead on the machine's
// cores reads what its product holds, which the main thread took from the drawing before
// the build). A slip is a race that damages an object's open counts or the module's pools
// only now and then, and shows far from where it began; the check makes it show where it
// begins.
//
// While the check is on, opening or closing an object (and the module's other main-thread
// entry points that ask) on any thread but the main one prints what was done to which
// object to standard error and aborts the process. The main thread is the one that
// switched the check on: a test program's main() does so before its tests run, and
// cadhost's main() when its environment holds CADHOST_CHECK_THREADS (the test programs
// set it, so the cadhost they start checks too). Off, the check costs one relaxed load.
#pragma once

#include <atomic>

class AcDbObject;

// Switches the check on with the calling thread as the main thread, or off.
void acdbCheckMainThread(bool on);
// Whether the check is on.
bool acdbChecksMainThread();

namespace acdb_detail {
extern std::atomic<bool> gMainThreadChecked;
// Aborts, naming what and the object (null: none), unless called on the main thread or
// with the check off.
void EnsureMainThread(const char* what, const AcDbObject* object);
}  // namespace acdb_detail

// The check at one entry point: what names the call ("host object opened"), object the
// object it is made on, if any.
inline void acdbAssertMainThread(const char* what, const AcDbObject* object = nullptr) {
  if (acdb_detail::gMainThreadChecked.load(std::memory_order_relaxed)) acdb_detail::EnsureMainThread(what, object);
}
