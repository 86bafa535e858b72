// One connection end of a product: where it sits and which way it faces (its situation,
// the first axis pointing out of the product), whether it belongs to the product's own
// shape (hard) or was added at run time (soft), and the system type of the medium at
// that end. The shape classes add the size of the opening.
//
// The fields are open: products and the system code set the situation, the hard flag
// and the size directly. A joint owns nothing beyond its texts.
#pragma once

#include <string>

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint3d.h"
#include "object/MvClassFamily.h"
#include "util/MvSituation.h"

class MvDimension;
class MvJointPList;

class MvJoint : public MvObject {
  MV_DECLARE_CLASS(MvJoint)

  explicit MvJoint(bool hard = true) : hard(hard) {}

  // Situation, hard flag and, when FileExtraSystemClassData holds, the system type.
  // Read statuses are ignored: a failed read leaves the field as it was.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;

  // Data a kind keeps across its product's rebuild of the hard joints; none here.
  virtual void InExtraFields(MvFiler* filer);
  virtual void OutExtraFields(MvFiler* filer);
  // The embedded size of the opening (the caller may change it); null without one.
  virtual MvDimension* GetDimension();
  virtual double GetWidth();
  // Replaces out with the registered class name, one blank and the system type.
  virtual void GetListInfo(std::string& out);
  // Whether the record carries the system type: filers of version 600 and later.
  virtual bool FileExtraSystemClassData(MvFiler* filer);
  virtual std::string GetSystemType();
  // Gives the source's system type (unless it is empty) to every joint of the list, or
  // to this joint alone when joints is null. joints is the product's joint list.
  virtual void TransferSystemType(MvJointPList* joints, MvJoint* source);

  bool IsHard() const { return hard; }
  int GetSpin() const { return spin; }
  // System types compare ignoring ASCII case; two empty texts match.
  bool MatchSystemType(const MvJoint& other) const;
  bool MatchSystemType(const std::string& type) const;
  double DistanceTo(const MvJoint& other) const;
  double DistanceTo(const AcGePoint3d& point) const;
  // True when the two joints lie on one line facing opposite ways, each on the other's
  // reversed first axis at the distance between them: the two ends of a straight
  // passage, or two coincident ends facing each other. Sizes and kinds do not matter.
  bool IsPossiblePairTo(const MvJoint& other) const;
  AcGeMatrix3d GetMatrix() const { return situation.GetMatrix(); }
  // Moves the situation; the size is not changed.
  void TransformBy(const AcGeMatrix3d& matrix) { situation.TransformBy(matrix); }

  std::string systemType;
  MvSituation situation;
  bool hard = true;

 protected:
  // 0 for circular joints, 2 for rectangular and flat-oval ones; never filed.
  int spin = 0;
};
