/*
 * Keeps the registered snap modes as plain pointers, each with an active flag, and finds them by
 * string without regard to case. A mode starts inactive and must be activated before activeMode
 * returns it. It must also be removed before it is destroyed, since lookups call into the modes.
 */
#include "arx/AcDbCustomOsnap.h"

#include <algorithm>
#include <cwctype>
#include <string>

#include "arx/AcRxClass.h"

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbCustomOsnapInfo, AcRxObject, L"", nullptr)

namespace {

bool SameText(const ACHAR* a, const ACHAR* b) {
  if (a == nullptr || b == nullptr) return false;
  for (; *a != L'\0' && *b != L'\0'; ++a, ++b) {
    if (std::towlower(*a) != std::towlower(*b)) return false;
  }
  // True only when both strings end together: "cen" against "center" stops at the terminator
  // against 't' and fails.
  return *a == *b;
}

}  // namespace

const AcDbCustomOsnapManager::Entry* AcDbCustomOsnapManager::find(const ACHAR* modeString) const {
  for (const Entry& entry : modes_) {
    if (SameText(entry.mode->globalModeString(), modeString) || SameText(entry.mode->localModeString(), modeString)) {
      return &entry;
    }
  }
  return nullptr;
}

Acad::ErrorStatus AcDbCustomOsnapManager::addCustomOsnapMode(AcDbCustomOsnapMode* mode) {
  if (mode == nullptr) return Acad::eInvalidInput;
  // find also compares local strings, so a global string equal to another mode's local string
  // counts as a duplicate.
  if (find(mode->globalModeString()) != nullptr) return Acad::eDuplicateKey;
  modes_.push_back({mode, false});
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCustomOsnapManager::removeCustomOsnapMode(AcDbCustomOsnapMode* mode) {
  const auto found = std::find_if(modes_.begin(), modes_.end(), [&](const Entry& e) { return e.mode == mode; });
  if (found == modes_.end()) return Acad::eKeyNotFound;
  modes_.erase(found);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCustomOsnapManager::activateOsnapMode(const ACHAR* modeString, bool activate) {
  const Entry* entry = find(modeString);
  if (entry == nullptr) return Acad::eKeyNotFound;
  // find is const so that modeIsActive can use it; the entry lies in this non-const manager's own
  // vector, so it may be written.
  const_cast<Entry*>(entry)->active = activate;
  return Acad::eOk;
}

bool AcDbCustomOsnapManager::modeIsActive(const ACHAR* modeString) const {
  const Entry* entry = find(modeString);
  return entry != nullptr && entry->active;
}

AcDbCustomOsnapMode* AcDbCustomOsnapManager::activeMode(const ACHAR* globalString) const {
  for (const Entry& entry : modes_) {
    if (entry.active && SameText(entry.mode->globalModeString(), globalString)) return entry.mode;
  }
  return nullptr;
}

AcDbCustomOsnapManager* acdbCustomOsnapManager() {
  static AcDbCustomOsnapManager manager;
  return &manager;
}
