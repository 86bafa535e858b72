// A transfer spigot end; a kind of transfer end in the registry.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/VTransferEnd.h"

class VTransferMale : public VTransferEnd {
  MV_DECLARE_CLASS(VTransferMale)

  VTransferMale() = default;
};
