#include "arx/AcEdSystemVariables.h"

#include <cwctype>
#include <string>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"

namespace {

enum class Var { kAngbase, kElevation, kOrthomode, kPickstyle, kUcsfollow, kUcsorg, kUcsxdir, kUcsydir, kUnknown };

Var Find(const wchar_t* name) {
  if (name == nullptr) return Var::kUnknown;
  std::wstring upper(name);
  for (auto& c : upper) c = static_cast<wchar_t>(std::towupper(c));
  static const std::pair<const wchar_t*, Var> kNames[] = {
      {L"ANGBASE", Var::kAngbase},     {L"ELEVATION", Var::kElevation}, {L"ORTHOMODE", Var::kOrthomode},
      {L"PICKSTYLE", Var::kPickstyle}, {L"UCSFOLLOW", Var::kUcsfollow}, {L"UCSORG", Var::kUcsorg},
      {L"UCSXDIR", Var::kUcsxdir},     {L"UCSYDIR", Var::kUcsydir},
  };
  for (const auto& [known, var] : kNames) {
    if (upper == known) return var;
  }
  return Var::kUnknown;
}

AcDbDatabase* Working() { return acdbHostApplicationServices()->workingDatabase(); }

void PutReal(resbuf* result, double value) {
  result->restype = RTREAL;
  result->resval.rreal = value;
}

void PutShort(resbuf* result, int value) {
  result->restype = RTSHORT;
  result->resval.rint = static_cast<short>(value);
}

void PutPoint(resbuf* result, double x, double y, double z) {
  result->restype = RT3DPOINT;
  result->resval.rpoint[0] = x;
  result->resval.rpoint[1] = y;
  result->resval.rpoint[2] = z;
}

bool ReadReal(const resbuf* value, double& out) {
  if (value->restype == RTREAL) {
    out = value->resval.rreal;
    return true;
  }
  if (value->restype == RTSHORT) {
    out = value->resval.rint;
    return true;
  }
  return false;
}

bool ReadSwitch(const resbuf* value, bool& out) {
  if (value->restype != RTSHORT || value->resval.rint < 0 || value->resval.rint > 1) return false;
  out = value->resval.rint == 1;
  return true;
}

}  // namespace

int acedGetVar(const wchar_t* name, resbuf* result) {
  AcDbDatabase* db = Working();
  const Var var = Find(name);
  if (db == nullptr || result == nullptr || var == Var::kUnknown) return RTERROR;
  switch (var) {
    case Var::kAngbase:
      PutReal(result, db->angbase());
      break;
    case Var::kElevation:
      PutReal(result, db->elevation());
      break;
    case Var::kOrthomode:
      PutShort(result, db->orthomode() ? 1 : 0);
      break;
    case Var::kPickstyle:
      PutShort(result, db->pickstyle());
      break;
    case Var::kUcsfollow:
      PutShort(result, db->ucsfollow() ? 1 : 0);
      break;
    case Var::kUcsorg:
      PutPoint(result, db->ucsorg().x, db->ucsorg().y, db->ucsorg().z);
      break;
    case Var::kUcsxdir:
      PutPoint(result, db->ucsxdir().x, db->ucsxdir().y, db->ucsxdir().z);
      break;
    case Var::kUcsydir:
      PutPoint(result, db->ucsydir().x, db->ucsydir().y, db->ucsydir().z);
      break;
    case Var::kUnknown:
      return RTERROR;
  }
  return RTNORM;
}

int acedSetVar(const wchar_t* name, const resbuf* value) {
  AcDbDatabase* db = Working();
  const Var var = Find(name);
  if (db == nullptr || value == nullptr) return RTERROR;
  double real = 0.0;
  bool on = false;
  Acad::ErrorStatus es = Acad::eInvalidInput;
  switch (var) {
    case Var::kAngbase:
      if (ReadReal(value, real)) es = db->setAngbase(real);
      break;
    case Var::kElevation:
      if (ReadReal(value, real)) es = db->setElevation(real);
      break;
    case Var::kOrthomode:
      if (ReadSwitch(value, on)) es = db->setOrthomode(on);
      break;
    case Var::kUcsfollow:
      if (ReadSwitch(value, on)) es = db->setUcsfollow(on);
      break;
    case Var::kPickstyle:
      if (value->restype == RTSHORT) es = db->setPickstyle(value->resval.rint);
      break;
    default:
      break;
  }
  return es == Acad::eOk ? RTNORM : RTERROR;
}

Acad::ErrorStatus acedGetCurrentUCS(AcGeMatrix3d& mat) {
  AcDbDatabase* db = Working();
  if (db == nullptr) return Acad::eNoDatabase;
  const AcGeVector3d x = db->ucsxdir();
  const AcGeVector3d y = db->ucsydir();
  mat.setCoordSystem(db->ucsorg(), x, y, x.crossProduct(y));
  return Acad::eOk;
}

Acad::ErrorStatus acedSetCurrentUCS(const AcGeMatrix3d& mat) {
  AcDbDatabase* db = Working();
  if (db == nullptr) return Acad::eNoDatabase;
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  mat.getCoordSystem(origin, x, y, z);
  if (!x.isUnitLength() || !y.isUnitLength() || !x.isPerpendicularTo(y) || !z.isEqualTo(x.crossProduct(y))) {
    return Acad::eInvalidInput;
  }
  return db->setUcs(origin, x, y);
}
