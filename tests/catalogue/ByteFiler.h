// A read-only filer over bytes in memory with the encoding of the file filer (Int and
// Boolean 4 bytes, Double 8, String a count and the bytes), so a test can read many
// shortened catalogues without touching the disk. The first failure is sticky.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "filing/MvFiler.h"

class ByteFiler : public MvFiler {
 public:
  explicit ByteFiler(std::string data) : bytes(std::move(data)) {}

  MvDef::ErrorStatus ReadInt(int* value) override {
    std::uint32_t bits = 0;
    if (Take(&bits, 4)) *value = static_cast<std::int32_t>(bits);
    return status;
  }
  MvDef::ErrorStatus ReadBoolean(bool* value) override {
    std::uint32_t bits = 0;
    if (Take(&bits, 4)) *value = bits != 0;
    return status;
  }
  MvDef::ErrorStatus ReadDouble(double* value) override {
    Take(value, 8);
    return status;
  }
  MvDef::ErrorStatus ReadString(std::string* value) override {
    std::uint32_t count = 0;
    if (!Take(&count, 4)) return status;
    if (count >= 1000000 || count > bytes.size() - position) return status = MvDef::eFilerError;
    if (count == 0) return status;
    value->assign(bytes.data() + position, ::strnlen(bytes.data() + position, count));
    position += count;
    return status;
  }

 private:
  // Little-endian, as the host is.
  bool Take(void* target, std::size_t size) {
    if (status != MvDef::eOk) return false;
    if (size > bytes.size() - position) {
      status = MvDef::eFilerError;
      return false;
    }
    std::memcpy(target, bytes.data() + position, size);
    position += size;
    return true;
  }

  std::string bytes;
  std::size_t position = 0;
  MvDef::ErrorStatus status = MvDef::eOk;
};
