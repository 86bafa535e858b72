/*
 * Turns typed values into DXF groups and back. Reads run through ReadGroup and ReadExpected, which
 * check the group code before a value is taken; ReadReals repeats that for points, vectors and
 * situations. A code tells only the kind of value, not the field it belongs to, so a record must
 * read its items in the order it wrote them. After a wrong or absent group the single-value reads
 * still answer eOk, so callers must look at the host filer's status as well.
 */
#include "host/MvAcDxfFiler.h"

#include <cmath>

#include "arx/AcDbDxfFiler.h"
#include "util/MvUtil.h"

namespace {

// As in DWG, a real that is not a number ("nan" in a hand-made file) reads as 0.
double NumberOrZero(double value) { return std::isnan(value) ? 0.0 : value; }

}  // namespace

MvAcDxfFiler::MvAcDxfFiler(AcDbDxfFiler* hostFiler) : hostFiler(hostFiler) {}

void MvAcDxfFiler::SetExpectedGroupError(AcDbDxfFiler* hostFiler, int expectedCode) {
  hostFiler->setError(Acad::eInvalidDxfCode, L"\nError: expected group code %d", expectedCode);
}

Acad::ErrorStatus MvAcDxfFiler::ReadExpected(AcDbDxfFiler* hostFiler, int expectedCode, resbuf& item) {
  const Acad::ErrorStatus es = hostFiler->readItem(&item);
  if (es == Acad::eOk && item.restype == expectedCode) return Acad::eOk;
  // At the end of the object there is no group to give back.
  if (es == Acad::eOk) hostFiler->pushBackItem();
  // A group whose value is no value of its code has been said by the reader: that, not
  // the code, is what is wrong.
  if (es == Acad::eOk || es == Acad::eEndOfObject) SetExpectedGroupError(hostFiler, expectedCode);
  // A group of the wrong code was itself read well, so its eOk becomes eInvalidDxfCode. Other
  // statuses pass unchanged, which lets ReadGroup tell a wrong group from an absent one.
  return es == Acad::eOk ? Acad::eInvalidDxfCode : es;
}

Acad::ErrorStatus MvAcDxfFiler::ReadMultipleReal(AcDbDxfFiler* hostFiler, double count, std::vector<double>& values) {
  // The count is a real, so a fraction rounds up: 2.5 reads three values, since 0, 1 and 2 are all
  // below it. Zero, a negative count or a NaN reads none.
  for (int read = 0; read < count; ++read) {
    resbuf item;
    if (ReadExpected(hostFiler, kRealGroup, item) != Acad::eOk) break;
    values.push_back(item.resval.rreal);
  }
  return hostFiler->filerStatus();
}

bool MvAcDxfFiler::ReadGroup(int expectedCode, resbuf& item) {
  const Acad::ErrorStatus es = ReadExpected(hostFiler, expectedCode, item);
  // After a wrong code the group is still there to be read, so the record does not count as short.
  // Any other failure sets the flag, and no later read clears it.
  if (es != Acad::eOk && es != Acad::eInvalidDxfCode) cutShort = true;
  return es == Acad::eOk;
}

bool MvAcDxfFiler::ReadReals(int n, double* values) {
  constexpr int kMost = 9;  // a situation
  // The reals gather here first: if the third of three is absent, values stays as it was, though
  // the two groups before it are used up.
  double read[kMost];
  for (int i = 0; i < n && i < kMost; ++i) {
    resbuf item;
    if (!ReadGroup(kRealGroup, item)) return false;
    read[i] = item.resval.rreal;
  }
  for (int i = 0; i < n && i < kMost; ++i) values[i] = NumberOrZero(read[i]);
  return true;
}

void MvAcDxfFiler::WriteReals(const double* values, int n) {
  for (int i = 0; i < n; ++i) hostFiler->writeDouble(kRealGroup, values[i], AcDb::kDfltPrec);
}

