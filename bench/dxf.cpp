// DXFIN of 100,000 entities: a file this host wrote (lines) and one written by another
// program, ezdxf (lines, circles, arcs, light-weight polylines and texts on a few layers,
// at DXF R2013), in entities per second; DXFOUT of the other program's drawing; beside
// them one fread of the other program's file.
// Without the system's ezdxf the second benchmark is skipped.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "LineDrawing.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDxfFile.h"

namespace {

constexpr int kEntities = 100000;

std::filesystem::path Folder() {
  const auto folder = std::filesystem::temp_directory_path() / "aerodux-bench-dxf";
  std::filesystem::create_directories(folder);
  return folder;
}

const std::filesystem::path& OurFile() {
  static const std::filesystem::path file = [] {
    const auto path = Folder() / "ours.dxf";
    AcDbDatabase db;
    AppendLines(db, kEntities);
    std::wstring error;
    acdb_detail::WriteDxfFile(path.wstring(), db, 16, error);
    return path;
  }();
  return file;
}

constexpr char kWriter[] = R"(import sys
import ezdxf
doc = ezdxf.new("R2013")
for name, color in (("Ducts", 3), ("Pipes", 5), ("Notes", 7)):
    doc.layers.add(name, color=color)
msp = doc.modelspace()
n = int(sys.argv[2])
for i in range(n):
    kind = i % 5
    if kind == 0:
        msp.add_line((i, 0), (i, 1, 0.5), dxfattribs={"layer": "Ducts"})
    elif kind == 1:
        msp.add_circle((i, 2), 0.4, dxfattribs={"layer": "Pipes"})
    elif kind == 2:
        msp.add_arc((i, 3), 0.4, 0, 90, dxfattribs={"layer": "Pipes"})
    elif kind == 3:
        msp.add_lwpolyline([(i, 4), (i + 0.5, 4.5), (i, 5)], dxfattribs={"layer": "Ducts"})
    else:
        msp.add_text("Zuluft %d" % i, dxfattribs={"layer": "Notes", "height": 0.2}).set_placement((i, 6))
doc.saveas(sys.argv[1])
)";

// The other program's file; empty when ezdxf is not there to write it.
const std::filesystem::path& EzdxfFile() {
  static const std::filesystem::path file = []() -> std::filesystem::path {
    const auto path = Folder() / "ezdxf.dxf";
    const auto script = Folder() / "write.py";
    std::ofstream(script) << kWriter;
    const std::string command = "/usr/bin/python3 " + script.string() + " " + path.string() + " " +
                                std::to_string(kEntities) + " 2>/dev/null";
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(path)) return {};
    return path;
  }();
  return file;
}

void ReadDxf(benchmark::State& state, const std::filesystem::path& path) {
  if (path.empty()) {
    state.SkipWithError("no ezdxf to write the file");
    return;
  }
  for (auto _ : state) {
    AcDbDatabase db(false);
    std::wstring error;
    if (acdb_detail::ReadDxfFile(path.wstring(), db, error) != Acad::eOk) state.SkipWithError("DXFIN failed");
    benchmark::DoNotOptimize(db);
  }
  state.counters["entities/s"] = benchmark::Counter(kEntities, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_DxfInOwnFile(benchmark::State& state) { ReadDxf(state, OurFile()); }
BENCHMARK(BM_DxfInOwnFile)->Unit(benchmark::kMillisecond);

void BM_DxfInEzdxfFile(benchmark::State& state) { ReadDxf(state, EzdxfFile()); }
BENCHMARK(BM_DxfInEzdxfFile)->Unit(benchmark::kMillisecond);

// DXFOUT of the other program's drawing as read: what it holds beyond the host's model
// is written back with it.
void BM_DxfOutEzdxfDrawing(benchmark::State& state) {
  const auto& path = EzdxfFile();
  AcDbDatabase db(false);
  std::wstring error;
  if (path.empty() || acdb_detail::ReadDxfFile(path.wstring(), db, error) != Acad::eOk) {
    state.SkipWithError("no ezdxf file to read");
    return;
  }
  const auto out = Folder() / "out.dxf";
  for (auto _ : state) {
    if (acdb_detail::WriteDxfFile(out.wstring(), db, 16, error) != Acad::eOk) state.SkipWithError("DXFOUT failed");
  }
  state.counters["entities/s"] = benchmark::Counter(kEntities, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DxfOutEzdxfDrawing)->Unit(benchmark::kMillisecond);

void BM_FreadEzdxfFile(benchmark::State& state) {
  const auto& path = EzdxfFile();
  if (path.empty()) {
    state.SkipWithError("no ezdxf to write the file");
    return;
  }
  std::string bytes(std::filesystem::file_size(path), '\0');
  for (auto _ : state) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (std::fread(bytes.data(), 1, bytes.size(), in) != bytes.size()) state.SkipWithError("short");
    std::fclose(in);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_FreadEzdxfFile)->Unit(benchmark::kMillisecond);

}  // namespace
