// The make of the files of rooms and texts: a String tag and an Int version, then the
// content. The two record sets (the sub-class list, the surplus container) hold version
// 600 (a reader takes any version up to 600), an Int count and the records, through any
// typed filer; a reader appends to the caller's list.
#pragma once

#include <string>
#include <vector>

#include "filing/MvDef.h"
#include "filing/MvFiler.h"

namespace record_set {

constexpr int kVersion = 600;

// Reads each target in turn; false at the first that fails.
template <class... Values>
bool ReadAll(MvFiler* filer, Values*... values) {
  return ((filer->ReadItem(values) == MvDef::eOk) && ...);
}

// Reads the tag and the version; false unless they are that tag and at most maxVersion.
inline bool ReadHeader(MvFiler* filer, const char* tag, int maxVersion) {
  std::string stored;
  int version = 0;
  return ReadAll(filer, &stored, &version) && stored == tag && version <= maxVersion;
}

// Reads the set into records. False with nothing appended for another tag or a later
// version; false with the records read so far appended when a read fails or the count
// is negative. read (filer, record) answers false when a field of the record failed, and
// a record that failed is not appended.
template <class Record, class ReadRecord>
bool Read(MvFiler* filer, const char* tag, std::vector<Record>& records, ReadRecord read) {
  if (!ReadHeader(filer, tag, kVersion)) return false;
  int count = 0;
  if (filer->ReadItem(&count) != MvDef::eOk || count < 0) return false;
  for (int i = 0; i < count; ++i) {
    Record record;
    if (!read(filer, record)) return false;
    records.push_back(std::move(record));
  }
  return true;
}

template <class Record, class WriteRecord>
void Write(MvFiler* filer, const char* tag, const std::vector<Record>& records, WriteRecord write) {
  filer->WriteItem(tag);
  filer->WriteItem(kVersion);
  filer->WriteItem(static_cast<int>(records.size()));
  for (const Record& record : records) write(filer, record);
}

}  // namespace record_set
