#include "win/WinProgId.h"

#include "win/WinCodePage.h"
#include "win/WinComError.h"
#include "win/WinComRegistry.h"

HRESULT CLSIDFromProgID(LPCOLESTR lpszProgID, CLSID* lpclsid) {
  if (lpszProgID == nullptr || *lpszProgID == L'\0' || lpclsid == nullptr) return E_INVALIDARG;
  const std::string progId = win::WideToAnsi(lpszProgID);
  // A ProgID is one key name; a '\' would reach into other keys.
  if (progId.find('\\') != std::string::npos) return CO_E_CLASSSTRING;
  const std::optional<std::string> text = win::ClassesRootDefaultText(progId + "\\CLSID");
  if (!text) return CO_E_CLASSSTRING;
  return CLSIDFromString(win::AnsiToWide(*text).c_str(), lpclsid);
}
