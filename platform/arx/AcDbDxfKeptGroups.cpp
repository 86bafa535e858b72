/*
 * Remembers DXF groups that an object or database must give back on output, and merges them into
 * the text the object writes. fromRecord splits a record into anchors (the groups read) and kept
 * groups that point at them; writeInto scans the freshly written lines, finds the anchors again
 * and rebuilds the text with the kept groups in between. A process-wide table, keyed by address
 * and guarded by a mutex, owns the results, while dwgIn and dwgOut carry them through a drawing
 * file. Escaped carets travel as mark entries in the same list, which writeInto uses but does not
 * emit as groups.
 */
#include "arx/AcDbDxfKeptGroups.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "arx/AcDbDwgFiler.h"

namespace {

// Extended data starts with its application's name; all groups after it are its own.
constexpr int kExtendedDataStart = 1001;
// A pseudo group code: an entry with it is a note about a neighbouring text, so code that walks
// groups_ has to tell it from a real group.
constexpr Adesk::Int16 kEscapedCarets = AcDbDxfTextWriter::kEscapedCaretsMark;

// The groups of written text from the offset on: each one's code and the end of its
// value line.
struct WrittenGroup {
  int code;
  // Offset just past the value's newline, which is also where the next group starts.
  size_t end;
};

// From offset 0, "  0\nLINE\n  8\n0\n" gives {0, 9} and {8, 15}. A last group without both of its
// newlines is left out.
std::vector<WrittenGroup> WrittenGroups(const std::string& text, size_t from) {
  std::vector<WrittenGroup> out;
  size_t pos = from;
  while (pos < text.size()) {
    const size_t codeEnd = text.find('\n', pos);
    if (codeEnd == std::string::npos) break;
    const size_t valueEnd = text.find('\n', codeEnd + 1);
    if (valueEnd == std::string::npos) break;
    // from_chars does not skip blanks, and codes are padded to three columns, so without this step
    // "  8" would stay 0.
    size_t first = pos;
    while (first < codeEnd && text[first] == ' ') ++first;
    int code = 0;
    std::from_chars(text.data() + first, text.data() + codeEnd, code);
    out.push_back({code, valueEnd + 1});
    pos = valueEnd + 1;
  }
  return out;
}

// The kept groups of every object and database that has some (a database its header
// variables and its classes). Objects are deleted far more often than any has kept
// groups: while the table is empty that costs one load.
class KeptTable {
 public:
  // The first two index an Entry; kKinds is its size and has to stay last.
  enum Kind { kGroups, kClasses, kKinds };

  static KeptTable& instance() {
    // Never destroyed: objects of databases that outlive the statics still forget theirs.
    static auto* table = new KeptTable;
    return *table;
  }
  // The lock covers the lookup only. The pointer returned still belongs to the table and dies when
  // the same holder and kind is set again, forgotten or replaced by a move.
  const AcDbDxfKeptGroups* find(const void* holder, Kind kind) {
    if (size_.load(std::memory_order_acquire) == 0) return nullptr;
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(holder);
    return it != entries_.end() ? it->second[kind].get() : nullptr;
  }
  // An empty set of groups counts as null, and null removes what is held. So a holder has an entry
  // only while at least one of its kinds has groups.
  void set(const void* holder, Kind kind, std::unique_ptr<AcDbDxfKeptGroups> groups) {
    if (groups != nullptr && groups->empty()) groups = nullptr;
    if (groups == nullptr && size_.load(std::memory_order_acquire) == 0) return;
    // Declared before the lock guard, so it is destroyed after the mutex is released.
    Entry old;  // freed outside the lock
    std::lock_guard lock(mutex_);
    if (groups != nullptr) {
      entries_[holder][kind] = std::move(groups);
    } else if (const auto it = entries_.find(holder); it != entries_.end()) {
      old[kind] = std::move(it->second[kind]);
      // The entry goes only when its other kind is null too: dropping a database's header groups
      // must not drop its classes. Erasing empty entries also lets size_ return to 0, on which the
      // shortcut depends.
      if (std::all_of(it->second.begin(), it->second.end(), [](const auto& g) { return g == nullptr; })) {
        entries_.erase(it);
      }
    }
    // Stored while the mutex is still held, so the count published matches the map; the release
    // pairs with the acquire loads made before locking.
    size_.store(entries_.size(), std::memory_order_release);
  }
  void forget(const void* holder) {
    for (int kind = 0; kind < kKinds; ++kind) set(holder, static_cast<Kind>(kind), nullptr);
  }
  // The receiver loses what it held even when the giver has nothing to pass on.
  void move(const void* from, const void* to) {
    if (size_.load(std::memory_order_acquire) == 0) return;
    Entry old;  // what the receiver held, freed outside the lock
    std::lock_guard lock(mutex_);
    if (const auto there = entries_.find(to); there != entries_.end()) {
      old = std::move(there->second);
      entries_.erase(there);
    }
    if (const auto it = entries_.find(from); it != entries_.end()) {
      // Taken out before entries_[to] is touched, since that insertion may rehash the map and
      // invalidate the iterator.
      Entry entry = std::move(it->second);
      entries_.erase(it);
      entries_[to] = std::move(entry);
    }
    size_.store(entries_.size(), std::memory_order_release);
  }

