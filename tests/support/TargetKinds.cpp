/*
 * Makes file system objects that are not plain writable files and describes a path's state as
 * text. MakeEveryTarget calls MakeTarget once for each kind, and a test can compare TargetState
 * before and after a writer has run. Set-up problems are mostly reported as test failures, with
 * the target still returned.
 */
#include "support/TargetKinds.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "support/TestSupport.h"

namespace aerodux::test {

namespace {

// The suffixes differ, so one name can serve all the kinds in the same folder.
const char* Suffix(TargetKind kind) {
  switch (kind) {
    case TargetKind::kFifo: return ".fifo";
    case TargetKind::kDevice: return ".device";
    case TargetKind::kFolder: return ".folder";
    case TargetKind::kSocket: return ".socket";
    case TargetKind::kReadOnlyFile: return ".readonly";
  }
  return "";
}

// A socket bound at the path; the descriptor is closed, the socket file stays.
void MakeSocket(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = path.string();
  // Strictly less, because the terminating zero has to fit too. A failed ASSERT returns from the
  // function, which works only because it returns void.
  ASSERT_LT(name.size(), sizeof address.sun_path) << name;
  std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  // EXPECT rather than ASSERT, so that the descriptor is closed even when bind fails.
  EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
  ::close(fd);
}

}  // namespace

Target MakeTarget(TargetKind kind, const std::filesystem::path& folder, const std::string& name) {
  Target target{kind, folder / name, nullptr};
  switch (kind) {
    case TargetKind::kFifo:
      EXPECT_EQ(::mkfifo(target.path.c_str(), 0644), 0) << std::strerror(errno);
      target.reason = "it is a FIFO, not a regular file";
      break;
    case TargetKind::kDevice:
      // After a failed mknod the path lies outside folder and no longer carries name, so callers
      // must use target.path.
      if (::mknod(target.path.c_str(), S_IFCHR | 0644, makedev(1, 3)) != 0) target.path = "/dev/null";
      target.reason = "it is a device, not a regular file";
      break;
    case TargetKind::kFolder:
      std::filesystem::create_directory(target.path);
      target.reason = "it is a folder, not a file";
      break;
    case TargetKind::kSocket:
      MakeSocket(target.path);
      target.reason = "it is a socket, not a regular file";
      break;
    case TargetKind::kReadOnlyFile:
      WriteFileBytes(target.path, "old");
      // Replaces the whole mode with 0440, whatever the umask gave. The content has to be written
      // first, while the file still admits writing.
      std::filesystem::permissions(target.path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
      target.reason = "the file is read-only";
      break;
  }
  return target;
}

std::vector<Target> MakeEveryTarget(const std::filesystem::path& folder, const std::string& name) {
  std::vector<Target> targets;
  for (TargetKind kind : {TargetKind::kFifo, TargetKind::kDevice, TargetKind::kFolder, TargetKind::kSocket,
                          TargetKind::kReadOnlyFile}) {
    targets.push_back(MakeTarget(kind, folder, name + Suffix(kind)));
  }
  return targets;
}

std::string TargetState(const std::filesystem::path& path) {
  struct stat info {};
  // lstat does not follow links, so a target replaced by a symbolic link shows up as a change.
  if (::lstat(path.c_str(), &info) != 0) return "missing";
  std::string state = "mode " + std::to_string(info.st_mode) + " device " + std::to_string(info.st_rdev);
  // Only regular files are read, since opening a FIFO would block until a writer came. The mode is
  // printed in decimal: a 0440 file holding "old" gives "mode 33056 device 0 bytes old".
  if (S_ISREG(info.st_mode)) state += " bytes " + ReadFileBytes(path);
  return state;
}

}  // namespace aerodux::test
