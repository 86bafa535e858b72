// The base of the host's jigs: an operation that would follow the cursor while the user
// drags, asking sampler for the next input, update to change its entity and entity for
// what to show. This host has no screen and drags nothing: a jig is only the frame its
// derived class fills, and nothing calls these operations but the derived class and its
// callers.
#pragma once

class AcDbEntity;

class AcEdJig {
 public:
  // What a sample of the drag answers.
  enum DragStatus {
    kNormal = 0,
    kOther = -3,
    kCancel = -4,
    kNull = -5,
    kNoChange = -6,
  };

  AcEdJig() = default;
  AcEdJig(const AcEdJig&) = delete;
  AcEdJig& operator=(const AcEdJig&) = delete;
  virtual ~AcEdJig() = default;

  virtual DragStatus sampler() = 0;
  // True when the entity was brought up to date with the last sample.
  virtual bool update() = 0;
  // The entity the drag shows; not owned by the caller.
  virtual AcDbEntity* entity() const = 0;
};
