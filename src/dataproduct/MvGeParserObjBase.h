// The keyword objects of geometry texts: one object collects the evaluated arguments of
// one keyword ("Box", "Bulge", "Cone", "Cylinder", "PipeEnd") and makes the chain link or
// the joint they describe. Values by position (value 1 is the first argument):
//
//   Box, Bulge  origin 1-3, first axis 4-6, second axis 7-9, the three sizes 10-12 in
//               the argument order of MvGraphicalChain::AddBoxLink / AddBulgeLink
//   Cone        start point 1-3, end point 4-6, start diameter 7, end diameter 8
//   Cylinder    start point 1-3, end point 4-6, diameter 7
//   PipeEnd     position 1-3, direction (first axis) 4-6, second axis 7-9, diameter 10
//
// Values beyond an object's count are ignored; with fewer it makes nothing. Placed
// objects take their axes normalised but not made perpendicular. Links and joints are
// made free of any chain: each stands where its placement or points put it.
#pragma once

#include <memory>
#include <vector>

#include "product/MvChainLink.h"
#include "joint/MvJoint.h"
#include "util/MvSituation.h"

class MvGeParserObjBase {
 public:
  virtual ~MvGeParserObjBase() = default;

  // A new link (the caller's) or null; the base makes none.
  virtual std::unique_ptr<MvChainLink> CreateLink() { return nullptr; }
  // A new joint (the caller's) or null; the base makes none.
  virtual std::unique_ptr<MvJoint> CreateJoint() { return nullptr; }
  // Fills the placement from values 1-9; false with fewer values than GetValueCount.
  virtual bool GetSituation(MvSituation& situation);
  // How many arguments the object needs.
  virtual int GetValueCount() { return 9; }

  // CreateLink or CreateJoint, kept only when GetSituation succeeds on its placement.
  std::unique_ptr<MvChainLink> MakeLink();
  std::unique_ptr<MvJoint> MakeJoint();

  std::vector<double> values;

 protected:
  bool HasAllValues() { return static_cast<int>(values.size()) >= GetValueCount(); }
  AcGePoint3d PointAt(std::size_t first) const { return AcGePoint3d(values[first], values[first + 1], values[first + 2]); }
};

class MvGeParserObjBox : public MvGeParserObjBase {
 public:
  std::unique_ptr<MvChainLink> CreateLink() override;
  int GetValueCount() override { return 12; }
};

class MvGeParserObjBulge : public MvGeParserObjBase {
 public:
  std::unique_ptr<MvChainLink> CreateLink() override;
  int GetValueCount() override { return 12; }
};

// The free links keep the identity placement.
class MvGeParserObjCone : public MvGeParserObjBase {
 public:
  std::unique_ptr<MvChainLink> CreateLink() override;
  bool GetSituation(MvSituation&) override { return true; }
  int GetValueCount() override { return 8; }
};

class MvGeParserObjCyl : public MvGeParserObjBase {
 public:
  std::unique_ptr<MvChainLink> CreateLink() override;
  bool GetSituation(MvSituation&) override { return true; }
  int GetValueCount() override { return 7; }
};

// A pipe end without a system type; its product gives it one.
class MvGeParserObjPEJoint : public MvGeParserObjBase {
 public:
  std::unique_ptr<MvJoint> CreateJoint() override;
  int GetValueCount() override { return 10; }
};
