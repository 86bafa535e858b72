/*
 * Works on the vector it derives from, refusing empty names before the shared helpers search it.
 * Adding does not look for an existing name, so removing one connection can bring a later namesake
 * to light.
 */
#include "settings/MvPipeConnections.h"

#include "settings/MvNamedEntries.h"

bool MvPipeConnections::AddPipeConnection(std::string name) {
  if (name.empty()) return false;
  push_back(MvPipeConnection{std::move(name), {}});
  return true;
}

MvPipeConnection* MvPipeConnections::GetPipeConnection(std::string name) {
  if (name.empty()) return nullptr;
  return MvNamedEntries::FindFirst<MvPipeConnection>(*this, MvNamedEntries::NameIs(name));
}

bool MvPipeConnections::RemovePipeConnection(std::string name) {
  return !name.empty() && MvNamedEntries::EraseFirst<MvPipeConnection>(*this, MvNamedEntries::NameIs(name));
}
