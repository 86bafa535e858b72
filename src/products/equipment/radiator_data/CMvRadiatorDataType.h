// One radiator model: an element "MvRadiatorData", under the element names of the radiator
// model record (without its coupling models).
// A node object: a light reference into the DOM that copies share; the accessors are
// those of the member table (RadiatorDataMembers.h), described in RadiatorDataAccessors.h.
#pragma once

#include "msxml/CNode.h"
#include "products/equipment/radiator_data/CCouplingPointsType.h"
#include "products/equipment/radiator_data/CMvRadiatorHeatTransfersType.h"
#include "products/equipment/radiator_data/RadiatorDataAccessors.h"
#include "products/equipment/radiator_data/RadiatorDataMembers.h"

class CMvRadiatorDataType : public CNode {
  RADIATOR_DATA_NODE_CLASS_BODY(CMvRadiatorDataType)
};
