// Commands that call the module's plain exported functions as the design suite's other
// modules do: each function is found by its plain name in the loaded module, texts are
// passed as wide texts, and each command prints the function's result and the value it
// gave. They act on the current document's drawing, the working database.
//   PXIMPORT file.json                       the project file read as UTF-8; the count
//   MODELCHECK report.xml category           the model check and its report
//   MODELEXPORT file.xml                     the model export "Parts"
//   SETTINGSEXPORT file.xml                  the project-settings export
//   PARTFIELD D|S|V handle path              a number, text or vector by part-field path
//   EXTDATA GET|SET|DEL handle group key [value]
//   ACTIVATOR handle                         the handle of a block reference's activator
//   PARTBODY handle resolution               the product's body (its size is printed)
// A file that cannot be read or written is named in one line and the command fails, as
// does a command whose function the module does not export; a function's other false
// results are printed and count as done.
#pragma once

#include <string>

class ModuleLoader;

class ExportCommands {
 public:
  // The loader stays the caller's and outlives this object.
  explicit ExportCommands(const ModuleLoader& module) : module_(module) {}

  static bool Knows(const std::string& name);
  // Runs the command; false when it failed (its message is on the command line).
  bool Run(const std::string& name, const std::string& argument) const;

 private:
  // The exported function of the name as the type F; null, with a message, when the
  // loaded module has none.
  template <class F>
  F* Function(const char* name) const;

  bool Import(const std::string& argument) const;
  bool ModelCheck(const std::string& argument) const;
  bool FileExport(const std::string& name, const std::string& argument) const;
  bool PartField(const std::string& argument) const;
  bool ExtendedData(const std::string& argument) const;
  bool Activator(const std::string& argument) const;
  bool PartBody(const std::string& argument) const;

  const ModuleLoader& module_;
};
