// Commands that call the module's plain exported functions as the design suite's other
// modules do: each function is found by its plain name in the loaded module, texts are
// passed as wide texts, and each command prints one line, the command's name and what
// the function gave or did. They act on the current document's drawing, the working
// database.
//   PXIMPORT file.json                 "PXIMPORT inserted 3 products" ("... 2 of 3 products")
//   MODELCHECK report.xml category     "MODELCHECK wrote report.xml"; category 0 to 5
//   MODELEXPORT file.xml               "MODELEXPORT wrote file.xml"
//   SETTINGSEXPORT file.xml            "SETTINGSEXPORT wrote file.xml"
//   PARTFIELD D|S|V handle path        "PARTFIELD /Part/Flow of 1A = 42.5" (a text in quotes)
//   EXTDATA GET|SET|DEL handle group key [value]
//                                      "EXTDATA AERODUX/KEY of 1A = "v"", "... set to "v"", "... deleted"
//   ACTIVATOR handle                   "ACTIVATOR of 1A = 2B"
//   PARTBODY handle resolution         "PARTBODY of 1A: 58 faces, 100 vertices"; resolution 4 to 32
// A file name with blanks is typed in double quotes; a further word, an empty name or an
// argument outside the command's set is refused with the usage. A call that cannot
// answer fails the command: the module says why on the line before, and the reply says
// what is missing ("PARTFIELD /Part/Flow of FFFF: no number", "PXIMPORT inserted no
// product"); a file that cannot be read or written is named.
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
