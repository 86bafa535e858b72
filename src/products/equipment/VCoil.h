// The base of the water coils: a box of the coil model's width (x), depth (y) and
// height (z) from the origin, whose pipe connections sit on the face x = 0. Its model
// (MvCoilData) gives the sizes, the connection distances, the pipe size, the exponent
// and the rating points. A plain VCoil has no joints; the heating and the cooling coil
// have two pipe joints, 0 "Supply" and 1 "Return", placed from the model by every Draw
// and at the end of every InFields.
//
// Its record after the catalogue product's: the model's (WriteCoilDataRecord), then the
// nine calculation values (doubles). No version gates.
#pragma once

#include <string>
#include <vector>

#include "product/VProduct.h"
#include "products/equipment/MvCalcValues.h"
#include "products/equipment/radiator_data/MvCoilData.h"

class VCoil : public VProduct {
  MV_DECLARE_CLASS(VCoil)

  VCoil() = default;

  // Throws MvDef::eRecordRefused when an item cannot be read or a count is negative;
  // the coil then keeps its own members as they were.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  using VProduct::GetParams;
  // Exactly [Width, Height, Depth] of the model.
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  // The box, then the joints placed; always true.
  bool Draw(MvAcisModeler* modeler) override;
  // Joint 0 at (0, Depth - HorDist1, Height - VerDist1) and joint 1 at (0, Depth -
  // HorDist2, Height - VerDist2), both facing -x with the model's pipe size; a missing or
  // non-circular joint is left alone.
  void UpdateJointStructure() override;
  // "BottomCenter", "BottomLeft", "BottomRight" along the bottom edge.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  // A terminal of its supply and of its return system at once.
  bool IsMultiSystemTerminal() override { return true; }

  // The model's pipe size.
  double GetDiameter() const { return coilData.dimension; }

  MvCoilData coilData;
  // Value 9 the heat output; the others are only carried.
  MvCalcValues calcValues{};

 protected:
  void Exchange(ExchangeMap* map) override;
  // The two pipe joints; the product's maker and model texts from the model. Called by
  // the heating and the cooling coil.
  void Initialize() override;
  // The heat output search over the model's rating points (see VRadiator).
  bool CalcCoilHeatTransfer(double tIn, double tOut, double tRoom, double required, double& flow, double& tReturn,
                            int& percent) const;
};
