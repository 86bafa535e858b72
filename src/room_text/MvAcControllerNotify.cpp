/*
 * Removes one id by linear search; later duplicates stay, and the others keep their order.
 */
#include "room_text/MvAcControllerNotify.h"

namespace controller_notify {

bool RemoveFirst(std::vector<AcDbObjectId>& ids, const AcDbObjectId& id) {
  const auto it = std::find(ids.begin(), ids.end(), id);
  if (it == ids.end()) return false;
  ids.erase(it);
  return true;
}

}  // namespace controller_notify
