/*
 * Checks message boxes without showing a window: a hook supplies the answer, or without one the
 * text is logged and the first button is returned. The hook is shared by the process, so each test
 * puts the previous one back.
 */
#include <gtest/gtest.h>

#include <string>

#include "win/WinMessageBox.h"

TEST(MessageBox, HookAnswersAndSeesTheWideTexts) {
  std::wstring seenText, seenCaption;
  UINT seenType = 0;
  // The hook captures locals by reference, so it must be replaced before this test returns.
  const auto previous = win::SetMessageBoxHook([&](const std::wstring& text, const std::wstring& caption, UINT type) {
    seenText = text, seenCaption = caption, seenType = type;
    return IDNO;
  });
  EXPECT_EQ(MessageBoxA(nullptr, "Failed to perform command: X\n * \xE5", nullptr, MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(seenText, L"Failed to perform command: X\n * \u00E5");
  // The null caption passed above arrives as "Error".
  EXPECT_EQ(seenCaption, L"Error");
  EXPECT_EQ(seenType, MB_YESNO | MB_ICONQUESTION);
  win::SetMessageBoxHook(previous);
}

TEST(MessageBox, DefaultAnswerIsTheFirstButtonAndIsLogged) {
  const auto previous = win::SetMessageBoxHook({});
  testing::internal::CaptureStderr();
  EXPECT_EQ(MessageBoxW(nullptr, L"No access to attributes", L"Aerodux", MB_OK), IDOK);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "MessageBox [Aerodux] No access to attributes -> OK\n");
  struct Case {
    UINT type;
    int button;
  } cases[] = {{MB_OK, IDOK},           {MB_OKCANCEL, IDOK},    {MB_ABORTRETRYIGNORE, IDABORT},
               {MB_YESNOCANCEL, IDYES}, {MB_YESNO, IDYES},      {MB_RETRYCANCEL, IDRETRY},
               {MB_CANCELTRYCONTINUE, IDCANCEL}, {MB_YESNO | MB_ICONWARNING, IDYES}};
  // The icon flag does not affect the choice: MB_YESNO gives IDYES with or without MB_ICONWARNING.
  for (const auto& c : cases) EXPECT_EQ(win::FirstButton(c.type), c.button) << c.type;
  win::SetMessageBoxHook(previous);
}
