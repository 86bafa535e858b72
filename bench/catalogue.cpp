// Reads a generated catalogue of 100,000 group records (each with two sizes of four
// values, an article number per size and a default insulation for every other size)
// through MvProductBuilder::ReadFile, beside a raw read of the same file, and reports
// MB/s of both.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "selector/MvProductBuilder.h"
#include "catalogue/MvProportions.h"

namespace {

constexpr int kGroups = 100000;

// The generated file, written once and removed when the program ends.
class GeneratedCatalogue {
 public:
  GeneratedCatalogue()
      : path((std::filesystem::temp_directory_path() /
              ("aerodux-bench-catalogue-" + std::to_string(::getpid()) + ".qpd"))
                 .string()) {
    MvProportions proportions("SE");
    MvProductBuilder builder(&proportions);
    for (int g = 0; g < kGroups; ++g) {
      const std::string productId = "P" + std::to_string(1000000 + g);
      MvProductBuilder::GroupInfo& record = builder.groupInfos[productId];
      record.className = g % 2 ? "VCircBend" : "VCircStraight";
      record.setName = "Vexa";
      record.description = "Generated product";
      record.priority = g % 3;
      record.jointGroupName = "CircMale2";
      for (int s = 0; s < 2; ++s) {
        const std::string dimensionId = productId + (s ? " 200" : " 100");
        builder.AddItem(productId, dimensionId, {100.0 + s * 100, 90, 150, 150},
                        "A" + std::to_string(g * 2 + s));
        if (s == 0) builder.dimensionInsulations[dimensionId] = {true, 50};
      }
    }
    builder.setNames.insert("Vexa");
    builder.jointGroups["CircMale2"] = {"VCircMale", "VCircMale"};
    builder.classMeasures["VCircBend"] = {{"diameter1", true}, {"angle", false}, {"length", false},
                                          {"length1", false}};
    written = builder.WriteFile(path) == MvDef::eOk;
    if (written) bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
  }
  ~GeneratedCatalogue() { std::remove(path.c_str()); }

  std::string path;
  bool written = false;
  std::int64_t bytes = 0;
};

const GeneratedCatalogue& Catalogue() {
  static const GeneratedCatalogue catalogue;
  return catalogue;
}

// The generated file, or null after skipping the benchmark when it could not be written
// (the figures would then time the reading of a missing file).
const GeneratedCatalogue* WrittenCatalogue(benchmark::State& state) {
  const GeneratedCatalogue& catalogue = Catalogue();
  if (catalogue.written) return &catalogue;
  state.SkipWithError(("cannot write the generated catalogue " + catalogue.path).c_str());
  return nullptr;
}

void BM_ReadCatalogue(benchmark::State& state) {
  const GeneratedCatalogue* written = WrittenCatalogue(state);
  if (!written) return;
  const GeneratedCatalogue& file = *written;
  for (auto _ : state) {
    MvProportions proportions("SE");
    auto builder = std::make_unique<MvProductBuilder>(&proportions);
    if (builder->ReadFile(file.path) != MvDef::eOk) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(builder->Count());
    // Start-up reads the catalogue once and never frees it: freeing is not measured.
    state.PauseTiming();
    builder.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * file.bytes);
  state.counters["groups"] = kGroups;
}
BENCHMARK(BM_ReadCatalogue)->Unit(benchmark::kMillisecond);

// The same bytes read in the filer's buffer size, and nothing done with them.
void BM_RawRead(benchmark::State& state) {
  const GeneratedCatalogue* written = WrittenCatalogue(state);
  if (!written) return;
  const GeneratedCatalogue& file = *written;
  std::vector<char> buffer(1 << 16);
  for (auto _ : state) {
    const int fd = ::open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
    ssize_t got = 0;
    while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) benchmark::DoNotOptimize(buffer.data());
    ::close(fd);
  }
  state.SetBytesProcessed(state.iterations() * file.bytes);
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);

}  // namespace
