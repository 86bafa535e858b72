/*
 * Answers the grip and transformation commands from prompts. GRIPS and GRIPMOVE share Pick and
 * GetGrips and must release the grip data with DeleteGrips; MOVE and ROTATE build one matrix and
 * let Transform apply it to each entity of the selection. Typed points are in UCS coordinates and
 * pass through World before they reach an entity.
 */
#include "GripCommands.h"

#include <cmath>
#include <string>

#include "PointText.h"
#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbEntity.h"
#include "arx/AcEdInput.h"
#include "arx/AcEdSelection.h"
#include "arx/AcEdSystemVariables.h"
#include "arx/AcUt.h"
#include "arx/AcUtText.h"

namespace {

// The matrix takes UCS coordinates to world coordinates and is fetched at each use, so a changed
// UCS takes effect at once.
AcGeMatrix3d Ucs() {
  AcGeMatrix3d ucs;
  acedGetCurrentUCS(ucs);
  return ucs;
}

AcGePoint3d World(const ads_point point) { return Ucs() * AcGePoint3d(point[0], point[1], point[2]); }

// The picked entity; false when nothing was picked.
bool Pick(AcDbObjectId& id) {
  ads_name entity;
  ads_point point;
  return acedEntSel(L"\nSelect object: ", entity, point) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk;
}

// The entity's grips as grip data, the caller's to delete.
bool GetGrips(const AcDbObjectId& id, AcDbGripDataPtrArray& grips) {
  // True says only that the entity could be opened; the number of grips may still be zero.
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
  entity->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0);
  entity->close();
  return true;
}

void DeleteGrips(AcDbGripDataPtrArray& grips) {
  for (AcDbGripData* grip : grips) delete grip;
  grips.removeAll();
}

// Entities that cannot be opened or refuse the matrix are passed over and not counted, so one of
// them does not stop the rest.
int Transform(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform) {
  int moved = 0;
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
    if (entity->transformBy(xform) == Acad::eOk) ++moved;
    entity->close();
  }
  return moved;
}

}  // namespace

bool GripsCommand() {
  AcDbObjectId id;
  AcDbGripDataPtrArray grips;
  if (!Pick(id) || !GetGrips(id, grips)) {
    acutPrintf(L"\nNothing picked\n");
    return false;
  }
  // The index printed is the number GRIPMOVE asks for; both commands get the grips through
  // GetGrips, with the same arguments.
  for (int i = 0; i < grips.length(); ++i) {
    AcDbGripData* grip = grips[i];
    if (grip->hoverFunc() != nullptr) grip->hoverFunc()(grip, id, 0);
    const ACHAR* tip = grip->toolTipFunc() != nullptr ? grip->toolTipFunc()(grip) : L"";
    const AcGePoint3d& p = grip->gripPoint();
    acutPrintf(L"\nGrip %d: %.4f,%.4f,%.4f %ls", i, p.x, p.y, p.z, tip != nullptr ? tip : L"");
  }
  acutPrintf(L"\n%d grip(s)\n", grips.length());
  DeleteGrips(grips);
  return true;
}

bool GripMoveCommand() {
  AcDbObjectId id;
  if (!Pick(id)) {
    acutPrintf(L"\nNothing picked\n");
    return false;
  }
  int number = 0;
  if (acedGetInt(L"\nGrip number: ", &number) != RTNORM) return false;
  ads_point typed;
  if (acedGetPoint(nullptr, L"\nDisplacement: ", typed) != RTNORM) return false;
  const ads_point zero = {0.0, 0.0, 0.0};
  // The difference of two transformed points drops the UCS origin and keeps its rotation. With the
  // origin at 10,0,0 and the x axis along world y, a typed 1,0,0 gives 10,1,0 minus 10,0,0, which
  // is 0,1,0.
  const AcGeVector3d offset = World(typed) - World(zero);

  AcDbGripDataPtrArray grips;
  // If the entity cannot be opened the array stays empty, and the range check below refuses every
  // number.
  GetGrips(id, grips);
  if (number < 0 || number >= grips.length()) {
    acutPrintf(L"\nNo grip %d; the entity has %d\n", number, grips.length());
    DeleteGrips(grips);
    return false;
  }
  AcDbVoidPtrArray appData;
  // The move identifies a grip by its application data, not by its index, so this pointer is taken
  // before the grip data are deleted.
  appData.append(grips[number]->appData());
  DeleteGrips(grips);
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return false;
  const Acad::ErrorStatus es = entity->moveGripPointsAt(appData, offset, 0);
  entity->close();
  if (es == Acad::eOk) {
    acutPrintf(L"\nGrip %d moved by %ls\n", number, ShownVector(offset).c_str());
  } else {
    acutPrintf(L"\nGrip %d not moved: %ls\n", number, acadErrorStatusText(es));
  }
  return es == Acad::eOk;
}

bool MoveCommand(const AcDbObjectIdArray& ids) {
  if (ids.isEmpty()) return false;
  ads_point base;
  ads_point second;
  if (acedGetPoint(nullptr, L"\nSpecify base point: ", base) != RTNORM) return false;
  // The first point is passed as the reference point of the second prompt, in UCS coordinates as
  // typed.
  if (acedGetPoint(base, L"\nSpecify second point: ", second) != RTNORM) return false;
  const int moved = Transform(ids, AcGeMatrix3d::translation(World(second) - World(base)));
  acutPrintf(L"\n%d moved\n", moved);
  return true;
}

bool RotateCommand(const AcDbObjectIdArray& ids) {
  if (ids.isEmpty()) return false;
  ads_point base;
  if (acedGetPoint(nullptr, L"\nSpecify base point: ", base) != RTNORM) return false;
  wchar_t answer[256];
  // The 1 lets the answer hold blanks. It is read as a string because it may be an angle or a
  // point.
  if (acedGetString(1, L"\nSpecify rotation angle or second point: ", answer, 256) != RTNORM) return false;
  const std::string text = acut_detail::WideToUtf8(answer);
  double angle = 0.0;
  AcGePoint3d second;
  // A comma marks a point. From base 0,0 the answer "1,1" gives atan2(1, 1), 45 degrees, the same
  // turn as the answer "45". The base is not converted here, since both points are in the UCS and
  // the angle is measured in its xy plane.
  if (text.find(',') != std::string::npos) {
    if (!ParsePointText(text, second)) {
      acutPrintf(L"\nInvalid point \"%ls\"\n", answer);
      return false;
    }
    angle = std::atan2(second.y - base[1], second.x - base[0]);
  } else {
    double degrees = 0.0;
    if (!ParseNumberText(text, degrees)) {
      acutPrintf(L"\nInvalid angle \"%ls\"\n", answer);
      return false;
    }
    angle = degrees * M_PI / 180.0;
  }
  const AcGeMatrix3d ucs = Ucs();
  // A vector takes only the rotation of the matrix, not its origin, so this is the direction of
  // the UCS z axis in the world.
  const AcGeVector3d axis = ucs * AcGeVector3d::kZAxis;
  const int turned = Transform(ids, AcGeMatrix3d::rotation(angle, axis, World(base)));
  acutPrintf(L"\n%d rotated\n", turned);
  return true;
}
