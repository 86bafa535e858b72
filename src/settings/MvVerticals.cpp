/*
 * Adds and removes risers by name, on the list that the class itself is.
 */
#include "settings/MvVerticals.h"

#include "settings/MvNamedEntries.h"

bool MvVerticals::AddVertical(std::string name, double value1, double value2) {
  if (name.empty()) return false;
  // The values follow MvVertical's member order; {} is the empty pipe list.
  push_back(MvVertical{std::move(name), value1, value2, {}});
  return true;
}

bool MvVerticals::RemoveVertical(std::string name) {
  return !name.empty() && MvNamedEntries::EraseFirst<MvVertical>(*this, MvNamedEntries::NameIs(name));
}
