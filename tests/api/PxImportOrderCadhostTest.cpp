// The order of an imported project in the drawing, through cadhost: the sample supply
// line's silencer, damper and flow point take their handles in the project's order, and
// the model export lists them so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace {

using aerodux::test::BinPath;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

// The texts that follow each occurrence of key up to the line's or the element's end.
std::vector<std::string> Following(const std::string& text, const std::string& key, char end) {
  std::vector<std::string> found;
  for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
    const auto from = at + key.size();
    found.push_back(text.substr(from, text.find(end, from) - from));
  }
  return found;
}

TEST(PxImportOrder, TheProjectsProductsTakeHandlesInItsOrder) {
  TempDir dir;
  const std::string parts = (dir / "parts.xml").string();
  WriteFileBytes(dir / "run.scr", "PXIMPORT " + std::string(AERODUX_DATA_DIR) + "/projects/SupplyLine.json\nLIST\n" +
                                      "MODELEXPORT " + parts + "\nQUIT\n");
  const auto run = RunProcess(BinPath("cadhost"), {"--script", (dir / "run.scr").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> classes = {"VCircSilencer", "VCircDamper", "VCircFlowPoint"};
  EXPECT_EQ(Following(run.output, "MERVIK CLASS ", '\n'), classes) << run.output;
  const std::vector<std::string> handles = Following(run.output, "Handle = ", '\n');
  ASSERT_EQ(handles.size(), 3u) << run.output;
  for (std::size_t i = 1; i < handles.size(); ++i)
    EXPECT_LT(std::stoul(handles[i - 1], nullptr, 16), std::stoul(handles[i], nullptr, 16));

  const std::string exported = ReadFileBytes(parts);
  EXPECT_EQ(Following(exported, "<Handle>", '<'), handles);
  EXPECT_EQ(Following(exported, "<ObjectClass>", '<'), classes);
}

}  // namespace
