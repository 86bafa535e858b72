/*
 * Hands out and takes back the holders' records, and gives a held object back to the host. Records
 * of the pool size come from the front of a free list, which is refilled by cutting up a new block
 * when it is empty; other sizes go straight to the heap. ReleaseArxObject must run before
 * FreeObjectRep, because a freed pool record's object pointer is overwritten with the list link.
 */
#include "util/ArxObjectHolder.h"

#include <new>
#include <vector>

#include "arx/AcDbMainThread.h"

namespace {

constexpr std::size_t kRecordSize = sizeof(ArxObjectRep);
constexpr std::size_t kBlockSize = 4096;
constexpr std::size_t kRecordsPerBlock = kBlockSize / kRecordSize;

ArxObjectRep* freeList = nullptr;
// Pool records handed out and not yet given back.
std::size_t recordsInUse = 0;

// The pool's blocks, so that they can be given back when the module leaves the process.
std::vector<ArxObjectRep*>& Blocks() {
  static std::vector<ArxObjectRep*> blocks;
  return blocks;
}

ArxObjectRep*& Next(ArxObjectRep* rep) { return reinterpret_cast<ArxObjectRep*&>(rep->m_ptr); }

}  // namespace

ArxObjectRep* AllocObjectRep(std::size_t size) {
  if (size != kRecordSize) return static_cast<ArxObjectRep*>(::operator new(size, std::nothrow));
  acdbAssertMainThread("object holder record taken");
  if (freeList != nullptr) {
    ArxObjectRep* rep = freeList;
    freeList = Next(rep);
    ++recordsInUse;
    return rep;
  }
  auto* block = static_cast<ArxObjectRep*>(::operator new(kBlockSize, std::nothrow));
  if (block == nullptr) return nullptr;
  Blocks().push_back(block);
  // Links records 0 to 254 each to the next one, and 255 ends the list. Record 0 goes to the
  // caller, so the free list starts at record 1.
  for (std::size_t i = 0; i + 1 < kRecordsPerBlock; ++i) Next(&block[i]) = &block[i + 1];
  Next(&block[kRecordsPerBlock - 1]) = nullptr;
  freeList = &block[1];
  ++recordsInUse;
  return &block[0];
}

void FreeObjectRep(ArxObjectRep* rep, std::size_t size) {
  if (size != kRecordSize) {
    ::operator delete(rep);
    return;
  }
  acdbAssertMainThread("object holder record given back");
  Next(rep) = freeList;
  freeList = rep;
  --recordsInUse;
}

bool FreeObjectRepPool() {
  if (recordsInUse != 0) return false;
  for (ArxObjectRep* block : Blocks()) ::operator delete(block);
  Blocks().clear();
  freeList = nullptr;
  return true;
}

void ReleaseArxObject(ArxObjectRep* rep) {
  auto* object = static_cast<AcDbObject*>(rep->m_ptr);
  if (object == nullptr || rep->m_notOwned != 0) return;
  if (!object->objectId().isNull()) {
    object->close();
  } else {
    delete object;
  }
}
