// The whole-file reader on a 20 MB file beside one sized fread of the same file into a
// text of its size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "win/WinWholeFile.h"

namespace {

constexpr std::size_t kBytes = 20u << 20;

// The file, written once and removed when the program ends.
class GeneratedFile {
 public:
  GeneratedFile()
      : path((std::filesystem::temp_directory_path() / ("aerodux-bench-whole-" + std::to_string(::getpid()))).string()) {
    std::string bytes(kBytes, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 + (i >> 12));
    std::FILE* file = std::fopen(path.c_str(), "wb");
    written = file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (file != nullptr) written = std::fclose(file) == 0 && written;
  }
  ~GeneratedFile() { std::remove(path.c_str()); }

  std::string path;
  bool written = false;
};

const GeneratedFile* File(benchmark::State& state) {
  static const GeneratedFile file;
  if (file.written) return &file;
  state.SkipWithError("cannot write the file");
  return nullptr;
}

void BM_ReadWholeFile(benchmark::State& state) {
  const GeneratedFile* file = File(state);
  if (!file) return;
  for (auto _ : state) {
    std::string bytes;
    if (win::ReadWholeFile(file->path, bytes) != win::WholeFileStatus::kRead) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMillisecond);

// The peer: fopen, the size from the end, one fread into a text of that size.
void BM_SizedFread(benchmark::State& state) {
  const GeneratedFile* file = File(state);
  if (!file) return;
  for (auto _ : state) {
    std::FILE* in = std::fopen(file->path.c_str(), "rb");
    std::fseek(in, 0, SEEK_END);
    std::string bytes(static_cast<std::size_t>(std::ftell(in)), '\0');
    std::fseek(in, 0, SEEK_SET);
    if (std::fread(bytes.data(), 1, bytes.size(), in) != bytes.size()) state.SkipWithError("short");
    std::fclose(in);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_SizedFread)->Unit(benchmark::kMillisecond);

}  // namespace
