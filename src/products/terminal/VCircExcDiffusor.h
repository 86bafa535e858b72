// A circular diffuser drawn as one cylinder of diameter1 up the local z axis, length1
// long, whose one joint, a transfer end, lies at the base of the body and faces along it,
// into the body. "length2" only places the "Corner" grip; "diameter2" is carried, filed
// and published but drawn nowhere. Hung from a ceiling by default, walls and floors
// allowed; which one it hangs on its x axis tells. Its heights are the terminal's (0).
//
// Never registered at start-up: its descriptor is null, so it is reached by construction
// only (no Create, Clone or record by class name).
//
// Named parameters: "length1", "length2", "diameter1" and "diameter2". Record after the
// terminal part: length1, length2 (doubles), diameter1, diameter2 (circular-dimension
// items); a record older than version 12 gets a new transfer end.
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "products/circular/MvCircField.h"
#include "products/terminal/VTerminal.h"

class VCircExcDiffusor : public VTerminal {
  MV_DECLARE_CLASS(VCircExcDiffusor)

  // Empty sizes and a new joint.
  VCircExcDiffusor();

  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // Joint 0 at the origin with diameter1, facing +z, its second axis +x.
  void UpdateJointStructure() override;
  // The cylinder, up from the origin.
  void GetGraphicalChain(MvGraphicalChain& chain) override;
  // "Bottom" at the origin and "Corner" at (-diameter1/2, -length2/2, 0).
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  void GetPlacementParams(int& defaultPlacement, int& allowedPlacements) override;
  // By the x axis in the world: the ceiling while it points up, the floor while it
  // points down, else a wall (so the identity placement is a wall's).
  PlacementType GetCurrentPlacement() override;
  HeightLocation GetHeightLocation() override { return HeightBottom; }

  double length1 = 0.0;  // of the body
  double length2 = 0.0;  // places the "Corner" grip only
  MvCircDim diameter1;   // of the body and the joint
  MvCircDim diameter2;   // carried only

 protected:
  void Exchange(ExchangeMap* map) override;
  // A new transfer end as joint 0.
  void Initialize() override;

 private:
  std::array<MvCircField, 4> Fields();
};
