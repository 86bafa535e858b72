// What vertices, edges and faces share: a 32-bit mask of flags. The modeler itself sets
// and reads these bits (frozen):
//   on faces, kVisibleFlag (1): the face had a visible part in the last hidden-line run;
//   on edges, kSmoothFlag (2): the edge is not drawn as a sharp edge (set on every
//   approximating and every bridge edge when the body is built; callers may set it too,
//   and the shaded triangulation output hides every edge that carries it).
// Every other bit belongs to the caller.
#pragma once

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

 protected:
  Entity() = default;
  ~Entity() = default;

 private:
  uint32_t flags_ = 0;
};

}  // namespace AModeler
