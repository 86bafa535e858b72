/*
 * Adds pipes to a riser and removes them by index or by name.
 */
#include "settings/MvVertical.h"

#include "settings/MvNamedEntries.h"

bool MvVertical::AddPipe(std::string pipeName, std::string pipeText2, double pipeValue1, double pipeValue2,
                         double pipeValue3) {
  if (pipeName.empty()) return false;
  pipes.push_back(MvVerticalPipe{std::move(pipeName), std::move(pipeText2), pipeValue1, pipeValue2, pipeValue3});
  return true;
}

bool MvVertical::RemovePipe(int index) { return MvNamedEntries::EraseAt(pipes, index); }

// The empty name is refused before the search, so a nameless pipe placed directly in the list can
// only go by index.
bool MvVertical::RemovePipe(std::string pipeName) {
  return !pipeName.empty() && MvNamedEntries::EraseFirst(pipes, MvNamedEntries::NameIs(pipeName));
}
