// The module's load reads the user's units once. This lives in the shared library only:
// programs that link the module's code (the tests) choose when they read the registry.
#include "settings/MvRegUnits.h"

namespace {

const bool unitsRead = (MvRegUnits::Initialize(), true);

}  // namespace