 private:
  using Entry = std::array<std::unique_ptr<AcDbDxfKeptGroups>, kKinds>;
  std::mutex mutex_;
  std::unordered_map<const void*, Entry> entries_;
  // Copy of entries_.size() that can be read without the mutex.
  std::atomic<size_t> size_{0};
};

}  // namespace

const AcDbDxfKeptGroups* acdbDxfKeptGroups(const AcDbObject* obj) {
  return KeptTable::instance().find(obj, KeptTable::kGroups);
}
void acdbSetDxfKeptGroups(const AcDbObject* obj, std::unique_ptr<AcDbDxfKeptGroups> groups) {
  KeptTable::instance().set(obj, KeptTable::kGroups, std::move(groups));
}
// Header variables use the same kind as an object's groups; the database's address as key keeps
// them apart.
const AcDbDxfKeptGroups* acdbDxfHeaderGroups(const AcDbDatabase* db) {
  return KeptTable::instance().find(db, KeptTable::kGroups);
}
void acdbSetDxfHeaderGroups(const AcDbDatabase* db, std::unique_ptr<AcDbDxfKeptGroups> groups) {
  KeptTable::instance().set(db, KeptTable::kGroups, std::move(groups));
}
const AcDbDxfKeptGroups* acdbDxfClassGroups(const AcDbDatabase* db) {
  return KeptTable::instance().find(db, KeptTable::kClasses);
}
void acdbSetDxfClassGroups(const AcDbDatabase* db, std::unique_ptr<AcDbDxfKeptGroups> groups) {
  KeptTable::instance().set(db, KeptTable::kClasses, std::move(groups));
}
// Entries are keyed by bare address, so this must run before the address can be used again, or a
// new object there would inherit the old groups. The pointer has to be the same address the
// setters were given.
void acdb_detail::ForgetDxfKeptGroups(const void* holder) { KeptTable::instance().forget(holder); }
void acdb_detail::MoveDxfKeptGroups(const void* from, const void* to) { KeptTable::instance().move(from, to); }

// No anchors are recorded and each after is 0: such a list is meant for writeAll, which needs no
// places.
std::unique_ptr<AcDbDxfKeptGroups> AcDbDxfKeptGroups::fromGroups(const std::vector<AcDbDxfGroup>& groups,
                                                                 size_t first, size_t last, AcDbDxfEncoding encoding) {
  if (first >= last) return nullptr;
  auto out = std::make_unique<AcDbDxfKeptGroups>();
  for (size_t i = first; i < last; ++i) {
    out->groups_.push_back(
        {static_cast<Adesk::Int16>(groups[i].code), AcDbDxfTextWriter::decodeText(groups[i].value, encoding), 0});
  }
  return out;
}

