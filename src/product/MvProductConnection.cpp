#include "product/MvProductConnection.h"

#include <array>
#include <utility>

#include "joint/MvCircJoint.h"
#include "joint/MvJoint.h"
#include "joint/MvRectJoint.h"
#include "joint/VCircCurvedOpening.h"
#include "joint/VCircEnd.h"
#include "joint/VCircFemale.h"
#include "joint/VCircGrasp.h"
#include "joint/VCircMale.h"
#include "joint/VCircOpening.h"
#include "joint/VFlatOvalCurvedOpening.h"
#include "joint/VFlatOvalEnd.h"
#include "joint/VFlatOvalFemale.h"
#include "product/VFlatOvalFlanged.h"
#include "joint/VFlatOvalGrasp.h"
#include "joint/VFlatOvalMale.h"
#include "joint/VJokerJoint.h"
#include "joint/VPipeEnd.h"
#include "product/VRectFlanged.h"
#include "joint/VRectGrasp.h"
#include "joint/VRectOpening.h"
#include "joint/VRectSlipEnd.h"
#include "joint/VTransferClipEnd.h"
#include "joint/VTransferEnd.h"
#include "joint/VTransferFemale.h"
#include "joint/VTransferMale.h"
#include "joint/VUnconnectableRectJoint.h"
#include "product/MvProduct.h"

namespace {

using KindTest = bool (*)(const MvObject*);

template <class X>
constexpr KindTest Kind = &MvClassFamily::IsOfRegisteredClass<X>;

// The joint kinds that may meet, each pair in either order. A kind includes the kinds
// registered below it, so the order matters: the first matching pair decides.
constexpr std::array<std::pair<KindTest, KindTest>, 23> kValidPairs{{
    {Kind<VCircMale>, Kind<VCircFemale>},
    {Kind<VCircEnd>, Kind<VCircOpening>},
    {Kind<VCircEnd>, Kind<MvCircJoint>},
    {Kind<VCircGrasp>, Kind<VCircCurvedOpening>},
    {Kind<VFlatOvalGrasp>, Kind<VFlatOvalCurvedOpening>},
    {Kind<VRectGrasp>, Kind<VRectOpening>},
    {Kind<VRectGrasp>, Kind<VRectFlanged>},
    {Kind<VRectFlanged>, Kind<VRectOpening>},
    {Kind<VRectFlanged>, Kind<VRectSlipEnd>},
    {Kind<VRectFlanged>, Kind<VRectFlanged>},
    {Kind<VFlatOvalEnd>, Kind<VFlatOvalEnd>},
    {Kind<VFlatOvalFlanged>, Kind<VFlatOvalFemale>},
    {Kind<VFlatOvalFlanged>, Kind<VFlatOvalMale>},
    {Kind<VFlatOvalFemale>, Kind<VFlatOvalMale>},
    {Kind<VFlatOvalFlanged>, Kind<VFlatOvalFlanged>},
    {Kind<VTransferEnd>, Kind<VTransferEnd>},
    {Kind<VTransferEnd>, Kind<VTransferFemale>},
    {Kind<VTransferFemale>, Kind<VTransferFemale>},
    {Kind<VTransferFemale>, Kind<VTransferClipEnd>},
    {Kind<VTransferEnd>, Kind<VTransferClipEnd>},
    {Kind<VTransferEnd>, Kind<VTransferMale>},
    {Kind<VTransferMale>, Kind<VTransferFemale>},
    {Kind<VPipeEnd>, Kind<VPipeEnd>},
}};

// Facing rectangular flanges: a joint whose type is not the program's default hands its
// continuing type on, and a takes b's lock.
void MatchFlanges(MvJoint* jointOfA, MvJoint* jointOfB) {
  VRectFlanged* a = VRectFlanged::Cast(jointOfA);
  VRectFlanged* b = VRectFlanged::Cast(jointOfB);
  if (!a || !b) return;
  const RectFlangedType current = VRectFlanged::GetCurrentFlangeType();
  const auto bothTyped = [a, b] { return a->GetFlangeType() != 0 && b->GetFlangeType() != 0; };
  if (a->GetFlangeType() != current && bothTyped()) b->SetFlangeType(a->GetFlangeTypeForContinue());
  if (b->GetFlangeType() != current && bothTyped()) a->SetFlangeType(b->GetFlangeTypeForContinue());
  a->LockFlange(b->IsFlangeLocked());
}

// Whether a adopts b's system type when the two are joined: a product that already
// joins two systems keeps its types; otherwise the product with fewer connections (the
// one being added to a network) adopts, and among equals the product without an
// entity, then the one with the lower handle, then the one with the higher id.
bool ShouldTakeSystemType(const MvProduct& a, const MvProduct& b) {
  const MvJoint* first = a.joints[0u];
  const MvJoint* second = a.joints[1u];
  if (first && second && !first->MatchSystemType(*second)) return false;
  if (a.connections.size() != b.connections.size()) return a.connections.size() < b.connections.size();
  const bool aEmpty = a.handle.text.empty();
  const bool bEmpty = b.handle.text.empty();
  if (aEmpty != bEmpty) return aEmpty;
  if (a.handle < b.handle && !aEmpty) return true;
  if (a.handle > b.handle && !bEmpty) return false;
  return a.id.Data() > b.id.Data();
}

}  // namespace

bool MvProductConnection::Connect(MvProduct* a, int i, MvProduct* b, int j) {
  if (!a || !b) return false;
  MvJoint* jointOfA = a->joints[static_cast<unsigned int>(i)];
  MvJoint* jointOfB = b->joints[static_cast<unsigned int>(j)];
  if (!jointOfA || !jointOfB) return false;

  MatchFlanges(jointOfA, jointOfB);
  const bool takeSystemType = ShouldTakeSystemType(*a, *b);

  jointIndex = i;
  otherJointIndex = j;
  otherProductId = b->id;
  otherHandle = b->handle;

  // Only b's joint's system type is wanted, which its world copy shares: no copy made.
  if (takeSystemType) jointOfB->TransferSystemType(&a->joints, jointOfB);
  return true;
}

bool MvProductConnection::IsValid(MvJoint* a, MvJoint* b, MvProduct*, MvProduct*) {
  if (!a || !b) return false;
  if (Kind<VUnconnectableRectJoint>(a) || Kind<VUnconnectableRectJoint>(b)) return false;
  for (const auto& [x, y] : kValidPairs) {
    if (!((x(a) && y(b)) || (y(a) && x(b)))) continue;
    MvRectJoint* rectA = MvRectJoint::Cast(a);
    MvRectJoint* rectB = MvRectJoint::Cast(b);
    if (rectA && rectB) return VRectFlanged::IsValidConnection(rectA, rectB);
    return true;
  }
  return Kind<VJokerJoint>(a) || Kind<VJokerJoint>(b);
}
