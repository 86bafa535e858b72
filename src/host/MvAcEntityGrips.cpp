// The grips, stretch points, object snaps and transformation of a product entity. The
// entity holds no geometry: every answer comes from its product, which each look-up
// makes the current product of MvAcProductInterface.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <map>
#include <memory>
#include <vector>

#include "acge/AcGeLineSeg3d.h"
#include "acge/AcGeMatrix3d.h"
#include "arx/AcUt.h"
#include "product/MvAcisModeler.h"
#include "body/MvDiffusorBoxGrip.h"
#include "host/MvAcEntity.h"
#include "settings/MvAcMain.h"
#include "host/MvAcProductDiscipline.h"
#include "host/MvAcProductInterface.h"
#include "filing/MvCircDim.h"
#include "filing/MvHeightWidthDim.h"
#include "joint/MvJoint.h"
#include "joint/MvJointIterator.h"
#include "product/VRectFlanged.h"
#include "modeler/Body.h"
#include "modeler/Edge.h"
#include "modeler/ErrorCode.h"
#include "modeler/Face.h"
#include "product/MvProduct.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircFlex2.h"
#include "products/circular/VCircFlexReducer.h"
#include "settings/MvProjectSettings.h"
#include "util/MvUtil.h"

namespace {

// The last tool tip; module-wide, for the host reads it after the call returns.
wchar_t toolTipBuffer[MvAcEntity::kToolTipLength];

// Copies the text into the tool-tip buffer, cut to fit, always ending with its null.
void SetToolTip(const std::string& text) {
  const std::wstring wide = ToWideString(text);
  const size_t length = std::min(wide.size(), static_cast<size_t>(MvAcEntity::kToolTipLength - 1));
  std::wmemcpy(toolTipBuffer, wide.data(), length);
  toolTipBuffer[length] = L'\0';
}

bool IsFlex(MvProduct* product) { return product->IsKindOf(VCircFlex::Desc()); }
bool IsFlex2(MvProduct* product) { return product->IsKindOf(VCircFlex2::Desc()); }

// The class's grips with the diffuser box's rotation grip first, in world coordinates.
std::vector<MvGrip> ProductGrips(MvProduct* product) {
  // The order is a contract with subMoveGripPointsAt: a rotation grip, when there is one, has
  // number 0, and the size of this list tells where the joint grips begin.
  std::vector<MvGrip> grips;
  AcGePoint3d rotation;
  if (GetDiffusorBoxRotationGrip(product, rotation)) grips.emplace_back(rotation, "Rotation point");
  product->GetGripPoints(grips);
  return grips;
}

// The joint's text of the tool tip: its list text without a leading "V", its size, a
// flanged joint's flange type, then " < " and the product's text.
std::string JointToolTip(MvJoint* joint, const std::string& productText) {
  std::string text;
  joint->GetListInfo(text);
  // A text of just "V" is left alone, so the tool tip never loses its whole joint name.
  if (text.size() > 1 && text[0] == 'V') text.erase(0, 1);
  MvDimension* dimension = joint->GetDimension();
  if (dimension != nullptr && dimension->IsKindOf(MvCircDim::Desc())) {
    text += " " + FormatNumber(dimension->GetWidth(), 0);
  } else if (dimension != nullptr && dimension->IsKindOf(MvHeightWidthDim::Desc())) {
    // A section 400 wide and 200 high adds " 400x200"; the circular case above adds its width
    // alone.
    text += " " + FormatNumber(dimension->GetWidth(), 0) + "x" + FormatNumber(dimension->GetHeight(), 0);
  }
  if (joint->IsKindOf(VRectFlanged::Desc())) {
    text += " " + static_cast<VRectFlanged*>(joint)->GetFlangeTypeAsString(false);
  }
  return text + " < " + productText;
}

// The nearest snap: the points of the body's edges nearest the pick point as seen
// along the view direction. A modeler error ends the walk; the points found stay.
void AddNearestEdgePoints(MvProduct* product, const AcGePoint3d& pickPoint, const AcGeVector3d& viewDirection,
                          AcGePoint3dArray& snapPoints) {
  // A modeler of its own, not the global one, because the world drawing keeps its body in the
  // global context and a snap must not replace it.
  MvAcisModeler modeler;
  modeler.SetResolution(MvAcMain::ProjSettings().entityResolution);
  if (!modeler.MakeProductBody(product, MvAcisModeler::kInsulated, 0.0, false, false)) return;
  const AModeler::Body& body = modeler.GetBody();
  try {
    // Goes through the faces and, for each, round its ring of edges. The ring closes on its first
    // edge, so the test stands at the end of the loop: a test at the start would end it before any
    // edge was looked at.
    for (AModeler::Face* face = body.faceList(); face != nullptr; face = face->next()) {
      AModeler::Edge* first = face->edgeLoop();
      if (first == nullptr) continue;
      AModeler::Edge* edge = first;
      do {
        if (edge->isEulerEdge()) {
          // An edge stores only its start point; its end is the start of the next edge in the
          // ring.
          const AModeler::Point3d& a = edge->point();
          const AModeler::Point3d& b = edge->next()->point();
          const AcGeLineSeg3d segment(AcGePoint3d(a.x, a.y, a.z), AcGePoint3d(b.x, b.y, b.z));
          // Gives one candidate for each edge: the point of the segment that looks nearest to the
          // pick point along the view, which need not be the nearest in space.
          snapPoints.append(segment.projClosestPointTo(pickPoint, viewDirection));
        }
        edge = edge->next();
      } while (edge != nullptr && edge != first);
    }
  } catch (AModeler::ErrorCode code) {
    acutPrintf(L"Error: %d", static_cast<int>(code));
  }
}

// Moves the points of the grip numbers that lie in the duct's point list by the offset;
// a flexible reducer trims itself after each. The grips are the points in drawing
// coordinates, so the offset is carried into the duct's own before it moves them.
void MoveFlex2Points(VCircFlex2& flex, const AcDbIntArray& indices, const AcGeVector3d& offset) {
  // A vector takes the turn of the matrix but not its shift. For a duct turned 90 degrees about z,
  // a world offset of (10, 0, 0) becomes (0, -10, 0) in the duct's own coordinates.
  AcGeVector3d local = offset;
  local.transformBy(flex.GetMatrix().inverse());
  VCircFlexReducer* reducer = VCircFlexReducer::Cast(&flex);
  for (int index : indices) {
    // The list and its size are read anew for each number, since a reducer's trim in the round
    // before may have changed them. Numbers outside the list are passed over.
    std::vector<AcGePoint3d>& points = flex.GetPoints();
    if (index < 0 || index >= static_cast<int>(points.size())) continue;
    points[static_cast<std::size_t>(index)] += local;
    if (reducer != nullptr) reducer->SetLength();
  }
}

}  // namespace

