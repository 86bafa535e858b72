/*
 * Makes the developer routines callable from the host's command line. A single registration call
 * hands six modal commands to the host, five bound directly to their routines and the export
 * through a small wrapper that reports the written path.
 */
#include "api/tools/DeveloperCommands.h"

#include "api/PartQuery.h"
#include "api/table_import/LayOutCatalogueSamples.h"
#include "api/tools/DeveloperRoutines.h"
#include "arx/AcEdCommandStack.h"
#include "arx/AcUt.h"
#include "win/WinPath.h"

namespace {

constexpr Adesk::Int32 kCommandFlags = ACRX_CMD_MODAL;

// A failed export writes nothing and keeps the old file, as the export itself reports;
// one that wrote says where.
void ExportModelCommand() {
  if (ExportModelToFixedFile()) {
    acutPrintf(L"\nWrote the model export to %ls\n", win::ShownPath(FixedModelExportPath()).c_str());
  }
}

// The name is passed as both the global and the local one, so a command is typed the same in every
// language of the host.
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
