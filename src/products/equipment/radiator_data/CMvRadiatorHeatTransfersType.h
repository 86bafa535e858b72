// The rating points of a radiator model: the element "MvRadiatorHeatTransfers", a "size"
// text beside its items.
// A node object: a light reference into the DOM that copies share; the accessors are
// those of the member table (RadiatorDataMembers.h), described in RadiatorDataAccessors.h.
#pragma once

#include "msxml/CNode.h"
#include "products/equipment/radiator_data/CMvRadiatorHeatTransferType.h"
#include "products/equipment/radiator_data/RadiatorDataAccessors.h"
#include "products/equipment/radiator_data/RadiatorDataMembers.h"

class CMvRadiatorHeatTransfersType : public CNode {
  RADIATOR_DATA_NODE_CLASS_BODY(CMvRadiatorHeatTransfersType)
};
