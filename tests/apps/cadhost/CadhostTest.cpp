#include <gtest/gtest.h>

#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::RunProcess;

TEST(Cadhost, LoadsRunsAndUnloadsTheModule) {
  const auto result = RunProcess(BinPath("cadhost"), {"-c", "NOSUCHCOMMAND; QUIT; NEVERRUN"});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  const auto loaded = result.output.find("cadhost: loaded");
  const auto unknown = result.output.find("Unknown command \"NOSUCHCOMMAND\"");
  const auto unloaded = result.output.find("cadhost: unloaded");
  ASSERT_NE(loaded, std::string::npos) << result.output;
  ASSERT_NE(unknown, std::string::npos) << result.output;
  ASSERT_NE(unloaded, std::string::npos) << result.output;
  EXPECT_LT(loaded, unknown);
  EXPECT_LT(unknown, unloaded);
  EXPECT_EQ(result.output.find("NEVERRUN"), std::string::npos) << "commands after QUIT must not run";
}

TEST(Cadhost, MissingModuleIsAClearErrorAndNonZeroExit) {
  const auto result = RunProcess(BinPath("cadhost"), {"--module", "/nonexistent/libnothing.so", "-c", "QUIT"});
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.output.find("cannot load module /nonexistent/libnothing.so"), std::string::npos)
      << result.output;
}

TEST(Cadhost, BadOptionsPrintUsage) {
  const auto result = RunProcess(BinPath("cadhost"), {"--script", "a", "-c", "QUIT"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.output.find("usage: cadhost"), std::string::npos);
}

TEST(Cadhost, SystemVariablesAreSetCheckedAndRead) {
  const auto result = RunProcess(BinPath("cadhost"), {"-c", "SETVAR elevation 12.5; SETVAR PICKSTYLE 7; "
                                                            "SETVAR UCSORG 1; GETVAR PICKSTYLE; GETVAR NOSUCH; QUIT"});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  for (const char* line : {"\nELEVATION = 12.5\n", "\nCannot set PICKSTYLE to \"7\"\n", "\nCannot set UCSORG to \"1\"\n",
                           "\nPICKSTYLE = 1\n", "\nUnknown variable name: NOSUCH\n"}) {
    EXPECT_NE(result.output.find(line), std::string::npos) << line << result.output;
  }
}
