// The binary file carrier of the typed filer. Each value is a fixed number of
// little-endian bytes (Int, ULong and Boolean 4, Double 8, Point and Vector 24,
// Situation 72, CircDim 8, RectDim and FlatOvalDim 16 as height then width), a String a
// 32-bit count (length + 1) and the characters with a closing zero byte; nothing lies
// between values. A file usually starts with a class header (a String) and an Int
// version, which the reader checks.
//
// Writing never touches the target until Close: the data goes to "{GUID}.qvt" in the
// target's folder, which replaces the target by an atomic rename only when every write
// (and the final flush) succeeded; otherwise the temporary file is removed, the target
// keeps its old bytes and the status tells the failure.
//
// The status is sticky: after the first failure no value is read or written (reads
// answer the status, writes 53) until the next SetFileName. Reads are checked against
// the bytes that remain of the file's size at opening, so a stored count never makes the
// reader allocate or read beyond the end of the file. A read streams the file through
// one buffer of fixed size, so reading a large file touches no more fresh memory than
// writing it; every item is taken from that buffer.
//
// The reads and the writes of the fixed-size kinds are defined here, so a caller that
// holds an MvFileFiler (the class is final) files each item inline, without a call
// through the table of the typed filer; a write stores straight into the buffer while
// it has room.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "filing/MvFiler.h"

class MvFileFiler final : public MvFiler {
 public:
  enum OpenMode : int { eRead = 0, eWrite = 1 };

  // A text whose stored count would reach this is refused, on reading and on writing.
  static constexpr std::uint32_t kStringCountLimit = 1000000;

  MvFileFiler();
  // Closes, completing a write.
  ~MvFileFiler() override;

  // Closes any open file (completing its write), then opens name for reading or opens a
  // new temporary file for writing it. 3 for an empty name or another mode, 123 when
  // the file cannot be opened or created; the new status is answered.
  MvDef::ErrorStatus SetFileName(const char* name, OpenMode mode);
  // Closes the file; after a write the temporary file replaces the target when all went
  // well, and is removed otherwise (the status then is 53).
  void Close();
  // Abandons an open write: the temporary file is removed and the target keeps its old
  // bytes (status 53). For a writer that meets something it must not write part-way.
  // Closes a read like Close.
  void Discard();
  MvDef::ErrorStatus Status() const { return status; }
  // True while a file is open for reading and every byte of it has been read: the clean
  // end of a file whose records carry no count.
  bool AtEnd() const { return reading && bufferStart == bufferEnd && fileTaken == fileBytes; }
  // The bytes of the file read that no read has taken yet; 0 when nothing is open for
  // reading.
  std::size_t RemainingBytes() const { return reading ? bufferEnd - bufferStart + (fileBytes - fileTaken) : 0; }

  MvDef::ErrorStatus ReadClassHeader(std::string& header);
  virtual MvDef::ErrorStatus WriteClassHeader(std::string header);

  MV_FILER_ITEM_OVERRIDES

  // The temporary file of the open write, empty otherwise.
  const std::string& GetTemporaryName() const { return temporaryName; }

 private:
  // Takes the next sizeof(T) bytes of the file read as a little-endian unsigned value;
  // false when an earlier failure stands, and false with status 53 when fewer bytes
  // remain or nothing is open for reading. The count is fixed, so the copy is one load.
  template <class T>
  bool TakeUnsigned(T& value) {
    if (status != MvDef::eOk) return false;
    if (!reading || (bufferEnd - bufferStart < sizeof(T) && !Refill(sizeof(T)))) {
      status = MvDef::eFilerError;
      return false;
    }
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, buffer.data() + bufferStart, sizeof(T));
    bufferStart += sizeof(T);
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&value, bytes, sizeof(T));
    } else {
      value = 0;
      for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(bytes[i]) << (8 * i);
    }
    return true;
  }
  // Keeps the unread bytes and reads more of the file behind them until at least size
  // (at most the buffer's size) are held; false when the file ends or fails first.
  bool Refill(std::size_t size);
  // A text of count bytes that the buffer cannot hold at once, taken piece by piece.
  MvDef::ErrorStatus ReadLongString(std::string* value, std::size_t count);
  // Writes size bytes through the buffer; false (status 53) on any failure.
  bool WriteBytes(const void* source, std::size_t size);
  bool FlushBuffer();
  // Puts the value's sizeof(T) little-endian bytes after the others; 53 when an earlier
  // failure stands or nothing is open for writing.
  template <class T>
  MvDef::ErrorStatus PutUnsigned(T value) {
    if (status != MvDef::eOk) return WriteFailed();
    unsigned char bytes[sizeof(T)];
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(bytes, &value, sizeof(T));
    } else {
      for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    }
    return PutBytes(bytes, sizeof(T));
  }
  // Puts size bytes after the others: straight into the buffer while a write holds room
  // for them (the usual case), else through WriteBytes and its checks.
  MvDef::ErrorStatus PutBytes(const void* source, std::size_t size) {
    if (writing && buffer.size() - bufferEnd >= size) {
      std::memcpy(buffer.data() + bufferEnd, source, size);
      bufferEnd += size;
      return status;
    }
    return WriteBytes(source, size) ? status : WriteFailed();
  }
  MvDef::ErrorStatus WriteFailed();
  // The rectangular and flat-oval kinds: the height, then the width.
  MvDef::ErrorStatus ReadHeightWidth(MvHeightWidthDim* value);
  MvDef::ErrorStatus WriteHeightWidth(const MvHeightWidthDim& value);

  int fd = -1;  // the temporary file of a write, the file of a read
  bool writing = false;
  bool reading = false;
  MvDef::ErrorStatus status = MvDef::eOk;
  std::string temporaryName;
  std::string targetName;
  std::string buffer;           // reading: bytes read from the file; writing: bytes not yet written
  std::size_t bufferStart = 0;  // reading: next unread byte in buffer
  std::size_t bufferEnd = 0;    // reading: end of the bytes read; writing: bytes held
  std::size_t fileBytes = 0;    // reading: the file's size at opening
  std::size_t fileTaken = 0;    // reading: bytes of the file read into the buffer so far
};

