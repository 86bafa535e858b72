// An insertion rule: how a product whose shape comes from catalogue data follows the
// cursor while the insertion command places it. The plain rule puts the product's
// origin on the sampled point; the derived rules put an insert point or the centre
// there, turn the product, or set it into a straight. A rule may hand over to a
// follow-on rule (nextRule, or subRule first), which is the active one from then on.
//
// Rules are held by shared pointers: the caller's list, or the rule whose link holds
// them. The caller calls Prepare before the first Update, Sample before the Update that
// uses it, SwitchPoint for ENTER and Commit last, on the rule that finished.
#pragma once

#include <memory>
#include <string>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcEdJig.h"
#include "object/MvObject.h"

class MvInsertionJig;
class MvProduct;

struct MvInsertionRule : public MvObject {
  MvInsertionRule() = default;
  MvInsertionRule(const AcGePoint3d& position, const AcGeVector3d& direction, const AcGeVector3d& rotation)
      : position(position), direction(direction), rotation(rotation) {}
  ~MvInsertionRule() override = default;

  // Sets the jig's input controls: empty answers, no zero or negative numbers, 3D points.
  virtual void SetupJig(MvInsertionJig* jig);
  // Moves or turns the product for the sampled point; true when it changed. accepted is
  // true for the input the user confirmed; a rule that finished the insertion sets *done
  // (when done is given). The plain rule moves the product's origin to the point.
  virtual bool Update(const AcGePoint3d& point, MvProduct* product, MvInsertionJig* jig, bool accepted, bool* done);
  // No rule answers the hook: false.
  virtual bool HookQuery(int, int) { return false; }
  // Runs before dragging; *cancelled false unless a rule cancels the insertion.
  virtual void Prepare(bool* cancelled, MvInsertionJig* jig);
  // The caller's answer to ENTER; only the break rule switches its drag point.
  virtual void SwitchPoint(int) {}
  virtual void HookNotify(int) {}
  // Puts the dragged entity into the database (its id into the jig's objectId), writes
  // its handle into its product and closes it.
  virtual void Commit(MvInsertionJig* jig);
  // Acquires the next point into the jig's lastPoint; kNoChange for the last point again
  // (lastPoint then stays), else the host's status.
  virtual AcEdJig::DragStatus Sample(MvInsertionJig* jig);

  // The rule at the end of the chain: subRule's, else nextRule's, else this one.
  MvInsertionRule* GetActiveRule();
  bool GetActiveFlag() { return GetActiveRule()->userFlag; }
  const std::string& GetActivePrompt() { return GetActiveRule()->prompt; }

  std::string prompt;     // shown while the rule is active
  bool userFlag = false;  // for the caller; no rule changes it
  AcGePoint3d position{0.0, 0.0, 0.0};    // the insert point in the product's coordinates
  AcGeVector3d direction{0.0, 0.0, 0.0};  // also the axis of a rotation that follows
  AcGeVector3d rotation{0.0, 0.0, 0.0};   // the reference direction of that rotation
  std::shared_ptr<MvInsertionRule> nextRule;
  std::shared_ptr<MvInsertionRule> subRule;  // set by no rule of this system
  bool committed = false;

 protected:
  // Commit's work: the dragged entity's id (appended to the database when it has none),
  // its handle written into its product and the entity closed; the world position of
  // the product's joint 0 before closing into joint0 when given. Null id without entity.
  AcDbObjectId CommitEntity(MvInsertionJig* jig, AcGePoint3d* joint0);
};

using MvInsertionRulePtr = std::shared_ptr<MvInsertionRule>;
