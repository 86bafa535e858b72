// The module's access to string values in the registry: read, write and delete by root,
// key and value name. Keys and value names are narrow (ANSI) text; view64 picks the 64-bit
// view of HKEY_LOCAL_MACHINE when true and the 32-bit view when false.
//
// Reading never fails loudly: a missing key or value, or data that does not fit the
// 128-byte buffer, reads as the empty text. The value's type is not tested, so a DWORD
// reads as its bytes up to the first zero byte. The text is always NUL-terminated inside
// the buffer, so at most 127 characters come back.
//
// Every function returns a new value that the caller owns.
#pragma once

#include <string>

#include "win/WinTypes.h"

// The size of the buffer a string value is read into.
inline constexpr DWORD kMvRegistryBufferSize = 128;

std::string ReadRegistryStringCU(const std::string& key, const std::string& valueName);
std::string ReadRegistryStringCR(const std::string& key, const std::string& valueName);
std::string ReadRegistryStringLM(const std::string& key, const std::string& valueName, bool view64);

bool RegistryKeyExistsLM(const std::string& key, bool view64);

// Create the key when needed (a new key gets the class "REG_SZ") and store the text with
// its terminating NUL as REG_SZ: 1 when written, -1 on any failure.
int WriteRegistryStringCU(const std::string& key, const std::string& valueName, const std::string& text);
int WriteRegistryStringCR(const std::string& key, const std::string& valueName, const std::string& text);
int WriteRegistryStringLM(const std::string& key, const std::string& valueName, const std::string& text,
                          bool view64);

// The system's result code: 0 when deleted. A key with sub-keys is not deleted. The LM
// key is deleted in the 64-bit view.
LONG DeleteRegistryKeyCR(const std::string& key);
LONG DeleteRegistryKeyCU(const std::string& key);
LONG DeleteRegistryKeyLM(const std::string& key);

// Delete a value that lies directly under the root key; 0 when deleted.
LONG DeleteRegistryValueCR(const std::string& valueName);
LONG DeleteRegistryValueCU(const std::string& valueName);
LONG DeleteRegistryValueLM(const std::string& valueName);
