// The loading of the generic product definitions at start-up: on the one worker thread
// of the module, or at once on the calling thread when the environment variable
// "AERODUX" is set (to any value). The thread is joined before the module unloads.
#pragma once

class MvProjectSettings;

// What loads the definitions, given the project settings that name their file.
using MvTubeSettingsLoader = void (*)(MvProjectSettings* settings);

// Starts the loader (see above); a loading still running is waited for first. settings
// is not owned and must outlive the loading.
void StartTubeSettingsLoading(MvTubeSettingsLoader loader, MvProjectSettings* settings);
// Waits until a loading started on the worker thread has ended.
void WaitTubeSettingsLoading();
// Waits for the loading, then loads the generic product definitions on this thread with
// settings when the generic data holds none.
void WaitForTubeSettings(MvProjectSettings* settings);

// The module's loader of the generic product definitions. The definitions and their
// file are not read yet; so far the loader leaves the generic product data as it is.
void LoadGenericProductDefinitions(MvProjectSettings* settings);
