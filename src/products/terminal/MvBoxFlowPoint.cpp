/*
 * Gives a flow point its joint, its drawn box and its record from one duct section. Construction
 * with values and reading both end in UpdateJointStructure, which puts the section on joint 0 and,
 * where kBodyFollowsSection is true, into the box sizes that GetGraphicalChain draws. Joint 0 has
 * to be made by Initialize before it can be placed. InFields and OutFields must keep the same item
 * order.
 */
#include "products/terminal/MvBoxFlowPoint.h"

#include "product/MvGraphicalChain.h"
#include "filing/MvFiler.h"
#include "filing/MvRecordRead.h"
#include "filing/MvFlatOvalDim.h"
#include "joint/MvFlatOvalJoint.h"
#include "filing/MvRectDim.h"
#include "joint/MvRectJoint.h"
#include "joint/VFlatOvalMale.h"
#include "product/VRectFlanged.h"
#include "object/ExchangeMap.h"
#include "products/rectangular/MvRectJoints.h"

template <class Section, class Joint, class Family, bool kBodyFollowsSection>
MvBoxFlowPoint<Section, Joint, Family, kBodyFollowsSection>::MvBoxFlowPoint() {
  MvBoxFlowPoint::Initialize();
}

template <class Section, class Joint, class Family, bool kBodyFollowsSection>
MvBoxFlowPoint<Section, Joint, Family, kBodyFollowsSection>::MvBoxFlowPoint(double width, double height, double flow,
                                                                            double pressureLoss)
    : bodyWidth(width), bodyHeight(height) {
  // Set takes the height first, the reverse of this constructor's own order. Both are doubles, so
  // a swap would compile: a width of 400 and a height of 200 go in as Set(200, 400).
  dimension.Set(height, width);
  Declare(flow, pressureLoss);
  MvBoxFlowPoint::Initialize();
  MvBoxFlowPoint::UpdateJointStructure();
}

template <class Section, class Joint, class Family, bool kBodyFollowsSection>
void MvBoxFlowPoint<Section, Joint, Family, kBodyFollowsSection>::Initialize() {
  ResetJoints<Joint>(joints);
  // A default only: InFields and the published "length" overwrite it.
  length = DefaultLength();
}

template <class Section, class Joint, class Family, bool kBodyFollowsSection>
void MvBoxFlowPoint<Section, Joint, Family, kBodyFollowsSection>::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  MvRecordRead::Read(filer, &dimension);
  MvRecordRead::Read(filer, &length);
  MvRecordRead::Read(filer, &bodyWidth);
  MvRecordRead::Read(filer, &bodyHeight);
  ReadDeclared(filer);
  // Comes last because it needs the section just read. With kBodyFollowsSection it also replaces
  // the two box sizes read above, which still have to be read so that the declared values are
  // found at their place in the record.
  UpdateJointStructure();
}

template <class Section, class Joint, class Family, bool kBodyFollowsSection>
void MvBoxFlowPoint<Section, Joint, Family, kBodyFollowsSection>::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  filer->WriteItem(dimension);
  filer->WriteItem(length);
  filer->WriteItem(bodyWidth);
  filer->WriteItem(bodyHeight);
  WriteDeclared(filer);
}

template <class Section, class Joint, class Family, bool kBodyFollowsSection>
void MvBoxFlowPoint<Section, Joint, Family, kBodyFollowsSection>::Exchange(ExchangeMap* map) {
  VTerminal::Exchange(map);
  // The box sizes are not published. A changed width or height reaches them at the next
  // UpdateJointStructure, and only with kBodyFollowsSection.
  AddExchangeItem(map, "width", dimension.WidthField());
  AddExchangeItem(map, "height", dimension.HeightField());
  AddExchangeItem(map, "length", &length);
}

template <class Section, class Joint, class Family, bool kBodyFollowsSection>
void MvBoxFlowPoint<Section, Joint, Family, kBodyFollowsSection>::UpdateJointStructure() {
  PlaceJointOf<Family>(joints, 0, dimension, JointFrame());
  if constexpr (kBodyFollowsSection) {
    bodyWidth = dimension.GetWidth();
    bodyHeight = dimension.GetHeight();
  }
}

// The box's height runs along the chain (z), its width along y and its length along x,
// centred half the stub behind the joint.
template <class Section, class Joint, class Family, bool kBodyFollowsSection>
void MvBoxFlowPoint<Section, Joint, Family, kBodyFollowsSection>::GetGraphicalChain(MvGraphicalChain& chain) {
  const double margin = BodyMargin();
  // The link grows along z from its frame, so half of its full height is taken off first. With
  // bodyHeight 200, a margin of 50 and length 100 the frame moves to (-50, 0, -125), and the box
  // of height 250 ends at z = 125.
  chain.Translate(-length / 2, 0, -bodyHeight / 2 - margin / 2);
  chain.AddBoxLink(bodyHeight + margin, bodyWidth + margin, length);
}

// The member bodies are visible only in this source, so another combination of arguments needs its
// own line here and an extern declaration in the header.
template class MvBoxFlowPoint<MvRectDim, VRectFlanged, MvRectJoint, true>;
template class MvBoxFlowPoint<MvFlatOvalDim, VFlatOvalMale, MvFlatOvalJoint, false>;
