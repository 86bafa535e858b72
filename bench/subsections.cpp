// Splits the centre line of a tee, as the plan outlines do for every product at every
// plan regeneration: one creator per product, CreateSubSections into a result list, the
// pieces deleted after use. Reports products per second.
#include <benchmark/benchmark.h>

#include <vector>

#include "outline/MvSubSection.h"
#include "outline/MvSubSectionCreator.h"
#include "joint/MvCircJoint.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"

namespace {

void AddJoint(MvProduct& product, int index, AcGePoint3d position, AcGeVector3d direction) {
  auto* joint = new MvCircJoint;
  joint->dimension.Set(200.0);
  joint->situation.Set(position, direction, direction.perpVector());
  product.joints.Insert(joint, index);
}

void CreateSubSectionsOfATee(benchmark::State& state) {
  // The joint copies are made through the class registry.
  static const bool registered = (MvBuildAllClasses(), true);
  benchmark::DoNotOptimize(registered);
  MvProduct tee;
  tee.situation.origin.set(1200.0, 3400.0, 2700.0);
  AddJoint(tee, 0, {-500, 0, 0}, {-1, 0, 0});
  AddJoint(tee, 1, {500, 0, 0}, {1, 0, 0});
  AddJoint(tee, 2, {0, 300, 0}, {0, 1, 0});
  std::vector<MvSubSection*> pieces;
  for (auto _ : state) {
    MvSubSectionCreator creator;
    creator.CreateSubSections(&tee, &pieces, false);
    benchmark::DoNotOptimize(pieces.data());
    for (MvSubSection* piece : pieces) delete piece;
    pieces.clear();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("products");
}
BENCHMARK(CreateSubSectionsOfATee);

}  // namespace
