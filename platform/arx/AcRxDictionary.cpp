/*
 * Implements the owning dictionary and builds the system registry on the first call of
 * acrxSysRegistry(). The class and service dictionaries are entries of that registry, and the
 * lookup macros reach them through it.
 */
#include "arx/AcRxDictionary.h"

#include "arx/AcEdCommandStack.h"
#include "arx/AcEditor.h"
#include "arx/AcRxClass.h"
#include "arx/AcRxDynamicLinker.h"
#include "arx/AcRxRegistryStorage.h"

ACRX_DEFINE_BUILTIN_MEMBERS(AcRxDictionary, AcRxObject, L"", nullptr)

AcRxDictionary::~AcRxDictionary() = default;

AcRxObject* AcRxDictionary::at(const ACHAR* key) const {
  if (key == nullptr) return nullptr;
  auto it = entries_.find(std::wstring_view(key));
  return it == entries_.end() ? nullptr : it->second.get();
}

AcRxObject* AcRxDictionary::atPut(const ACHAR* key, AcRxObject* obj) {
  // Nothing is entered under a null key; obj goes back and stays the caller's.
  if (key == nullptr) return obj;
  auto& slot = entries_[key];
  // Released first, because reset alone would delete the replaced entry instead of handing it
  // over.
  AcRxObject* previous = slot.release();
  slot.reset(obj);
  return previous;
}

AcRxObject* AcRxDictionary::remove(const ACHAR* key) {
  if (key == nullptr) return nullptr;
  auto it = entries_.find(std::wstring_view(key));
  if (it == entries_.end()) return nullptr;
  AcRxObject* obj = it->second.release();
  entries_.erase(it);
  return obj;
}

std::vector<std::wstring> AcRxDictionary::keys() const {
  std::vector<std::wstring> result;
  result.reserve(entries_.size());
  for (const auto& entry : entries_) result.push_back(entry.first);
  return result;
}

namespace acrx_detail {

AcRxDictionary& ClassDictionaryStorage() {
  // Never destroyed: modules may still look classes up while the process exits.
  static auto* classes = new AcRxDictionary;
  return *classes;
}

}  // namespace acrx_detail

AcRxDictionary* acrxSysRegistry() {
  static AcRxDictionary* const registry = [] {
    auto* reg = new AcRxDictionary;
    // The registry is never deleted either, so owning this storage does not end its life at exit.
    reg->atPut(ACRX_CLASS_DICTIONARY, &acrx_detail::ClassDictionaryStorage());
    reg->atPut(ACRX_SERVICE_DICTIONARY, new AcRxDictionary);
    reg->atPut(ACRX_DYNAMIC_LINKER, new AcRxDynamicLinker);
    reg->atPut(ACRX_COMMAND_DOCK, new AcEdCommandStack);
    reg->atPut(ACRX_EDITOR, new AcEditor);
    // The registry pointer is not available until this lambda returns, so registration works
    // without it.
    acrx_detail::RegisterBuiltinClasses();
    return reg;
  }();
  return registry;
}
