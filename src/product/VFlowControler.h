// The base of every product that controls or delivers a flow: dampers, VAV units,
// register sections, generic components and terminals. It carries the damper setup (its
// kind, flow and pressure drop at that flow), the pressure limits of a terminal and two
// values that are only carried and filed, and files them after the product record.
//
// The flow controller owns its restriction; copies made through Clone own their own.
#pragma once

#include <cstdint>
#include <memory>

#include "calc/MvRestriction.h"
#include "product/VProduct.h"

class VFlowControler : public VProduct {
  MV_DECLARE_CLASS(VFlowControler)

  VFlowControler() = default;

  // The product record, then the flow-controller fields that the record's version
  // holds; fields a record lacks keep their values. Throws MvDef::eRecordRefused when
  // an item or the restriction cannot be read.
  void InFields(MvFiler* filer) override;
  // The product record, then every flow-controller field of the current layout.
  void OutFields(MvFiler* filer) override;

  // The pressure drop at flow while the damper keeps its setup: the square law through
  // the setup point. 0 without a setup flow, which leaves no law to follow.
  double GetPressureForLockedProduct(double flow) const;

  double factor = 1.0;            // carried, copied and filed only
  bool flag = false;              // carried, copied and filed only
  std::int32_t setupKind = 0;     // kind of the damper setup
  double setupFlow = 0.0;         // l/s
  double setupPressure = 0.0;     // Pa, at setupFlow
  std::unique_ptr<MvRestriction> restriction;  // pressure limits of a terminal, or none
};
