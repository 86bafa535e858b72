#include "api/tools/DeveloperCommands.h"

#include "api/PartQuery.h"
#include "api/table_import/LayOutCatalogueSamples.h"
#include "api/tools/DeveloperRoutines.h"
#include "arx/AcEdCommandStack.h"

namespace {

constexpr Adesk::Int32 kCommandFlags = ACRX_CMD_MODAL;

// The command's handler takes no result: a failed export writes nothing and keeps the
// old file, as the export itself reports.
void ExportModelCommand() { ExportModelToFixedFile(); }

void AddDeveloperCommand(const ACHAR* name, AcRxFunctionPtr function) {
  acedRegCmds->addCommand(kMvDeveloperCommandGroup, name, name, kCommandFlags, function, nullptr, -1, nullptr);
}

}  // namespace

void MvAcRegisterDeveloperCommands() {
  AddDeveloperCommand(L"AduxDevCatalogueGrid", InsertAllCatalogueProducts);
  AddDeveloperCommand(L"AduxDevSampleSheet", LayOutCatalogueSamples);
  AddDeveloperCommand(L"AduxDevExportModel", ExportModelCommand);
  AddDeveloperCommand(L"AduxDevRenameRect", RenameOldRectFittingCodes);
  AddDeveloperCommand(L"AduxDevJoinEnds", JoinTwoSelectedEnds);
  AddDeveloperCommand(L"AduxDevPartQueries", SamplePartQueries);
}
