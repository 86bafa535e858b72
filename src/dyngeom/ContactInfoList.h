// The supplier contacts of a manufacturer catalogue, in order. A plain holder, of no
// class.
#pragma once

#include <vector>

#include "dyngeom/ContactInfo.h"

namespace DynamicGeometry {

struct ContactInfoList {
  // The contacts as "ContactInfo" elements directly in the current element. Always true.
  bool Serialize(MvXMLfilerX* filer);

  std::vector<ContactInfo> Contacts;
};

}  // namespace DynamicGeometry
