// The flat representation definitions as a record of their own (MvXMLListRecord).
#pragma once

#include "dataproduct/MvFlatRepDefinition.h"
#include "dataproduct/MvXMLListRecord.h"

class MvFlatRepDefinitions : public MvXMLListRecord<MvFlatRepDefinition> {
  MV_DECLARE_CLASS(MvFlatRepDefinitions)

  MvFlatRepDefinitions() = default;
};
