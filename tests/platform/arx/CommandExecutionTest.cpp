// Commands run from inside commands: synchronous execution through the host's executor
// and text sent to the document's command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdCommandLine.h"

namespace {

std::vector<std::wstring> executed;
// Each line is noted before its outcome is decided, so a refused UNKNOWN still shows up in the
// list compared at the end.
bool Execute(const std::wstring& line) {
  executed.push_back(line);
  return line != L"UNKNOWN";
}

}  // namespace

TEST(AcedCommandS, JoinsTheTextsIntoOneLineAndReportsTheOutcome) {
  executed.clear();
  EXPECT_EQ(acedCommandS(RTSTR, L"._REGENALL", RTNONE), RTERROR);  // no executor yet
  acedSetCommandExecutor(Execute);
  EXPECT_EQ(acedCommandS(RTSTR, L"._REGENALL", RTNONE), RTNORM);
  EXPECT_EQ(acedCommandS(RTSTR, L"ZOOM", RTSTR, L"E", RTNONE), RTNORM);
  EXPECT_EQ(acedCommandS(RTSTR, L"UNKNOWN", RTNONE), RTERROR);
  // The refusal happens before the executor is called: the expected list below has no entry for
  // this call.
  EXPECT_EQ(acedCommandS(RTLONG, 1, RTNONE), RTERROR);  // no value of that type is typed
  // The coordinates are typed with commas between them and without an exponent, so 1e-3 arrives as
  // 0.001.
  const ads_point center = {750, -0.5, 1e-3};
  EXPECT_EQ(acedCommandS(RTSTR, L"._ZOOM", RTSTR, L"_C", RT3DPOINT, center, RTSTR, L"", RTNONE), RTNORM);
  EXPECT_EQ(acedCommandS(RTSTR, L"OFFSET", RTREAL, 2.5, RTSHORT, 3, RTNONE), RTNORM);
  // The executor outlives the test, so it is taken out again.
  acedSetCommandExecutor(nullptr);
  EXPECT_EQ(executed, (std::vector<std::wstring>{L"._REGENALL", L"ZOOM E", L"UNKNOWN", L"._ZOOM _C 750,-0.5,0.001 ",
                                                 L"OFFSET 2.5 3"}));
}

TEST(AcApDocManager, SentTextBecomesLinesAtEachLineEnd) {
  EXPECT_EQ(acDocManager->curDocument(), nullptr);
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  AcApDocument* document = acDocManager->curDocument();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->database(), &db);
  // A has no line end and stays pending until the next text completes it: A and B\n give the
  // single line AB.
  EXPECT_EQ(acDocManager->sendStringToExecute(document, L"_AduxRotateDiffBox\nA"), Acad::eOk);
  EXPECT_EQ(acDocManager->sendStringToExecute(document, L"B\n"), Acad::eOk);
  // Text for a null document is refused and not queued, which is why the third take below finds
  // nothing.
  EXPECT_EQ(acDocManager->sendStringToExecute(nullptr, L"C\n"), Acad::eNoDatabase);
  EXPECT_EQ(acDocManager->takePendingLine(), std::wstring(L"_AduxRotateDiffBox"));
  EXPECT_EQ(acDocManager->takePendingLine(), std::wstring(L"AB"));
  EXPECT_EQ(acDocManager->takePendingLine(), std::nullopt);
  // The database is a local, so the host must let go of it before it is destroyed.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
