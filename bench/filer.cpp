// Writes and reads 1,000,000 mixed items (Int, Double, Boolean, String, Point) through
// MvFileFiler, beside a plain fwrite/fread of the same bytes and beside one durable bulk
// write and one read of them, and reports MB/s; and reads such a file only, beside one
// fread of the same bytes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "filing/MvFileFiler.h"

namespace {

constexpr int kItems = 1000000;
// Per group of five items: Int 4, Double 8, Boolean 4, String "abc" 4 + 4, Point 24.
constexpr std::size_t kGroupBytes = 4 + 8 + 4 + 8 + 24;
constexpr std::size_t kBytes = kGroupBytes * (kItems / 5);

std::string BenchPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

void WriteItems(const std::string& path) {
  MvFileFiler filer;
  filer.SetFileName(path.c_str(), MvFileFiler::eWrite);
  const AcGePoint3d point(1, 2, 3);
  for (int i = 0; i < kItems / 5; ++i) {
    filer.WriteInt(i);
    filer.WriteDouble(i * 0.5);
    filer.WriteBoolean((i & 1) != 0);
    filer.WriteString("abc");
    filer.WritePoint(point);
  }
}

// Reads back the items WriteItems wrote.
void ReadItems(benchmark::State& state, const std::string& path) {
  MvFileFiler filer;
  filer.SetFileName(path.c_str(), MvFileFiler::eRead);
  int i = 0;
  double d = 0;
  bool b = false;
  std::string s;
  AcGePoint3d p;
  for (int n = 0; n < kItems / 5; ++n) {
    filer.ReadInt(&i);
    filer.ReadDouble(&d);
    filer.ReadBoolean(&b);
    filer.ReadString(&s);
    filer.ReadPoint(&p);
  }
  if (filer.Status() != MvDef::eOk) state.SkipWithError("read failed");
  benchmark::DoNotOptimize(p);
}

void BM_FileFilerWriteRead(benchmark::State& state) {
  const std::string path = BenchPath("aerodux-bench-filer.bin");
  for (auto _ : state) {
    WriteItems(path);
    ReadItems(state, path);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 2 * kBytes));
  std::filesystem::remove(path);
}

void BM_PlainStdioWriteRead(benchmark::State& state) {
  const std::string path = BenchPath("aerodux-bench-stdio.bin");
  std::vector<char> bytes(kBytes, '\x5A');
  for (auto _ : state) {
    // The same bytes in the same item-sized pieces, without any encoding or checks.
    FILE* out = std::fopen(path.c_str(), "wb");
    static const std::size_t kPieces[] = {4, 8, 4, 4, 4, 24};
    std::size_t at = 0;
    while (at < kBytes) {
      for (std::size_t piece : kPieces) {
        std::fwrite(bytes.data() + at, 1, piece, out);
        at += piece;
      }
    }
    std::fclose(out);
    FILE* in = std::fopen(path.c_str(), "rb");
    at = 0;
    while (at < kBytes) {
      for (std::size_t piece : kPieces) {
        if (std::fread(bytes.data() + at, 1, piece, in) != piece) state.SkipWithError("short");
        at += piece;
      }
    }
    std::fclose(in);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 2 * kBytes));
  std::filesystem::remove(path);
}

// The peer of a durable write: the same bytes written at once, flushed to the disk and
// read back at once, as a bulk writer that keeps its file safe would.
void BM_BulkWriteSyncRead(benchmark::State& state) {
  const std::string path = BenchPath("aerodux-bench-bulk.bin");
  std::vector<char> bytes(kBytes, '\x5A');
  for (auto _ : state) {
    FILE* out = std::fopen(path.c_str(), "wb");
    const bool written = std::fwrite(bytes.data(), 1, kBytes, out) == kBytes && std::fflush(out) == 0 &&
                         ::fsync(::fileno(out)) == 0;
    std::fclose(out);
    FILE* in = std::fopen(path.c_str(), "rb");
    const std::size_t got = std::fread(bytes.data(), 1, kBytes, in);
    std::fclose(in);
    if (!written || got != kBytes) state.SkipWithError("short");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 2 * kBytes));
  std::filesystem::remove(path);
}

// The file read back only, item by item.
void BM_FileFilerRead(benchmark::State& state) {
  const std::string path = BenchPath("aerodux-bench-filer-read.bin");
  WriteItems(path);
  for (auto _ : state) {
    ReadItems(state, path);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
  std::filesystem::remove(path);
}

// The peer: the same file's bytes in one fread.
void BM_PlainFreadWhole(benchmark::State& state) {
  const std::string path = BenchPath("aerodux-bench-filer-fread.bin");
  WriteItems(path);
  std::vector<char> bytes(kBytes + 64);
  for (auto _ : state) {
    FILE* in = std::fopen(path.c_str(), "rb");
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), in);
    std::fclose(in);
    if (got < kBytes) state.SkipWithError("short");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_FileFilerRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFreadWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileFilerWriteRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainStdioWriteRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulkWriteSyncRead)->Unit(benchmark::kMillisecond);
