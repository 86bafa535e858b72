// A dictionary object: owns objects under text keys (compared without regard to case,
// iterated in key order). The key "*" makes the dictionary choose a unique key "*A<n>".
// Erased entries are not found.
#pragma once

#include <map>
#include <string>

#include "arx/AcDbObject.h"

class AcDbDictionaryIterator;

struct AcDbNoCaseLess {
  bool operator()(const std::wstring& a, const std::wstring& b) const;
};

class AcDbDictionary : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbDictionary)

  Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbObject*& entryObj, AcDb::OpenMode mode) const;
  Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbObjectId& entryId) const;
  Acad::ErrorStatus nameAt(AcDbObjectId objId, std::wstring& name) const;
  bool has(const ACHAR* entryName) const;
  bool has(AcDbObjectId objId) const;
  Adesk::UInt32 numEntries() const;

  // Enters newValue under the key (the dictionary must be open for write and in a
  // database). An object in no database joins the dictionary's database and stays open
  // for write; an entry of that key is replaced and its object erased. retObjId gets
  // the entry's id.
  Acad::ErrorStatus setAt(const ACHAR* srchKey, AcDbObject* newValue, AcDbObjectId& retObjId);
  // Takes the entry out (its object stays, without owner).
  Acad::ErrorStatus remove(const ACHAR* key);
  Acad::ErrorStatus remove(const ACHAR* key, AcDbObjectId& returnId);
  Acad::ErrorStatus remove(AcDbObjectId objId);
  Acad::ErrorStatus setName(const ACHAR* oldName, const ACHAR* newName);
  // The caller deletes the iterator.
  AcDbDictionaryIterator* newIterator() const;
  // Whether the entries are hard-owned, so that they travel with the dictionary when the
  // host copies objects. This host files every dictionary's entries as hard-owned and
  // clones owned entries with their owner, so the setting is kept for its callers and
  // changes nothing else; it is not filed.
  void setTreatElementsAsHard(bool doIt) { treatElementsAsHard_ = doIt; }
  bool isTreatElementsAsHard() const { return treatElementsAsHard_; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  using Entries = std::map<std::wstring, AcDbObjectId, AcDbNoCaseLess>;
  friend class AcDbDictionaryIterator;
  std::wstring uniqueKey() const;
  Entries entries_;
  bool treatElementsAsHard_ = false;
};

class AcDbDictionaryIterator {
 public:
  explicit AcDbDictionaryIterator(const AcDbDictionary* dictionary);
  const ACHAR* name() const;
  AcDbObjectId objectId() const;
  Acad::ErrorStatus getObject(AcDbObject*& obj, AcDb::OpenMode mode) const;
  bool done() const { return index_ >= entries_.size(); }
  bool next();

 private:
  void skipErased();
  std::vector<std::pair<std::wstring, AcDbObjectId>> entries_;  // a copy
  size_t index_ = 0;
};
