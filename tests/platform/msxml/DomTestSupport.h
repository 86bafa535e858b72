// What the DOM tests share.
#pragma once

#include "msxml/comerror.h"

namespace dom_test {

// The COM error code the call raised; S_OK when it raised none.
template <class Call>
HRESULT Raised(Call call) {
  try {
    call();
  } catch (const _com_error& e) {
    return e.Error();
  }
  return S_OK;
}

}  // namespace dom_test
