// A reference-counted holder of one host database object, which gives the object back to
// the host exactly once, when the last holder sharing it is released (an exception
// passing included): an object in a database is closed, one that is in none is deleted.
// With the not-owned flag set the object is left alone.
//
// The holders share a 16-byte record (ArxObjectRep) taken from a process-wide pool of
// 4,096-byte blocks (256 records), so that the many short-lived holders of the database
// functions cost no heap allocation each. Freed records are reused last in, first out;
// the blocks are given back when the module unloads. Main thread only: the pool has no
// lock.
//
// Usage: make an empty holder, let the host open an object into slot(), work through
// operator->, and let the holder go out of scope.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "arx/AcDbObject.h"

struct ArxObjectRep {
  // The held object (stored as the holder's own pointer type), null for an empty holder;
  // while the record lies on the free list, the next free record.
  void* m_ptr;
  std::int32_t m_notOwned;  // non-zero: the last release leaves the object alone
  std::int32_t m_refCount;  // holders sharing the record
};
static_assert(sizeof(ArxObjectRep) == 16, "records are carved 256 to a 4,096-byte block");

// A record of size bytes: 16-byte records come from the pool, other sizes from the heap.
// Null when no memory is left.
ArxObjectRep* AllocObjectRep(std::size_t size);
// Gives back a record of AllocObjectRep with the same size.
void FreeObjectRep(ArxObjectRep* rep, std::size_t size);
// Gives the pool's blocks back to the heap; false, and nothing freed, while a holder
// still uses a record (its block must outlive it).
bool FreeObjectRepPool();
// Frees the object of a record whose count reached zero; m_ptr must point to the object
// as an AcDbObject.
void ReleaseArxObject(ArxObjectRep* rep);

template <class T>
class ArxObjectHolder {
  static_assert(std::is_base_of_v<AcDbObject, T>, "the holder gives host database objects back");

 public:
  // Holds the object (null for an empty holder). Throws the narrow text "Assertion
  // failed: NULL != m_rep" when no record can be had.
  explicit ArxObjectHolder(T* object = nullptr, std::int32_t notOwned = 0) : m_rep(NewRep(object)) {
    m_rep->m_notOwned = notOwned;
  }
  // Copies share the record.
  ArxObjectHolder(const ArxObjectHolder& other) : m_rep(other.m_rep) { ++m_rep->m_refCount; }
  ArxObjectHolder& operator=(const ArxObjectHolder& other) {
    if (other.m_rep != m_rep) {
      ++other.m_rep->m_refCount;
      Release(m_rep);
      m_rep = other.m_rep;
    }
    return *this;
  }
  ~ArxObjectHolder() { Release(m_rep); }

  // The held object; throws the narrow text "Assertion failed: NULL != m_rep->m_ptr" for
  // an empty holder.
  T* operator->() const {
    if (Held() == nullptr) throw "Assertion failed: NULL != m_rep->m_ptr";
    return Held();
  }
  T* get() const { return Held(); }
  // Holds another object in a record of its own (owned); the old one is released as by
  // the destructor. The object already held is kept with its record and count.
  T* operator=(T* object) {
    if (object == Held()) return object;
    ArxObjectRep* fresh = NewRep(object);
    Release(m_rep);
    m_rep = fresh;
    return object;
  }

  // The out-argument of the host's open calls, so that an opened object lands directly
  // in an empty holder.
  T*& slot() { return reinterpret_cast<T*&>(m_rep->m_ptr); }
  const ArxObjectRep* rep() const { return m_rep; }

 private:
  T* Held() const { return reinterpret_cast<T* const&>(m_rep->m_ptr); }

  static ArxObjectRep* NewRep(T* object) {
    ArxObjectRep* rep = AllocObjectRep(sizeof(ArxObjectRep));
    if (rep == nullptr) throw "Assertion failed: NULL != m_rep";
    rep->m_ptr = object;
    rep->m_notOwned = 0;
    rep->m_refCount = 1;
    return rep;
  }

  static void Release(ArxObjectRep* rep) {
    if (rep->m_refCount-- != 1) return;
    // The record holds a T*; ReleaseArxObject works on the AcDbObject it is.
    rep->m_ptr = static_cast<AcDbObject*>(reinterpret_cast<T*&>(rep->m_ptr));
    ReleaseArxObject(rep);
    FreeObjectRep(rep, sizeof(ArxObjectRep));
  }

  ArxObjectRep* m_rep;  // never null
};
