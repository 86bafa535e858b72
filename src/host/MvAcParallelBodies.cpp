#include "host/MvAcParallelBodies.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <system_error>
#include <thread>

#include "arx/AcDbEntity.h"
#include "host/MvAcBodyCache.h"
#include "host/MvAcEntity.h"
#include "product/MvAcisModeler.h"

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

// The outcome of the entity's own build taken for the build that the same body serves.
void TakeOutcome(const MvAcBodyBuildJob& from, MvAcBodyBuildJob& to) {
  to.outcome = from.outcome;
  to.refusal = from.refusal;
  to.body = from.body;
}

}  // namespace

std::atomic<std::int64_t> MvAcParallelBodies::served{0};

MvAcParallelBodies::MvAcParallelBodies(unsigned threads)
    : threads_(threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency())) {}

void MvAcParallelBodies::prepareDrawings(const std::vector<AcDbObjectId>& ids, AcGiRegenType type,
                                         const AcGiViewport* viewport) {
  if (threads_ < 2) return;
  // Planned on the main thread, the entities open for read until their builds are kept;
  // owners[i] is the entity of jobs[i], each entity there once per job it has. An outline
  // whose body is the entity's own (servedBy[i], the index of that build; none: i itself)
  // waits for that build instead of making it a second time.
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
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (servedBy[i] == i) indices.push_back(i);
  }
  RunOnThreads(jobs, indices, threads_);
  // A build that met an accessory, or left its outcome to the drawing, serves no other:
  // those are built in a second round (their sources leave accessories out).
  indices.clear();
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (servedBy[i] == i) continue;
    const MvAcBodyBuildJob& own = jobs[servedBy[i]];
    if (own.metAccessory || own.outcome == MvAcBodyBuildJob::Outcome::kPending) {
      indices.push_back(i);
    } else {
      TakeOutcome(own, jobs[i]);
      served.fetch_add(1, std::memory_order_relaxed);
    }
  }
  RunOnThreads(jobs, indices, threads_);
  for (std::size_t i = 0; i < jobs.size(); ++i) owners[i]->KeepBodyBuild(jobs[i]);
  for (MvAcEntity* entity : opened) entity->close();
}
