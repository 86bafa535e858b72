/*
 * Finds the snap point nearest a picked point as seen on the screen. acedOsnap parses the mode
 * list, takes the pick from UCS to world, collects the entities drawn near it, gathers their
 * points through SnapPoints and compares them in display coordinates, then takes the winner back
 * to the UCS. IsOsnapModes runs the same parser, so both accept the same lists.
 */
#include "arx/AcEdOsnap.h"

#include <cwctype>
#include <limits>
#include <string>
#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbCustomOsnap.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdSelection.h"
#include "arx/AcEdSystemVariables.h"
#include "arx/AcRxClass.h"

namespace {

// One mode of the list: a host mode or an active custom one.
struct Mode {
  AcDb::OsnapMode host = AcDb::kOsModeEnd;
  // When set, this decides and host is ignored.
  AcDbCustomOsnapMode* custom = nullptr;
};

bool HostMode(std::wstring name, AcDb::OsnapMode& mode) {
  for (auto& c : name) c = static_cast<wchar_t>(std::towlower(c));
  if (!name.empty() && name[0] == L'_') name.erase(0, 1);
  struct Name {
    const wchar_t* text;
    AcDb::OsnapMode mode;
  };
  static const Name kNames[] = {{L"end", AcDb::kOsModeEnd},  {L"endp", AcDb::kOsModeEnd},
                                {L"mid", AcDb::kOsModeMid},  {L"cen", AcDb::kOsModeCen},
                                {L"nod", AcDb::kOsModeNode}, {L"node", AcDb::kOsModeNode},
                                {L"ins", AcDb::kOsModeIns},  {L"per", AcDb::kOsModePerp},
                                {L"perp", AcDb::kOsModePerp}, {L"nea", AcDb::kOsModeNear},
                                {L"near", AcDb::kOsModeNear}};
  for (const Name& n : kNames) {
    if (name == n.text) {
      mode = n.mode;
      return true;
    }
  }
  return false;
}

// The modes of the list; false when one is unknown.
bool ParseModes(const wchar_t* text, std::vector<Mode>& modes) {
  if (text == nullptr) return false;
  std::wstring list(text);
  size_t at = 0;
  // With <= an empty list or a trailing comma still gives an empty name, which HostMode does not
  // know. Names are not trimmed, so the blank in "_end, _mid" makes the second one unknown to it.
  while (at <= list.size()) {
    size_t end = list.find(L',', at);
    if (end == std::wstring::npos) end = list.size();
    const std::wstring name = list.substr(at, end - at);
    Mode mode;
    // Custom modes are asked first, so one that answers to a host mode's name takes its place.
    mode.custom = acdbCustomOsnapManager()->activeMode(name.c_str());
    if (mode.custom == nullptr && !HostMode(name, mode.host)) return false;
    modes.push_back(mode);
    at = end + 1;
  }
  return !modes.empty();
}

int Aperture() {
  resbuf value{};
  return acedGetVar(L"APERTURE", &value) == RTNORM ? value.resval.rint : 10;
}

void SnapPoints(AcDbEntity* entity, const Mode& mode, const AcGePoint3d& pick, const AcGeMatrix3d& view,
                AcGePoint3dArray& points) {
  AcDbIntArray ids;
  if (mode.custom == nullptr) {
    entity->getOsnapPoints(mode.host, 0, pick, pick, view, points, ids);
    return;
  }
  auto* info = AcDbCustomOsnapInfo::cast(entity->x(mode.custom->entityOsnapClass()));
  // An entity class without this protocol extension simply adds no points for the mode.
  if (info == nullptr) return;
  AcArray<AcGeCurve3d*> curves;
  AcDbIntArray curveIds;
  info->getOsnapInfo(entity, 0, pick, pick, view, points, ids, curves, curveIds);
}

}  // namespace

bool aced_detail::IsOsnapModes(const wchar_t* modes) {
  std::vector<Mode> parsed;
  return ParseModes(modes, parsed);
}

int acedOsnap(const ads_point point, const wchar_t* modes, ads_point result) {
  // Copied first so that each later error return leaves result equal to the point.
  for (int i = 0; i < 3; ++i) result[i] = point[i];
  std::vector<Mode> parsed;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr || !ParseModes(modes, parsed)) return RTERROR;
  AcGeMatrix3d ucs;
  acedGetCurrentUCS(ucs);
  const AcGePoint3d pick = ucs * AcGePoint3d(point[0], point[1], point[2]);
  const AcGeMatrix3d view = db->currentView().worldToDisplay();
  const AcGePoint3d pickOnScreen = view * pick;
  double best = std::numeric_limits<double>::infinity();
  AcGePoint3d snapped;
  // The aperture limits which entities are asked, not where their snap points lie: a line picked
  // at its middle can still give an end far outside the aperture.
  for (const AcDbObjectId& id : aced_detail::EntitiesNear(*db, point, Aperture())) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    AcGePoint3dArray points;
    for (const Mode& mode : parsed) SnapPoints(entity, mode, pick, view, points);
    entity->close();
    for (const AcGePoint3d& p : points) {
      const AcGePoint3d onScreen = view * p;
      // Depth is left out, so points at different heights compete by how they look in the view.
      // The strict < below keeps the first found of two equally near.
      const double d = std::hypot(onScreen.x - pickOnScreen.x, onScreen.y - pickOnScreen.y);
      if (d < best) {
        best = d;
        snapped = p;
      }
    }
  }
  if (!(best < std::numeric_limits<double>::infinity())) return RTERROR;
  const AcGePoint3d inUcs = ucs.inverse() * snapped;
  result[0] = inUcs.x;
  result[1] = inUcs.y;
  result[2] = inUcs.z;
  return RTNORM;
}
