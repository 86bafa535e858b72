// Shared pieces of the pipe-series tests: the classes registered and the process-wide
// pipe-series state emptied around each test, and pipe items and files made small.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/MvPipeItem.h"
#include "settings/MvPipeSerie.h"
#include "support/TestSupport.h"

namespace pipeseries_test {

// Sets (or with nullopt unsets) an environment variable and restores it at scope end.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::optional<std::string>& value);
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv();

 private:
  std::string name_;
  std::optional<std::string> old_;
};

class PipeSeriesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string PathOf(const std::string& name) const { return (dir / name).string(); }
  // Writes an XML file into the test's folder and answers its path.
  std::string WriteXml(const std::string& name, const std::string& body) const;

  aerodux::test::TempDir dir;
};

// An item with a series name, nominal dimension and bend radius, every other field
// filled from the nominal dimension.
MvPipeItem Item(const std::string& series, const std::string& nominal,
                const std::string& bendRadius = "0");
// The "MvPipeItem" element of an item, with all 15 children or without the last.
std::string ItemXml(const MvPipeItem& item, bool withExpansionFactor = true);
MvPipeSerie Serie(const std::string& name, std::initializer_list<MvPipeItem> items);

}  // namespace pipeseries_test
