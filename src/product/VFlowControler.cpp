/*
 * Files the flow controller's fields behind the VProduct record, reading only those the record's
 * version holds, and scales the set pressure to other flows.
 */
#include "product/VFlowControler.h"

#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "filing/MvRecordRead.h"

MV_DEFINE_CLASS(VFlowControler, "VFlowControler", "VProduct")

namespace {

// The record versions from which the fields are filed.
constexpr int kLastWithoutSetup = 9;
constexpr int kLastWithoutRestriction = 11;
constexpr int kLastWithoutSetupKind = 500;

using MvRecordRead::Read;

}  // namespace

void VFlowControler::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  if (version > kLastWithoutSetup) {
    Read(filer, &factor);
    Read(filer, &flag);
    Read(filer, &setupFlow);
    Read(filer, &setupPressure);
  }
  // A version 10 record, for example, ends before this field, and the restriction held so far
  // stays.
  if (version > kLastWithoutRestriction) {
    bool present = false;
    Read(filer, &present);
    if (present) {
      if (!restriction) restriction = std::make_unique<MvRestriction>();
      // The bytes after a refused restriction are not where the record expects them.
      if (restriction->InFields(filer) == 0) throw MvDef::eRecordRefused;
    } else {
      restriction.reset();
    }
  }
  if (version > kLastWithoutSetupKind) {
    int kind = 0;
    Read(filer, &kind);
    setupKind = kind;
  }
}

void VFlowControler::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  filer->WriteItem(factor);
  filer->WriteItem(flag);
  filer->WriteItem(setupFlow);
  filer->WriteItem(setupPressure);
  // The flag goes first so that the reader knows whether a restriction record follows.
  filer->WriteItem(restriction != nullptr);
  if (restriction) restriction->OutFields(filer);
  filer->WriteItem(static_cast<int>(setupKind));
}

double VFlowControler::GetPressureForLockedProduct(double flow) const {
  // Avoids dividing by zero when no set flow is given.
  if (setupFlow == 0.0) return 0.0;
  // Pressure follows the square of the flow: 50 set at flow 100 gives 200 at flow 200.
  return setupPressure / (setupFlow * setupFlow) * (flow * flow);
}
