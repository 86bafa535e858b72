// The loading of the generic product data at start-up: the list file of the project
// settings (genFilesPath, "gen_files.xml") transformed by the style sheet "Gen_merge.xsl"
// of its folder, or, only when that transformation fails, the single file "Generic.xml"
// of the database folder; then one prototype generic product per instance.
//
// Threads: reading runs on the module's one worker thread, at idle priority, or at once
// on the calling thread when the environment variable "AERODUX" is set (to any value).
// The worker only fills the root's three lists, which nobody reads before the worker has
// been joined; every wait joins it from the main thread (blocking, not polling), and a
// wait on the worker itself returns at once. The prototypes read the current system, so
// they are built on the main thread: at once with "AERODUX", else at the first
// GetGenericProducts. What the worker meets (`_com_error`, std::exception) ends its
// reading with what was read and is written to the debug log at the join. The unload
// joins the worker before the data it fills goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

class MvProjectSettings;
class MvTubeSettings;
class VGenericProduct;

// What reads the generic product data, given the project settings that name its file.
using MvTubeSettingsLoader = void (*)(MvProjectSettings* settings);

// Stores settings in the root and starts the loader (see above); a loading still
// running is waited for first. With "AERODUX" the prototypes are built too. settings is
// not owned and must outlive the loading.
void StartTubeSettingsLoading(MvTubeSettingsLoader loader, MvProjectSettings* settings);
// Waits until a loading started on the worker thread has ended; at once on the worker.
void WaitTubeSettingsLoading();
// Waits for the loading, then reads the generic product data on this thread with
// settings (null: those the loading was started with) when none has been read at all:
// so definitions the catalogue points to never move or repeat.
void WaitForTubeSettings(MvProjectSettings* settings);

// The module's loader: reads the generic product data into the global root with
// settings, unless the root holds some already (a second start-up in one process).
void LoadGenericProductDefinitions(MvProjectSettings* settings);
// Reads the files named by settings (nothing for null settings or a missing list file
// or style sheet) into the root's lists, after the entries already there.
void ReadTubeSettings(MvTubeSettings& root, const MvProjectSettings* settings);
// Appends one prototype per instance of the root, in instance order, and sets built.
void BuildGenericProducts(MvTubeSettings& root);
// The root's prototypes, built first (after the loading) when they are not yet.
std::vector<std::unique_ptr<VGenericProduct>>& GetGenericProducts(MvTubeSettings& root);
// Appends to the root's instances one instance per prototype, copied back from it.
void CollectProductInstances(MvTubeSettings& root);
// Replaces the root's instances by those of its prototypes (built first) and writes
// them to the file with the document element "MvTubeSettings"; whether it was written.
bool StoreProductInstances(MvTubeSettings& root, const std::string& path);

// For tests: a function the worker runs before it reads (null: none), so a test can
// hold the worker at a latch of its own.
void SetTubeSettingsWorkerHold(void (*hold)());
