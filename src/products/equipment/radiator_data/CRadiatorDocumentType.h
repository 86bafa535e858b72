// The root element of a radiator data document. No accessor yields it: the document's
// owner constructs it on the root element.
// A node object: a light reference into the DOM that copies share; the accessors are
// those of the member table (RadiatorDataMembers.h), described in RadiatorDataAccessors.h.
#pragma once

#include "msxml/CNode.h"
#include "products/equipment/radiator_data/CRadiatorsType.h"
#include "products/equipment/radiator_data/RadiatorDataAccessors.h"
#include "products/equipment/radiator_data/RadiatorDataMembers.h"

class CRadiatorDocumentType : public CNode {
  RADIATOR_DATA_NODE_CLASS_BODY(CRadiatorDocumentType)
};
