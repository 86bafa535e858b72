// The generic product definition instances as a record of their own (MvXMLListRecord).
#pragma once

#include "dataproduct/MvProductDefInstance.h"
#include "dataproduct/MvXMLListRecord.h"

class MvProductDefInstances : public MvXMLListRecord<MvProductDefInstance> {
  MV_DECLARE_CLASS(MvProductDefInstances)

  MvProductDefInstances() = default;
};
