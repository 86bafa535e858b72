#include "host/MvAcParallelBodies.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "arx/AcDbEntity.h"
#include "host/MvAcBodyCache.h"
#include "host/MvAcEntity.h"
#include "product/MvAcisModeler.h"
#include "product/MvBodyTransform.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"

namespace {

// The builds of the jobs at the indices, taken one after the other from a shared counter
// by each thread that runs this, in a context of its own like the global one.
void RunJobs(std::vector<MvAcBodyBuildJob>& jobs, const std::vector<std::size_t>& indices,
             std::atomic<std::size_t>& next, double shellThickness) {
  MvAcisModeler modeler;
  modeler.shellThickness = shellThickness;
  for (std::size_t i = next.fetch_add(1); i < indices.size(); i = next.fetch_add(1)) {
    MvAcEntity::RunBodyBuild(modeler, jobs[indices[i]]);
  }
}

// Runs the jobs at the indices on up to threads threads, the calling one among them.
void RunOnThreads(std::vector<MvAcBodyBuildJob>& jobs, const std::vector<std::size_t>& indices, unsigned threads) {
  if (indices.empty()) return;
  std::atomic<std::size_t> next{0};
  const double shellThickness = MvAcisModeler::Global().shellThickness;
  const std::size_t helpers = std::min<std::size_t>(threads, indices.size()) - 1;
  std::vector<std::jthread> pool;
  pool.reserve(helpers);
  try {
    for (std::size_t t = 0; t < helpers; ++t) {
      pool.emplace_back(RunJobs, std::ref(jobs), std::cref(indices), std::ref(next), shellThickness);
    }
  } catch (const std::system_error&) {
    // A thread the system will not start leaves its share to the others.
  }
  RunJobs(jobs, indices, next, shellThickness);
  // Joined here, before any outcome is read.
  pool.clear();
}

// The outcome of one build taken for a build that the same body serves, which shares
// it; `place` puts a copy of the body, built for a product at the origin, at the
// product's own situation, as MvAcisModeler::TransformToSituation places a body it built.
void TakeOutcome(const MvAcBodyBuildJob& from, MvAcBodyBuildJob& to, bool place) {
  to.outcome = from.outcome;
  to.refusal = from.refusal;
  to.metAccessory = from.metAccessory;
  if (place && from.body != nullptr && to.outcome == MvAcBodyBuildJob::Outcome::kBuilt) {
    auto placed = std::make_shared<AModeler::Body>(*from.body);
    placed->transform(MvToModeler(to.product->situation.GetMatrix()));
    to.body = std::move(placed);
  } else {
    to.body = from.body;
  }
}

// The product with what tells it from the products it is alike (its placement, identity,
// connections and calculated values) taken out while this lives, and put back after
// unless kept so.
class Unplaced {
 public:
  explicit Unplaced(MvProduct& product) : product(product) { Swap(); }
  ~Unplaced() {
    if (restore) Swap();
  }
  Unplaced(const Unplaced&) = delete;
  Unplaced& operator=(const Unplaced&) = delete;
  void KeepUnplaced() { restore = false; }

 private:
  void Swap() {
    std::swap(product.situation, situation);
    std::swap(product.connections, connections);
    std::swap(product.handle, handle);
    std::swap(product.guid, guid);
    std::swap(product.pieceLabel, pieceLabel);
    std::swap(product.productNumber, numbers[0]);
    std::swap(product.calculationNumber, numbers[1]);
    std::swap(product.idNumber, numbers[2]);
    std::swap(product.designFlow, values[0]);
    std::swap(product.flow, values[1]);
    std::swap(product.pressureDrop, values[2]);
    std::swap(product.totalPressureDrop, values[3]);
  }

