// Whether a coupling kit fits a radiator model, and on which of its connection
// variants: a kit fits a variant whose connection vector (SupplyPoint - ReturnPoint)
// equals the kit's (its first supply point less its first return point), compared with
// the host's global tolerance.
#pragma once

#include <vector>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "products/equipment/radiator_data/MvRadiatorCouplingData.h"
#include "products/equipment/radiator_data/MvRadiatorData.h"

// Empties the list, then appends the connection vector of every variant of the model in
// order; true when the list is not empty.
bool CollectConnectionVectors(const MvRadiatorData& model, std::vector<AcGeVector3d>& vectors);
// True when the kit has a connection vector and it equals one of the model's.
bool CouplingFitsRadiator(const MvRadiatorData& model, const MvRadiatorCouplingData& kit);
// The variant that fits the kit's connection vector: the one at the model's stored
// index when it fits, else the first that fits. Gives its SupplyPoint and Vector; false,
// both untouched, when none fits.
bool FindCouplingPointForKit(const MvRadiatorData& model, const AcGeVector3d& kitVector, AcGePoint3d& point,
                             AcGeVector3d& direction);
