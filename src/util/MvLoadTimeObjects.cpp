// The module's long-lived objects that take code to make, defined in this one unit in the
// order in which the module's load makes them. Within one unit the language makes them
// from top to bottom and unmakes them from bottom to top when the module leaves the
// process, so neither order depends on where the linker puts the units. Objects private
// to one source file stay there; each of them is independent of every other, and the one
// that others ask for at load (the country) is made on first use.
//
// A new load-time object takes its place here, at its row in the order of making.
#include <map>
#include <string>

#include "body/MvAcisModeler.h"
#include "host/MvAcMain.h"
#include "host/MvAcProductInterface.h"
#include "host/MvWorkspace.h"
#include "settings/MvRegUnits.h"
#include "util/MvLoadedModule.h"

// The workspace and its project settings, with their defaults.
MvWorkspace MvAcMain::workspace;

// The user's units: made empty, then filled from the registry when the module is loaded.
std::map<std::string, std::string> MvRegUnits::groupUnits;
namespace {
const bool unitsRead = MvIsLoadedModule() && (MvRegUnits::Initialize(), true);
}  // namespace

// The modeler context of entity drawing, with the defaults and an empty body; reached
// only through MvAcisModeler::Global.
namespace {
MvAcisModeler entityModeler;
}  // namespace

MvAcisModeler& MvAcisModeler::Global() { return entityModeler; }

// The products of the drawings; unmaking it deletes the products still in it.
MvProductTable MvAcProductInterface::productTable;
