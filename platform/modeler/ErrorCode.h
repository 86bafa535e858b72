// The modeler's error code, thrown by value when an operation cannot give a sound body.
#pragma once

namespace AModeler {

enum ErrorCode {
  eOk = 0,
  eInvalidInput,      // arguments that describe no solid (too few points, zero axis, ...)
  eInvalidBody,       // an operand that is not a closed polyhedron
  eBooleanFailed,     // the Boolean kernel refused or failed on the operands
  eNotImplemented,
};

}  // namespace AModeler