void AcDbDxfKeptGroups::writeAll(AcDbDxfTextWriter& writer) const {
  for (const Group& group : groups_) writer.writeRaw(group.code, writer.encode(group.value));
}

// For codes 5, 8, 370, 10 with kept = {2} and readTo = 4, the anchors are (5,1), (8,1), (10,1),
// and 370 is kept with after = 2, so it follows the 8. The indices in kept must ascend, because
// one iterator walks them alongside the groups.
std::unique_ptr<AcDbDxfKeptGroups> AcDbDxfKeptGroups::fromRecord(const std::vector<AcDbDxfGroup>& groups,
                                                                 size_t first, size_t last,
                                                                 const std::vector<size_t>& kept, size_t readTo,
                                                                 AcDbDxfEncoding encoding) {
  const bool escapes = std::any_of(groups.begin() + static_cast<std::ptrdiff_t>(first),
                                   groups.begin() + static_cast<std::ptrdiff_t>(last),
                                   [](const AcDbDxfGroup& group) { return AcDbDxfTextWriter::escapesPlainCarets(group.value); });
  // Escaped carets alone are enough to make a result, which then holds nothing but marks; its
  // empty() is false, so the table stores it.
  if (kept.empty() && readTo >= last && !escapes) return nullptr;
  auto out = std::make_unique<AcDbDxfKeptGroups>();
  std::map<int, Adesk::UInt32> counts;
  auto next = kept.begin();
  for (size_t i = first; i < last; ++i) {
    const AcDbDxfGroup& group = groups[i];
    const bool isKept = i >= readTo || (next != kept.end() && *next == i);
    // Advances for indices from readTo on as well, so the iterator does not fall behind.
    if (next != kept.end() && *next == i) ++next;
    if (isKept) {
      out->groups_.push_back({static_cast<Adesk::Int16>(group.code), AcDbDxfTextWriter::decodeText(group.value, encoding),
                              static_cast<Adesk::UInt32>(out->read_.size())});
    } else {
      // Counts run per code from 1: the second group 10 read becomes (10, 2).
      out->read_.push_back({static_cast<Adesk::Int16>(group.code), ++counts[group.code]});
    }
    // A mark after a kept group is empty; one for a group the object read holds its
    // text, and stands after it.
    if (AcDbDxfTextWriter::escapesPlainCarets(group.value)) {
      // For a group just read, read_ already includes it, so read_[after - 1] is that very group;
      // escapeReadCarets relies on this.
      out->groups_.push_back({kEscapedCarets, isKept ? std::wstring() : AcDbDxfTextWriter::decodeText(group.value, encoding),
                              static_cast<Adesk::UInt32>(out->read_.size())});
    }
  }
  return out;
}

void AcDbDxfKeptGroups::escapeReadCarets(std::string& text, size_t from, const AcDbDxfTextWriter& writer) const {
  std::vector<WrittenGroup> written;
  std::map<std::pair<int, Adesk::UInt32>, size_t> places;
  // From the last to the first, so that each change leaves the places before it.
  for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) {
    // Marks with no text belong to kept groups and are left to writeInto. The check for 0 protects
    // the index after - 1 below.
    if (group->code != kEscapedCarets || group->value.empty() || group->after == 0) continue;
    // The text is scanned only once a mark needs it.
    if (written.empty()) {
      written = WrittenGroups(text, from);
      std::map<int, Adesk::UInt32> counts;
      for (size_t k = 0; k < written.size(); ++k) places.emplace(std::make_pair(written[k].code, ++counts[written[k].code]), k);
    }
    const Anchor& anchor = read_[group->after - 1];
    const auto it = places.find({anchor.code, anchor.count});
    // The object no longer writes this group, so there is nothing to escape.
    if (it == places.end()) continue;
    const size_t start = it->second == 0 ? from : written[it->second - 1].end;
    // The value runs from after the code line's newline up to, but without, its own newline.
    const size_t valueAt = text.find('\n', start) + 1, valueEnd = written[it->second].end - 1;
    // Only while the object still writes the text it read.
    if (text.compare(valueAt, valueEnd - valueAt, writer.encode(group->value)) != 0) continue;
    text.replace(valueAt, valueEnd - valueAt, writer.encodeEscapingCarets(group->value));
  }
}

