// What the two text controllers share in their notifications: whether an id is listed,
// and the write opening of a controller that a notification opened for notify.
#pragma once

#include <algorithm>
#include <vector>

#include "arx/AcDbObject.h"
#include "arx/AcDbObjectId.h"

namespace controller_notify {

// Whether the id is in one of the lists.
template <class... IdLists>
bool Lists(const AcDbObjectId& id, const IdLists&... lists) {
  return ((std::find(lists.begin(), lists.end(), id) != lists.end()) || ...);
}

// Removes the first occurrence of the id; false when it is not listed.
bool RemoveFirst(std::vector<AcDbObjectId>& ids, const AcDbObjectId& id);

// Makes a controller open for notify writable for the notification's changes and gives
// the opening back as it was when it goes out of scope.
class WriteOpening {
 public:
  explicit WriteOpening(AcDbObject* controller) : controller(controller) {}
  WriteOpening(const WriteOpening&) = delete;
  WriteOpening& operator=(const WriteOpening&) = delete;
  ~WriteOpening() {
    if (opened) controller->downgradeToNotify(wasWritable);
  }
  // False when the host refuses the upgrade; nothing may then be changed.
  bool Open() {
    opened = controller->upgradeFromNotify(wasWritable) == Acad::eOk;
    return opened;
  }

 private:
  AcDbObject* controller;  // not owned
  Adesk::Boolean wasWritable = false;
  bool opened = false;
};

}  // namespace controller_notify