// Null until someone installs it. The grip move then calls it, before moving anything, with the
// entity's id and the joint index of the dragged grip, or -1 when that grip is no joint's.
MvAcEntity::GripMoveNote MvAcEntity::gripMoveNote = nullptr;

// Each number gets one int on the heap, made on first use and handed out again later. Grip data
// stores the bare pointer as its app data, so the int must outlive the call that made the grips; a
// local would not.
int* MvAcEntity::GripIndexHolder(int index) {
  std::map<int, int*>& table = GripIndexTable();
  int*& holder = table[index];
  if (holder == nullptr) holder = new int(index);
  return holder;
}

// Carries the joint's origin from the product's own coordinates into the drawing's. The look-up
// comes first because GetSituation answers for the current product, which may be another entity's
// by now.
AcGePoint3d MvAcEntity::TransformJoint(MvJoint* joint) {
  GetProduct();
  const MvSituation situation = MvAcProductInterface::GetSituation();
  const AcGeVector3d x = situation.xAxis.normal();
  const AcGeVector3d y = situation.yAxis.normal();
  // The third axis is y turned a quarter about x, which keeps the frame right-handed: x (1, 0, 0)
  // and y (0, 1, 0) give z (0, 0, 1). With unit axes the frame turns and shifts but does not
  // scale.
  AcGeVector3d z = situation.yAxis;
  z.rotateBy(M_PI / 2.0, situation.xAxis);
  z.normalize();
  AcGeMatrix3d frame;
  frame.setCoordSystem(situation.origin, x, y, z);
  return frame * joint->situation.origin;
}

