// The root element of a radiator file list document: a version and the radiator file
// texts. No accessor yields it: the document's owner constructs it on the root element.
// A node object: a light reference into the DOM that copies share; the accessors are
// those of the member table (RadiatorDataMembers.h), described in RadiatorDataAccessors.h.
#pragma once

#include "msxml/CNode.h"
#include "products/equipment/radiator_data/CRadiatorFileType.h"
#include "products/equipment/radiator_data/RadiatorDataAccessors.h"
#include "products/equipment/radiator_data/RadiatorDataMembers.h"

class CRadiatorFileListType : public CNode {
  RADIATOR_DATA_NODE_CLASS_BODY(CRadiatorFileListType)
};
