/*
 * Registers the double's class through two registry defaults, from ProgID to CLSID and from CLSID
 * to library path, and resets the state held inside that library, which it reaches by dlopen.
 */
#include "support/ComfortProgram.h"

#include <dlfcn.h>

#include <stdexcept>

#include "support/ClassesRoot.h"
#include "support/TestSupport.h"

namespace aerodux::test {

std::string ComfortProgramLibrary() { return BinPath("libcomfort_program_double.so"); }

void RegisterComfortProgram(const std::string& progId, const std::string& library) {
  const std::string clsid = GuidText(comfort::kClassId);
  SetClassesRootDefault(progId + "\\CLSID", clsid);
  SetClassesRootDefault("CLSID\\" + clsid + "\\InprocServer32", library.empty() ? ComfortProgramLibrary() : library);
}

comfort::State& ResetComfortProgram() {
  // The handle is not closed, so the returned reference stays valid; dlopen of a library already
  // loaded from this path gives that same instance and its state.
  void* handle = dlopen(ComfortProgramLibrary().c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) throw std::runtime_error(dlerror());
  auto stateOf = reinterpret_cast<comfort::State* (*)()>(dlsym(handle, "ComfortProgramState"));
  if (stateOf == nullptr) throw std::runtime_error("the comfort program double has no state");
  comfort::State& state = *stateOf();
  state.script = {};
  state.record.calls = 0;
  state.record.path.clear();
  state.record.fileSeen.clear();
  return state;
}

}  // namespace aerodux::test
