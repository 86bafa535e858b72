// The generic product definitions as a record of their own (MvXMLListRecord).
#pragma once

#include "dataproduct/MvProductDefinition.h"
#include "dataproduct/MvXMLListRecord.h"

class MvProductDefinitions : public MvXMLListRecord<MvProductDefinition> {
  MV_DECLARE_CLASS(MvProductDefinitions)

  MvProductDefinitions() = default;
};
