#include "host/MvAcBodyCache.h"

#include <string>
#include <utility>

#include "arx/AcDbDwgByteFiler.h"
#include "filing/MvDef.h"
#include "filing/MvAcDwgFiler.h"
#include "product/MvProduct.h"
#include "settings/MvRegUnits.h"

namespace {

// The record of the product looked up last; its buffer grows to the largest record and
// stays, so that writing a record allocates nothing.
AcDbDwgByteFiler scratch(AcDb::kCopyFiler, nullptr);

}  // namespace

std::atomic<std::int64_t> MvAcBodyCache::reused{0};
std::atomic<std::int64_t> MvAcBodyCache::missed{0};
std::atomic<std::int64_t> MvAcBodyCache::outlinesReused{0};
std::atomic<std::int64_t> MvAcBodyCache::outlinesMissed{0};

MvAcBodyBuildParams MvAcBodyBuildParams::Current(int resolution, int bodyMode, bool forOutline) {
  return MvAcBodyBuildParams{resolution, bodyMode, MvProduct::pProportions, MvRegUnits::MeasureValue(1.0), forOutline};
}

bool MvAcBodyCache::WriteRecord(MvProduct& product) {
  scratch.clear();
  scratch.resetFilerStatus();
  // What the drawing's writer would refuse has no record to key on.
  if (product.CheckWritable() != MvDef::eOk) return false;
  const std::string className = product.GetClassName();
  scratch.writeBytes(className.data(), static_cast<Adesk::UInt32>(className.size()));
  MvAcDwgFiler adapter(&scratch);
  try {
    product.OutFields(&adapter);
  } catch (const MvDef::ErrorStatus&) {
    return false;
  }
  return scratch.filerStatus() == Acad::eOk;
}

const std::string& MvAcBodyCache::ScratchRecord() { return scratch.bytes(); }

bool MvAcBodyCache::RecordOf(MvProduct& product, std::string& record) {
  if (!WriteRecord(product)) return false;
  record = ScratchRecord();
  return true;
}

const MvAcBodyCache::Build* MvAcBodyCache::FindKept(const MvAcBodyBuildParams& params) const {
  for (int i = 0; i < count; ++i) {
    if (builds[i].params == params) return &builds[i];
  }
  return nullptr;
}

const MvAcBodyCache::Build* MvAcBodyCache::Find(MvProduct& product, const MvAcBodyBuildParams& params) {
  const Build* kept = count > 0 && WriteRecord(product) && ScratchRecord() == record ? FindKept(params) : nullptr;
  (kept != nullptr ? reused : missed).fetch_add(1, std::memory_order_relaxed);
  return kept;
}

bool MvAcBodyCache::TakeRecord(MvProduct& product) {
  if (!WriteRecord(product)) {
    Clear();
    return false;
  }
  if (ScratchRecord() != record) {
    Clear();
    record = ScratchRecord();
  }
  return true;
}

const MvAcBodyCache::Build* MvAcBodyCache::Keep(MvProduct& product, const MvAcBodyBuildParams& params, bool built,
                                                 AModeler::Body& body, AModeler::ErrorCode refusal) {
  if (!TakeRecord(product)) return nullptr;
  Build* place = const_cast<Build*>(FindKept(params));
  if (place == nullptr && count < kBuilds) {
    place = &builds[count++];
  } else if (place == nullptr) {
    place = &builds[oldest];
    oldest = (oldest + 1) % kBuilds;
  }
  place->params = params;
  place->built = built;
  place->refusal = built ? AModeler::eOk : refusal;
  if (built) {
    place->body = std::move(body);
    // A kept body is only drawn: the exact triangles of its last Boolean, which only a
    // further Boolean would take, would hold their memory for as long as the entity.
    place->body.setKernelTriangles(nullptr);
  } else {
    place->body.init(true);
  }
  return place;
}

const AcGiGeometryRecorder* MvAcBodyCache::FindOutline(MvProduct& product, const MvAcBodyBuildParams& params,
                                                       const std::string& context) {
  const bool found = outline.kept && outline.params == params && outline.context == context && WriteRecord(product) &&
                     ScratchRecord() == record;
  (found ? outlinesReused : outlinesMissed).fetch_add(1, std::memory_order_relaxed);
  return found ? &outline.drawing : nullptr;
}

const AcGiGeometryRecorder* MvAcBodyCache::KeepOutline(MvProduct& product, const MvAcBodyBuildParams& params,
                                                       const std::string& context, AcGiGeometryRecorder& drawing) {
  if (!TakeRecord(product)) return nullptr;
  outline.kept = true;
  outline.params = params;
  outline.context = context;
  outline.drawing = std::move(drawing);
  return &outline.drawing;
}

void MvAcBodyCache::Clear() {
  record.clear();
  outline = Outline();
  for (Build& build : builds) build.body.init(true);
  count = 0;
  oldest = 0;
}
