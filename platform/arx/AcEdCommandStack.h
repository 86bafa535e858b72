// The host's registry of commands: applications add commands in named groups; the
// host's command line looks them up by name (global or local, without regard to case)
// and calls their function.
#pragma once

#include <string>
#include <vector>

#include "arx/AcRxDictionary.h"
#include "arx/Acad.h"

// Command flags.
constexpr Adesk::Int32 ACRX_CMD_MODAL = 0;
constexpr Adesk::Int32 ACRX_CMD_TRANSPARENT = 1;
constexpr Adesk::Int32 ACRX_CMD_USEPICKSET = 2;

using AcRxFunctionPtr = void (*)();

// One registered command.
struct AcEdCommand {
  std::wstring group;
  std::wstring globalName;
  std::wstring localName;
  Adesk::Int32 flags = 0;
  AcRxFunctionPtr function = nullptr;
  int functionCode = -1;
};

class AcEdCommandStack : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcEdCommandStack)

  // Adds a command to the group (the group is made on first use). eDuplicateKey when
  // the group holds a command of that global name already; eInvalidInput for a missing
  // name or function. The UI context and resource handle are kept by no one here.
  Acad::ErrorStatus addCommand(const ACHAR* groupName, const ACHAR* globalName, const ACHAR* localName,
                               Adesk::Int32 commandFlags, AcRxFunctionPtr function, void* uiContext = nullptr,
                               int fcode = -1, void* resourceHandle = nullptr, void** cmdIdReturned = nullptr);
  Acad::ErrorStatus removeCmd(const ACHAR* groupName, const ACHAR* globalName);
  Acad::ErrorStatus removeGroup(const ACHAR* groupName);
  // The command of that global or local name, the earliest group first; null when none.
  // The pointer stays valid until that command or its group is removed.
  const AcEdCommand* lookupCmd(const ACHAR* name) const;
  bool hasGroup(const ACHAR* groupName) const;

 private:
  std::vector<AcEdCommand> commands_;  // in registration order
};

#define acedRegCmds AcEdCommandStack::cast(acrxSysRegistry()->at(ACRX_COMMAND_DOCK))
