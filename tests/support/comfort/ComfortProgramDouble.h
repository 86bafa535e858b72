// The stand-in for the maker's room comfort program behind "Klimora.ExchangeTxt": an
// in-process COM server (a shared library exporting DllGetClassObject) whose automation
// object answers method 202, the room exchange call. Tests load it through COM once its
// class is registered (see ComfortProgram.h) and steer it through its state.
//
// Method 202 takes one argument, the exchange file's path (VT_BSTR | VT_BYREF); it records
// the call, edits the file as the script says, runs the script's own step, and answers
// the script's failure code or else its text (VT_BSTR).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "win/WinGuid.h"
#include "win/WinTypes.h"

namespace comfort {

// {6B1D3C8E-5A2F-4E7B-9C41-2F8D0A7E5B13}
inline constexpr CLSID kClassId{0x6B1D3C8E, 0x5A2F, 0x4E7B, {0x9C, 0x41, 0x2F, 0x8D, 0x0A, 0x7E, 0x5B, 0x13}};
inline constexpr DWORD kExchangeMethod = 202;

// What the next calls do.
struct Script {
  // Applied in order to the file's bytes; each replaces every occurrence of its first text.
  std::vector<std::pair<std::string, std::string>> replacements;
  // When set, the file's whole new content (before the replacements).
  std::optional<std::string> content;
  std::wstring answer = L"0";
  // What else happens in the drawing while the program runs (a room erased, say).
  std::function<void()> during;
  // When a failure code, Invoke answers it (after the edit) and no text.
  HRESULT failure = 0;
};

// What the calls so far were.
struct Record {
  int calls = 0;             // calls of method 202
  std::wstring path;         // the path the last call was given
  std::string fileSeen;      // the file's bytes as the last call found them
  int liveObjects = 0;       // automation objects not yet released
};

struct State {
  Script script;
  Record record;
};

}  // namespace comfort

// The one state of the loaded server.
extern "C" comfort::State* ComfortProgramState();
