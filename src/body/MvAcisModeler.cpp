#include "body/MvAcisModeler.h"

MvAcisModeler& MvAcisModeler::Global() {
  // Made on first use and never freed, so no static destructor can outlive it.
  static MvAcisModeler* global = new MvAcisModeler;
  return *global;
}

bool MvAcisModeler::SetResolution(int facets) {
  if (facets < kMinResolution || facets > kMaxResolution) return false;
  resolution = facets;
  return true;
}
