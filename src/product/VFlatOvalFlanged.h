// A flat-oval end joined by a flange instead of a spigot or socket: large flat-oval
// sections take one. It remembers the registered class name of the flat-oval joint kind
// it replaced, so the product can turn back to that joint when the section shrinks, and
// carries a flange type (1 is the "A" flange; every other value prints "L") and a GUID
// text that identifies the flange. The joint owns its two texts.
#pragma once

#include <cstdint>
#include <string>

#include "joint/MvFlatOvalJoint.h"

class MvProduct;

class VFlatOvalFlanged : public MvFlatOvalJoint {
  MV_DECLARE_CLASS(VFlatOvalFlanged)

  using FlangeType = std::int32_t;

  VFlatOvalFlanged() = default;

  // MvFlatOvalJoint's record followed by the flange record.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // The flange record: type, original joint class, GUID. A GUID read empty is replaced
  // by a new one, so a flange keeps one identity once it has been read. Read statuses
  // are ignored.
  void InExtraFields(MvFiler* filer) override;
  void OutExtraFields(MvFiler* filer) override;
  // Replaces out with "Flanged (" + the flange type text + ")".
  void GetListInfo(std::string& out) override;
  std::string GetFlangeTypeAsString() override;

  FlangeType GetFlangeType() const { return flangeType; }
  void SetFlangeType(FlangeType type) { flangeType = type; }
  void SetOriginalJointClass(std::string name) { originalJointClass = std::move(name); }
  // A new joint of the replaced kind carrying this joint's flat-oval dimension, owned by
  // the caller; null when no class is stored or the name makes no flat-oval joint.
  MvFlatOvalJoint* GetOriginalJoint() const;
  std::string GetGuid() const { return guid; }

  // Whether a flat-oval section of this width (mm) is flanged: never in "IT", else when
  // it exceeds the flat-oval flange limit of the product proportions. The product is not
  // consulted.
  static bool UseFlanges(MvProduct* product, double size);
  // The same for the width of the product's dimension; false for a null product or one
  // without a dimension.
  static bool UseFlanges(MvProduct* product);

 private:
  FlangeType flangeType = 1;
  std::string originalJointClass;
  std::string guid;
};