MvDef::ErrorStatus MvAcDxfFiler::ReadString(std::string* value) {
  resbuf item;
  if (!ReadGroup(kTextGroup, item)) return MvDef::eOk;
  // A plain string pointer ends at the first NUL, so the whole text is preferred where the filer
  // has one.
  const std::wstring* whole = hostFiler->itemText();
  const std::wstring text = whole != nullptr ? *whole : item.resval.rstring != nullptr ? item.resval.rstring : L"";
  std::string bytes;
  if (!ModuleText(text, bytes)) {
    // Never a changed text: the record that holds it is refused and kept as it was read.
    hostFiler->setError(Acad::eFilerError, L"\nError: a text the product cannot hold (group %d)", kTextGroup);
    return MvDef::eFilerError;
  }
  *value = std::move(bytes);
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDxfFiler::WriteString(std::string value) {
  hostFiler->writeString(kTextGroup, HostText(value));
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDxfFiler::ReadInt(int* value) {
  resbuf item;
  if (ReadGroup(kIntGroup, item)) *value = item.resval.rlong;
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDxfFiler::WriteInt(int value) {
  hostFiler->writeInt32(kIntGroup, value);
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDxfFiler::ReadULong(std::uint32_t* value) {
  resbuf item;
  // The signed group value wraps back to the unsigned one: -1 becomes 4294967295.
  if (ReadGroup(kIntGroup, item)) *value = static_cast<std::uint32_t>(item.resval.rlong);
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDxfFiler::WriteULong(std::uint32_t value) {
  hostFiler->writeUInt32(kIntGroup, value);
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDxfFiler::ReadBoolean(bool* value) {
  resbuf item;
  // A negative value reads as false, just as 0 does.
  if (ReadGroup(kBoolGroup, item)) *value = item.resval.rint > 0;
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDxfFiler::WriteBoolean(bool value) {
  hostFiler->writeBool(kBoolGroup, value);
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDxfFiler::ReadDouble(double* value) {
  resbuf item;
  if (ReadGroup(kRealGroup, item)) *value = NumberOrZero(item.resval.rreal);
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDxfFiler::WriteDouble(double value) {
  WriteReals(&value, 1);
  return MvDef::eOk;
}

template <class Triple>
MvDef::ErrorStatus MvAcDxfFiler::ReadTriple(Triple* value) {
  double xyz[3];
  if (!ReadReals(3, xyz)) return MvDef::eMissingValues;
  value->set(xyz[0], xyz[1], xyz[2]);
  return MvDef::eOk;
}

template <class Triple>
MvDef::ErrorStatus MvAcDxfFiler::WriteTriple(const Triple& value) {
  const double xyz[3] = {value.x, value.y, value.z};
  WriteReals(xyz, 3);
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDxfFiler::ReadPoint(AcGePoint3d* value) { return ReadTriple(value); }

MvDef::ErrorStatus MvAcDxfFiler::WritePoint(AcGePoint3d value) { return WriteTriple(value); }

MvDef::ErrorStatus MvAcDxfFiler::ReadVector(AcGeVector3d* value) { return ReadTriple(value); }

MvDef::ErrorStatus MvAcDxfFiler::WriteVector(AcGeVector3d value) { return WriteTriple(value); }

MvDef::ErrorStatus MvAcDxfFiler::ReadSituation(MvSituation* value) {
  // Places 0 to 2 are the origin, 3 to 5 the x axis and 6 to 8 the y axis; WriteSituation must
  // fill the same places.
  double v[9];
  if (!ReadReals(9, v)) return MvDef::eMissingValues;
  value->origin.set(v[0], v[1], v[2]);
  value->xAxis.set(v[3], v[4], v[5]);
  value->yAxis.set(v[6], v[7], v[8]);
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcDxfFiler::WriteSituation(MvSituation value) {
  const double v[9] = {value.origin.x, value.origin.y, value.origin.z, value.xAxis.x, value.xAxis.y,
                       value.xAxis.z,  value.yAxis.x,  value.yAxis.y,  value.yAxis.z};
  WriteReals(v, 9);
  return MvDef::eOk;
}

// Null for an adapter made without a host filer; the reads and writes need one.
AcDbDatabase* MvAcDxfFiler::HostDatabase() const { return hostFiler != nullptr ? hostFiler->database() : nullptr; }
