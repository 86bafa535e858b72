// Writing the classes root of the registry (HKEY_CLASSES_ROOT) of the current
// CADHOST_HOME, as an installer registers COM classes and ProgIDs.
#pragma once

#include <string>

#include "win/WinGuid.h"

namespace aerodux::test {

// Sets the default value of HKCR\<key> to the text (REG_SZ), making the key as needed.
void SetClassesRootDefault(const std::string& key, const std::string& text);
// Deletes HKCR\<key>, which must have no subkeys; nothing when it is not there.
void DeleteClassesRootKey(const std::string& key);
// The registry's text form of a GUID: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
std::string GuidText(REFGUID guid);

}  // namespace aerodux::test
