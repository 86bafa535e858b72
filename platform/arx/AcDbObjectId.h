// The session name of a database object: a reference to the database's record of the
// object (its stub), which stays valid as long as the database lives, also while the
// object is erased or not yet read. The pointer, ownership and hard/soft kinds differ
// only in how filers treat them.
#pragma once

#include <compare>

#include "arx/AcArray.h"
#include "arx/AcDbHandle.h"

class AcDbDatabase;
class AcDbObject;

// The database's record of one object: owned by the database.
struct AcDbStub {
  AcDbDatabase* database = nullptr;  // not owned
  AcDbHandle handle;
  AcDbObject* object = nullptr;  // owned by the database; null until the object is read
};

class AcDbObjectId {
 public:
  AcDbObjectId() = default;
  explicit AcDbObjectId(AcDbStub* stub) : stub_(stub) {}

  static const AcDbObjectId kNull;

  bool isNull() const { return stub_ == nullptr; }
  void setNull() { stub_ = nullptr; }
  // True when the id names an object that exists in its database (erased or not).
  bool isValid() const { return stub_ != nullptr && stub_->object != nullptr; }
  bool isErased() const;
  AcDbDatabase* database() const { return stub_ != nullptr ? stub_->database : nullptr; }
  AcDbHandle handle() const { return stub_ != nullptr ? stub_->handle : AcDbHandle(); }
  AcDbStub* stub() const { return stub_; }

  bool operator==(const AcDbObjectId& other) const { return stub_ == other.stub_; }
  // Ids order by handle within a database, so sets of ids come out in drawing order.
  std::strong_ordering operator<=>(const AcDbObjectId& other) const;

 private:
  AcDbStub* stub_ = nullptr;  // not owned
};

// An id the owner files as a hard pointer: the target is kept when the owner is copied.
class AcDbHardPointerId : public AcDbObjectId {
 public:
  AcDbHardPointerId() = default;
  AcDbHardPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}  // NOLINT
};
class AcDbSoftPointerId : public AcDbObjectId {
 public:
  AcDbSoftPointerId() = default;
  AcDbSoftPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}  // NOLINT
};
class AcDbHardOwnershipId : public AcDbObjectId {
 public:
  AcDbHardOwnershipId() = default;
  AcDbHardOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}  // NOLINT
};
class AcDbSoftOwnershipId : public AcDbObjectId {
 public:
  AcDbSoftOwnershipId() = default;
  AcDbSoftOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}  // NOLINT
};

using AcDbObjectIdArray = AcArray<AcDbObjectId>;
