/*
 * Reads and writes the pairs through the shared record set functions, giving them a tag and a
 * per-record lambda. Both lambdas must keep the same field order.
 */
#include "room_text/MvSubClasses.h"

#include "room_text/MvRecordSet.h"

namespace {
constexpr const char* kTag = "MvSubClasses";
}  // namespace

bool MvSubClasses::InFields(MvFiler* filer) {
  return record_set::Read(filer, kTag, records, [](MvFiler* in, Record& record) {
    return record_set::ReadAll(in, &record.className, &record.subClassName);
  });
}

void MvSubClasses::OutFields(MvFiler* filer) const {
  record_set::Write(filer, kTag, records, [](MvFiler* out, const Record& record) {
    out->WriteItem(record.className);
    out->WriteItem(record.subClassName);
  });
}
