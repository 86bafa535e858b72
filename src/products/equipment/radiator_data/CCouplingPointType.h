// One coupling point of a radiator model: an element "CouplingPoint" (the radiator records name
// this item "MvRadiatorCouplingPoint"). Its points and directions are texts whose inner
// form the binding does not look at.
// A node object: a light reference into the DOM that copies share; the accessors are
// those of the member table (RadiatorDataMembers.h), described in RadiatorDataAccessors.h.
#pragma once

#include "msxml/CNode.h"
#include "products/equipment/radiator_data/RadiatorDataAccessors.h"
#include "products/equipment/radiator_data/RadiatorDataMembers.h"

class CCouplingPointType : public CNode {
  RADIATOR_DATA_NODE_CLASS_BODY(CCouplingPointType)
};
