// A transfer socket end; a kind of transfer end in the registry.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/VTransferEnd.h"

class VTransferFemale : public VTransferEnd {
  MV_DECLARE_CLASS(VTransferFemale)

  VTransferFemale() = default;
};