inline MvDef::ErrorStatus MvFileFiler::ReadString(std::string* value) {
  std::uint32_t count = 0;
  if (!TakeUnsigned(count)) return status;
  if (count >= kStringCountLimit || count > RemainingBytes()) return status = MvDef::eFilerError;
  if (count == 0) return status;
  if (count > bufferEnd - bufferStart && (count > buffer.size() || !Refill(count)))
    return ReadLongString(value, count);
  // Taken straight from the file's bytes, up to the first zero byte. Most stored texts
  // are short names, for which a plain scan beats the library call.
  const char* text = buffer.data() + bufferStart;
  std::size_t length = 0;
  if (count <= 32) {
    while (length < count && text[length] != '\0') ++length;
  } else {
    length = ::strnlen(text, count);
  }
  value->assign(text, length);
  bufferStart += count;
  return status;
}

inline MvDef::ErrorStatus MvFileFiler::ReadInt(int* value) {
  std::uint32_t bits = 0;
  if (TakeUnsigned(bits)) *value = static_cast<int>(static_cast<std::int32_t>(bits));
  return status;
}

inline MvDef::ErrorStatus MvFileFiler::ReadULong(std::uint32_t* value) {
  TakeUnsigned(*value);
  return status;
}

inline MvDef::ErrorStatus MvFileFiler::ReadBoolean(bool* value) {
  std::uint32_t stored = 0;
  if (TakeUnsigned(stored)) *value = stored != 0;
  return status;
}

inline MvDef::ErrorStatus MvFileFiler::ReadDouble(double* value) {
  std::uint64_t bits = 0;
  if (TakeUnsigned(bits)) *value = std::bit_cast<double>(bits);
  return status;
}

inline MvDef::ErrorStatus MvFileFiler::WriteInt(int value) {
  return PutUnsigned(static_cast<std::uint32_t>(static_cast<std::int32_t>(value)));
}

inline MvDef::ErrorStatus MvFileFiler::WriteULong(std::uint32_t value) { return PutUnsigned(value); }

inline MvDef::ErrorStatus MvFileFiler::WriteBoolean(bool value) { return PutUnsigned(value ? 1u : 0u); }

inline MvDef::ErrorStatus MvFileFiler::WriteDouble(double value) {
  return PutUnsigned(std::bit_cast<std::uint64_t>(value));
}

inline MvDef::ErrorStatus MvFileFiler::WritePoint(AcGePoint3d value) {
  WriteDouble(value.x);
  WriteDouble(value.y);
  return WriteDouble(value.z);
}

inline MvDef::ErrorStatus MvFileFiler::WriteVector(AcGeVector3d value) {
  WriteDouble(value.x);
  WriteDouble(value.y);
  return WriteDouble(value.z);
}

// The compound kinds read their doubles one by one, so the first failure stops the rest.
inline MvDef::ErrorStatus MvFileFiler::ReadPoint(AcGePoint3d* value) {
  ReadDouble(&value->x);
  ReadDouble(&value->y);
  return ReadDouble(&value->z);
}

inline MvDef::ErrorStatus MvFileFiler::ReadVector(AcGeVector3d* value) {
  ReadDouble(&value->x);
  ReadDouble(&value->y);
  return ReadDouble(&value->z);
}

inline MvDef::ErrorStatus MvFileFiler::ReadSituation(MvSituation* value) {
  ReadPoint(&value->origin);
  ReadVector(&value->xAxis);
  return ReadVector(&value->yAxis);
}
