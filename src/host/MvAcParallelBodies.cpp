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

// The jobs' builds, taken one after the other from a shared counter by each thread
// that runs this, in a context of its own like the global one.
void RunJobs(std::vector<MvAcBodyBuildJob>& jobs, std::atomic<std::size_t>& next, double shellThickness) {
  MvAcisModeler modeler;
  modeler.shellThickness = shellThickness;
  for (std::size_t i = next.fetch_add(1); i < jobs.size(); i = next.fetch_add(1)) {
    MvAcEntity::RunBodyBuild(modeler, jobs[i]);
  }
}

}  // namespace

MvAcParallelBodies::MvAcParallelBodies(unsigned threads)
    : threads_(threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency())) {}

void MvAcParallelBodies::prepareDrawings(const std::vector<AcDbObjectId>& ids, AcGiRegenType type,
                                         const AcGiViewport* viewport) {
  if (threads_ < 2) return;
  // Planned on the main thread, the entities open for read until their builds are kept;
  // owners[i] is the entity of jobs[i], each entity there once per job it has.
  std::vector<MvAcEntity*> opened;
  std::vector<MvAcEntity*> owners;
  std::vector<MvAcBodyBuildJob> jobs;
  for (const AcDbObjectId& id : ids) {
    MvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    // A regeneration leaves out what is invisible; proxy graphics are made for everything.
    const bool drawn = type == kAcGiSaveWorldDrawForProxy || entity->visibility() == AcDb::kVisible;
    const std::size_t before = jobs.size();
    if (drawn) {
      if (MvAcBodyBuildJob job; entity->PlanBodyBuild(type, job)) jobs.push_back(std::move(job));
      if (MvAcBodyBuildJob job; viewport != nullptr && entity->PlanOutlineBuild(*viewport, type, job)) {
        jobs.push_back(std::move(job));
      }
    }
    if (jobs.size() == before) {
      entity->close();
      continue;
    }
    opened.push_back(entity);
    owners.resize(jobs.size(), entity);
  }
  if (!jobs.empty()) {
    std::atomic<std::size_t> next{0};
    const double shellThickness = MvAcisModeler::Global().shellThickness;
    const std::size_t helpers = std::min<std::size_t>(threads_, jobs.size()) - 1;
    std::vector<std::jthread> pool;
    pool.reserve(helpers);
    try {
      for (std::size_t t = 0; t < helpers; ++t) {
        pool.emplace_back(RunJobs, std::ref(jobs), std::ref(next), shellThickness);
      }
    } catch (const std::system_error&) {
      // A thread the system will not start leaves its share to the others.
    }
    RunJobs(jobs, next, shellThickness);
    // Joined here, before any outcome is kept.
    pool.clear();
  }
  for (std::size_t i = 0; i < jobs.size(); ++i) owners[i]->KeepBodyBuild(jobs[i]);
  for (MvAcEntity* entity : opened) entity->close();
}
