// The radiator models of a radiator data document: the element "Radiators", a "size" text
// beside its items.
// A node object: a light reference into the DOM that copies share; the accessors are
// those of the member table (RadiatorDataMembers.h), described in RadiatorDataAccessors.h.
#pragma once

#include "msxml/CNode.h"
#include "products/equipment/radiator_data/CMvRadiatorDataType.h"
#include "products/equipment/radiator_data/RadiatorDataAccessors.h"
#include "products/equipment/radiator_data/RadiatorDataMembers.h"

class CRadiatorsType : public CNode {
  RADIATOR_DATA_NODE_CLASS_BODY(CRadiatorsType)
};
