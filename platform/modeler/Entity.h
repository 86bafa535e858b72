// What bodies, vertices, edges and faces share: a 32-bit mask of flags, and the
// modeler's own allocator, through which a body made by one module is freed by another
// with delete. The modeler itself sets
// and reads these bits (frozen):
//   on faces, kVisibleFlag (1): the face had a visible part in the last hidden-line run;
//   on edges, kSmoothFlag (2): the edge is not drawn as a sharp edge (set on every
//   approximating and every bridge edge when the body is built; callers may set it too,
//   and the shaded triangulation output hides every edge that carries it).
// Every other bit belongs to the caller.
#pragma once

#include <cstddef>
#include <cstdint>

namespace AModeler {

class Entity {
 public:
  enum Flag : uint32_t { kVisibleFlag = 1, kSmoothFlag = 2 };

  void setFlagOn(uint32_t flag) { flags_ |= flag; }
  void setFlagOff(uint32_t flag) { flags_ &= ~flag; }
  bool isFlagOn(uint32_t flag) const { return (flags_ & flag) == flag; }
  bool isFlagOff(uint32_t flag) const { return (flags_ & flag) == 0; }
  uint32_t flags() const { return flags_; }
  void setFlags(uint32_t flags) { flags_ = flags; }

  // The modeler's allocator, for entities made with new (vertices, edges and faces live
  // inside their body). Blocks come from the modeler's library and go back to it.
  static void* operator new(std::size_t size);
  static void operator delete(void* block) noexcept;
  // How many blocks of the allocator are not freed yet.
  static std::size_t liveBlocks();

 protected:
  Entity() = default;
  ~Entity() = default;

 private:
  uint32_t flags_ = 0;
};

}  // namespace AModeler
