/*
 * Keeps typed values in a map keyed without regard to case, and turns that map into a flat record
 * and back. Reads go through GetProperty; writes go through ReadyToSet and then AddProperty, so
 * the Set overloads differ only in the slot they fill. OutFields and Read must walk the Integer,
 * Double and String blocks in the same order, because only a count stands between one block and
 * the next. Assignment reuses that pair and so carries over just what filing would.
 */
#include "room_text/MvPropertyStorage.h"

#include "filing/MvCopyFiler.h"
#include "filing/MvFiler.h"
#include "win/WinCrt.h"

bool MvPropertyStorage::NameLess::operator()(const std::string& a, const std::string& b) const {
  return _stricmp(a.c_str(), b.c_str()) < 0;
}

// The record is complete in the filer before InFields empties the map, so assigning a storage to
// itself keeps its properties. An Integer property that was also given the double 2.5 arrives with
// 0.0 in that slot, since only its integer is filed.
MvPropertyStorage MvPropertyStorage::operator=(const MvPropertyStorage& other) {
  MvCopyFiler filer;
  other.OutFields(&filer);
  InFields(&filer);
  return *this;
}

bool MvPropertyStorage::Exists(const std::string& name) const { return properties.count(name) != 0; }

MvPropertyStorage::StorageType MvPropertyStorage::GetType(const std::string& name) const {
  return GetProperty(name).type;
}

std::set<std::string> MvPropertyStorage::GetPropertyNames() const {
  std::set<std::string> names;
  for (const auto& [name, property] : properties) names.insert(name);
  return names;
}

bool MvPropertyStorage::Set(const std::string& name, const std::string& value, AssignType assign) {
  if (!ReadyToSet(name, String, assign)) return false;
  AddProperty(name, String).stringValue = value;
  return true;
}

bool MvPropertyStorage::Set(const std::string& name, int value, AssignType assign) {
  if (!ReadyToSet(name, Integer, assign)) return false;
  // On a property of another type this still fills the integer slot and answers true. Setting the
  // int 5 on an existing Double leaves its type and double value alone, and the 5 is not filed.
  AddProperty(name, Integer).integerValue = value;
  return true;
}

bool MvPropertyStorage::Set(const std::string& name, double value, AssignType assign) {
  if (!ReadyToSet(name, Double, assign)) return false;
  AddProperty(name, Double).doubleValue = value;
  return true;
}

// A property made here holds its slot's default until the calling Set fills it, so a true answer
// must be followed by that write.
bool MvPropertyStorage::ReadyToSet(const std::string& name, StorageType kind, AssignType assign) {
  if (Exists(name)) return assign != CreateOnly;
  if (assign == UpdateOnly) return false;
  AddProperty(name, kind);
  return true;
}

MvPropertyStorage::Property& MvPropertyStorage::AddProperty(const std::string& name, StorageType kind) {
  Property fresh;
  fresh.type = kind;
  // An existing entry wins: emplace drops the fresh property and the kind with it. Map nodes do
  // not move, so the reference stays good while other names are added.
  return properties.emplace(name, std::move(fresh)).first->second;
}

const MvPropertyStorage::Property& MvPropertyStorage::GetProperty(const std::string& name) const {
  static const Property absent;
  const auto it = properties.find(name);
  return it == properties.end() ? absent : it->second;
}

namespace {

// One block: the properties of the type, each with the slot of that kind.
template <class Properties, class Slot>
void WriteBlock(MvFiler* filer, const Properties& properties, MvPropertyStorage::StorageType type, Slot slot) {
  // The count stands before the entries in the record, so the matching properties are counted in a
  // pass of their own.
  int count = 0;
  for (const auto& [name, property] : properties) count += property.type == type ? 1 : 0;
  filer->WriteItem(count);
  for (const auto& [name, property] : properties) {
    if (property.type != type) continue;
    filer->WriteItem(name);
    filer->WriteItem(property.*slot);
  }
}

}  // namespace

void MvPropertyStorage::OutFields(MvFiler* filer) const {
  WriteBlock(filer, properties, Integer, &Property::integerValue);
  WriteBlock(filer, properties, Double, &Property::doubleValue);
  WriteBlock(filer, properties, String, &Property::stringValue);
}

MvDef::ErrorStatus MvPropertyStorage::InFields(MvFiler* filer) { return Read(filer, false); }

MvDef::ErrorStatus MvPropertyStorage::InFieldsAsWritten(MvFiler* filer) { return Read(filer, true); }

MvDef::ErrorStatus MvPropertyStorage::Read(MvFiler* filer, bool asWritten) {
  properties.clear();
  const auto readBlock = [&](StorageType type, auto slot) {
    int count = 0;
    if (MvDef::ErrorStatus es = filer->ReadItem(&count); es != MvDef::eOk) return es;
    if (count < 0) return MvDef::eRecordRefused;
    std::string previous;
    for (int i = 0; i < count; ++i) {
      std::string name;
      // The slot decides the type of value, and with it which typed read of the filer is used.
      auto value = Property().*slot;
      if (MvDef::ErrorStatus es = filer->ReadItem(&name); es != MvDef::eOk) return es;
      if (MvDef::ErrorStatus es = filer->ReadItem(&value); es != MvDef::eOk) return es;
      // The writer walks the names in the map's order (blind to case), each once.
      if (asWritten && ((i > 0 && !NameLess{}(previous, name)) || Exists(name))) return MvDef::eRecordRefused;
      // In a plain read a name that comes twice is merged: "X" as Integer 3 and later as Double
      // 2.5 stays an Integer with both slots filled.
      AddProperty(name, type).*slot = value;
      previous = std::move(name);
    }
    return MvDef::eOk;
  };
  if (MvDef::ErrorStatus es = readBlock(Integer, &Property::integerValue); es != MvDef::eOk) return es;
  if (MvDef::ErrorStatus es = readBlock(Double, &Property::doubleValue); es != MvDef::eOk) return es;
  return readBlock(String, &Property::stringValue);
}