void AcDbDxfKeptGroups::writeInto(std::string& text, size_t from, const AcDbDxfTextWriter& writer) const {
  escapeReadCarets(text, from, writer);
  // Scanned after the escaping, which may change the length of values and so shift the offsets.
  const std::vector<WrittenGroup> written = WrittenGroups(text, from);
  // Where each written group stands, by its code and count.
  std::map<std::pair<int, Adesk::UInt32>, size_t> places;
  std::map<int, Adesk::UInt32> counts;
  for (size_t k = 0; k < written.size(); ++k) places.emplace(std::make_pair(written[k].code, ++counts[written[k].code]), k);
  // The written group each kept one follows: 0 before the first, k + 1 after written[k].
  std::vector<std::pair<size_t, size_t>> order;  // (place, kept index)
  order.reserve(groups_.size());
  // Once the first 1001 is seen this stays true, so the groups after it go to the end too,
  // whatever their codes.
  bool extendedData = false;
  for (size_t g = 0; g < groups_.size(); ++g) {
    if (groups_[g].code == kEscapedCarets) continue;
    extendedData = extendedData || groups_[g].code == kExtendedDataStart;
    size_t place = extendedData ? written.size() : 0;
    // Walks back through the anchors until one is found in the written text. With after = 2 and
    // anchors (5,1), (8,1), a missing 8 makes the kept group follow the 5.
    for (Adesk::UInt32 a = groups_[g].after; place == 0 && a > 0; --a) {
      const auto it = places.find({read_[a - 1].code, read_[a - 1].count});
      if (it != places.end()) place = it->second + 1;
    }
    // Before any group the object read only its handle can stand: the rest follows it.
    if (place == 0 && !written.empty()) place = 1;
    order.emplace_back(place, g);
  }
  // Must be stable: kept groups sharing a place have to stay in the order of the record.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string body;
  body.reserve(text.size() - from + groups_.size() * 16);
  auto emit = [&](size_t g) {
    const Group& group = groups_[g];
    char code[16];
    std::snprintf(code, sizeof code, "%3d\n", group.code);
    body += code;
    // A mark for a kept group stands directly behind it in groups_, so looking one entry ahead is
    // enough.
    const bool escaped = g + 1 < groups_.size() && groups_[g + 1].code == kEscapedCarets && groups_[g + 1].value.empty();
    body += escaped ? writer.encodeEscapingCarets(group.value) : writer.encode(group.value);
    body += '\n';
  };
  size_t start = from;
  auto next = order.begin();
  // Runs one step past the last written group, so that kept groups whose place is written.size()
  // are emitted at the end.
  for (size_t k = 0; k <= written.size(); ++k) {
    for (; next != order.end() && next->first == k; ++next) emit(next->second);
    if (k == written.size()) break;
    body.append(text, start, written[k].end - start);
    start = written[k].end;
  }
  text.replace(from, std::string::npos, body);
}

// Drops 102 "{NAME", everything up to 102 "}" and both of those lines, as well as id groups
// elsewhere. The anchors are copied whole, because after counts into them and would point wrongly
// if any were removed.
std::unique_ptr<AcDbDxfKeptGroups> AcDbDxfKeptGroups::withoutReferences() const {
  auto out = std::make_unique<AcDbDxfKeptGroups>();
  out->read_ = read_;
  bool inGroup = false;
  for (const Group& group : groups_) {
    if (group.code == AcDb::kDxfControlString) {
      inGroup = group.value != L"}";
      continue;
    }
    if (inGroup || acdbGroupCodeToType(group.code) == AcDb::kDwgHardPointerId) continue;
    out->groups_.push_back(group);
  }
  if (out->groups_.empty()) return nullptr;
  return out;
}

