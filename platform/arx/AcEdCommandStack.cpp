/*
 * Keeps the registered commands in one list and finds them by scanning it without regard to case.
 * A group is only a name stored in each command, so it exists as long as some command carries it.
 * Global names are unique within a group, not across groups, and lookupCmd answers with the
 * earliest registered match.
 */
#include "arx/AcEdCommandStack.h"

#include <cwctype>

#include "arx/AcRxClass.h"

ACRX_DEFINE_BUILTIN_MEMBERS(AcEdCommandStack, AcRxObject, L"", nullptr)

namespace {

bool SameName(const std::wstring& a, const ACHAR* b) {
  size_t i = 0;
  for (; i < a.size(); ++i) {
    if (b[i] == L'\0' || std::towupper(a[i]) != std::towupper(b[i])) return false;
  }
  // Both names must end together, so "LINE" does not match "LINES".
  return b[i] == L'\0';
}

}  // namespace

Acad::ErrorStatus AcEdCommandStack::addCommand(const ACHAR* groupName, const ACHAR* globalName,
                                               const ACHAR* localName, Adesk::Int32 commandFlags,
                                               AcRxFunctionPtr function, void* uiContext, int fcode,
                                               void* resourceHandle, void** cmdIdReturned) {
  // An empty group name is accepted; only a null one is refused.
  if (groupName == nullptr || globalName == nullptr || *globalName == L'\0' || function == nullptr) {
    return Acad::eInvalidInput;
  }
  for (const auto& cmd : commands_) {
    if (SameName(cmd.group, groupName) && SameName(cmd.globalName, globalName)) return Acad::eDuplicateKey;
  }
  AcEdCommand cmd;
  cmd.group = groupName;
  cmd.globalName = globalName;
  // Without a local name the global one stands in, so localName is never empty.
  cmd.localName = localName != nullptr && *localName != L'\0' ? localName : globalName;
  cmd.flags = commandFlags;
  cmd.function = function;
  cmd.functionCode = fcode;
  commands_.push_back(std::move(cmd));
  // No command id is handed out: the caller's pointer is set to null.
  if (cmdIdReturned != nullptr) *cmdIdReturned = nullptr;
  return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(const ACHAR* groupName, const ACHAR* globalName) {
  if (groupName == nullptr || globalName == nullptr) return Acad::eInvalidInput;
  for (auto it = commands_.begin(); it != commands_.end(); ++it) {
    if (SameName(it->group, groupName) && SameName(it->globalName, globalName)) {
      commands_.erase(it);
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const ACHAR* groupName) {
  if (groupName == nullptr) return Acad::eInvalidInput;
  const auto before = commands_.size();
  std::erase_if(commands_, [&](const AcEdCommand& cmd) { return SameName(cmd.group, groupName); });
  // An unchanged size means that no command carried the group's name.
  return commands_.size() != before ? Acad::eOk : Acad::eKeyNotFound;
}

const AcEdCommand* AcEdCommandStack::lookupCmd(const ACHAR* name) const {
  if (name == nullptr) return nullptr;
  for (const auto& cmd : commands_) {
    // Both names of a command are tried before the next command, so an earlier local name wins
    // over a later global one.
    if (SameName(cmd.globalName, name) || SameName(cmd.localName, name)) return &cmd;
  }
  return nullptr;
}

bool AcEdCommandStack::hasGroup(const ACHAR* groupName) const {
  if (groupName == nullptr) return false;
  for (const auto& cmd : commands_) {
    if (SameName(cmd.group, groupName)) return true;
  }
  return false;
}
