/*
 * Runs a drag as a single sample through the editor's prompts. drag calls the derived sampler,
 * which can use the acquire methods; these pass controls and keywords to acedInitGet, take a base
 * point from world to UCS, prompt, and turn a point answer back into world coordinates. Answers
 * that are no point or angle go through OtherAnswer, which maps editor codes to DragStatus. append
 * is a separate step that puts the entity into the current space.
 */
#include "arx/AcEdJig.h"

#include <sstream>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLayout.h"
#include "arx/AcEdInput.h"
#include "arx/AcEdSystemVariables.h"
#include "arx/AcResBuf.h"

namespace {

constexpr short kWorld = 0;
constexpr short kUcs = 1;

// The point between the world and the current UCS; the point as it is without a working
// database.
AcGePoint3d Trans(const AcGePoint3d& point, short from, short to) {
  resbuf rbFrom{};
  resbuf rbTo{};
  rbFrom.restype = RTSHORT;
  rbFrom.resval.rint = from;
  rbTo.restype = RTSHORT;
  rbTo.resval.rint = to;
  const ads_point in = {point.x, point.y, point.z};
  ads_point out;
  if (acedTrans(in, &rbFrom, &rbTo, 0, out) != RTNORM) return point;
  return {out[0], out[1], out[2]};
}

// The number of the keyword in the space-separated list, from kKW1; kOther when it is
// none of them or beyond the ninth.
AcEdJig::DragStatus KeywordStatus(const std::wstring& keywords, const std::wstring& answer) {
  // The comparison is exact, which suffices because acedGetInput gives back the full keyword and
  // not the part typed. With the list "Base Undo Exit", the answer "Undo" is the second word and
  // gives kKW2.
  std::wistringstream words(keywords);
  std::wstring word;
  int number = 0;
  while (words >> word) {
    ++number;
    if (word == answer) {
      return number <= AcEdJig::kKW9 ? static_cast<AcEdJig::DragStatus>(number) : AcEdJig::kOther;
    }
  }
  return AcEdJig::kOther;
}

// The status of an answer that is no point or angle.
AcEdJig::DragStatus OtherAnswer(int status, const std::wstring& keywords) {
  switch (status) {
    case RTNONE:
      return AcEdJig::kNull;
    case RTCAN:
      return AcEdJig::kCancel;
    case RTKWORD: {
      wchar_t keyword[512] = L"";
      if (acedGetInput(keyword, 512) != RTNORM) return AcEdJig::kOther;
      return KeywordStatus(keywords, keyword);
    }
    default:
      return AcEdJig::kOther;
  }
}

}  // namespace

AcEdJig::DragStatus AcEdJig::drag() {
  const DragStatus status = sampler();
  if (status == kNormal) update();
  return status == kNoChange ? kNormal : status;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point) { return acquire(point, nullptr); }

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint) {
  return acquire(point, &basePoint);
}

void AcEdJig::initGet() const {
  int flags = 0;
  // This control permits what the editor's flag forbids, so its test is inverted; the other two
  // carry over directly. The default controls, 2 | 128, give flags 0.
  if ((controls_ & kNullResponseAccepted) == 0) flags |= RSG_NONULL;
  if ((controls_ & kNoZeroResponseAccepted) != 0) flags |= RSG_NOZERO;
  if ((controls_ & kNoNegativeResponseAccepted) != 0) flags |= RSG_NONEG;
  acedInitGet(flags, keywords_.empty() ? nullptr : keywords_.c_str());
}

AcEdJig::DragStatus AcEdJig::acquire(AcGePoint3d& point, const AcGePoint3d* basePoint) {
  // Needed before each prompt, since acedInitGet holds for the next prompt only.
  initGet();
  ads_point base = {0, 0, 0};
  if (basePoint != nullptr) {
    const AcGePoint3d ucs = Trans(*basePoint, kWorld, kUcs);
    base[0] = ucs.x;
    base[1] = ucs.y;
    base[2] = ucs.z;
  }
  ads_point picked;
  const int status = acedGetPoint(basePoint != nullptr ? base : nullptr, prompt_.c_str(), picked);
  switch (status) {
    case RTNORM:
      // Flattened while still in UCS coordinates: after Trans, z is the world's, and in a tilted
      // UCS clearing it would move the point off the UCS plane.
      if ((controls_ & kAccept3dCoordinates) == 0) picked[2] = 0;
      point = Trans(AcGePoint3d(picked[0], picked[1], picked[2]), kUcs, kWorld);
      return kNormal;
    default:
      return OtherAnswer(status, keywords_);
  }
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle, const AcGePoint3d& basePoint) {
  initGet();
  const AcGePoint3d ucs = Trans(basePoint, kWorld, kUcs);
  const ads_point base = {ucs.x, ucs.y, ucs.z};
  ads_real answer = 0;
  const int status = acedGetAngle(base, prompt_.c_str(), &answer);
  if (status != RTNORM) return OtherAnswer(status, keywords_);
  angle = answer;
  return kNormal;
}

AcDbObjectId AcEdJig::append() {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  AcDbEntity* dragged = entity();
  if (database == nullptr || dragged == nullptr) return AcDbObjectId::kNull;
  AcDbBlockTableRecord* space = nullptr;
  const AcDbObjectId spaceId = acdbHostApplicationServices()->layoutManager()->currentSpaceId(database);
  if (acdbOpenObject(space, spaceId, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  // A failed append gives the null id whatever the call left in id; the space is closed either
  // way.
  if (space->appendAcDbEntity(id, dragged) != Acad::eOk) id = AcDbObjectId::kNull;
  space->close();
  return id;
}
