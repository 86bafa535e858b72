/*
 * Writes the XML in one pass from the live workspace settings into the safe file's stream, pairing
 * opening and closing tags by hand, and takes its result from the final commit alone.
 */
#include "api/exchange/ProjectSettingsExport.h"

#include "filing/MvSafeTextFile.h"
#include "filing/XmlTextOutput.h"
#include "settings/MvAcMain.h"
#include "settings/MvProjectSettings.h"

bool ExportProjectSettingsXml(const std::string& hostPath, std::string* failure) {
  const MvProjectSettings& settings = MvAcMain::ProjSettings();
  MvSafeTextFile file(hostPath);
  std::ostream& out = file.Stream();
  out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  out << "\n<ProjectSettings version=\"1.0\">";
  out << "\n<Circular>";
  XmlWriteElementDouble(out, "StandardLength", settings.circularStandardLength, 0);
  out << "\n</Circular>";
  out << "\n<Transfer>";
  XmlWriteElementDouble(out, "StandardLength", settings.transferStandardLength, 0);
  out << "\n</Transfer>";
  out << "\n<SystemDefinitions>";
  // Without systems the SystemDefinitions element is still written, only empty.
  for (const MvContextSystem& system : settings.systems) {
    out << "\n<SystemDefinition>";
    XmlWriteElement(out, "Name", system.systemName);
    XmlWriteElement(out, "Id", system.QueryId());
    out << "\n</SystemDefinition>";
  }
  out << "\n</SystemDefinitions>";
  out << "\n</ProjectSettings>";
  // Must stay the last step: returning before it would leave the target file unreplaced.
  return file.Commit(failure);
}
