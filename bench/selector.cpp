// Two-measure size requests (diameter and length) against a generated catalogue of 5,000
// sizes: 50 products of one class, range and joint group, each with one diameter in 100
// lengths. A request indexes what it needs (InitializeIndices) and looks the product
// codes up (FindProductCodes), as product creation does. Reports the time of the first
// request, which builds the index, and the rate of 100,000 requests over a built one.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GeneratedCatalogue.h"
#include "selector/MvProductBuilder.h"
#include "catalogue/MvProportions.h"
#include "selector/MvSelector.h"
#include "selector/MvSelectorJointGroup.h"
#include "object/MvObjectClass.h"
#include "products/circular/VCircStraight.h"

namespace {

using bench::kRequests;
using bench::Request;

struct Catalogue {
  Catalogue() : proportions("SE"), builder(&proportions) {
    MvObject::ClassInit();
    MvProduct::ClassInit();
    VProduct::ClassInit();
    VCircStraight::ClassInit();
    MvObjectClass::BuildHierarchy();
    bench::FillGeneratedCatalogue(builder, "VCircStraight");
  }

  MvProportions proportions;
  MvProductBuilder builder;
};

Catalogue& Shared() {
  static Catalogue catalogue;
  return catalogue;
}

std::size_t Ask(MvSelector& selector, std::map<std::string, double>& measures) {
  selector.InitializeIndices(VCircStraight::Desc(), measures, "Vexa", "FeFe");
  std::vector<std::string> codes;
  selector.FindProductCodes(measures, selector.getSelectorJointGroup("Vexa", "VCircStraight", "FeFe"), false, codes);
  return codes.size();
}

void BM_FirstRequestIndexes(benchmark::State& state) {
  Catalogue& catalogue = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    auto selector = std::make_unique<MvSelector>(&catalogue.builder);
    std::map<std::string, double> measures = Request(0);
    state.ResumeTiming();
    benchmark::DoNotOptimize(Ask(*selector, measures));
    state.PauseTiming();
    selector.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstRequestIndexes)->Unit(benchmark::kMillisecond);

void BM_RequestsOverABuiltIndex(benchmark::State& state) {
  Catalogue& catalogue = Shared();
  MvSelector selector(&catalogue.builder);
  std::vector<std::map<std::string, double>> requests;
  for (int i = 0; i < kRequests; ++i) requests.push_back(Request(i));
  Ask(selector, requests.front());
  std::size_t found = 0;
  for (auto _ : state) {
    for (auto& measures : requests) found += Ask(selector, measures);
  }
  if (found == 0) state.SkipWithError("no request found a size");
  state.counters["requests/s"] =
      benchmark::Counter(static_cast<double>(kRequests) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RequestsOverABuiltIndex)->Unit(benchmark::kMillisecond);

}  // namespace
