// The stand-in comfort program as the tests use it: registers its class under the
// ProgID "Klimora.ExchangeTxt" in the registry of the current CADHOST_HOME and reaches
// the state of the loaded server library (support/comfort/ComfortProgramDouble.h).
#pragma once

#include <string>

#include "support/comfort/ComfortProgramDouble.h"

namespace aerodux::test {

inline constexpr char kComfortProgId[] = "Klimora.ExchangeTxt";

// The server library's path in the build tree.
std::string ComfortProgramLibrary();

// Writes HKCR\<progId>\CLSID and HKCR\CLSID\{...}\InprocServer32 (the library's path,
// or `library` when given) for the double's class.
void RegisterComfortProgram(const std::string& progId = kComfortProgId, const std::string& library = "");

// The server's state, with a fresh script and record; the library is loaded for it (and
// stays loaded, as COM keeps it).
comfort::State& ResetComfortProgram();

}  // namespace aerodux::test
