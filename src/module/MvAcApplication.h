// The module's start-up and unload (run by acrxEntryPoint), the catalogue reading, the
// database folder and the command "AduxResolution".
#pragma once

#include <string>

// Names the host sees.
inline constexpr const wchar_t* kMvServiceName = L"Mervik_Aerodux";
inline constexpr const wchar_t* kMvCommandGroup = L"AERODUX";

// The one-time initialisation: service, host classes, class registry, tolerances,
// project settings, entity resolution, editor reactor, catalogue, generic definitions,
// plan preview, the two commands and the developer commands, in this order.
void MvAcInitApplication();
// Switches the plan preview off, removes the editor reactor, deletes the host classes and
// frees the class registry and the drawing-settings table; the service and the command
// group stay registered.
void MvAcUnloadApplication();
// The start-up's registration of the module's host classes (the drawing objects and
// entities of the module) with the host's class hierarchy.
void MvAcRegisterHostClasses();

// The installation's database folder: the module folder followed by "\Db".
std::string MvAcGetDbFolder();
// Reads the catalogue file into the workspace's catalogue. A missing file leaves the
// catalogue as it is, without a message; a file that is there but refused (it cannot be
// opened, is no catalogue this version reads, or is damaged) empties the catalogue and
// prints one line naming the file and the reason:
//   "The product catalogue <path> is refused (<reason>); the catalogue is empty."
void MvAcLoadProductCatalogue(const std::string& path);

// The command "AduxResolution": asks for the solid resolution of product entities,
// offering the current one; an answer from 1 to MvAcisModeler::kMaxResolution becomes
// the project settings' and the entity class's resolution and the drawing is
// regenerated, any other number is refused and asked again.
void MvAcResolutionCommand();
// The resolution the command offers (16 at load).
int MvAcCurrentResolution();
