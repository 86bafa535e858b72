// One rating point of a radiator model: an element "MvRadiatorHeatTransfer".
// A node object: a light reference into the DOM that copies share; the accessors are
// those of the member table (RadiatorDataMembers.h), described in RadiatorDataAccessors.h.
#pragma once

#include "msxml/CNode.h"
#include "products/equipment/radiator_data/RadiatorDataAccessors.h"
#include "products/equipment/radiator_data/RadiatorDataMembers.h"

class CMvRadiatorHeatTransferType : public CNode {
  RADIATOR_DATA_NODE_CLASS_BODY(CMvRadiatorHeatTransferType)
};
