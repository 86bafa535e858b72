/*
 * Keeps the bodies and the plan outline built for one product and decides whether they still fit
 * it. A look-up compares the product's key first and falls back to writing its record into the
 * shared scratch filer and comparing bytes. Keeping goes through TakeRecord, which drops
 * everything made for a different record before the new result is stored. The scratch holds only
 * the record written last, so it must be compared or copied before another product is written.
 */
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

// Shared by every cache, so a key taken from one cache cannot match another.
std::uint64_t MvAcBodyCache::lastKey = 0;
std::atomic<std::int64_t> MvAcBodyCache::reused{0};
std::atomic<std::int64_t> MvAcBodyCache::missed{0};
std::atomic<std::int64_t> MvAcBodyCache::outlinesReused{0};
std::atomic<std::int64_t> MvAcBodyCache::outlinesMissed{0};
std::atomic<std::int64_t> MvAcBodyCache::recordsWritten{0};

MvAcBodyBuildParams MvAcBodyBuildParams::Current(int resolution, int bodyMode, bool forOutline) {
  return MvAcBodyBuildParams{resolution, bodyMode, MvProduct::pProportions, MvRegUnits::MeasureValue(1.0), forOutline};
}

bool MvAcBodyCache::WriteRecord(MvProduct& product) {
  recordsWritten.fetch_add(1, std::memory_order_relaxed);
  scratch.clear();
  scratch.resetFilerStatus();
  // What the drawing's writer would refuse has no record to key on.
  if (product.CheckWritable() != MvDef::eOk) return false;
  // The class name leads the record, so products of different classes with equal fields still
  // differ.
  const std::string className = product.GetClassName();
  scratch.writeBytes(className.data(), static_cast<Adesk::UInt32>(className.size()));
  MvAcDwgFiler adapter(&scratch);
  try {
    product.OutFields(&adapter);
  } catch (const MvDef::ErrorStatus&) {
    // A partial record may remain in the scratch; callers must not read it after false.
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

// Key 0 is refused first, as a product without a key could otherwise match an empty cache.
bool MvAcBodyCache::IsCurrent(MvProduct& product) {
  if (key == 0) return false;
  if (product.bodyKey == key) return true;
  if (!WriteRecord(product) || ScratchRecord() != record) return false;
  product.bodyKey = key;
  return true;
}

const MvAcBodyCache::Build* MvAcBodyCache::Find(MvProduct& product, const MvAcBodyBuildParams& params) {
  // With no build kept, the count test spares writing the record.
  const Build* kept = count > 0 && IsCurrent(product) ? FindKept(params) : nullptr;
  (kept != nullptr ? reused : missed).fetch_add(1, std::memory_order_relaxed);
  return kept;
}

bool MvAcBodyCache::TakeRecord(MvProduct& product) {
  if (!WriteRecord(product)) {
    Clear();
    return false;
  }
  // Clear empties the record and zeroes the key, so both are set after it. An unchanged record
  // keeps its key, and the other builds and the outline survive.
  if (key == 0 || ScratchRecord() != record) {
    Clear();
    record = ScratchRecord();
    key = ++lastKey;
  }
  product.bodyKey = key;
  return true;
}

// The result points into the builds array, so a later Put or Clear can change what it shows.
const MvAcBodyCache::Build* MvAcBodyCache::Put(const MvAcBodyBuildParams& params, bool built,
                                               std::shared_ptr<AModeler::Body> body, AModeler::ErrorCode refusal) {
  Build* place = const_cast<Build*>(FindKept(params));
  if (place == nullptr && count < kBuilds) {
    place = &builds[count++];
  } else if (place == nullptr) {
    // With three places, the fourth distinct parameter set overwrites place 0 and oldest becomes
    // 1; after place 2 it wraps to 0. Replacing a build of equal parameters leaves oldest alone.
    place = &builds[oldest];
    oldest = (oldest + 1) % kBuilds;
  }
  place->params = params;
  place->built = built && body != nullptr;
  place->refusal = built ? AModeler::eOk : refusal;
  if (place->built) {
    // A kept body is only drawn: the exact triangles of its last Boolean, which only a
    // further Boolean would take, would hold their memory for as long as the entity.
    body->setKernelTriangles(nullptr);
    place->body = std::move(body);
  } else {
    place->body.reset();
  }
  return place;
}

const MvAcBodyCache::Build* MvAcBodyCache::Keep(MvProduct& product, const MvAcBodyBuildParams& params, bool built,
                                                 AModeler::Body& body, AModeler::ErrorCode refusal) {
  // Done before the body is moved, so a failure leaves the caller's body intact.
  if (!TakeRecord(product)) return nullptr;
  return Put(params, built, built ? std::make_shared<AModeler::Body>(std::move(body)) : nullptr, refusal);
}

const MvAcBodyCache::Build* MvAcBodyCache::Keep(MvProduct& product, const MvAcBodyBuildParams& params, bool built,
                                                 std::shared_ptr<AModeler::Body> body, AModeler::ErrorCode refusal) {
  if (!TakeRecord(product)) return nullptr;
  return Put(params, built, std::move(body), refusal);
}

const AcGiGeometryRecorder* MvAcBodyCache::FindOutline(MvProduct& product, const MvAcBodyBuildParams& params,
                                                       const std::string& context) {
  // IsCurrent comes last because it may write a whole record; the cheaper comparisons rule out a
  // mismatch first.
  const bool found = outline.kept && outline.params == params && outline.context == context && IsCurrent(product);
  (found ? outlinesReused : outlinesMissed).fetch_add(1, std::memory_order_relaxed);
  return found ? &outline.drawing : nullptr;
}

const AcGiGeometryRecorder* MvAcBodyCache::KeepOutline(MvProduct& product, const MvAcBodyBuildParams& params,
                                                       const std::string& context, AcGiGeometryRecorder& drawing) {
  // Must precede the assignments, since it may clear the outline.
  if (!TakeRecord(product)) return nullptr;
  outline.kept = true;
  outline.params = params;
  outline.context = context;
  outline.drawing = std::move(drawing);
  return &outline.drawing;
}

// The product's own key stays, but matches nothing here: the next one given is a fresh number.
void MvAcBodyCache::Clear() {
  record.clear();
  key = 0;
  outline = Outline();
  for (Build& build : builds) build.body.reset();
  count = 0;
  oldest = 0;
}
