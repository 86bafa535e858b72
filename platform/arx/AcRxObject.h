// Root of every run-time typed host object. Class tests follow the host's class
// registry (isA, isKindOf, cast answer by registered classes and their parents); cast
// hands out a typed pointer only when the object is also of that C++ type.
#pragma once

#include "arx/AcAdesk.h"

class AcRxClass;

// Declares desc(), cast() and isA() of a run-time typed class. desc() gives the class's
// registered AcRxClass; cast() gives the object as CLASS when its registered class is
// CLASS or derives from it, else null (also for null).
#define ACRX_DECLARE_MEMBERS(CLASS)                                                   \
 public:                                                                              \
  static AcRxClass* desc();                                                           \
  static CLASS* cast(const AcRxObject* inPtr) {                                       \
    return (inPtr != nullptr && inPtr->isKindOf(CLASS::desc()))                       \
               ? dynamic_cast<CLASS*>(const_cast<AcRxObject*>(inPtr))                 \
               : nullptr;                                                             \
  }                                                                                   \
  AcRxClass* isA() const override;

class AcRxObject {
 public:
  AcRxObject() = default;
  AcRxObject(const AcRxObject&) = default;
  AcRxObject& operator=(const AcRxObject&) = default;
  virtual ~AcRxObject();

  static AcRxClass* desc();
  static AcRxObject* cast(const AcRxObject* inPtr) { return const_cast<AcRxObject*>(inPtr); }
  virtual AcRxClass* isA() const;
  // True when this object's class is cls or derives from it.
  bool isKindOf(const AcRxClass* cls) const;
  // The protocol-extension object of protocolClass for this object's class (see
  // AcRxClass::queryX); null for none.
  AcRxObject* x(const AcRxClass* protocolClass) const;
};