  MvProduct& product;
  bool restore = true;
  MvSituation situation;
  MvProductConnectionPList connections;
  MvHandle handle;
  std::string guid, pieceLabel;
  std::uint32_t numbers[3] = {0, 0, 0};
  double values[4] = {0, 0, 0, 0};
};

// Every entity body build of a product built in its own frame that another one's is alike
// to (the same record once unplaced, the same parameters) is served by one build of an
// unplaced copy of the product, appended to the jobs; the copies go into the table.
void ShareAlikeBodies(std::vector<MvAcBodyBuildJob>& jobs, std::vector<std::size_t>& servedBy,
                      MvProductTable& copies) {
  std::unordered_map<std::string, std::vector<std::size_t>> alike;
  std::string key;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    MvAcBodyBuildJob& job = jobs[i];
    if (job.source != nullptr || !MvAcisModeler::BuildsInOwnFrame(*job.product)) continue;
    {
      const Unplaced unplaced(*job.product);
      if (!MvAcBodyCache::RecordOf(*job.product, key)) continue;
    }
    const MvAcBodyBuildParams& p = job.params;
    key.append(reinterpret_cast<const char*>(&p.resolution), sizeof p.resolution);
    key.append(reinterpret_cast<const char*>(&p.bodyMode), sizeof p.bodyMode);
    key.append(reinterpret_cast<const char*>(&p.proportions), sizeof p.proportions);
    key.append(reinterpret_cast<const char*>(&p.unitScale), sizeof p.unitScale);
    alike[key].push_back(i);
  }
  // In the order of the jobs, so that the copies' builds are the same from run to run.
  std::vector<const std::vector<std::size_t>*> groups;
  for (const auto& [record, members] : alike) {
    if (members.size() > 1) groups.push_back(&members);
  }
  std::sort(groups.begin(), groups.end(), [](const auto* a, const auto* b) { return a->front() < b->front(); });
  for (const std::vector<std::size_t>* members : groups) {
    MvProduct& first = *jobs[members->front()].product;
    auto* copy = dynamic_cast<MvProduct*>(first.Clone());
    if (copy == nullptr) continue;
    // What stays of the copy is what the members share.
    Unplaced(*copy).KeepUnplaced();
    copies.AddProduct(copy);
    if (!MvAcEntity::BuildsAlone(*copy)) continue;
    MvAcBodyBuildJob shared;
    shared.product = copy;
    shared.params = jobs[members->front()].params;
    shared.hold = MvHoldDrawingReads(*copy);
    for (std::size_t i : *members) servedBy[i] = jobs.size();
    servedBy.push_back(jobs.size());
    jobs.push_back(std::move(shared));
  }
}

}  // namespace

std::atomic<std::int64_t> MvAcParallelBodies::served{0};

MvAcParallelBodies::MvAcParallelBodies(unsigned threads)
    : threads_(threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency())) {}

void MvAcParallelBodies::prepareDrawings(const std::vector<AcDbObjectId>& ids, AcGiRegenType type,
                                         const AcGiViewport* viewport) {
  if (threads_ < 2) return;
  // Planned on the main thread, the entities open for read until their builds are kept;
  // owners[i] is the entity of jobs[i], each entity there once per job it has. A build
  // that another one's body serves (servedBy[i], the index of that build; none: i itself)
  // waits for that one instead of making the same body again: an outline whose body is
  // the entity's own, a body alike to other entities' bodies (served by a build of an
  // unplaced copy, appended after the entities' jobs).
  std::vector<MvAcEntity*> opened;
  std::vector<MvAcEntity*> owners;
  std::vector<MvAcBodyBuildJob> jobs;
  std::vector<std::size_t> servedBy;
  for (const AcDbObjectId& id : ids) {
    MvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    // A regeneration leaves out what is invisible; proxy graphics are made for everything.
    const bool drawn = type == kAcGiSaveWorldDrawForProxy || entity->visibility() == AcDb::kVisible;
    const std::size_t before = jobs.size();
    if (drawn) {
      MvAcBodyBuildJob body;
      const bool ownBody = entity->PlanBodyBuild(type, body);
      if (ownBody) {
        servedBy.push_back(jobs.size());
        jobs.push_back(std::move(body));
      }
      if (MvAcBodyBuildJob outline; viewport != nullptr && entity->PlanOutlineBuild(*viewport, type, outline)) {
        const std::size_t self = jobs.size();
        servedBy.push_back(ownBody && outline.source->IsProductBody(jobs[self - 1].params) ? self - 1 : self);
        jobs.push_back(std::move(outline));
      }
    }
    if (jobs.size() == before) {
      entity->close();
      continue;
    }
    opened.push_back(entity);
    owners.resize(jobs.size(), entity);
  }
  const std::size_t entityJobs = jobs.size();
  MvProductTable copies;  // owns the unplaced copies until their bodies are taken
  ShareAlikeBodies(jobs, servedBy, copies);
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (servedBy[i] == i) indices.push_back(i);
  }
  RunOnThreads(jobs, indices, threads_);
  // The bodies alike first, then the outlines, whose entity's body may be one of them. A
  // build that met an accessory, or left its outcome to the drawing, serves no outline:
  // those are built in a second round (their sources leave accessories out), as are the
  // bodies whose shared build left its outcome to the drawing.
  indices.clear();
  for (const bool outlines : {false, true}) {
    for (std::size_t i = 0; i < entityJobs; ++i) {
      if (servedBy[i] == i || (servedBy[i] < entityJobs) != outlines) continue;
      const MvAcBodyBuildJob& from = jobs[servedBy[i]];
      if (from.outcome == MvAcBodyBuildJob::Outcome::kPending || (outlines && from.metAccessory)) {
        indices.push_back(i);
        continue;
      }
      TakeOutcome(from, jobs[i], !outlines);
      served.fetch_add(1, std::memory_order_relaxed);
    }
  }
  RunOnThreads(jobs, indices, threads_);
  for (std::size_t i = 0; i < entityJobs; ++i) owners[i]->KeepBodyBuild(jobs[i]);
  // What the builds held of the drawing goes back before the copies and the entities.
  jobs.clear();
  for (MvAcEntity* entity : opened) entity->close();
}
