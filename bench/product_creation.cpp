// Duct-path product creation (MvSelector::NewProduct) as the joiners and repairs use it:
// 100,000 two-measure requests (diameter and length) for one product class over a
// generated catalogue of 5,000 sizes (50 diameters in 100 lengths), with the selection
// index built before the timing. Each request finds its product code and lets the
// catalogue make the product, which is then deleted. Reports products per second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "GeneratedCatalogue.h"
#include "selector/MvProductBuilder.h"
#include "catalogue/MvProportions.h"
#include "selector/MvSelector.h"
#include "joint/VCircFemale.h"
#include "object/ExchangeMap.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"

// A straight of its own name: two circular female joints, "diameter" and "length".
class BenchStraight : public MvProduct {
  MV_DECLARE_CLASS(BenchStraight)

  BenchStraight() {
    joints.Insert(new VCircFemale(), 0);
    joints.Insert(new VCircFemale(), 1);
  }

  double diameter = 0, length = 0;

 protected:
  void Exchange(ExchangeMap* map) override {
    AddExchangeItem(map, "diameter", &diameter);
    AddExchangeItem(map, "length", &length);
  }
};

MV_DEFINE_CLASS(BenchStraight, "BenchStraight", "MvProduct")

namespace {

using bench::kRequests;
using bench::Request;

// An installation folder that names its country, as every installation does: without
// the file the country would be looked for anew on every request.
struct Installation {
  Installation()
      : folder(std::filesystem::temp_directory_path() / ("bench_product_creation_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Application.txt") << "SE\r\n";
    ::setenv("CADHOST_INSTALL", folder.c_str(), 1);
  }
  ~Installation() { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

struct Catalogue {
  Catalogue() : proportions("SE"), builder(&proportions) {
    MvObject::ClassInit();
    MvProduct::ClassInit();
    VCircFemale::ClassInit();
    BenchStraight::ClassInit();
    MvObjectClass::BuildHierarchy();
    bench::FillGeneratedCatalogue(builder, "BenchStraight");
  }

  MvProportions proportions;
  MvProductBuilder builder;
};

void BM_NewProductOverABuiltIndex(benchmark::State& state) {
  static Installation installation;
  static Catalogue catalogue;
  MvSelector selector(&catalogue.builder);
  std::vector<std::map<std::string, double>> requests;
  for (int i = 0; i < kRequests; ++i) requests.push_back(Request(i));
  MvObjectClass* straight = BenchStraight::Desc();
  // The first request indexes every size; the timing starts after it.
  std::unique_ptr<MvProduct>(selector.NewProduct(straight, requests.front(), "Vexa", "FeFe", "", "", true));
  std::size_t made = 0;
  for (auto _ : state) {
    for (auto& measures : requests) {
      const std::unique_ptr<MvProduct> product(selector.NewProduct(straight, measures, "Vexa", "FeFe", "", "", true));
      made += product != nullptr;
    }
  }
  if (made == 0) state.SkipWithError("no request made a product");
  state.counters["products/s"] =
      benchmark::Counter(static_cast<double>(kRequests) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NewProductOverABuiltIndex)->Unit(benchmark::kMillisecond);

}  // namespace
