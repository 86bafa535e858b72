// Synchronous execution of host commands from inside a command (acedCommandS). The host
// installs the function that runs one command line; applications pass the command and
// its answers as a list of typed values ended by RTNONE.
#pragma once

#include <string>

#include "arx/AcEdInput.h"
#include "arx/AcResBuf.h"

// Runs one command line; false when the name is no command. Not owned.
using AcEdCommandExecutor = bool (*)(const std::wstring& line);
void acedSetCommandExecutor(AcEdCommandExecutor executor);

// acedCommandS(RTSTR, L"._REGENALL", RTNONE): the values are joined by spaces into one
// command line and run at once: RTSTR texts as they are (an empty one answers a prompt
// with its default), RT3DPOINT points (an ads_point) as "x,y,z", RTREAL and RTSHORT
// numbers as typed. RTNORM when it ran; RTERROR without an executor, for an unknown
// command or for another value type.
int acedCommandS(int rtype, ...);
