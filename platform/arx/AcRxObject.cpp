/*
 * Class questions go through the virtual isA(), so the class of the derived object decides both
 * the kind test and the protocol lookup.
 */
#include "arx/AcRxObject.h"

#include "arx/AcRxClass.h"

AcRxObject::~AcRxObject() = default;

AcRxClass* AcRxObject::desc() {
  // The static makes registration happen once, at the first call.
  static AcRxClass* const cls = acrx_detail::builtinClass(L"AcRxObject", nullptr, L"", nullptr);
  return cls;
}

AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }

bool AcRxObject::isKindOf(const AcRxClass* cls) const {
  const AcRxClass* mine = isA();
  return mine != nullptr && mine->isDerivedFrom(cls);
}

AcRxObject* AcRxObject::x(const AcRxClass* protocolClass) const {
  const AcRxClass* cls = isA();
  return cls != nullptr ? cls->queryX(protocolClass) : nullptr;
}
