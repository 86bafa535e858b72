// FormatNumber on two sets of values, each beside std::to_chars writing the same values
// with the same decimals into a std::string: typical measures with 0 to 4 decimals, and
// values near 1e-8 with 3 decimals (whose exact expansions run to some 80 digits).
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "util/MvUtil.h"

namespace {

struct Case {
  double value;
  int32_t decimals;
};

std::vector<Case> TypicalValues() {
  std::vector<Case> cases;
  for (int i = 0; i < 1024; ++i) cases.push_back({i * 3.7 + 0.013 * i, i % 5});
  return cases;
}

std::vector<Case> TinyValues() {
  std::vector<Case> cases;
  for (int i = 0; i < 1024; ++i) cases.push_back({1e-8 * (1.0 + i * 0.001) * (i % 2 ? -1 : 1), 3});
  return cases;
}

void Run(benchmark::State& state, const std::vector<Case>& cases, bool peer) {
  std::size_t i = 0;
  for (auto _ : state) {
    const Case& c = cases[i];
    if (peer) {
      char buffer[64];
      const auto written = std::to_chars(buffer, buffer + sizeof buffer, c.value, std::chars_format::fixed, c.decimals);
      std::string text(buffer, written.ptr);
      benchmark::DoNotOptimize(text);
    } else {
      std::string text = FormatNumber(c.value, c.decimals);
      benchmark::DoNotOptimize(text);
    }
    if (++i == cases.size()) i = 0;
  }
}

void BM_FormatNumberTypical(benchmark::State& state) { Run(state, TypicalValues(), false); }
void BM_ToCharsTypical(benchmark::State& state) { Run(state, TypicalValues(), true); }
void BM_FormatNumberNear1e8(benchmark::State& state) { Run(state, TinyValues(), false); }
void BM_ToCharsNear1e8(benchmark::State& state) { Run(state, TinyValues(), true); }

BENCHMARK(BM_FormatNumberTypical);
BENCHMARK(BM_ToCharsTypical);
BENCHMARK(BM_FormatNumberNear1e8);
BENCHMARK(BM_ToCharsNear1e8);

}  // namespace
