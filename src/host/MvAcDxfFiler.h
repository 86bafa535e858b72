// The adapter through which a record's InFields / OutFields work on the host's DXF
// filer: each typed item becomes groups of fixed codes, the same for writing and
// reading: text 1, Int and ULong 90, bool 70, real 1040; points and vectors are three
// reals, a situation nine (origin, first axis, second axis), dimensions one real
// (circular) or two (width, then height). Texts go through the ANSI code page whole,
// NUL bytes included; a text read with a character the code page lacks refuses the
// record (the host filer's error), which is then kept as it was read. Reals
// are written with the host's default precision, and a real read that is not a number
// becomes 0.
//
// A single-group read that meets another code pushes that group back, leaves the target
// unchanged, sets the host filer's error 50 ("\nError: expected group code %d") and
// still answers 0: the wrong group is reported through the host filer's status, and
// reading goes on with it. Point, vector and situation reads answer 34 when not all
// their reals were read, the target unchanged. No repair of situations here. A read
// that finds no group at all (the end of the object) is noted: the record was cut
// short (RecordCutShort).
//
// Ownership: the host filer is not owned; it must outlive the adapter. Whoever creates
// the adapter deletes it.
#pragma once

#include <vector>

#include "arx/AcResBuf.h"
#include "arx/Acad.h"
#include "filing/MvAcHostFiler.h"

class AcDbDxfFiler;

class MvAcDxfFiler : public MvAcHostFiler {
 public:
  static constexpr int kTextGroup = 1;
  static constexpr int kIntGroup = 90;
  static constexpr int kBoolGroup = 70;
  static constexpr int kRealGroup = 1040;

  explicit MvAcDxfFiler(AcDbDxfFiler* hostFiler);

  // Reads reals of group 1040 while fewer than count were read, appending them to
  // values; the first group of another code (or none at the end of the object) is given
  // back, the host filer's error is set for 1040 and reading stops. Gives the host
  // filer's status; the reals read before an error stay in values.
  static Acad::ErrorStatus ReadMultipleReal(AcDbDxfFiler* hostFiler, double count, std::vector<double>& values);
  // The host filer's error for an expected group that is not there.
  static void SetExpectedGroupError(AcDbDxfFiler* hostFiler, int expectedCode);

  MV_FILER_VALUE_OVERRIDES

  bool RecordCutShort() const override { return cutShort; }
  AcDbDatabase* HostDatabase() const override;
  bool NamesObjectsReadLater() const override { return true; }

 private:
  // The next group when it has the expected code (eOk). Otherwise a group read is
  // given back, the host filer's error is set for the expected code, and the answer is
  // eInvalidDxfCode, or the host's read status when there was no group to read.
  static Acad::ErrorStatus ReadExpected(AcDbDxfFiler* hostFiler, int expectedCode, resbuf& item);
  // The next group when it has the expected code (true); otherwise the error above,
  // and a missing group marks the record as cut short.
  bool ReadGroup(int expectedCode, resbuf& item);
  // n reals (at most 9) into values; false, values untouched, when not all could be read.
  bool ReadReals(int n, double* values);
  void WriteReals(const double* values, int n);
  // A point or vector as its three reals; 34 and the target untouched when not all
  // three could be read.
  template <class Triple>
  MvDef::ErrorStatus ReadTriple(Triple* value);
  template <class Triple>
  MvDef::ErrorStatus WriteTriple(const Triple& value);

  AcDbDxfFiler* hostFiler;  // not owned
  bool cutShort = false;     // a read found the end of the object
};
