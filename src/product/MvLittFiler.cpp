/*
 * Keeps designation records in one vector in memory and moves them to and from a versioned binary
 * file. Requests are put into a Kind, whose tests decide by linear scan which records a lookup, an
 * addition or a removal concerns. The two FindLittera overloads load the file when the vector is
 * empty, and AddLittId can trigger that load through them, while AddLittera and the removals work
 * on what is held. Changes stay in memory until WriteFileData is called. FindType decides whether
 * supply and exhaust count as separate kinds when records are added or removed.
 */
#include "product/MvLittFiler.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "filing/MvFileEnd.h"
#include "filing/MvFileFiler.h"
#include "object/MvObjectClass.h"
#include "product/VProduct.h"
#include "util/MvUtil.h"
#include "win/WinCrt.h"

namespace {

// Written as the class header and compared exactly on reading, so a changed tag makes existing
// files unreadable.
constexpr char kTag[] = "MvLitt";

bool SameText(const std::string& a, const std::string& b) { return _stricmp(a.c_str(), b.c_str()) == 0; }

// True when a sorts strictly before b without regard to case; the empty text first.
bool LessText(const std::string& a, const std::string& b) { return _stricmp(a.c_str(), b.c_str()) < 0; }

// Reads one record of that file version; false when any of its values could not be read.
bool ReadRecord(MvFileFiler& filer, int version, MvLittRecord& record) {
  // The order of these reads is the file layout and must stay in step with WriteRecord. A field
  // the version lacks keeps the default of MvLittRecord: a version 1 record comes out with an
  // empty product code, an empty littera id and the supply system.
  filer.ReadString(&record.className);
  filer.ReadString(&record.supplier);
  filer.ReadString(&record.description);
  if (version >= 3) filer.ReadString(&record.productCode);
  if (version >= 2) filer.ReadInt(&record.systemClass);
  filer.ReadString(&record.littera);
  if (version >= 3) filer.ReadString(&record.litteraId);
  return filer.Status() == MvDef::eOk;
}

// Writes the newest layout whatever version the records were read from, so saving upgrades an old
// file. A new field needs a higher kVersion and a version test in ReadRecord, or files already
// written would be read out of step.
void WriteRecord(MvFileFiler& filer, const MvLittRecord& record) {
  filer.WriteString(record.className);
  filer.WriteString(record.supplier);
  filer.WriteString(record.description);
  filer.WriteString(record.productCode);
  filer.WriteInt(record.systemClass);
  filer.WriteString(record.littera);
  filer.WriteString(record.litteraId);
}

}  // namespace

// What a request names: the texts of a kind, optionally a product code, and the system
// class, which counts only where the caller says so.
struct MvLittFiler::Kind {
  // The texts are references to the caller's strings, so a Kind must not outlive the call that
  // builds it.
  const std::string& className;
  const std::string& supplier;
  const std::string& description;
  const std::string* productCode;  // null: any product code
  int systemClass;
  bool bySystemClass;

  // A null product code lets records of any code through, while an empty one matches just the
  // records that carry no code.
  bool TextsMatch(const MvLittRecord& record) const {
    return SameText(record.className, className) && SameText(record.supplier, supplier) &&
           SameText(record.description, description) && (!productCode || SameText(record.productCode, *productCode));
  }
  bool Matches(const MvLittRecord& record) const {
    return TextsMatch(record) && (!bySystemClass || record.systemClass == systemClass);
  }
};

// Inside the parentheses fileName is the parameter, which hides the member of the same name.
// Nothing is read here.
MvLittFiler::MvLittFiler(std::string fileName) : fileName(std::move(fileName)) {}

void MvLittFiler::SetFileName(std::string name) { fileName = std::move(name); }

bool MvLittFiler::ReadFileData() {
  MvFileFiler filer;
  if (filer.SetFileName(fileName.c_str(), MvFileFiler::eRead) != MvDef::eOk) return false;
  std::string tag;
  if (filer.ReadClassHeader(tag) != MvDef::eOk || tag != kTag) return false;
  int version = 0;
  if (filer.ReadInt(&version) != MvDef::eOk || version > kVersion) return false;

  // Cleared only after the tag and version are accepted; a failure before this point leaves the
  // earlier records in place.
  records.clear();
  int count = 0;
  if (filer.ReadInt(&count) != MvDef::eOk || count < 0) return false;
  // Records are read one by one from the bytes that remain, so a damaged count cannot
  // make the registry grow beyond what the file holds.
  std::vector<MvLittRecord> read;
  for (int i = 0; i < count; ++i) {
    MvLittRecord record;
    if (!ReadRecord(filer, version, record)) {
      // The whole records before the damage stay: an emptied registry would be written
      // back over the file and lose every designation it held.
      records = std::move(read);
      return false;
    }
    // An old air-terminal littera serves supply and exhaust terminals alike.
    const bool bothSystems = version < 2 && FindType(record.className) == "VTerminal";
    // Copied rather than moved, because the same record is changed and added again below. A
    // version 1 file with three records, one of them a terminal, thus gives four: the terminal is
    // held once for supply, by default, and once for exhaust.
    read.push_back(record);
    if (bothSystems) {
      record.systemClass = MvDef::eExhaust;
      read.push_back(std::move(record));
    }
  }
  records = std::move(read);
  // As with damage inside the records: the whole records stay, and the read counts as
  // failed, so a caller that writes the registry back knows it was not whole.
  return MvEndsAfterLastItem(filer, "designation registry", fileName, "its records were read, the rest was not");
}

