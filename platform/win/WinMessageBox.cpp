/*
 * Answers message boxes without a screen. MessageBoxA widens its texts and goes through
 * MessageBoxW, which asks the installed hook or, without one, falls back to the first button and a
 * line on standard error. The hook is the shared state here, read and replaced under hookMutex.
 */
#include "win/WinMessageBox.h"

#include <cstdio>
#include <mutex>

#include "win/WinCodePage.h"

namespace {

std::mutex hookMutex;
win::MessageBoxHook currentHook;

const char* ButtonName(int button) {
  switch (button) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "Abort";
    case IDRETRY: return "Retry";
    case IDIGNORE: return "Ignore";
    case IDYES: return "Yes";
    case IDNO: return "No";
    case IDTRYAGAIN: return "Try Again";
    case IDCONTINUE: return "Continue";
    default: return "?";
  }
}

int DefaultAnswer(const std::wstring& text, const std::wstring& caption, UINT type) {
  const int button = win::FirstButton(type);
  std::fprintf(stderr, "MessageBox [%s] %s -> %s\n", win::WideToUtf8(caption).c_str(), win::WideToUtf8(text).c_str(),
               ButtonName(button));
  return button;
}

}  // namespace

namespace win {

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
  std::lock_guard guard(hookMutex);
  // After the swap the parameter holds the previous hook, ready to be returned.
  std::swap(currentHook, hook);
  return hook;
}

int FirstButton(UINT type) {
  // The mask drops icon and modality bits: MB_YESNO with MB_ICONQUESTION is 0x24, which leaves 0x4
  // and gives IDYES.
  switch (type & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    case MB_CANCELTRYCONTINUE: return IDCANCEL;
    default: return IDOK;
  }
}

}  // namespace win

int MessageBoxW(HWND /*hWnd*/, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
  const std::wstring text = lpText != nullptr ? lpText : L"";
  const std::wstring caption = lpCaption != nullptr ? lpCaption : L"Error";
  // A copy is called after the lock is released, so a hook may itself show a box or install
  // another hook without a deadlock.
  win::MessageBoxHook hook;
  {
    std::lock_guard guard(hookMutex);
    hook = currentHook;
  }
  return hook ? hook(text, caption, uType) : DefaultAnswer(text, caption, uType);
}

int MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
  const std::wstring text = win::AnsiToWide(lpText != nullptr ? lpText : "");
  // The default caption must be chosen here, because MessageBoxW receives a non-null pointer from
  // this call.
  const std::wstring caption = lpCaption != nullptr ? win::AnsiToWide(lpCaption) : std::wstring(L"Error");
  return MessageBoxW(hWnd, text.c_str(), caption.c_str(), uType);
}
