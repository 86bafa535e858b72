// A radiator: a catalogue product that stands against a wall or on the floor, joined to
// a heating pipe system by two circular pipe joints, 0 "Supply" and 1 "Return". Its
// model (MvRadiatorData) gives its sizes, mounting, connection variants, rating points
// and exponent; a coupling kit, a coupling type and the selected connection variant
// decide where the joints lie and which coupling pipes its body shows.
//
// Frame: x along the radiator (0 to Width), y away from the wall (the wall is the plane
// y = 0), z up from the floor line (0 to Height).
//
// Its joints are derived state: every Draw and the end of every InFields place them
// from the selected variant and the coupling type; SetCouplingData only selects.
//
// Its record after the catalogue product's: the kit's record, the model's
// (WriteRadiatorDataRecord), the nine calculation values (doubles), the coupling type
// (int) and the selected variant's name. Records of version 18 and older hold the water
// flow per mass (converted on reading); before 18 they hold no coupling type and name
// (type 2 and the variant at the model's stored index then).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "product/VProduct.h"
#include "products/equipment/MvCalcValues.h"
#include "products/equipment/radiator_data/MvRadiatorCouplingData.h"
#include "products/equipment/radiator_data/MvRadiatorData.h"

// An axis-parallel box of the radiator's frame: its lowest corner and its extents.
struct MvRadiatorBox {
  AcGePoint3d origin;
  AcGeVector3d size;
};

class VRadiator : public VProduct {
  MV_DECLARE_CLASS(VRadiator)

  // How the radiator is coupled (the record stores the number); any other value places
  // nothing and draws no coupling pipes.
  enum CouplingType : std::int32_t {
    eNoCoupling = 0,
    // The joints point along the variant's two directions, 90 out from the connections;
    // coupling pipes drawn.
    eAlongConnections = 1,
    // The joints point straight down, 40 below the return connection; pipes drawn.
    eDownwards = 2,
    // The joints lie on the variant's connection points; no pipes.
    eAtConnections = 4,
  };

  // The record versions from which the coupling type and name are filed, and up to
  // which the first calculation value is a flow per mass.
  static constexpr int kFirstWithCouplingType = 18;
  static constexpr int kLastWithMassFlow = 18;

  // Two pipe joints, default records, no coupling and every calculation value 0.
  VRadiator();

  // Throws MvDef::eRecordRefused when an item cannot be read or a count is negative;
  // the radiator then keeps its own members as they were.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  using VProduct::GetParams;
  // Exactly [Width, Height, Depth] of the model.
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  // The body box, the wall bracket unless floor-standing, the coupling pipes of types 1
  // and 2 (diameter Dimension), then the joints placed; always true.
  bool Draw(MvAcisModeler* modeler) override;
  // Places both joints by the coupling type; types other than 1, 2 and 4 leave them.
  void UpdateJointStructure() override;
  // "BottomCenter", "BottomLeft", "BottomRight" along the bottom edge on the wall.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  // A terminal of its supply and of its return system at once.
  bool IsMultiSystemTerminal() override { return true; }

  CouplingType GetCouplingType() const { return couplingType; }
  void SetCouplingType(CouplingType type) { couplingType = type; }
  MvRadiatorCouplingPoint GetSelectedCouplingPoint() const { return selectedCouplingPoint; }
  void SetSelectedCouplingPoint(const MvRadiatorCouplingPoint& point) { selectedCouplingPoint = point; }
  // Sets the type and selects the model's variant of that exact name (of two, the later
  // one); a name no variant has keeps the selection. The joints are not moved.
  void SetCouplingData(CouplingType type, const std::string& name);
  // The model's pipe size.
  double GetDiameter() const { return radiatorData.dimension; }

  // The return temperature, water flow and rated share the model reaches for the asked
  // temperatures and output (see products/equipment/MvHeatOutput.h); false, nothing
  // written, without rating points or when the search fails.
  bool CalcHeatTransfer(double tIn, double tOut, double tRoom, double required, double& flow, double& tReturn,
                        int& percent) const;

  // The body, from (0, FastDepth, 0) of (Width, Depth, Height), and the fastening behind
  // it, centred on the body's width and height, of (FastWidth, FastDepth, FastHeight).
  // A floor-standing radiator stands off the wall by 1 only; its model is not changed.
  void GetBoxes(MvRadiatorBox& body, MvRadiatorBox& fastening) const;
  // Appends the kit's supply and return polylines placed on the model's variant that
  // fits the kit (the one at the model's stored index, else the first that fits): moved
  // so that the kit's first supply point lies on the variant's supply point and turned
  // about the connection from the kit's direction onto the variant's. False, the lists
  // unchanged, when the kit has an empty polyline or fits no variant.
  bool GetCouplingPoints(std::vector<AcGePoint3d>& supply, std::vector<AcGePoint3d>& ret) const;

  MvRadiatorCouplingData couplingData;
  MvRadiatorData radiatorData;
  // Value 1 the water flow, 5 and 6 the water temperatures, 9 the heat output (see
  // MvCalcValues.h); the others are only carried.
  MvCalcValues calcValues{};
  CouplingType couplingType = eNoCoupling;
  MvRadiatorCouplingPoint selectedCouplingPoint;

 protected:
  void Exchange(ExchangeMap* map) override;
  // The two pipe joints; the product's maker and model texts from the model.
  void Initialize() override;

 private:
  // Unites the coupling pipes of types 1 and 2 into the modeler's body.
  void DrawCoupling(MvAcisModeler* modeler) const;
};
