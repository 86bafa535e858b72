// Times the dimension name of a catalogue product built from a typical product-code
// pattern (a rectangular bend: name, sizes, angle and a condition), once with the trace
// file parse.txt written at every evaluation and once with no database folder to write
// it into; beside one snprintf of the same text from the same values.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "object/ExchangeMap.h"
#include "object/MvObjectClass.h"
#include "product/VProduct.h"

// A catalogue product with the parameters of a rectangular bend.
class BenchBend : public VProduct {
  MV_DECLARE_CLASS(BenchBend)

  std::map<std::string, double> values = {
      {"width1", 600}, {"height1", 300}, {"width2", 600}, {"height2", 300},
      {"angle", 1.5707963267948966}, {"radius", 150}, {"length", 0.0}, {"insulation", 0.001},
  };

 protected:
  void Exchange(ExchangeMap* map) override {
    VProduct::Exchange(map);
    for (auto& [name, value] : values) AddExchangeItem(map, name, &value);
  }
};

MV_DEFINE_CLASS(BenchBend, "BenchBend", "VProduct")

namespace {

constexpr char kPattern[] =
    "STR(BFU)\xA7STR( )\xA7STRID(width1)\xA7STR(x)\xA7STRID(height1)\xA7STR(-)\xA7STRID(angle)"
    "\xA7IF(GRREAL(RLID(radius);*(RLID(width1);RL(0.2)));CONCAT(STR(-R);STRID(radius));STR())";

// An installation folder of its own, with or without its database folder.
std::string Install(bool withDatabase) {
  const auto folder = std::filesystem::temp_directory_path() /
                      (withDatabase ? "aerodux-bench-dimname-on" : "aerodux-bench-dimname-off");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(withDatabase ? folder / "Db" : folder);
  // An installation names its country; without the file it would be looked for again
  // at every evaluation.
  std::ofstream(folder / "Application.txt") << "SE\r\n";
  return folder.string();
}

void Run(benchmark::State& state, bool trace) {
  ::setenv("CADHOST_INSTALL", Install(trace).c_str(), 1);
  MvObject::ClassInit();
  MvProduct::ClassInit();
  VProduct::ClassInit();
  BenchBend::ClassInit();
  MvObjectClass::BuildHierarchy();
  BenchBend bend;
  bend.model = "BFU";
  bend.SetProductCodePattern("BFU", kPattern);
  for (auto _ : state) {
    std::string name = bend.GetDimensionName();
    benchmark::DoNotOptimize(name);
  }
  if (bend.GetDimensionName() != "BFU 600x300-90-R150") state.SkipWithError("wrong name");
}

void BM_DimensionNameTraceOff(benchmark::State& state) { Run(state, false); }
void BM_DimensionNameTraceOn(benchmark::State& state) { Run(state, true); }

// The peer: the name's text written by one snprintf.
void BM_SnprintfSameText(benchmark::State& state) {
  const double width = 600;
  const double height = 300;
  const double angle = 90;
  const double radius = 150;
  for (auto _ : state) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, "BFU %.0fx%.0f-%.0f-R%.0f", width, height, angle, radius);
    std::string name(text, static_cast<std::size_t>(length));
    benchmark::DoNotOptimize(name);
  }
}

BENCHMARK(BM_DimensionNameTraceOff);
BENCHMARK(BM_DimensionNameTraceOn);
BENCHMARK(BM_SnprintfSameText);

}  // namespace
