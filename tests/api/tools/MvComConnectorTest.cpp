/*
 * Runs the COM connector's functions against a double of the Corvina server that lives in the same
 * process. The double registers its two objects, a drawing and an application, and puts them in
 * the running object table, where CreateComConnector looks for them. Tests script the
 * application's next answer (HRESULT, result, text), make a call through the owner, and then read
 * what the server received. Reference counts and the release log show that a connector, whether
 * completed or given up halfway, leaves no reference behind. COM must be initialised on the thread
 * before the objects are made to run, and closed after they are withdrawn.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "api/tools/CorvinaServerDouble.h"
#include "api/tools/MvComConnector.h"
#include "win/WinComApartment.h"

namespace {

using corvina_test::CorvinaServerDouble;
using corvina_test::ReleaseLog;

// The connector's thread in COM, and a Corvina that is installed and running.
class ComConnector : public ::testing::Test {
 protected:
  void SetUp() override {
    // S_OK and not S_FALSE: S_FALSE would mean that COM was already initialised on this thread,
    // left open by an earlier test.
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    server.RegisterDrawing(true);
    server.RegisterApplication(true);
    server.RunDrawing(true);
    server.RunApplication(true);
  }
  // The objects leave the running object table while the thread is still in COM.
  void TearDown() override {
    server.RunDrawing(false);
    server.RunApplication(false);
    CoUninitialize();
  }

  // The message that creating a connector throws, "" when it connects.
  std::string CreationFailure(MvComConnectorOwner& owner) {
    // The failures are thrown as plain const char* texts, so the handler must name that type; a
    // handler for std::exception would not catch them.
    try {
      CreateComConnector(owner);
    } catch (const char* message) {
      return message;
    }
    return "";
  }

  CorvinaServerDouble server;
};

TEST_F(ComConnector, ConnectsToTheRunningObjectsAndReleasesThemInOrder) {
  // The counts are compared with their values before the connection, since the double and the
  // running object table may hold references of their own.
  const ULONG drawingBefore = server.drawing.count;
  const ULONG applicationBefore = server.application.count;
  MvComConnectorOwner owner;
  ASSERT_EQ(CreationFailure(owner), "");
  ASSERT_TRUE(owner);
  EXPECT_EQ(server.drawing.count, drawingBefore + 1) << "one reference held";
  EXPECT_EQ(server.application.count, applicationBefore + 1);

  // Cleared so that the log holds just the releases made by the reset, and not those made while
  // connecting.
  server.releases.clear();
  ResetComConnector(owner);
  EXPECT_FALSE(owner);
  EXPECT_EQ(server.releases, (ReleaseLog{"drawing", "application"}));
  EXPECT_EQ(server.drawing.count, drawingBefore);
  EXPECT_EQ(server.application.count, applicationBefore);
  ResetComConnector(owner);  // an empty owner stays empty
  EXPECT_FALSE(owner);
}

// The cases follow the steps of connecting: installed, running and interface for the drawing, then
// the same three for the application. The last message ends in a blank, which is part of the text
// compared.
TEST_F(ComConnector, EachFailedStepThrowsItsMessageAndHoldsNothing) {
  struct Case {
    const char* message;
    void (*breakServer)(CorvinaServerDouble&);
  };
  const Case cases[] = {
      {"Could not find CorvComSrv.Drawing installed", [](CorvinaServerDouble& s) { s.RegisterDrawing(false); }},
      {"Could not get running instance of CorvComSrv.Drawing", [](CorvinaServerDouble& s) { s.RunDrawing(false); }},
      {"Could not find CORVCOMSRVLIB::IID_IDrawing",
       [](CorvinaServerDouble& s) { s.drawing.refused = CORVCOMSRVLIB::IID_IDrawing; }},
      {"Could not find CorvComSrv.Corvina installed", [](CorvinaServerDouble& s) { s.RegisterApplication(false); }},
      {"Could not get running instance of CorvComSrv.Corvina",
       [](CorvinaServerDouble& s) { s.RunApplication(false); }},
      {"Could not find CORVCOMSRVLIB::IID_ICorvina200605 ",
       [](CorvinaServerDouble& s) { s.application.refused = CORVCOMSRVLIB::IID_ICorvina200605; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    CorvinaServerDouble other;  // a fresh server of the same classes for each case
    // The fixture's own objects are withdrawn first, so that the connector meets those of the
    // fresh server and not the unbroken ones.
    server.RunDrawing(false);
    server.RunApplication(false);
    other.RegisterDrawing(true);
    other.RegisterApplication(true);
    other.RunDrawing(true);
    other.RunApplication(true);
    // Everything is set up before one thing is broken, so that a single step fails. The counts are
    // taken after the break, so a reference that the break itself removes is not laid to the
    // connector.
    c.breakServer(other);
    const ULONG drawingBefore = other.drawing.count;
    const ULONG applicationBefore = other.application.count;

    MvComConnectorOwner owner;
    EXPECT_EQ(CreationFailure(owner), c.message);
    EXPECT_FALSE(owner);
    // This matters most in the three application cases, where the drawing was already connected
    // when the step failed.
    EXPECT_EQ(other.drawing.count, drawingBefore) << "the drawing is released again";
    EXPECT_EQ(other.application.count, applicationBefore);
  }
}

TEST_F(ComConnector, AFailedCreationLeavesTheOwnersConnector) {
  MvComConnectorOwner owner;
  ASSERT_EQ(CreationFailure(owner), "");
  MvComConnector* held = owner.get();
  // Removing the registration stops new connections, while the connector already held needs no
  // further lookup and goes on answering.
  server.RegisterDrawing(false);
  EXPECT_EQ(CreationFailure(owner), "Could not find CorvComSrv.Drawing installed");
  EXPECT_EQ(owner.get(), held);
  server.application.script.result = 7;
  EXPECT_EQ(GetConnectorNumber(owner), 7) << "still connected";
}

TEST_F(ComConnector, ANewConnectorReplacesTheOneHeld) {
  MvComConnectorOwner owner;
  ASSERT_EQ(CreationFailure(owner), "");
  const ULONG connected = server.drawing.count;
  ASSERT_EQ(CreationFailure(owner), "");
  // The new connector adds one reference and the old one gives one up, so the count stays the
  // same; a leaked first connector would make it one higher.
  EXPECT_EQ(server.drawing.count, connected) << "the first connector was released";
}

// Without a connector the number is 0 and the calls give -1, as distinct from the -2 of a call
// that reached the server and failed. GetConnectorText empties its text, but CallWithTextResult
// leaves the caller's text as it was.
TEST_F(ComConnector, AnEmptyOwnerAnswersNothing) {
  MvComConnectorOwner owner;
  EXPECT_EQ(GetConnectorNumber(owner), 0);
  std::string text = "old";
  GetConnectorText(owner, text);
  EXPECT_EQ(text, "");
  text = "old";
  EXPECT_EQ(CallWithTextResult(owner, "a", "b", text), -1);
  EXPECT_EQ(text, "old");
  EXPECT_EQ(CallWithValue(owner, "a", "b", 1), -1);
  EXPECT_EQ(CallWithThreeValues(owner, "a", "b", 1, 2, 3), -1);
  EXPECT_EQ(server.application.received.method, "") << "nothing reached the server";
}

TEST_F(ComConnector, NumbersAndTextsComeBackFromTheApplication) {
  MvComConnectorOwner owner;
  ASSERT_EQ(CreationFailure(owner), "");
  // The accented letter crosses from UTF-16 to a one-byte code page: U+00E9 arrives as the single
  // byte E9, not as the two bytes of UTF-8.
  server.application.script = {S_OK, 42, L"Corvina 2006 \u00e9"};
  EXPECT_EQ(GetConnectorNumber(owner), 42);
  std::string text;
  GetConnectorText(owner, text);
  EXPECT_EQ(text, "Corvina 2006 \xe9");

  // A failed HRESULT gives the same answers as an empty owner, 0 and "", so the scripted 42 must
  // not come through.
  server.application.script.hr = E_FAIL;
  EXPECT_EQ(GetConnectorNumber(owner), 0);
  text = "old";
  GetConnectorText(owner, text);
  EXPECT_EQ(text, "");
}

TEST_F(ComConnector, LongTextsArriveWhole) {
  MvComConnectorOwner owner;
  ASSERT_EQ(CreationFailure(owner), "");
  // The lengths lie on both sides of 256 and far beyond it, so that a fixed buffer of that size
  // would show as a cut text.
  for (std::size_t length : {255u, 256u, 300u, 5000u}) {
    std::wstring wide;
    std::string narrow;
    for (std::size_t i = 0; i < length; ++i) {
      // The letters repeat every 26, so a lost or shifted character changes the text. With length
      // 256 the last index is 255, and 255 % 26 = 21 gives 'v'.
      wide += static_cast<wchar_t>(L'a' + i % 26);
      narrow += static_cast<char>('a' + i % 26);
    }
    server.application.script = {S_OK, 1, wide};
    std::string text;
    GetConnectorText(owner, text);
    EXPECT_EQ(text, narrow) << length;
    // Emptied so that the second call cannot pass with the text left by the first.
    text.clear();
    EXPECT_EQ(CallWithTextResult(owner, "a", "b", text), 1);
    EXPECT_EQ(text, narrow) << length;
  }
}

TEST_F(ComConnector, TheCallsPassTheirTextsAndValues) {
  MvComConnectorOwner owner;
  ASSERT_EQ(CreationFailure(owner), "");
  auto& app = server.application;
  app.script = {S_OK, 5, L"answer"};
  std::string out;
  // The second text is empty but not null: it must arrive as a BSTR of length 0, unlike the
  // nullptr further down, which arrives as a null BSTR.
  EXPECT_EQ(CallWithTextResult(owner, "abc", "", out), 5);
  EXPECT_EQ(out, "answer");
  EXPECT_EQ(app.received.method, "CallWithTextResult");
  EXPECT_EQ(app.received.a, L"abc");
  EXPECT_EQ(app.received.aLength, 3u) << "no terminator counted";
  EXPECT_FALSE(app.received.bNull);
  EXPECT_EQ(app.received.bLength, 0u);

  app.script.result = 9;
  // Wider than 32 bits, so a value cut down on its way would differ.
  const std::int64_t big = 0x123456789ABCDEF0;
  EXPECT_EQ(CallWithValue(owner, "\xe9t\xe9", nullptr, big), 9);
  EXPECT_EQ(app.received.method, "CallWithValue");
  EXPECT_EQ(app.received.a, L"\u00e9t\u00e9");
  EXPECT_EQ(app.received.aLength, 3u);
  EXPECT_TRUE(app.received.bNull) << "a null text is a null BSTR";
  EXPECT_EQ(app.received.values, std::vector<std::int64_t>{big});

  // A negative result from the server passes through unchanged; -7 differs from the connector's
  // own -1 and -2.
  app.script.result = -7;
  EXPECT_EQ(CallWithThreeValues(owner, "x", "y", -1, 0, INT64_MAX), -7) << "the server's own result";
  EXPECT_EQ(app.received.method, "CallWithThreeValues");
  EXPECT_EQ(app.received.values, (std::vector<std::int64_t>{-1, 0, INT64_MAX}));
  EXPECT_EQ(app.received.b, L"y");
}

TEST_F(ComConnector, AFailedCallGivesMinusTwo) {
  MvComConnectorOwner owner;
  ASSERT_EQ(CreationFailure(owner), "");
  // With a failed HRESULT the scripted 5 and "ignored" must be dropped, and the caller's text is
  // kept.
  server.application.script = {E_FAIL, 5, L"ignored"};
  std::string out = "kept";
  EXPECT_EQ(CallWithTextResult(owner, "a", "b", out), -2);
  EXPECT_EQ(out, "kept");
  EXPECT_EQ(CallWithValue(owner, "a", "b", 1), -2);
  EXPECT_EQ(CallWithThreeValues(owner, "a", "b", 1, 2, 3), -2);
  // S_FALSE is not negative, so it counts as success and the scripted result 5 is returned.
  server.application.script.hr = S_FALSE;  // a success code all the same
  EXPECT_EQ(CallWithValue(owner, "a", "b", 1), 5);
}

}  // namespace
