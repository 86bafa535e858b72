#include "host/MvAcSystemVariables.h"

#include "arx/AcDbDatabase.h"
#include "arx/AcEdSystemVariables.h"
#include "win/WinCodePage.h"

namespace {
constexpr int kUcsFollowFailed = 2;
}  // namespace

bool MvAcGetSysVarReal(const char* name, double& value) {
  resbuf result;
  if (acedGetVar(win::AnsiToWide(name).c_str(), &result) != RTNORM || result.restype != RTREAL) return false;
  value = result.resval.rreal;
  return true;
}

AcGeMatrix3d MvAcGetUcsMatrix(AcDbDatabase* database) {
  const AcGeVector3d x = database->ucsxdir();
  const AcGeVector3d y = database->ucsydir();
  AcGeMatrix3d matrix;
  matrix.setCoordSystem(database->ucsorg(), x, y, x.crossProduct(y));
  return matrix;
}

int SetCurrentUcsNoFollow(const AcGeMatrix3d& ucs) {
  resbuf follow;
  if (acedGetVar(L"UCSFOLLOW", &follow) != RTNORM) return kUcsFollowFailed;
  resbuf off;
  off.restype = RTSHORT;
  off.resval.rint = 0;
  if (acedSetVar(L"UCSFOLLOW", &off) != RTNORM) return kUcsFollowFailed;
  const Acad::ErrorStatus es = acedSetCurrentUCS(ucs);
  const bool restored = acedSetVar(L"UCSFOLLOW", &follow) == RTNORM;
  if (es != Acad::eOk) return es;
  return restored ? 0 : kUcsFollowFailed;
}
