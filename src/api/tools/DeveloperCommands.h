// The developer routines as host commands of their own group "AERODUX_DEV", apart from
// the module's user commands in "AERODUX":
//   AduxDevCatalogueGrid  one product of every catalogue item in a grid
//   AduxDevSampleSheet    one sample of every class and model of the product library
//   AduxDevExportModel    the model export to the fixed file
//   AduxDevRenameRect     old rectangular fitting names renamed (country "HU")
//   AduxDevJoinEnds       two picked free ends joined
//   AduxDevPartQueries    the part-field queries on a picked product
#pragma once

inline constexpr const wchar_t* kMvDeveloperCommandGroup = L"AERODUX_DEV";

// Adds the six commands to the host's command stack (the start-up's command step).
void MvAcRegisterDeveloperCommands();
