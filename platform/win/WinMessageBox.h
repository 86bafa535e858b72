// Message boxes. There is no screen: every box is answered by a hook, which tests set to
// answer as a user would. Without a hook the box is answered with its first button and
// written to standard error as "MessageBox [caption] text -> answer".
#pragma once

#include <functional>
#include <string>

#include "win/WinTypes.h"

constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_CANCELTRYCONTINUE = 0x6;
constexpr UINT MB_TYPEMASK = 0xF;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_SYSTEMMODAL = 0x1000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDTRYAGAIN = 10;
constexpr int IDCONTINUE = 11;

// Shows a box and returns the button chosen (IDOK, ...). A null caption is "Error", as on
// Windows. The narrow form takes ANSI text.
int MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType);
int MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType);

namespace win {

// Answers a box: given its text, caption and type, returns the button chosen.
using MessageBoxHook = std::function<int(const std::wstring& text, const std::wstring& caption, UINT type)>;

// Installs a hook (an empty one restores the default) and returns the one before.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// The first button of a box of this type (MB_OK... in the low bits).
int FirstButton(UINT type);

}  // namespace win