// Marks are left out, so the caller sees real groups only; without a 1001 the result is empty.
AcDbXDataGroups AcDbDxfKeptGroups::extendedData() const {
  AcDbXDataGroups out;
  const auto first = std::find_if(groups_.begin(), groups_.end(),
                                  [](const Group& group) { return group.code == kExtendedDataStart; });
  for (auto it = first; it != groups_.end(); ++it) {
    if (it->code != kEscapedCarets) out.push_back({it->code, it->value});
  }
  return out;
}

// Works on a copy, so kept is unchanged. Empty xdata removes the extended data and leaves the
// other groups.
std::unique_ptr<AcDbDxfKeptGroups> AcDbDxfKeptGroups::withExtendedData(const AcDbDxfKeptGroups* kept,
                                                                       const AcDbXDataGroups& xdata) {
  auto out = kept != nullptr ? std::make_unique<AcDbDxfKeptGroups>(*kept) : std::make_unique<AcDbDxfKeptGroups>();
  std::vector<Group>& groups = out->groups_;
  groups.erase(std::find_if(groups.begin(), groups.end(), [](const Group& group) { return group.code == kExtendedDataStart; }),
               groups.end());
  // Extended data ends the record whatever the object writes: after every group it read.
  const auto after = static_cast<Adesk::UInt32>(out->read_.size());
  for (const AcDbXDataGroup& group : xdata) groups.push_back({group.code, group.value, after});
  if (groups.empty()) return nullptr;
  return out;
}

// Reads the exact sequence dwgOut writes: anchors with their count first, then kept groups with
// theirs. The members are replaced only after everything was read, so a failure leaves the object
// as it was.
Acad::ErrorStatus AcDbDxfKeptGroups::dwgIn(AcDbDwgFiler* filer) {
  Adesk::UInt32 readCount = 0, keptCount = 0;
  std::vector<Anchor> read;
  std::vector<Group> groups;
  // The counts are not trusted for an allocation: a damaged one ends at the filer's failure.
  filer->readUInt32(&readCount);
  for (Adesk::UInt32 i = 0; i < readCount && filer->filerStatus() == Acad::eOk; ++i) {
    Anchor anchor{};
    filer->readInt16(&anchor.code);
    filer->readUInt32(&anchor.count);
    read.push_back(anchor);
  }
  filer->readUInt32(&keptCount);
  for (Adesk::UInt32 i = 0; i < keptCount && filer->filerStatus() == Acad::eOk; ++i) {
    Group group{};
    filer->readInt16(&group.code);
    filer->readString(group.value);
    filer->readUInt32(&group.after);
    // writeInto indexes read_ with after - 1, so a larger value would reach past the anchors.
    // Equal to the size is valid: the group follows the last one read.
    if (group.after > read.size()) {
      filer->setFilerStatus(Acad::eInvalidInput);
      return Acad::eInvalidInput;
    }
    groups.push_back(std::move(group));
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  read_ = std::move(read);
  groups_ = std::move(groups);
  return Acad::eOk;
}

// Anchors go first because dwgIn checks each kept group's after against them. Any change of order
// or width here has to be made there too.
Acad::ErrorStatus AcDbDxfKeptGroups::dwgOut(AcDbDwgFiler* filer) const {
  filer->writeUInt32(static_cast<Adesk::UInt32>(read_.size()));
  for (const Anchor& anchor : read_) {
    filer->writeInt16(anchor.code);
    filer->writeUInt32(anchor.count);
  }
  filer->writeUInt32(static_cast<Adesk::UInt32>(groups_.size()));
  for (const Group& group : groups_) {
    filer->writeInt16(group.code);
    filer->writeString(group.value);
    filer->writeUInt32(group.after);
  }
  return filer->filerStatus();
}
