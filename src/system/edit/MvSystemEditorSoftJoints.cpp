// The side openings of a cut straight divided between its two parts or moved onto
// another straight, and the new straight and stretch check that the cuts share.
#include <memory>
#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "joint/MvJoint.h"
#include "joint/MvRectJoint.h"
#include "product/VRectFlanged.h"
#include "joint/VRectOpening.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "system/edit/MvSystemEditor.h"
#include "system/edit/MvSystemEditorParts.h"
#include "util/MvGe.h"

namespace {

// An opening needs this share of its equivalent diameter clear of a rectangular cut.
constexpr double kCutClearance = 0.6;
// The room a flange takes beside a branch's half section at a rectangular cut (mm).
constexpr double kFlangeRoom = 20.0;

enum class Shape { kNone, kCircular, kRectangular, kFlatOval };

template <class Straight>
bool BothAre(const MvProduct* a, const MvProduct* b) {
  return MvClassFamily::IsOfRegisteredClass<Straight>(a) && MvClassFamily::IsOfRegisteredClass<Straight>(b);
}

Shape ShapeOf(const MvProduct* a, const MvProduct* b) {
  if (BothAre<VCircStraight>(a, b)) return Shape::kCircular;
  if (BothAre<VRectStraight>(a, b)) return Shape::kRectangular;
  if (BothAre<VFlatOvalStraight>(a, b)) return Shape::kFlatOval;
  return Shape::kNone;
}

// The straight's placement with its origin in the middle of a part from a to b.
MvSituation PartPlacement(const MvProduct* straight, const AcGePoint3d& a, const AcGePoint3d& b) {
  MvSituation placement = straight->situation;
  placement.origin = MvGe::MiddlePoint(a, b);
  return placement;
}

// Whether the straight's opening at index, where it lies now, fits on part (a straight
// of its shape) placed from a to b.
bool FitsOnPart(Shape shape, MvProduct* straight, int index, MvProduct* part, const AcGePoint3d& a,
                const AcGePoint3d& b) {
  MvJoint* joint = std::as_const(straight->joints)[static_cast<unsigned>(index)];
  const MvSituation situation = straight->GetGlobalJointSituation(index);
  switch (shape) {
    case Shape::kCircular:
      return joint->GetDimension() != nullptr &&
             VCircStraight::Cast(part)->SoftJointPositionIsValid(a, b, situation, *joint->GetDimension());
    case Shape::kFlatOval: {
      MvSituation placement = PartPlacement(straight, a, b);
      placement.xAxis = -placement.xAxis;
      return VFlatOvalStraight::Cast(part)->SoftJointPositionIsValid(placement, a.distanceTo(b), situation, joint);
    }
    case Shape::kRectangular:
      return VRectStraight::Cast(part)->SoftJointPositionIsValid(PartPlacement(straight, a, b), a.distanceTo(b),
                                                                 situation, false);
    case Shape::kNone:
      break;
  }
  return false;
}

// The room a rectangular opening needs clear of the cut: a share of its section, or for
// a plain opening met by a product in the drawing, half that product's section across
// the axis with a flange and its room beside it.
double CutClearance(MvProduct* straight, int index, MvJoint* joint, const AcGeVector3d& backwards) {
  double clearance = joint->GetDimension() != nullptr ? kCutClearance * joint->GetDimension()->EqDim() : 0.0;
  if (joint->IsA() != VRectOpening::gpDesc) return clearance;
  MvProductConnection* record = nullptr;
  const std::unique_ptr<MvProduct> met(straight->GetConnProduct(index, record));
  if (met == nullptr) return clearance;
  const std::unique_ptr<MvJoint> metJoint(met->GetGlobalJoint(record->otherJointIndex));
  if (metJoint == nullptr || metJoint->GetDimension() == nullptr) return clearance;
  const MvSituation metSituation = met->GetGlobalJointSituation(record->otherJointIndex);
  const MvDimension* section = metJoint->GetDimension();
  clearance = (backwards.isParallelTo(metSituation.yAxis) ? section->GetWidth() : section->GetHeight()) / 2 +
              VRectFlanged::GetCurrentFlangeThickness() + kFlangeRoom;
  if (metJoint->IsA() == VRectFlanged::gpDesc) clearance += VRectFlanged::Cast(metJoint.get())->GetFlangeLength();
  return clearance;
}

// Adds the opening to the straight with its class's rule; -1 when refused.
int AddOpening(Shape shape, MvProduct* straight, MvJoint* opening) {
  if (shape == Shape::kCircular) return VCircStraight::Cast(straight)->AddSoftJoint(opening);
  return VRectSideProduct::Cast(straight)->AddSoftJoint(opening);
}

// Moves the source's opening at index onto target, as copy (already in target's frame):
// the connection follows it, the opening goes. False, nothing moved, when target
// refuses it.
bool MoveOpening(Shape shape, MvProduct* source, int index, MvJoint* copy, MvProduct* target, MvProductTable* table) {
  const int added = AddOpening(shape, target, copy);
  if (added < 0) {
    delete copy;
    return false;
  }
  if (source->connections.Find(index)) source->MoveConnection(index, target, added, table);
  source->joints.Delete(index);
  return true;
}

}  // namespace

