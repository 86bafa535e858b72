// A heating coil: a water coil (VCoil) with its two pipe joints, which offers the heat
// output search over its model's rating points.
#pragma once

#include "products/equipment/VCoil.h"

class VHeatingCoil : public VCoil {
  MV_DECLARE_CLASS(VHeatingCoil)

  // The coil with its two pipe joints at their default placement.
  VHeatingCoil() { VCoil::Initialize(); }

  // The return temperature, water flow and rated share the model reaches for the asked
  // temperatures and output (see products/equipment/MvHeatOutput.h); false, nothing
  // written, without rating points or when the search fails.
  bool CalcHeatTransfer(double tIn, double tOut, double tRoom, double required, double& flow, double& tReturn,
                        int& percent) const {
    return CalcCoilHeatTransfer(tIn, tOut, tRoom, required, flow, tReturn, percent);
  }
};
