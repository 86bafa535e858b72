// A dictionary of run-time objects by text key (the host's system registry, the class
// dictionary and the service dictionary are such dictionaries). It owns its entries.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arx/AcRxObject.h"

class AcRxDictionary : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcRxDictionary)

  AcRxDictionary() = default;
  AcRxDictionary(const AcRxDictionary&) = delete;
  AcRxDictionary& operator=(const AcRxDictionary&) = delete;
  ~AcRxDictionary() override;

  // The entry under key (still owned by the dictionary), or null.
  AcRxObject* at(const ACHAR* key) const;
  bool has(const ACHAR* key) const { return at(key) != nullptr; }
  // Enters obj under key and takes ownership of it. Gives the entry it replaced, which
  // the caller then owns, or null.
  AcRxObject* atPut(const ACHAR* key, AcRxObject* obj);
  // Takes the entry out; the caller owns what is given back (null when absent).
  AcRxObject* remove(const ACHAR* key);
  Adesk::UInt32 numEntries() const { return static_cast<Adesk::UInt32>(entries_.size()); }
  // Keys in ascending order.
  std::vector<std::wstring> keys() const;

 private:
  std::map<std::wstring, std::unique_ptr<AcRxObject>, std::less<>> entries_;
};

// Keys of the host's system registry.
#define ACRX_CLASS_DICTIONARY L"ClassDictionary"
#define ACRX_SERVICE_DICTIONARY L"ServiceDictionary"
#define ACRX_DYNAMIC_LINKER L"DynamicLinker"
#define ACRX_COMMAND_DOCK L"ACAD_REGISTERED_COMMANDS"

// The host's system registry: one per process, lives until the process ends.
AcRxDictionary* acrxSysRegistry();

#define acrxClassDictionary AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_CLASS_DICTIONARY))
#define acrxServiceDictionary AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_SERVICE_DICTIONARY))
