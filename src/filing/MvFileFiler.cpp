#include "filing/MvFileFiler.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "util/MvUtil.h"
#include "win/WinPath.h"
#include "win/WinTemporaryFile.h"

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// The drive and folder of a path as the platform splits it: everything up to the last
// separator, or the drive alone ("C:name"); empty for a bare file name.
std::string DriveAndFolder(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  if (slash != std::string::npos) return path.substr(0, slash + 1);
  if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2);
  return {};
}

}  // namespace

MvFileFiler::MvFileFiler() = default;

MvFileFiler::~MvFileFiler() { Close(); }

MvDef::ErrorStatus MvFileFiler::SetFileName(const char* name, OpenMode mode) {
  Close();
  status = MvDef::eOk;
  const std::string path = name ? name : "";
  if (path.empty()) return status = MvDef::eInvalidArgument;
  if (mode == eWrite) {
    temporaryName = DriveAndFolder(path) + NewGuidString() + ".qvt";
    targetName = path;
    fd = ::open(win::HostPath(temporaryName).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                0666);
    if (fd < 0) {
      temporaryName.clear();
      return status = MvDef::eCannotOpen;
    }
    writing = true;
    buffer.resize(kBufferSize);
    bufferStart = bufferEnd = 0;
  } else if (mode == eRead) {
    fd = ::open(win::HostPath(path).c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    // Only a regular file has a size to check the stored counts against.
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
      ::close(fd);
      fd = -1;
    }
    if (fd < 0) return status = MvDef::eCannotOpen;
    reading = true;
    buffer.resize(kBufferSize);
    bufferStart = bufferEnd = 0;
    fileBytes = static_cast<std::size_t>(info.st_size);
    fileTaken = 0;
  } else {
    return status = MvDef::eInvalidArgument;
  }
  return status;
}

void MvFileFiler::Close() {
  if (reading) {
    // The buffer goes with the read; a filer kept for later holds no copy of the bytes.
    ::close(fd);
    fd = -1;
    std::string().swap(buffer);
    reading = false;
    bufferStart = bufferEnd = fileBytes = fileTaken = 0;
    return;
  }
  if (fd < 0) return;
  if (writing) {
    // The target is replaced only by a complete, durable file.
    bool complete = status == MvDef::eOk && FlushBuffer() && ::fsync(fd) == 0;
    complete = (::close(fd) == 0) && complete;
    fd = -1;
    const std::string temporary = win::HostPath(temporaryName);
    if (complete && win::ReplaceByRename(temporary, win::HostPath(targetName))) {
      // Done: the temporary file has become the target.
    } else {
      std::remove(temporary.c_str());
      status = MvDef::eFilerError;
    }
  } else {
    ::close(fd);
    fd = -1;
  }
  writing = false;
  temporaryName.clear();
  bufferStart = bufferEnd = 0;
}

void MvFileFiler::Discard() {
  if (fd >= 0 && writing) status = MvDef::eFilerError;
  Close();
}

MvDef::ErrorStatus MvFileFiler::ReadClassHeader(std::string& header) { return ReadString(&header); }

MvDef::ErrorStatus MvFileFiler::WriteClassHeader(std::string header) {
  return WriteString(std::move(header));
}

bool MvFileFiler::FlushBuffer() {
  std::size_t done = 0;
  while (done < bufferEnd) {
    const ssize_t put = ::write(fd, buffer.data() + done, bufferEnd - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  bufferEnd = 0;
  return true;
}

bool MvFileFiler::Refill(std::size_t size) {
  if (!reading || size > buffer.size()) return false;
  std::memmove(buffer.data(), buffer.data() + bufferStart, bufferEnd - bufferStart);
  bufferEnd -= bufferStart;
  bufferStart = 0;
  while (bufferEnd < size) {
    // Never past the size at opening: what the counts were checked against is what is read.
    const std::size_t want = std::min(buffer.size() - bufferEnd, fileBytes - fileTaken);
    if (want == 0) return false;
    const ssize_t got = ::read(fd, buffer.data() + bufferEnd, want);
    if (got < 0 && errno == EINTR) continue;
    // A file cut short after opening ends the read like a damaged one.
    if (got <= 0) return false;
    bufferEnd += static_cast<std::size_t>(got);
    fileTaken += static_cast<std::size_t>(got);
  }
  return true;
}

MvDef::ErrorStatus MvFileFiler::ReadLongString(std::string* value, std::size_t count) {
  std::string bytes;
  bytes.reserve(count);
  while (bytes.size() < count) {
    if (bufferStart == bufferEnd && !Refill(1)) return status = MvDef::eFilerError;
    const std::size_t take = std::min(count - bytes.size(), bufferEnd - bufferStart);
    bytes.append(buffer.data() + bufferStart, take);
    bufferStart += take;
  }
  // The text ends at its first zero byte, as a text held in the buffer does.
  value->assign(bytes.data(), ::strnlen(bytes.data(), count));
  return status;
}

bool MvFileFiler::WriteBytes(const void* source, std::size_t size) {
  if (fd < 0 || !writing) return false;
  const auto* in = static_cast<const unsigned char*>(source);
  while (size > 0) {
    if (bufferEnd == buffer.size() && !FlushBuffer()) return false;
    const std::size_t put = std::min(size, buffer.size() - bufferEnd);
    std::memcpy(buffer.data() + bufferEnd, in, put);
    bufferEnd += put;
    in += put;
    size -= put;
  }
  return true;
}

MvDef::ErrorStatus MvFileFiler::WriteFailed() { return status = MvDef::eFilerError; }

MvDef::ErrorStatus MvFileFiler::WriteString(std::string value) {
  // The reader refuses a count of the limit or more, so such a text would be lost.
  if (value.size() + 1 >= kStringCountLimit) return WriteFailed();
  const std::size_t count = value.size() + 1;
  if (PutUnsigned(static_cast<std::uint32_t>(count)) != MvDef::eOk) return status;
  // With its zero byte.
  return PutBytes(value.c_str(), count);
}

MvDef::ErrorStatus MvFileFiler::WriteSituation(MvSituation value) {
  WritePoint(value.origin);
  WriteVector(value.xAxis);
  return WriteVector(value.yAxis);
}

MvDef::ErrorStatus MvFileFiler::ReadCircDim(MvCircDim* value) {
  double diameter = value->GetWidth();
  if (ReadDouble(&diameter) == MvDef::eOk) value->Set(diameter);
  return status;
}

MvDef::ErrorStatus MvFileFiler::WriteCircDim(MvCircDim value) { return WriteDouble(value.GetWidth()); }

MvDef::ErrorStatus MvFileFiler::ReadHeightWidth(MvHeightWidthDim* value) {
  double height = value->GetHeight();
  double width = value->GetWidth();
  ReadDouble(&height);
  if (ReadDouble(&width) == MvDef::eOk) value->Set(height, width);
  return status;
}

MvDef::ErrorStatus MvFileFiler::WriteHeightWidth(const MvHeightWidthDim& value) {
  WriteDouble(value.GetHeight());
  return WriteDouble(value.GetWidth());
}

MvDef::ErrorStatus MvFileFiler::ReadRectDim(MvRectDim* value) { return ReadHeightWidth(value); }

MvDef::ErrorStatus MvFileFiler::WriteRectDim(MvRectDim value) { return WriteHeightWidth(value); }

MvDef::ErrorStatus MvFileFiler::ReadFlatOvalDim(MvFlatOvalDim* value) {
  return ReadHeightWidth(value);
}

MvDef::ErrorStatus MvFileFiler::WriteFlatOvalDim(MvFlatOvalDim value) {
  return WriteHeightWidth(value);
}
