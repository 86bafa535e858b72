// The exception of the data-binding runtime (node objects, documents): an error code and
// a message text.
#pragma once

#include "win/CString.h"

class CNodeException {
 public:
  CNodeException(int code, const CString& message) : code_(code), message_(message) {}

  int GetCode() const { return code_; }
  const CString& GetMessage() const { return message_; }

 private:
  int code_;
  CString message_;
};
