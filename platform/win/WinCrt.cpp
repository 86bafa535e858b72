/*
 * Compares text and splits paths byte by byte, with no locale involved. _splitpath cuts views out
 * of the path and copies each wanted part through Put.
 */
#include "win/WinCrt.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

int Lower(char c) {
  const auto b = static_cast<unsigned char>(c);
  // The result is 0 to 255, so bytes from 0x80 up sort after ASCII even where char is signed.
  return b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b;
}

// Copies part into out (room for size characters, terminator included), cut to fit.
void Put(std::string_view part, char* out, std::size_t size) {
  if (out == nullptr) return;
  // size must be at least 1, or size - 1 wraps. With _MAX_DRIVE (3), "D:" just fits.
  const std::size_t n = std::min(part.size(), size - 1);
  // An empty part may have no data at all, and memcpy must not be handed a null source.
  if (n > 0) std::memcpy(out, part.data(), n);
  out[n] = '\0';
}

}  // namespace

// The largest count stands for no limit; the terminator ends the loop.
int _stricmp(const char* a, const char* b) { return _strnicmp(a, b, static_cast<std::size_t>(-1)); }

int _strnicmp(const char* a, const char* b, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const int ca = Lower(a[i]), cb = Lower(b[i]);
    if (ca != cb) return ca - cb;
    if (ca == 0) return 0;
  }
  return 0;
}

void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext) {
  std::string_view rest = path != nullptr ? path : "";
  std::string_view drivePart;
  if (rest.size() >= 2 && rest[1] == ':' &&
      ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z'))) {
    drivePart = rest.substr(0, 2);
    rest.remove_prefix(2);
  }
  const std::size_t slash = rest.find_last_of("\\/");
  const std::string_view dirPart = slash == std::string_view::npos ? std::string_view() : rest.substr(0, slash + 1);
  const std::string_view name = slash == std::string_view::npos ? rest : rest.substr(slash + 1);
  // Searched in the name only, so a dot in a folder name starts no extension.
  const std::size_t dot = name.rfind('.');
  Put(drivePart, drive, _MAX_DRIVE);
  Put(dirPart, dir, _MAX_DIR);
  // Without a dot, substr(0, npos) is the whole name. "D:\a\b.tar.gz" gives "D:", "\a\", "b.tar"
  // and ".gz".
  Put(name.substr(0, dot), fname, _MAX_FNAME);
  Put(dot == std::string_view::npos ? std::string_view() : name.substr(dot), ext, _MAX_EXT);
}
