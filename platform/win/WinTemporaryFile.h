// The temporary files that writers put beside their target before renaming them over it.
//
// Every writer names its temporary file after the target and its own process: the
// target's name, ".tmp", the process id, then whatever the writer adds (a counter, say,
// after "_"). A write killed part-way leaves such a file behind; the target is intact,
// and the next successful write of the same target removes what runs that have ended
// left there. Files of processes that still run are never touched: they may be writing.
#pragma once

#include <string>

namespace win {

// target + ".tmp" + this process's id + suffix (a host path, like target).
std::string TemporaryFileName(const std::string& target, const std::string& suffix = {});

// Removes the temporary files of target (named as above) whose process no longer runs.
void RemoveLeftoverTemporaries(const std::string& target);

// Renames the finished temporary file over target, then syncs the folder that holds
// them, so that a power cut after the write cannot bring back the old file (the rename
// lives in the folder, which fsync of the file does not write out). False, errno set,
// when the rename or the sync failed; a file system that cannot sync folders counts as
// synced. A target that may not be replaced (win::ReplaceRefusal) is left alone: false,
// errno EISDIR for a folder, EPERM for the others.
bool ReplaceByRename(const std::string& temporary, const std::string& target);

}  // namespace win
