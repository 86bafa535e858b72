// Things other than a plain file that a writer may be pointed at, made for the tests of
// writers: each must be refused with its reason, and be the same thing afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace aerodux::test {

enum class TargetKind { kFifo, kDevice, kFolder, kSocket, kReadOnlyFile };

struct Target {
  TargetKind kind;
  std::filesystem::path path;
  const char* reason;  // what the writer says of it
};

// Makes a target of that kind named name in the folder. A device is a node of /dev/null's
// numbers made in the folder when the test may make one (run as root), so that a writer
// that wrongly replaced it harms nothing; otherwise it is /dev/null itself, which such a
// run cannot replace. A read-only file holds "old".
Target MakeTarget(TargetKind kind, const std::filesystem::path& folder, const std::string& name);
// One of every kind, each named name plus the kind's own suffix in the folder.
std::vector<Target> MakeEveryTarget(const std::filesystem::path& folder, const std::string& name);

// What the path is and holds, as a text to compare before and after: its file type,
// permissions and, for a regular file, its bytes; "missing" when nothing is there.
std::string TargetState(const std::filesystem::path& path);

}  // namespace aerodux::test