// As in the two setters after it, nothing happens when there is no product to change, and the
// caller is not told.
void MvAcEntity::SetCenter(const AcGePoint3d& point) {
  if (MvProduct* product = ProductToChange()) product->SetCenter(point);
}

void MvAcEntity::SetJointPosition(const AcGePoint3d& point, int jointIndex) {
  if (MvProduct* product = ProductToChange()) product->SetJointPosition(point, jointIndex);
}

void MvAcEntity::Stretch(const AcGePoint3d& from, const AcGePoint3d& to) {
  if (MvProduct* product = ProductToChange()) product->Stretch(from, to);
}

// Stretch points are the grip points in the same order, so the numbers coming back to
// subMoveStretchPointsAt can go straight to the grip move.
Acad::ErrorStatus MvAcEntity::getStretchPoints(AcGePoint3dArray& stretchPoints, AcDbIntArray& osnapModes,
                                               AcDbIntArray& geomIds) const {
  return subGetGripPoints(stretchPoints, osnapModes, geomIds);
}

// The order of the points is what gives a grip its number, and subMoveGripPointsAt decodes that
// number again: the class's grips come first, then one point per joint. A change of order here
// needs the same change there. The two flexible kinds return early with their own point lists and
// have no joint grips.
Acad::ErrorStatus MvAcEntity::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  MvProduct* product = GetProduct();
  if (product == nullptr) return Acad::eOk;
  if (IsFlex(product)) {
    static_cast<VCircFlex*>(product)->GetControlPoints(gripPoints, false);
    gripPoints.append(product->GetVisualCenter());
    return Acad::eOk;
  }
  if (VCircFlex2* flex = VCircFlex2::Cast(product)) {
    std::vector<AcGePoint3d> points;
    flex->GetWorldPoints(points);
    for (const AcGePoint3d& point : points) gripPoints.append(point);
    return Acad::eOk;
  }
  // Stands after the flexible kinds, so a position lock takes away the grips of the other products
  // only.
  if (product->IsPositionLocked()) return Acad::eOk;
  const std::vector<MvGrip> grips = ProductGrips(product);
  for (const MvGrip& grip : grips) gripPoints.append(grip.point);
  // The centre stands in when the class has no grips, so number 0 is never a joint. The move
  // counts at least one grip before the joints for the same reason.
  if (grips.empty()) gripPoints.append(product->GetVisualCenter());
  auto* self = const_cast<MvAcEntity*>(this);
  for (MvJointIterator it(&product->joints, false); !it.Done(); it++) {
    if (it.Joint() != nullptr) gripPoints.append(self->TransformJoint(it.Joint()));
  }
  return Acad::eOk;
}

Acad::ErrorStatus MvAcEntity::subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                               const AcGeVector3d& curViewDir, int bitflags) const {
  // The host's form makes one grip data per point of the point form above.
  const int first = grips.length();
  AcDbEntity::subGetGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
  for (int i = first; i < grips.length(); ++i) {
    grips[i]->setAppData(GripIndexHolder(i - first));
    grips[i]->setToolTipFunc(&MvAcEntity::GripToolTip);
    grips[i]->setHoverFunc(&MvAcEntity::GripHover);
  }
  return Acad::eOk;
}

