/*
 * Reads host system variables by narrow name and carries points and directions between the world,
 * user and display coordinate systems. The typed readers share one helper and check the type of
 * the result before they touch the output. A UCS matrix comes either from the system variables or
 * from the fields of a given database, and both ways build Z as X × Y. Setting the UCS is
 * bracketed by switching UCSFOLLOW off and putting its old value back.
 */
#include "host/MvAcSystemVariables.h"

#include "arx/AcDbDatabase.h"
#include "arx/AcEdSystemVariables.h"
#include "arx/AcUt.h"
#include "win/WinCodePage.h"

namespace {

constexpr int kUcsFollowFailed = 2;
constexpr short kWorld = 0;
constexpr short kUcs = 1;
constexpr short kDisplay = 2;

// The value of the variable; false when it cannot be read. A text value is freed here,
// since no caller wants one.
bool Read(const char* name, resbuf& result) {
  if (acedGetVar(win::AnsiToWide(name).c_str(), &result) != RTNORM) return false;
  // The type stays RTSTR after the text is freed, and that is how the typed readers still reject
  // such a value.
  if (result.restype == RTSTR) acutDelString(result.resval.rstring);
  return true;
}

template <class PointOrVector>
bool ReadPoint(const char* name, PointOrVector& value) {
  resbuf result;
  if (!Read(name, result) || result.restype != RT3DPOINT) return false;
  value.set(result.resval.rpoint[0], result.resval.rpoint[1], result.resval.rpoint[2]);
  return true;
}

// The point translated from one coordinate system to another; unchanged when the host
// cannot translate it.
AcGePoint3d Translate(const AcGePoint3d& point, short from, short to) {
  resbuf fromCode, toCode;
  fromCode.restype = toCode.restype = RTSHORT;
  fromCode.resval.rint = from;
  toCode.resval.rint = to;
  const ads_point in = {point.x, point.y, point.z};
  // Preset to the input because the status of acedTrans is not looked at; when the call fails,
  // these values are what the caller gets.
  ads_point out = {point.x, point.y, point.z};
  // The 0 passes the triple as a point, not a displacement, so a shift of the origin between the
  // two systems is included.
  acedTrans(in, &fromCode, &toCode, 0, out);
  return {out[0], out[1], out[2]};
}

// Reads a UCS variable for MvAcGetUcsMatrixFromSysVars: false when it cannot be read; a
// value of another type is reported and its first three reals are used.
bool ReadUcsVariable(const char* name, double (&value)[3]) {
  resbuf result;
  if (!Read(name, result)) return false;
  if (result.restype != RT3DPOINT) acutPrintf(L"%ls not a point.\n", win::AnsiToWide(name).c_str());
  for (int k = 0; k < 3; ++k) value[k] = result.resval.rpoint[k];
  return true;
}

}  // namespace

bool MvAcGetSysVarReal(const char* name, double& value) {
  resbuf result;
  if (!Read(name, result) || result.restype != RTREAL) return false;
  value = result.resval.rreal;
  return true;
}

bool MvAcGetSysVarPoint(const char* name, AcGePoint3d& point) { return ReadPoint(name, point); }
bool MvAcGetSysVarPoint(const char* name, AcGeVector3d& vector) { return ReadPoint(name, vector); }

bool MvAcGetUcsMatrixFromSysVars(AcGeMatrix3d& matrix) {
  matrix.setToIdentity();
  double origin[3], x[3], y[3];
  if (!ReadUcsVariable("UCSORG", origin) || !ReadUcsVariable("UCSXDIR", x) || !ReadUcsVariable("UCSYDIR", y)) {
    return false;
  }
  const AcGeVector3d xAxis(x[0], x[1], x[2]);
  const AcGeVector3d yAxis(y[0], y[1], y[2]);
  matrix.setCoordSystem(AcGePoint3d(origin[0], origin[1], origin[2]), xAxis, yAxis, xAxis.crossProduct(yAxis));
  return true;
}

AcGePoint3d MvAcUcsToWcsPoint(const AcGePoint3d& point) { return Translate(point, kUcs, kWorld); }

AcGeVector3d MvAcUcsToWcsVector(const AcGeVector3d& direction) {
  // The origin shift sits in both translated points and cancels in the difference. With an
  // unrotated UCS at (10,0,0), the direction (0,3,0) gives (10,3,0) - (10,0,0) = (0,3,0), which is
  // returned as (0,1,0).
  const AcGePoint3d origin = Translate(AcGePoint3d::kOrigin, kUcs, kWorld);
  const AcGePoint3d tip = Translate(AcGePoint3d::kOrigin + direction, kUcs, kWorld);
  return (tip - origin).normal(AcGeContext::gTol);
}

AcGePoint3d MvAcDcsToWcsPoint(const AcGePoint3d& point) { return Translate(point, kDisplay, kWorld); }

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
  // Restored before es is examined, so that a refused UCS change does not skip putting UCSFOLLOW
  // back. When both fail, the status of the UCS change is the one reported.
  const bool restored = acedSetVar(L"UCSFOLLOW", &follow) == RTNORM;
  if (es != Acad::eOk) return es;
  return restored ? 0 : kUcsFollowFailed;
}

int MvAcSetCurrentUcs(const AcGeMatrix3d& ucs) { return SetCurrentUcsNoFollow(ucs); }
