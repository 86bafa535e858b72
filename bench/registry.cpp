// The class registry: BuildHierarchy of K classes registered children first (each class
// below one registered after it), the look-up of a class by name beside a plain
// std::unordered_map look-up of the same names, and the module's whole class tree as
// start-up builds it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

#include "object/MvBuildAllClasses.h"
#include "object/MvObject.h"
#include "object/MvObjectClass.h"

namespace {

// Class i sits below class (i - 1) / 4, a tree four wide; class 0 sits below the root.
std::vector<std::string> ClassNames(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("VBenchClass" + std::to_string(i));
  return names;
}

std::string ParentName(const std::vector<std::string>& names, int i) {
  return i == 0 ? std::string("MvObject") : names[static_cast<std::size_t>((i - 1) / 4)];
}

// Registers the root and then the classes, the deepest first, so that nearly every class
// meets its parent only later in the loose list.
void RegisterChildrenFirst(const std::vector<std::string>& names) {
  MvObject::ClassInit();
  for (int i = static_cast<int>(names.size()) - 1; i >= 0; --i) {
    auto* descriptor = new MvObjectClass;
    descriptor->AddClass(names[static_cast<std::size_t>(i)].c_str(), ParentName(names, i).c_str());
  }
}

void BM_BuildHierarchyChildrenFirst(benchmark::State& state) {
  const std::vector<std::string> names = ClassNames(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    MvObjectClass::DestroyClasses();
    RegisterChildrenFirst(names);
    const auto start = std::chrono::steady_clock::now();
    MvObjectClass::BuildHierarchy();
    const auto stop = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
  }
  if (MvObjectClass::Get(names.back().c_str()) == nullptr) state.SkipWithError("class not linked");
  MvObjectClass::DestroyClasses();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildHierarchyChildrenFirst)->Arg(400)->Arg(1600)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_GetByName(benchmark::State& state) {
  const std::vector<std::string> names = ClassNames(static_cast<int>(state.range(0)));
  MvObjectClass::DestroyClasses();
  RegisterChildrenFirst(names);
  MvObjectClass::BuildHierarchy();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MvObjectClass::Get(names[i].c_str()));
    if (++i == names.size()) i = 0;
  }
  MvObjectClass::DestroyClasses();
}
BENCHMARK(BM_GetByName)->Arg(400)->Arg(1600);

// The peer: the same names found in a map of their own.
void BM_UnorderedMapFind(benchmark::State& state) {
  const std::vector<std::string> names = ClassNames(static_cast<int>(state.range(0)));
  std::unordered_map<std::string, const std::string*> map;
  for (const std::string& name : names) map.emplace(name, &name);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(map.find(names[i]));
    if (++i == names.size()) i = 0;
  }
}
BENCHMARK(BM_UnorderedMapFind)->Arg(400)->Arg(1600);

// Start-up: every model class registered (with its prototype) and linked.
void BM_BuildAllClasses(benchmark::State& state) {
  for (auto _ : state) {
    MvObjectClass::DestroyClasses();
    const auto start = std::chrono::steady_clock::now();
    MvBuildAllClasses();
    const auto stop = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
  }
  if (MvObjectClass::Get("VCircBend") == nullptr) state.SkipWithError("class tree not built");
  MvObjectClass::DestroyClasses();
}
BENCHMARK(BM_BuildAllClasses)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