// Turns the app data back into grip numbers, each pointing to an int from GripIndexHolder, and
// hands them to the form that does the move. Entries without app data are skipped.
Acad::ErrorStatus MvAcEntity::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                  int) {
  AcDbIntArray indices;
  for (void* data : gripAppData) {
    if (data != nullptr) indices.append(*static_cast<int*>(data));
  }
  subMoveGripPointsAt(indices, offset);
  return Acad::eOk;
}

Acad::ErrorStatus MvAcEntity::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (indices.isEmpty()) return AcDbEntity::subMoveStretchPointsAt(indices, offset);
  return subMoveGripPointsAt(indices, offset);
}

// Moves by grip number, as subGetGripPoints hands them out. The second flexible kind moves every
// listed point; the stretchable products and the diffuser box go by the first number alone. What
// no branch handles goes to the base class.
Acad::ErrorStatus MvAcEntity::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (indices.isEmpty()) return Acad::eOk;
  // Recorded before the product is fetched for changing, so undo has the state from before the
  // move.
  SavePartialUndoInfo();
  MvProduct* product = ProductToChange();
  if (product == nullptr) return AcDbEntity::subMoveGripPointsAt(indices, offset);
  // These read the current product, so they must come after ProductToChange has made this entity's
  // product current.
  AcGePoint3d start = MvAcProductInterface::StartPoint();
  AcGePoint3d end = MvAcProductInterface::EndPoint();
  const int first = indices[0];

  if (!IsFlex(product) && !IsFlex2(product)) {
    const int grips = std::max(1, static_cast<int>(ProductGrips(product).size()));
    int joint = -1;
    // Counts down to the joint behind the number. With two class grips and number 3, k starts at 1
    // and reaches 0 at the second joint. A number below the grip count starts k negative, and as
    // it only falls, joint stays -1.
    int k = first - grips;
    for (MvJointIterator it(&product->joints, false); !it.Done(); it++, --k) {
      if (k == 0) {
        joint = it.Index();
        break;
      }
    }
    if (gripMoveNote != nullptr) {
      gripMoveNote(objectId(), joint);
      // The note may look the product up; it is made current again for the move.
      product = GetProduct();
    }
  }

  if (VCircFlex2* flex = VCircFlex2::Cast(product)) {
    MoveFlex2Points(*flex, indices, offset);
    return Acad::eOk;
  }
  if (MvAcProductInterface::IsStretchable()) {
    AcGePoint3d kept;
    AcGePoint3d moved;
    // Number 1 drags the start and number 2 the end, while the opposite point is remembered in
    // kept.
    if (first == 1) {
      start += offset;
      kept = end;
      moved = start;
    } else if (first == 2) {
      end += offset;
      kept = start;
      moved = end;
    } else {
      return AcDbEntity::subMoveGripPointsAt(indices, offset);
    }
    if (product->Stretch(start, end)) {
      // Puts the joint at the far end back on the point that must not move: number 1 gives joint 1
      // with the old end, number 2 gives joint 0 with the old start.
      product->StretchJointPosition(std::abs(first - 2), kept);
    } else {
      product->SetJointPosition(moved, first);
    }
  } else if (IsFlex(product)) {
    auto* flex = static_cast<VCircFlex*>(product);
    for (int index : indices) {
      if (index < 0 || index >= VCircFlex::kControlPointCount) continue;
      // GetControlPoints fills a copy, so moving a point in it changes nothing until the whole set
      // is written back.
      AcGePoint3dArray points;
      flex->GetControlPoints(points, false);
      points[index] += offset;
      flex->SetControlPoints(points, false);
      return Acad::eOk;
    }
    return AcDbEntity::subMoveGripPointsAt(indices, offset);
  } else {
    AcGePoint3d rotation;
    // Only number 0 can be the rotation grip, and only when the product has one; a class grip or a
    // joint grip of such a product falls to the base class.
    if (first != 0 || !GetDiffusorBoxRotationGrip(product, rotation)) {
      return AcDbEntity::subMoveGripPointsAt(indices, offset);
    }
    AcGePoint3d target = product->GetMatrix() * rotation + offset;
    MoveDiffusorBoxRotationGrip(product, target);
  }
  return Acad::eOk;
}

