// The editor's angle and orientation prompts under ANGBASE, the rest of a line that a
// space ends, and the words of a command's line as answers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdCommandWords.h"
#include "arx/AcEdInput.h"

namespace {

constexpr double kPi = std::numbers::pi;

class AngleInput : public ::testing::Test {
 protected:
  AngleInput() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~AngleInput() override {
    acedSetInputSource(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  void Answer(const std::string& lines) {
    input = AcEdInputSource::FromInline(lines);
    acedSetInputSource(&input);
  }

  AcDbDatabase db;
  AcEdInputSource input = AcEdInputSource::FromInline("");
};

struct AngleCase {
  double angBaseDegrees;
  const char* answer;  // lines
  bool withBase;       // base point (1, 1)
  double angle;        // acedGetAngle, degrees
  double orient;       // acedGetOrient, degrees
};

TEST_F(AngleInput, TypedDegreesCountFromAngbaseAndPointsFromTheXAxis) {
  const AngleCase cases[] = {
      {0, "45", false, 45, 45},
      {0, "-90", false, 270, 270},
      {90, "0", false, 0, 90},
      {90, "180", false, 180, 270},
      {90, "-90", false, 270, 0},
      {0, "1,2", true, 90, 90},        // straight up from the base point
      {90, "2,1", true, 270, 0},       // along X, ANGBASE north
      {30, "0,0;-1,0", false, 150, 180},  // two points, the first the base
      {0, "725", false, 5, 5},          // a whole turn more
  };
  const ads_point base = {1, 1, 0};
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(c.answer);
    db.setAngbase(c.angBaseDegrees * kPi / 180);
    for (bool orient : {false, true}) {
      Answer(c.answer);
      double value = -1;
      const int status = orient ? acedGetOrient(c.withBase ? base : nullptr, L"Angle: ", &value)
                                : acedGetAngle(c.withBase ? base : nullptr, L"Angle: ", &value);
      ASSERT_EQ(status, RTNORM);
      EXPECT_NEAR(value, (orient ? c.orient : c.angle) * kPi / 180, 1e-12) << (orient ? "orient" : "angle");
      EXPECT_GE(value, 0);
      EXPECT_LT(value, 2 * kPi);
    }
  }
}

TEST_F(AngleInput, EnterKeywordsRefusalsAndTheEndOfInput) {
  double value = 7;
  Answer(";");
  EXPECT_EQ(acedGetAngle(nullptr, L"Angle: ", &value), RTNONE);
  EXPECT_EQ(value, 7);
  Answer("abc;10");
  EXPECT_EQ(acedGetOrient(nullptr, L"Angle: ", &value), RTNORM) << "a refused line is asked again";
  EXPECT_NEAR(value, 10 * kPi / 180, 1e-12);
  acedInitGet(0, L"Base");
  Answer("b");
  EXPECT_EQ(acedGetAngle(nullptr, L"Angle: ", &value), RTKWORD);
  wchar_t keyword[8];
  ASSERT_EQ(acedGetInput(keyword, 8), RTNORM);
  EXPECT_STREQ(keyword, L"Base");
  acedSetInputSource(nullptr);
  EXPECT_EQ(acedGetAngle(nullptr, L"Angle: ", &value), RTCAN);
}

TEST_F(AngleInput, TheRestOfALineASpaceEndsAnswersTheNextPrompt) {
  Answer("ab cd;ef");
  wchar_t text[16];
  ASSERT_EQ(acedGetString(0, L"Text: ", text, 16), RTNORM);
  EXPECT_STREQ(text, L"ab");
  ASSERT_EQ(acedGetString(1, L"Text: ", text, 16), RTNORM);
  EXPECT_STREQ(text, L"cd");
  ASSERT_EQ(acedGetString(1, L"Text: ", text, 16), RTNORM);
  EXPECT_STREQ(text, L"ef");
  // A whole line is kept as it stands.
  Answer("x y z");
  ASSERT_EQ(acedGetString(1, L"Text: ", text, 16), RTNORM);
  EXPECT_STREQ(text, L"x y z");
  Answer("12 3.5");
  wchar_t first[4];
  ASSERT_EQ(acedGetString(0, L"Text: ", first, 4), RTNORM);
  double number = 0;
  ASSERT_EQ(acedGetReal(L"Number: ", &number), RTNORM);
  EXPECT_EQ(number, 3.5);
}

// The words of a command's line answer one prompt each, a text prompt's quoted word with
// its blanks; then the input ends, which every prompt sees as a cancel.
TEST_F(AngleInput, EachWordOfACommandsLineAnswersOnePrompt) {
  Answer("");
  std::vector<std::string> words;
  ASSERT_TRUE(aced_detail::SplitCommandWords("\"two words\" 12 \"\" 3.5", words));
  EXPECT_EQ(words, (std::vector<std::string>{"two words", "12", "", "3.5"}));
  input.PushWords(words);
  wchar_t text[16];
  ASSERT_EQ(acedGetString(0, L"Text: ", text, 16), RTNORM);
  EXPECT_STREQ(text, L"two words");
  int whole = 0;
  ASSERT_EQ(acedGetInt(L"Count: ", &whole), RTNORM);
  EXPECT_EQ(whole, 12);
  double number = 0;
  EXPECT_EQ(acedGetReal(L"Number: ", &number), RTNONE);
  ASSERT_EQ(acedGetReal(L"Number: ", &number), RTNORM);
  EXPECT_EQ(number, 3.5);
  EXPECT_FALSE(input.Ended());
  EXPECT_EQ(acedGetReal(L"Number: ", &number), RTCAN);
  EXPECT_TRUE(input.Ended());
}

TEST(CommandWords, QuotesKeepBlanksAndSemicolonsAndMustCloseTheirWord) {
  std::vector<std::string> words;
  ASSERT_TRUE(aced_detail::SplitCommandWords("  DXFOUT\t\"a;b c.dxf\"  R2018 ", words));
  EXPECT_EQ(words, (std::vector<std::string>{"DXFOUT", "a;b c.dxf", "R2018"}));
  for (const char* bad : {"\"open", "\"a\"b", "a\"b\"", "x \"y"}) EXPECT_FALSE(aced_detail::SplitCommandWords(bad, words)) << bad;
  EXPECT_EQ(aced_detail::FindCommandSeparator("DXFOUT \"a;b.dxf\"; QUIT"), 16u);
  EXPECT_EQ(aced_detail::FindCommandSeparator("SAVE \"a;b"), 7u);
  AcEdInputSource lines = AcEdInputSource::FromInline("DXFOUT \"a;b.dxf\"; QUIT");
  EXPECT_EQ(lines.NextLine(), "DXFOUT \"a;b.dxf\"");
  EXPECT_EQ(lines.NextLine(), "QUIT");
  EXPECT_EQ(lines.NextLine(), std::nullopt);
}

}  // namespace

// A whole number that the prompt's signs refuse is refused for its sign, not as if it
// were no integer; the prompt is asked again.
TEST_F(AngleInput, AnIntegerOutsideThePromptsSignsIsRefusedForItsSign) {
  const struct {
    int flags;
    const char* answers;
    const char* said;
  } rows[] = {
      {RSG_NOZERO, "0;7", "Value must be nonzero.\n"},
      {RSG_NONEG, "-3;7", "Value must be positive.\n"},
      {RSG_NOZERO | RSG_NONEG, "x;7", "Requires an integer value.\n"},
  };
  for (const auto& row : rows) {
    Answer(row.answers);
    acedInitGet(row.flags, nullptr);
    int value = 0;
    testing::internal::CaptureStdout();
    const int status = acedGetInt(L"Count: ", &value);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, RTNORM) << row.answers;
    EXPECT_EQ(value, 7) << row.answers;
    EXPECT_NE(output.find(row.said), std::string::npos) << row.answers << "\n" << output;
  }
}
