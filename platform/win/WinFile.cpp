/*
 * Opens existing files for reading and maps them through POSIX calls. CreateFileA gives a file
 * handle, CreateFileMappingA turns it into a mapping handle, and MapViewOfFile turns that into an
 * address. Files and mappings are kernel objects that each own a descriptor. Views have no handle:
 * their addresses and lengths stand in one table for the whole process, from which UnmapViewOfFile
 * takes them.
 */
#include "win/WinFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

#include "win/WinError.h"
#include "win/WinPath.h"

namespace {

constexpr LONG ERROR_MAPPED_ALIGNMENT = 1132;

// An open file descriptor, closed with the object.
class Descriptor : public win::KernelObject {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  // Not copyable: a second owner would close the same number again, which by then might belong to
  // another open file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() override { close(fd_); }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// A type of its own, though it adds nothing to Descriptor, so that a lookup with HandleAs can ask
// for a file and not a mapping.
class FileObject : public Descriptor {
 public:
  using Descriptor::Descriptor;
};

class MappingObject : public Descriptor {
 public:
  MappingObject(int fd, std::uint64_t size) : Descriptor(fd), size_(size) {}
  std::uint64_t size() const { return size_; }

 private:
  // The mapping's length in bytes: at least 1, and no more than the file had when the mapping was
  // made.
  std::uint64_t size_;
};

// The views mapped and not yet released, with their lengths, which munmap needs.
class Views {
 public:
  static Views& Instance() {
    static Views views;
    return views;
  }
  void Add(const void* address, std::size_t length) {
    std::lock_guard guard(mutex_);
    views_[address] = length;
  }
  // Lookup and erasure happen under one lock, so when two threads release the same view only one
  // gets the length and unmaps it.
  bool Remove(const void* address, std::size_t& length) {
    std::lock_guard guard(mutex_);
    const auto it = views_.find(address);
    if (it == views_.end()) return false;
    length = it->second;
    views_.erase(it);
    return true;
  }

 private:
  std::mutex mutex_;
  std::map<const void*, std::size_t> views_;
};

DWORD ErrorFromErrno(int error) {
  switch (error) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR: return ERROR_ACCESS_DENIED;
    // Every errno without a case of its own ends here, for example EMFILE when the process has too
    // many open files.
    default: return ERROR_INVALID_PARAMETER;
  }
}

bool SizeOf(int fd, std::uint64_t& size) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return false;
  size = static_cast<std::uint64_t>(info.st_size);
  return true;
}

}  // namespace

HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD /*dwShareMode*/,
                   LPSECURITY_ATTRIBUTES /*lpSecurityAttributes*/, DWORD dwCreationDisposition,
                   DWORD /*dwFlagsAndAttributes*/, HANDLE /*hTemplateFile*/) {
  // The access is compared as a whole, so GENERIC_READ | GENERIC_WRITE is refused as well.
  if (lpFileName == nullptr || dwDesiredAccess != GENERIC_READ || dwCreationDisposition != OPEN_EXISTING) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const std::string path = win::HostPath(lpFileName);
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetLastError(ErrorFromErrno(errno));
    return INVALID_HANDLE_VALUE;
  }
  struct stat info {};
  // open with O_RDONLY succeeds on a folder, so folders are turned away here. No object owns fd
  // yet, which is why it is closed by hand.
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    close(fd);
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  return win::AddHandle(std::make_unique<FileObject>(fd));
}

DWORD GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh) {
  const auto* file = win::HandleAs<FileObject>(hFile);
  std::uint64_t size = 0;
  if (file == nullptr || !SizeOf(file->fd(), size)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return INVALID_FILE_SIZE;
  }
  // A file of 5 GiB (0x140000000 bytes) gives 1 here and returns 0x40000000.
  if (lpFileSizeHigh != nullptr) *lpFileSizeHigh = static_cast<DWORD>(size >> 32);
  // The low half of a real size can equal INVALID_FILE_SIZE; the cleared last error lets the
  // caller tell that size from a failure.
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(size);
}

HANDLE CreateFileMappingA(HANDLE hFile, LPSECURITY_ATTRIBUTES /*lpFileMappingAttributes*/, DWORD flProtect,
                          DWORD dwMaximumSizeHigh, DWORD dwMaximumSizeLow, LPCSTR lpName) {
  if (flProtect != PAGE_READONLY || lpName != nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const auto* file = win::HandleAs<FileObject>(hFile);
  std::uint64_t fileSize = 0;
  if (file == nullptr || !SizeOf(file->fd(), fileSize)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined.
  const std::uint64_t wanted = (std::uint64_t{dwMaximumSizeHigh} << 32) | dwMaximumSizeLow;
  // Since 0 asks for the whole file, size can be 0 below only when the file is empty.
  const std::uint64_t size = wanted == 0 ? fileSize : wanted;
  // A read-only mapping cannot grow the file, and a mapping of nothing is refused.
  if (size == 0 || size > fileSize) {
    SetLastError(size == 0 ? ERROR_FILE_INVALID : ERROR_ACCESS_DENIED);
    return nullptr;
  }
  // The mapping gets its own descriptor, so closing the file handle does not affect it.
  // F_DUPFD_CLOEXEC keeps the close-on-exec flag, which a plain dup would drop.
  const int fd = fcntl(file->fd(), F_DUPFD_CLOEXEC, 0);
  if (fd < 0) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  return win::AddHandle(std::make_unique<MappingObject>(fd, size));
}

LPVOID MapViewOfFile(HANDLE hFileMappingObject, DWORD dwDesiredAccess, DWORD dwFileOffsetHigh,
                     DWORD dwFileOffsetLow, SIZE_T dwNumberOfBytesToMap) {
  const auto* mapping = win::HandleAs<MappingObject>(hFileMappingObject);
  if (mapping == nullptr) return nullptr;
  if (dwDesiredAccess != FILE_MAP_READ) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  const std::uint64_t offset = (std::uint64_t{dwFileOffsetHigh} << 32) | dwFileOffsetLow;
  // mmap wants an offset in whole pages, and a multiple of 65536 is one for page sizes from 4 KiB
  // to 64 KiB.
  if (offset % kAllocationGranularity != 0) {
    SetLastError(ERROR_MAPPED_ALIGNMENT);
    return nullptr;
  }
  // The first test keeps the subtraction from wrapping, whereas offset plus length could overflow.
  // In a mapping of 100000 bytes, a view at offset 65536 can have at most 34464 bytes.
  if (offset >= mapping->size() || dwNumberOfBytesToMap > mapping->size() - offset) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  // Never 0, because offset is below the mapping's size; mmap refuses a length of 0.
  const std::size_t length = dwNumberOfBytesToMap == 0 ? static_cast<std::size_t>(mapping->size() - offset)
                                                       : dwNumberOfBytesToMap;
  // What mmap maps stays mapped after its descriptor is closed, so the view needs neither handle
  // any more.
  void* view = mmap(nullptr, length, PROT_READ, MAP_SHARED, mapping->fd(), static_cast<off_t>(offset));
  if (view == MAP_FAILED) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  Views::Instance().Add(view, length);
  return view;
}

BOOL UnmapViewOfFile(LPCVOID lpBaseAddress) {
  std::size_t length = 0;
  // The entry goes before the memory does. In the other order, another thread could be given the
  // freed address by mmap, and its new entry would be the one removed.
  if (!Views::Instance().Remove(lpBaseAddress, length)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  munmap(const_cast<void*>(lpBaseAddress), length);
  return TRUE;
}
