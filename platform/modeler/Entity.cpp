/*
 * Forwards entity allocation to the global heap, keeping one atomic count of outstanding blocks.
 */
#include "modeler/Entity.h"

#include <atomic>
#include <new>

namespace AModeler {

namespace {
std::atomic<std::size_t> gLiveBlocks{0};
}  // namespace

void* Entity::operator new(std::size_t size) {
  void* block = ::operator new(size);
  // Counted only once allocation has succeeded, so a throwing new leaves the count unchanged.
  ++gLiveBlocks;
  return block;
}

void Entity::operator delete(void* block) noexcept {
  // Null was never counted, so it must not lower the unsigned count.
  if (block == nullptr) return;
  --gLiveBlocks;
  ::operator delete(block);
}

std::size_t Entity::liveBlocks() { return gLiveBlocks; }

}  // namespace AModeler
