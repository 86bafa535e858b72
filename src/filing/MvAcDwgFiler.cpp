#include "filing/MvAcDwgFiler.h"

#include <cmath>
#include <numbers>

#include "arx/AcDbDwgFiler.h"
#include "util/MvUtil.h"
#include "win/WinCodePage.h"

namespace {

MvDef::ErrorStatus ReadResult(Acad::ErrorStatus es) { return es == Acad::eOk ? MvDef::eOk : MvDef::eFilerError; }

// Accepted deviation of the two axes of a read situation from a right angle.
constexpr double kRightAngleTolerance = 1e-10;
// A second axis read this close to unit length is kept as it stands.
constexpr double kUnitLengthTolerance = 1e-12;

}  // namespace

MvAcDwgFiler::MvAcDwgFiler(AcDbDwgFiler* hostFiler) : hostFiler(hostFiler) {}

MvDef::ErrorStatus MvAcDwgFiler::ReadString(std::string* value) {
  std::wstring wide;
  const Acad::ErrorStatus es = hostFiler->readString(wide);
  if (es != Acad::eOk) return ReadResult(es);
  std::string bytes;
  if (!ModuleText(wide, bytes)) {
    // Never a changed text: the record that holds it is refused and kept as it was read.
    hostFiler->setFilerStatus(Acad::eFilerError);
    return MvDef::eFilerError;
  }
  *value = std::move(bytes);
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDwgFiler::WriteString(std::string value) {
  hostFiler->writeString(HostText(value));
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDwgFiler::ReadInt(int* value) {
  Adesk::Int32 read = 0;
  const Acad::ErrorStatus es = hostFiler->readInt32(&read);
  if (es == Acad::eOk) *value = read;
  return ReadResult(es);
}

MvDef::ErrorStatus MvAcDwgFiler::WriteInt(int value) {
  hostFiler->writeInt32(value);
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDwgFiler::ReadULong(std::uint32_t* value) {
  Adesk::Int32 read = 0;
  const Acad::ErrorStatus es = hostFiler->readInt32(&read);
  if (es == Acad::eOk) *value = static_cast<std::uint32_t>(read);
  return ReadResult(es);
}

MvDef::ErrorStatus MvAcDwgFiler::WriteULong(std::uint32_t value) {
  hostFiler->writeInt32(static_cast<Adesk::Int32>(value));
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDwgFiler::ReadBoolean(bool* value) {
  bool read = false;
  const Acad::ErrorStatus es = hostFiler->readBool(&read);
  if (es == Acad::eOk) *value = read;
  return ReadResult(es);
}

MvDef::ErrorStatus MvAcDwgFiler::WriteBoolean(bool value) {
  hostFiler->writeBool(value);
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDwgFiler::ReadDouble(double* value) {
  double read = 0.0;
  const Acad::ErrorStatus es = hostFiler->readDouble(&read);
  if (es == Acad::eOk) *value = std::isnan(read) ? 0.0 : read;
  return ReadResult(es);
}

MvDef::ErrorStatus MvAcDwgFiler::WriteDouble(double value) {
  hostFiler->writeDouble(value);
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDwgFiler::ReadPoint(AcGePoint3d* value) {
  AcGePoint3d read;
  const Acad::ErrorStatus es = hostFiler->readPoint3d(&read);
  if (es == Acad::eOk) *value = read;
  return ReadResult(es);
}

MvDef::ErrorStatus MvAcDwgFiler::WritePoint(AcGePoint3d value) {
  hostFiler->writePoint3d(value);
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDwgFiler::ReadVector(AcGeVector3d* value) {
  AcGeVector3d read;
  const Acad::ErrorStatus es = hostFiler->readVector3d(&read);
  if (es == Acad::eOk) *value = read;
  return ReadResult(es);
}

MvDef::ErrorStatus MvAcDwgFiler::WriteVector(AcGeVector3d value) {
  hostFiler->writeVector3d(value);
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDwgFiler::ReadSituation(MvSituation* value) {
  MvDef::ErrorStatus es = ReadPoint(&value->origin);
  if (es == MvDef::eOk) es = ReadVector(&value->xAxis);
  if (es == MvDef::eOk) es = ReadVector(&value->yAxis);
  // Placements are used as frames: a second axis that is parallel or skewed to the
  // first would give singular or sheared matrices, so it is set at right angles, and one
  // of another length is made a unit vector. A sound frame is kept to the last bit: what
  // was written is read back (the products normalise when they make a placement).
  const AcGeVector3d unitY = value->yAxis.normal();
  if (unitY.isParallelTo(value->xAxis)) {
    value->yAxis = value->xAxis.perpVector();
  } else if (!IsEqualTol(unitY.angleTo(value->xAxis), std::numbers::pi / 2, kRightAngleTolerance)) {
    value->yAxis = value->xAxis.crossProduct(unitY).crossProduct(value->xAxis);
  } else if (!IsEqualTol(value->yAxis.length(), 1.0, kUnitLengthTolerance)) {
    value->yAxis = unitY;
  }
  return es;
}

MvDef::ErrorStatus MvAcDwgFiler::WriteSituation(MvSituation value) {
  WritePoint(value.origin);
  WriteVector(value.xAxis);
  WriteVector(value.yAxis);
  return MvDef::eOk;
}

AcDbDatabase* MvAcDwgFiler::HostDatabase() const { return hostFiler != nullptr ? hostFiler->database() : nullptr; }
