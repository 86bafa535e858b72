// The base of the host's jigs: an operation that follows the cursor while the user
// drags, asking sampler for the next input, update to change its entity and entity for
// what to show. This host has no screen: a drag is one sample, answered by the next
// input line (a point, a keyword, an empty line or a cancel), and it ends with that
// answer.
#pragma once

#include <string>

#include "acge/AcGePoint3d.h"
#include "arx/AcAdesk.h"
#include "arx/AcDbObjectId.h"

class AcDbEntity;

class AcEdJig {
 public:
  // What a sample or a drag answers: kKW1 to kKW9 are the keywords of the keyword list
  // in its order.
  enum DragStatus {
    kNormal = 0,
    kKW1 = 1,
    kKW2 = 2,
    kKW3 = 3,
    kKW4 = 4,
    kKW5 = 5,
    kKW6 = 6,
    kKW7 = 7,
    kKW8 = 8,
    kKW9 = 9,
    kOther = -3,
    kCancel = -4,
    kNull = -5,
    kNoChange = -6,
  };

  // What the next acquisitions accept, or-ed together. They become the editor's flags of
  // the prompt (RSG_NONULL without kNullResponseAccepted: an empty answer is asked again;
  // RSG_NOZERO and RSG_NONEG with the two others, as the prompt applies them); without
  // kAccept3dCoordinates a point lies in the UCS's XY plane (its typed z taken as 0).
  enum UserInputControls {
    kNullResponseAccepted = 2,
    kNoZeroResponseAccepted = 32,
    kNoNegativeResponseAccepted = 64,
    kAccept3dCoordinates = 128,
  };

  AcEdJig() = default;
  AcEdJig(const AcEdJig&) = delete;
  AcEdJig& operator=(const AcEdJig&) = delete;
  virtual ~AcEdJig() = default;

  // One sample: sampler, then update when it answered kNormal. A sample that acquired a
  // point (kNormal or kNoChange) ends the drag with kNormal, as the user's pick ends it
  // on a screen; any other answer of the sampler ends it with that answer.
  DragStatus drag();

  virtual DragStatus sampler() = 0;
  // True when the entity was brought up to date with the last sample.
  virtual bool update() = 0;
  // The entity the drag shows; not owned by the caller.
  virtual AcDbEntity* entity() const = 0;

  // The prompt of the next sample and its keywords (space-separated, numbered from kKW1
  // in their order; matched as the editor matches keywords).
  void setDispPrompt(const ACHAR* prompt) { prompt_ = prompt != nullptr ? prompt : L""; }
  const ACHAR* dispPrompt() const { return prompt_.c_str(); }
  void setKeywordList(const ACHAR* keywords) { keywords_ = keywords != nullptr ? keywords : L""; }
  const ACHAR* keywordList() const { return keywords_.c_str(); }

  // Asks for a point (world coordinates) with the prompt and keywords, from the base
  // point in the second form (a rubber band): kNormal with the point, kKWn for a
  // keyword, kNull for an empty answer, kCancel for a cancel or the end of input, kOther
  // for anything else. point is untouched unless the answer is kNormal.
  DragStatus acquirePoint(AcGePoint3d& point);
  DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint);
  // Asks for an angle (radians) about the base point (world coordinates), typed or shown
  // by a second point as the editor's acedGetAngle takes it: the same statuses as a
  // point; angle is untouched unless the answer is kNormal.
  DragStatus acquireAngle(double& angle, const AcGePoint3d& basePoint);

  // The controls of the next acquisitions. A new jig accepts an empty answer and 3D
  // points, as this host's jigs always did.
  void setUserInputControls(UserInputControls controls) { controls_ = controls; }
  UserInputControls userInputControls() const { return controls_; }

  // Appends entity() to the current space of the working database and gives its new id;
  // the entity stays open for write, owned by the database. The null id (nothing
  // appended) without a working database or entity, or when the space cannot be opened.
  AcDbObjectId append();

 private:
  DragStatus acquire(AcGePoint3d& point, const AcGePoint3d* basePoint);
  // Sets the editor's flags and keywords of the next prompt from the controls.
  void initGet() const;

  std::wstring prompt_;
  std::wstring keywords_;
  UserInputControls controls_ = static_cast<UserInputControls>(kNullResponseAccepted | kAccept3dCoordinates);
};