// Joints answer the end and node snaps, the visual centre answers mid and insertion, and nearest
// needs a body built for the purpose. Other modes add no points and still succeed.
Acad::ErrorStatus MvAcEntity::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d& pickPoint,
                                                const AcGePoint3d&, const AcGeMatrix3d& viewXform,
                                                AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
  MvProduct* product = GetProduct();
  if (product == nullptr) return Acad::eOk;
  switch (osnapMode) {
    case AcDb::kOsModeEnd:
    case AcDb::kOsModeNode: {
      auto* self = const_cast<MvAcEntity*>(this);
      for (MvJointIterator it(&product->joints, false); !it.Done(); it++) {
        if (it.Joint() != nullptr) snapPoints.append(self->TransformJoint(it.Joint()));
      }
      break;
    }
    case AcDb::kOsModeMid:
    case AcDb::kOsModeIns:
      snapPoints.append(product->GetVisualCenter());
      break;
    case AcDb::kOsModeNear:
      // The third row of the view transform is the view's z axis in world coordinates: an identity
      // transform, a plan view, gives (0, 0, 1).
      AddNearestEdgePoints(product, pickPoint,
                           AcGeVector3d(viewXform(2, 0), viewXform(2, 1), viewXform(2, 2)), snapPoints);
      break;
    default:
      break;
  }
  return Acad::eOk;
}

// With no geometry in the entity, only the product's situation is transformed. A product with a
// locked position stays where it is, and the host is still told eOk.
Acad::ErrorStatus MvAcEntity::subTransformBy(const AcGeMatrix3d& xform) {
  MvProduct* product = GetProduct();
  if (product == nullptr) return AcDbEntity::subTransformBy(xform);
  SavePartialUndoInfo();
  product = ProductToChange();
  if (!product->IsPositionLocked()) product->situation.TransformBy(xform);
  return Acad::eOk;
}

// The host passes no entity here, so the text is for the current product, the one GripHover makes
// current for the entity under the cursor.
const ACHAR* MvAcEntity::GripToolTip(AcDbGripData* gripData) {
  MvProduct* product = MvAcProductInterface::GetProduct();
  if (product == nullptr) {
    SetToolTip(" ");
    return toolTipBuffer;
  }
  std::string text = ProductTypeText(product);
  if (const ProductDiscipline other = NonVentilationDiscipline(product); other.discipline != nullptr) {
    // Outside ventilation a round duct reads as a pipe, and the discipline's name and a colon go
    // in front.
    if (text == "Round duct") text = "pipe";
    text = std::string(other.discipline->queryDiscipline()) + ": " + text;
  }
  text += " " + product->productSizeName;
  SetToolTip(text);
  // The product's text is already set, and a joint within 0.001 of the grip replaces it with its
  // own. Where two joints share the spot, the later one in the walk wins.
  for (MvJointIterator it(&product->joints, true); !it.Done(); it++) {
    if (it.Joint() == nullptr) continue;
    if (product->GetGlobalJointPosition(it.Index()).distanceTo(gripData->gripPoint()) < 0.001) {
      SetToolTip(JointToolTip(it.Joint(), text));
    }
  }
  return toolTipBuffer;
}

// The entity is opened just so that GetProduct makes its product current for the tool tip, then
// closed again. An entity that can't be opened leaves the current product as it was.
AcDbGripOperations::ReturnValue MvAcEntity::GripHover(AcDbGripData*, const AcDbObjectId& entityId, int) {
  if (MvAcEntity* entity = OpenMvAcEntity(entityId, AcDb::kForRead)) {
    entity->GetProduct();
    entity->close();
  }
  return AcDbGripOperations::eOk;
}
