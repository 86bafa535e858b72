/*
 * Files its records through the shared record set functions. Both directions walk the same order
 * table, so the numbers cannot drift apart between reading and writing.
 */
#include "room_text/MvSurplusContainer.h"

#include "room_text/MvRecordSet.h"

namespace {

constexpr const char* kTag = "SurplusContainer";
// The numbers (from 1) in the order they stand in the file.
constexpr int kFiledOrder[] = {5, 6, 3, 4, 1, 2, 7};

}  // namespace

bool MvSurplusContainer::InFields(MvFiler* filer) {
  return record_set::Read(filer, kTag, records, [](MvFiler* in, Record& record) {
    if (!record_set::ReadAll(in, &record.secondText, &record.firstText)) return false;
    for (const int number : kFiledOrder) {
      // The table counts from 1 and the array from 0: the first Double read is number 5 and lands
      // in numbers[4].
      if (!record_set::ReadAll(in, &record.numbers[number - 1])) return false;
    }
    return true;
  });
}

void MvSurplusContainer::OutFields(MvFiler* filer) const {
  record_set::Write(filer, kTag, records, [](MvFiler* out, const Record& record) {
    out->WriteItem(record.secondText);
    out->WriteItem(record.firstText);
    for (const int number : kFiledOrder) out->WriteItem(record.numbers[number - 1]);
  });
}
