// What COM reads of the classes root (HKEY_CLASSES_ROOT) of the registry: the texts
// under which a ProgID names its class and a class names its in-process server.
#pragma once

#include <optional>
#include <string>

#include "win/WinGuid.h"

namespace win {

// The default value of HKEY_CLASSES_ROOT\<key> as text (REG_SZ or REG_EXPAND_SZ, up to a
// terminator when one was stored); nothing when the key or the value is missing or of
// another type.
std::optional<std::string> ClassesRootDefaultText(const std::string& key);

// "CLSID\{...}\<sub>": the key of a class, in the registry's text form of its CLSID.
std::string ClassKey(REFGUID clsid, const std::string& sub);

}  // namespace win
