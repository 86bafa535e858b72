#include "body/MvAcisModeler.h"

namespace {
// Made on first use and freed only when the module unloads (FreeGlobal), never by a
// static destructor, so none can outlive it.
MvAcisModeler* global = nullptr;
}  // namespace

MvAcisModeler& MvAcisModeler::Global() {
  if (global == nullptr) global = new MvAcisModeler;
  return *global;
}

void MvAcisModeler::FreeGlobal() {
  delete global;
  global = nullptr;
}

bool MvAcisModeler::SetResolution(int facets) {
  if (facets < kMinResolution || facets > kMaxResolution) return false;
  resolution = facets;
  return true;
}
