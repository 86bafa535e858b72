/*
 * Exercises the command error collector through its free functions: a command is begun, messages
 * are added, and the report goes either to standard output or to a message box. The collector is
 * one object shared by all callers, so the fixture begins an emptied, nameless command before each
 * test. Standard output is read back by capturing it, and the box through a hook that records its
 * text and type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/MvErrorHandler.h"
#include "win/WinMessageBox.h"

namespace {

std::string ReportedOnCommandLine() {
  ::testing::internal::CaptureStdout();
  ReportCommandErrors(false);
  return ::testing::internal::GetCapturedStdout();
}

// Each test starts from a collector with no name and no messages.
class MvErrorHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override { BeginCommandErrors("", true); }
};

TEST_F(MvErrorHandlerTest, InstanceIsOneObject) {
  EXPECT_NE(MvErrorHandler::Instance(), nullptr);
  EXPECT_EQ(MvErrorHandler::Instance(), MvErrorHandler::Instance());
}

TEST_F(MvErrorHandlerTest, CommandLineListsTheMessagesAfterTheHeading) {
  BeginCommandErrors("C", true);
  AddCommandError("a");
  AddCommandError("b");
  const std::string expected = "\n\nFailed to perform command: C\tMsg #0: a\tMsg #1: b\n";
  EXPECT_EQ(ReportedOnCommandLine(), expected);
  EXPECT_EQ(ReportedOnCommandLine(), expected) << "reporting changes nothing";
}

TEST_F(MvErrorHandlerTest, NothingIsReportedWithoutMessages) {
  BeginCommandErrors("JOIN", true);
  EXPECT_EQ(ReportedOnCommandLine(), "");
}

TEST_F(MvErrorHandlerTest, MessagesCanOutliveTheirCommand) {
  AddCommandError("Couldn't connect directly");
  // False as the second argument keeps the collected messages and changes only the name. Equal
  // texts are not merged, so both copies are listed under SECOND until the true at THIRD drops
  // them.
  BeginCommandErrors("FIRST", false);
  AddCommandError("Couldn't connect directly");
  BeginCommandErrors("SECOND", false);
  EXPECT_EQ(ReportedOnCommandLine(),
            "\n\nFailed to perform command: SECOND\tMsg #0: Couldn't connect directly"
            "\tMsg #1: Couldn't connect directly\n");
  BeginCommandErrors("THIRD", true);
  EXPECT_EQ(ReportedOnCommandLine(), "");
}

TEST_F(MvErrorHandlerTest, MessagesBeforeAnyCommandHaveAnEmptyName) {
  // A null message is kept as an empty one and still takes number 0.
  AddCommandError(nullptr);
  AddCommandError("\xE5");  // Windows-1252 text reaches the command line as UTF-8
  EXPECT_EQ(ReportedOnCommandLine(), "\n\nFailed to perform command: \tMsg #0: \tMsg #1: \xC3\xA5\n");
}

TEST_F(MvErrorHandlerTest, MessageBoxShowsOneLinePerMessage) {
  std::vector<std::wstring> shown;
  // Starts at a value other than MB_OK, so the check below proves that the hook received the type.
  UINT shownType = 0xFFFF;
  const auto previous = win::SetMessageBoxHook([&](const std::wstring& text, const std::wstring&, UINT type) {
    shown.push_back(text);
    shownType = type;
    return IDOK;
  });
  BeginCommandErrors("C", true);
  ReportCommandErrors(true);
  EXPECT_TRUE(shown.empty());
  AddCommandError("a");
  AddCommandError("b");
  ReportCommandErrors(true);
  // Longer than the fixed buffer a message line once had: shown whole.
  const std::string longMessage(3000, 'm');
  AddCommandError(longMessage.c_str());
  ReportCommandErrors(true);
  // The hook refers to local variables, so it is taken out before the ASSERT, which can leave the
  // test early.
  win::SetMessageBoxHook(previous);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], L"Failed to perform command: C\n * a\n * b");
  EXPECT_EQ(shownType, MB_OK);
  EXPECT_EQ(shown[1], L"Failed to perform command: C\n * a\n * b\n * " + std::wstring(3000, L'm'));
}

}  // namespace