namespace MvSystemEditorParts {

bool IsStraight(const MvProduct* product) {
  return MvClassFamily::IsOfRegisteredClass<VCircStraight>(product) ||
         MvClassFamily::IsOfRegisteredClass<VRectStraight>(product) ||
         MvClassFamily::IsOfRegisteredClass<VFlatOvalStraight>(product);
}

MvProduct* NewStraight(MvProduct* straight, MvProductTable* table) {
  std::unique_ptr<MvObject> copy(straight->Clone());
  MvProduct* made = MvProduct::Cast(copy.get());
  if (made == nullptr) return nullptr;
  copy.release();
  made->joints.PurgeAllSoftJoints();
  made->connections.PurgeAll();
  made->ClearConnections();
  made->handle.Reset();
  table->AddProduct(made);
  return made;
}

StretchCheckOff::StretchCheckOff(MvProduct* part, MvProduct* otherPart)
    : parts{VRectStraight::Cast(part), VRectStraight::Cast(otherPart)} {
  for (VRectStraight* straight : parts) {
    if (straight != nullptr) straight->checkSoftJointsOnStretch = false;
  }
}

StretchCheckOff::~StretchCheckOff() {
  for (VRectStraight* straight : parts) {
    if (straight != nullptr) straight->checkSoftJointsOnStretch = true;
  }
}

}  // namespace MvSystemEditorParts

bool MvSystemEditor::DivideSoftJoints(AcGePoint3d firstCut, AcGePoint3d secondCut, MvProduct* straight,
                                      MvProduct* newStraight, MvProductTable* table) {
  const Shape shape = ShapeOf(straight, newStraight);
  if (shape == Shape::kNone) return false;
  const AcGePoint3d start = straight->StartPoint();
  const AcGePoint3d end = straight->EndPoint();
  const AcGeVector3d backwards = (start - end).normal();
  // Checked first, so that a division that cannot be made changes nothing.
  std::vector<int> moving;
  for (const auto& [index, joint] : straight->joints.GetEntries()) {
    if (joint == nullptr || joint->IsHard()) continue;
    if (shape == Shape::kRectangular) {
      const AcGePoint3d onAxis = MvGe::ClosestPoint(start, end, straight->GetGlobalJointPosition(index));
      if (onAxis.distanceTo(firstCut) < CutClearance(straight, index, joint, backwards)) return false;
    }
    if (FitsOnPart(shape, straight, index, straight, start, firstCut)) continue;
    if (!FitsOnPart(shape, straight, index, newStraight, secondCut, end)) return false;
    moving.push_back(index);
  }
  for (const int index : moving) {
    auto* copy = MvJoint::Cast(std::as_const(straight->joints)[static_cast<unsigned>(index)]->Clone());
    if (copy != nullptr) MoveOpening(shape, straight, index, copy, newStraight, table);
  }
  return true;
}

bool MvSystemEditor::MoveSoftJoints(MvProduct* source, MvProduct* target, MvProductTable* table) {
  const Shape shape = ShapeOf(source, target);
  if (shape == Shape::kNone) return false;
  const AcGeMatrix3d toTarget = target->GetMatrix().inverse();
  std::vector<int> openings;
  for (const auto& [index, joint] : source->joints.GetEntries()) {
    if (joint != nullptr && !joint->IsHard()) openings.push_back(index);
  }
  for (const int index : openings) {
    auto* copy = MvJoint::Cast(std::as_const(source->joints)[static_cast<unsigned>(index)]->Clone());
    if (copy == nullptr) continue;
    // Where it lies in the drawing, in the target's frame.
    copy->situation = source->GetGlobalJointSituation(index);
    copy->situation.TransformBy(toTarget);
    MoveOpening(shape, source, index, copy, target, table);
  }
  return true;
}
