#include "support/ComfortProgram.h"

#include <dlfcn.h>

#include <stdexcept>

#include "support/TestSupport.h"
#include "win/WinCodePage.h"
#include "win/WinRegistry.h"

namespace aerodux::test {
namespace {

void SetDefaultText(const std::string& key, const std::string& text) {
  HKEY handle = nullptr;
  if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                      &handle, nullptr) != ERROR_SUCCESS)
    throw std::runtime_error("cannot create " + key);
  const LSTATUS rc = RegSetValueExA(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                    static_cast<DWORD>(text.size() + 1));
  RegCloseKey(handle);
  if (rc != ERROR_SUCCESS) throw std::runtime_error("cannot write " + key);
}

}  // namespace

std::string ComfortProgramLibrary() { return BinPath("libcomfort_program_double.so"); }

void RegisterComfortProgram(const std::string& progId, const std::string& library) {
  wchar_t text[39];
  StringFromGUID2(comfort::kClassId, text, 39);
  const std::string clsid = win::WideToAnsi(text);
  SetDefaultText(progId + "\\CLSID", clsid);
  SetDefaultText("CLSID\\" + clsid + "\\InprocServer32", library.empty() ? ComfortProgramLibrary() : library);
}

comfort::State& ResetComfortProgram() {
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
