// SAVE and OPEN of a drawing with 100,000 lines in model space through our drawing
// file, reported in objects per second (the lines plus the drawing's own objects); beside
// them the same file's bytes read by one fread, and written, synced and renamed into
// place as SAVE does.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "LineDrawing.h"
#include "arx/AcDbDatabase.h"

namespace {

constexpr int kLines = 100000;

// All the benchmarks here share this one path. Each writes the file before reading it and removes
// it at the end, so none of them relies on another having run first.
std::wstring BenchPath() {
  return (std::filesystem::temp_directory_path() / "aerodux-bench-drawing.drw").wstring();
}

std::unique_ptr<AcDbDatabase> MakeDrawing() {
  auto db = std::make_unique<AcDbDatabase>();
  AppendLines(*db, kLines);
  db->disableUndoRecording(true);
  return db;
}

void BM_SaveDrawing(benchmark::State& state) {
  const auto db = MakeDrawing();
  const std::wstring path = BenchPath();
  const auto objects = static_cast<double>(db->objectIds().size());
  for (auto _ : state) {
    if (db->saveAs(path.c_str()) != Acad::eOk) state.SkipWithError("save failed");
  }
  // An iteration-invariant rate multiplies the count by the iterations and divides by the measured
  // time, so 100,000 objects at 50 ms an iteration would show as 2,000,000 per second.
  state.counters["objects/s"] = benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate);
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveDrawing)->Unit(benchmark::kMillisecond);

void BM_OpenDrawing(benchmark::State& state) {
  const std::wstring path = BenchPath();
  double objects = 0;
  {
    // The source drawing lives only in this block. It is freed before the timed loop, which needs
    // just its object count and the saved file.
    const auto db = MakeDrawing();
    objects = static_cast<double>(db->objectIds().size());
    db->saveAs(path.c_str());
  }
  for (auto _ : state) {
    // A new database for each iteration, built without the default drawing because the file
    // supplies the contents. Its construction and destruction are timed along with the read.
    AcDbDatabase db(false);
    if (db.readDwgFile(path.c_str()) != Acad::eOk) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(db);
  }
  state.counters["objects/s"] = benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate);
  std::filesystem::remove(path);
}
BENCHMARK(BM_OpenDrawing)->Unit(benchmark::kMillisecond);

// The bytes of a saved drawing.
std::string SavedBytes() {
  const std::wstring path = BenchPath();
  MakeDrawing()->saveAs(path.c_str());
  std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
  std::FILE* in = std::fopen(std::filesystem::path(path).c_str(), "rb");
  if (in != nullptr) {
    // Cut to the count fread returned, so a short read leaves no padding at the end.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
    std::fclose(in);
  }
  std::filesystem::remove(path);
  return bytes;
}

void BM_FreadDrawingBytes(benchmark::State& state) {
  const std::string bytes = SavedBytes();
  const std::filesystem::path path = BenchPath();
  {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  // Allocated once outside the loop, so that the timing covers opening, reading and closing but no
  // allocation.
  std::string read(bytes.size(), '\0');
  for (auto _ : state) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (std::fread(read.data(), 1, read.size(), in) != read.size()) state.SkipWithError("short");
    std::fclose(in);
    benchmark::DoNotOptimize(read.data());
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_FreadDrawingBytes)->Unit(benchmark::kMillisecond);

void BM_WriteSyncRenameDrawingBytes(benchmark::State& state) {
  const std::string bytes = SavedBytes();
  const std::string path = std::filesystem::path(BenchPath()).string();
  // The temporary file sits in the same folder as the final one, because a rename replaces its
  // target in one step only within a single file system.
  const std::string temp = path + ".tmp";
  for (auto _ : state) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) state.SkipWithError("short");
    ::fsync(fd);
    ::close(fd);
    // Renamed only after the sync and the close, so the final name does not point to bytes still
    // waiting to be written. The rename also uses up the temporary name, which leaves only the
    // final path to remove after the loop.
    std::rename(temp.c_str(), path.c_str());
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteSyncRenameDrawingBytes)->Unit(benchmark::kMillisecond);

}  // namespace