bool MvLittFiler::WriteFileData() {
  // The count is filed as a 32-bit integer. A registry too large for it is refused before the file
  // is opened for writing.
  if (records.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return false;
  MvFileFiler filer;
  if (filer.SetFileName(fileName.c_str(), MvFileFiler::eWrite) != MvDef::eOk) return false;
  filer.WriteClassHeader(kTag);
  filer.WriteInt(kVersion);
  filer.WriteInt(static_cast<int>(records.size()));
  for (const MvLittRecord& record : records) WriteRecord(filer, record);
  // Closing commits the temporary file, or removes it when anything failed.
  filer.Close();
  // Asked after Close, because the commit takes place there.
  return filer.Status() == MvDef::eOk;
}

// An empty registry without a file name fails at once. If a successful read yields no records, the
// next lookup reads the file again.
bool MvLittFiler::EnsureLoaded() { return !records.empty() || (!fileName.empty() && ReadFileData()); }

// Searches twice, so that a record of the requested system wins over an earlier one of another
// system. With just a supply record registered, a request for exhaust fails the first pass and
// gets the supply record from the second. The pointer leads into the vector and is invalid once
// records are added, removed or sorted.
const MvLittRecord* MvLittFiler::FindRecord(const Kind& kind) const {
  auto found = std::find_if(records.begin(), records.end(), [&](const MvLittRecord& r) { return kind.Matches(r); });
  if (found == records.end()) {
    found = std::find_if(records.begin(), records.end(), [&](const MvLittRecord& r) { return kind.TextsMatch(r); });
  }
  return found != records.end() ? &*found : nullptr;
}

// No product code is given, so the first suitable record supplies the littera, whichever code it
// carries.
bool MvLittFiler::FindLittera(const std::string& className, const std::string& supplier,
                              const std::string& description, MvDef::SystemClass systemClass, std::string& littera) {
  if (className.empty() || !EnsureLoaded()) return false;
  const MvLittRecord* found = FindRecord(Kind{className, supplier, description, nullptr, systemClass, true});
  littera = found != nullptr ? found->littera : std::string();
  return found != nullptr;
}

// True means that a record matched, not that it has an id: an empty product code can match a
// record that carries a littera alone, and litteraId is then empty.
bool MvLittFiler::FindLittera(const std::string& className, const std::string& supplier,
                              const std::string& description, const std::string& productCode,
                              MvDef::SystemClass systemClass, std::string& litteraId) {
  if (className.empty() || !EnsureLoaded()) return false;
  const MvLittRecord* found = FindRecord(Kind{className, supplier, description, &productCode, systemClass, true});
  litteraId = found != nullptr ? found->litteraId : std::string();
  return found != nullptr;
}

// A kind already held keeps its old littera, even when another one is passed. For a terminal,
// supply and exhaust can each have a record; for other classes, a second call that differs just in
// system class adds nothing.
void MvLittFiler::AddLittera(const std::string& className, const std::string& supplier,
                             const std::string& description, MvDef::SystemClass systemClass,
                             const std::string& littera) {
  const bool terminal = FindType(className) == "VTerminal";
  const Kind kind{className, supplier, description, nullptr, systemClass, terminal};
  // Matches is used instead of FindRecord, whose fallback would take a terminal's supply record
  // for its exhaust record and block the addition.
  if (std::any_of(records.begin(), records.end(), [&](const MvLittRecord& r) { return kind.Matches(r); })) return;
  MvLittRecord record;
  record.className = className;
  record.supplier = ToUpperAscii(supplier);
  record.description = ToUpperAscii(description);
  record.systemClass = systemClass;
  record.littera = littera;
  records.push_back(std::move(record));
}

// The first code of a kind fills the record that has a littera but no code; later codes get
// records of their own. With littera "T1" registered, code "A" goes into that record, and code "B"
// then adds a second record that also carries "T1".
void MvLittFiler::AddLittId(const std::string& className, const std::string& supplier,
                            const std::string& description, const std::string& productCode,
                            MvDef::SystemClass systemClass, const std::string& litteraId) {
  const bool terminal = FindType(className) == "VTerminal";
  const Kind code{className, supplier, description, &productCode, systemClass, terminal};
  if (std::any_of(records.begin(), records.end(), [&](const MvLittRecord& r) { return code.Matches(r); })) return;

  std::string littera;
  // The littera found here is reused for a new record. It may come from another system class
  // through the fallback of FindRecord, but the search for an open record below uses the stricter
  // Matches. When nothing is found, the new record has an empty littera.
  if (FindLittera(className, supplier, description, systemClass, littera)) {
    const Kind kind{className, supplier, description, nullptr, systemClass, terminal};
    const auto open = std::find_if(records.begin(), records.end(),
                                   [&](const MvLittRecord& r) { return kind.Matches(r) && r.productCode.empty(); });
    // Filling the record in place keeps its littera and its position in the registry.
    if (open != records.end()) {
      open->productCode = productCode;
      open->litteraId = litteraId;
      return;
    }
  }
  MvLittRecord record;
  record.className = className;
  record.supplier = ToUpperAscii(supplier);
  record.description = ToUpperAscii(description);
  record.productCode = ToUpperAscii(productCode);
  record.systemClass = systemClass;
  record.littera = littera;
  record.litteraId = litteraId;
  records.push_back(std::move(record));
}

// A null product code removes the records of all codes of the kind. Matches has no fallback to
// another system, so removing a terminal's exhaust records leaves its supply records alone.
void MvLittFiler::DeleteRecords(const std::string& className, const std::string& supplier,
                                const std::string& description, const std::string* productCode,
                                MvDef::SystemClass systemClass) {
  const Kind kind{className, supplier, description, productCode, systemClass, FindType(className) == "VTerminal"};
  std::erase_if(records, [&](const MvLittRecord& r) { return kind.Matches(r); });
}

void MvLittFiler::DeleteLittera(const std::string& className, const std::string& supplier,
                                const std::string& description, const std::string& productCode,
                                MvDef::SystemClass systemClass) {
  DeleteRecords(className, supplier, description, &productCode, systemClass);
}

void MvLittFiler::DeleteLittera(const std::string& className, const std::string& supplier,
                                const std::string& description, MvDef::SystemClass systemClass) {
  DeleteRecords(className, supplier, description, nullptr, systemClass);
}

// Walks the descendants of the product class on each call, so callers ask once and reuse the
// answer for all records they compare.
std::string MvLittFiler::FindType(const std::string& className) {
  MvObjectClass* products = VProduct::Desc();
  if (products == nullptr) return "Other";
  std::set<MvObjectClass*> classes;
  products->GetSubSequentChildren(classes);
  for (MvObjectClass* candidate : classes) {
    if (!SameText(candidate->GetName(), className)) continue;
    VProduct* prototype = VProduct::Cast(candidate->GetPrototype());
    // A class of that name without a concrete product prototype is passed over and the search goes
    // on.
    if (prototype == nullptr || !prototype->IsConcrete()) continue;
    const MvObjectClass* terminal = MvObjectClass::Get("VTerminal");
    return terminal && candidate->IsA(terminal) ? "VTerminal" : "Other";
  }
  return "Other";
}

// The text fields are ordered by repeated selection: each round finds the smallest pending key and
// moves all records with exactly that key. Keys "b", "A", "a", "A" become "A", "A", "a", "b"; a
// stable sort without regard to case would leave "a" between the two "A".
void MvLittFiler::Sort(int field) {
  if (field == 4) {
    // Numbers have no case: a stable sort gives the same order as the passes below.
    std::stable_sort(records.begin(), records.end(),
                     [](const MvLittRecord& a, const MvLittRecord& b) { return a.systemClass < b.systemClass; });
    return;
  }
  std::string MvLittRecord::*key = &MvLittRecord::litteraId;
  switch (field) {
    case 0: key = &MvLittRecord::className; break;
    case 1: key = &MvLittRecord::supplier; break;
    case 2: key = &MvLittRecord::description; break;
    case 3: key = &MvLittRecord::productCode; break;
    case 5: key = &MvLittRecord::littera; break;
    default: break;
  }
  for (MvLittRecord& record : records) record.pending = true;
  std::vector<MvLittRecord> placed;
  placed.reserve(records.size());
  while (placed.size() < records.size()) {
    // The smallest key still pending; among keys equal but for case, the first met.
    const std::string* smallest = nullptr;
    // The comparison is strict, so a key equal but for case does not displace the one met earlier.
    for (const MvLittRecord& record : records) {
      if (record.pending && (!smallest || LessText(record.*key, *smallest))) smallest = &(record.*key);
    }
    // Never null here: fewer records placed than held means that at least one is still pending.
    // That record is placed below, so the loop ends.
    const std::string group = *smallest;
    for (MvLittRecord& record : records) {
      // Compared with case, unlike the search above; this is what keeps spellings in groups of
      // their own.
      if (record.pending && record.*key == group) {
        record.pending = false;
        placed.push_back(record);
      }
    }
  }
  records = std::move(placed);
}
