#include "arx/AcEdJig.h"

#include <sstream>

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

AcEdJig::DragStatus AcEdJig::acquire(AcGePoint3d& point, const AcGePoint3d* basePoint) {
  acedInitGet(0, keywords_.empty() ? nullptr : keywords_.c_str());
  ads_point base = {0, 0, 0};
  if (basePoint != nullptr) {
    const AcGePoint3d ucs = Trans(*basePoint, kWorld, kUcs);
    base[0] = ucs.x;
    base[1] = ucs.y;
    base[2] = ucs.z;
  }
  ads_point picked;
  switch (acedGetPoint(basePoint != nullptr ? base : nullptr, prompt_.c_str(), picked)) {
    case RTNORM:
      point = Trans(AcGePoint3d(picked[0], picked[1], picked[2]), kUcs, kWorld);
      return kNormal;
    case RTNONE:
      return kNull;
    case RTCAN:
      return kCancel;
    case RTKWORD: {
      wchar_t keyword[512] = L"";
      if (acedGetInput(keyword, 512) != RTNORM) return kOther;
      return KeywordStatus(keywords_, keyword);
    }
    default:
      return kOther;
  }
}
