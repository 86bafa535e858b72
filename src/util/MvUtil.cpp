#include "util/MvUtil.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>
#include <sys/stat.h>

#include "win/WinCodePage.h"
#include "win/WinError.h"
#include "win/WinFind.h"
#include "win/WinGuid.h"
#include "win/WinHandle.h"
#include "win/WinPath.h"

namespace {

// The exact decimal expansion of a finite double has at most 1074 digits after the point
// (the least subnormal is 2^-1074); further decimals would only be zeros.
constexpr int32_t kMaxDecimals = 1074;
// Sign, 309 integral digits, the point and 1074 decimals, with room to spare.
constexpr std::size_t kTextCapacity = 1400;

constexpr double kInt32Max = 2147483647.0;
constexpr double kInt32Min = -2147483648.0;

// Digits after the point in the exact decimal expansion of a finite value: m * 2^e with
// m odd has -e of them when e < 0 (2^-k is 5^k / 10^k), none otherwise. Read from the
// bits: a normal value is (2^52 + fraction) * 2^(biased - 1075), a subnormal one
// fraction * 2^-1074.
int ExactDecimals(double value) {
  const auto bits = std::bit_cast<uint64_t>(value);
  constexpr uint64_t kFractionBits = (uint64_t{1} << 52) - 1;
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  uint64_t mantissa = bits & kFractionBits;
  if (biased != 0) mantissa |= uint64_t{1} << 52;
  if (mantissa == 0) return 0;
  const int exponent = (biased != 0 ? biased - 1075 : -1074) + std::countr_zero(mantissa);
  return exponent < 0 ? -exponent : 0;
}

// Fixed-point text with exactly `decimals` digits after the point (none and no point for
// 0), rounding the exact binary value at the last kept digit with halves away from zero.
//
// std::to_chars rounds the exact value correctly, halves to even. The two rules differ only
// on an exact half, and a value can only lie on a half of the last kept digit when its
// exact expansion ends one digit further (ExactDecimals is decimals + 1, the last digit a
// 5). Every other value takes to_chars' text as it is. A possible half is written from its
// exact expansion, which is then that short: the first dropped digit alone decides, 5
// rounding the magnitude up.
std::string FixedText(double value, int32_t decimals) {
  std::array<char, kTextCapacity> buffer;
  if (!std::isfinite(value)) {
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), written.ptr);
  }
  const int exactDecimals = ExactDecimals(value);
  // A whole number below 2^53 is its integer's digits and zeros after the point: the
  // common case of sizes and counts, written without the floating-point formatter. Minus
  // zero keeps its sign through the general path below.
  if (exactDecimals == 0 && std::fabs(value) < 9007199254740992.0 && !(value == 0.0 && std::signbit(value))) {
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<int64_t>(value)).ptr;
    if (decimals > 0) {
      *end++ = '.';
      end = std::fill_n(end, decimals, '0');
    }
    return std::string(buffer.data(), end);
  }
  if (exactDecimals != decimals + 1) {
    const auto rounded =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    return std::string(buffer.data(), rounded.ptr);
  }
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, exactDecimals);
  std::string_view exact(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));

  std::string text;
  text.reserve(exact.size() + static_cast<std::size_t>(decimals) + 2);
  if (exact.front() == '-') {
    text += '-';
    exact.remove_prefix(1);
  }
  const auto point = exact.find('.');
  const std::string_view integral = exact.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : exact.substr(point + 1);
  const auto kept = static_cast<std::size_t>(decimals);

  const std::size_t firstDigit = text.size();
  text += integral;
  if (decimals > 0) {
    text += '.';
    text += fraction.substr(0, kept);
    if (fraction.size() < kept) text.append(kept - fraction.size(), '0');
  }
  if (fraction.size() > kept && fraction[kept] >= '5') {
    std::size_t i = text.size();
    bool carry = true;
    while (carry && i > firstDigit) {
      --i;
      if (text[i] == '.') continue;
      if (text[i] == '9') {
        text[i] = '0';
      } else {
        ++text[i];
        carry = false;
      }
    }
    if (carry) text.insert(firstDigit, 1, '1');
  }
  return text;
}

// The length of the text's integral part (sign included) when the text reads as the same
// number as its leading integer: the decimals are all zeros and the integral part lies in
// the 32-bit signed range. Zero otherwise. The text is one FixedText wrote with that many
// decimals (at least one): an optional '-', digits without leading zeros, the point and
// the decimals.
std::size_t LeadingIntegerLength(std::string_view text, int32_t decimals) {
  const std::size_t point = text.size() - static_cast<std::size_t>(decimals) - 1;
  for (std::size_t i = point + 1; i < text.size(); ++i) {
    if (text[i] != '0') return 0;
  }
  const bool negative = text.front() == '-';
  const std::string_view digits = text.substr(negative ? 1 : 0, point - (negative ? 1 : 0));
  // Ten digits reach past the range's 2147483648 soon enough; more always do.
  if (digits.size() > 10) return 0;
  int64_t magnitude = 0;
  for (const char digit : digits) magnitude = magnitude * 10 + (digit - '0');
  const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
  return magnitude <= limit ? point : 0;
}

}  // namespace

int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= kInt32Max) return std::numeric_limits<int32_t>::max();
  if (value <= kInt32Min) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

std::string WholeSizeCode(std::string code, std::initializer_list<double> sizes) {
  for (double size : sizes) (code += ' ') += std::to_string(TruncateToInt32(size));
  return code;
}

std::wstring ToWideString(const std::string& text) {
  const std::size_t length = std::char_traits<char>::length(text.c_str());
  // Windows-1252 gives one wide character per byte, so length + 1 always suffices.
  std::wstring wide(length + 1, L'\0');
  const int written = MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(length + 1), wide.data(),
                                          static_cast<int>(wide.size()));
  wide.resize(written > 0 ? std::char_traits<wchar_t>::length(wide.c_str()) : 0);
  return wide;
}

std::string ToNarrowString(const std::wstring& text) {
  const std::size_t length = std::char_traits<wchar_t>::length(text.c_str());
  std::string narrow(length + 1, '\0');
  // Never best-fit: a character the code page lacks becomes '?', so a conversion cannot
  // make a separator or a dot that was not there.
  const int written = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), static_cast<int>(length + 1),
                                          narrow.data(), static_cast<int>(narrow.size()), nullptr, nullptr);
  narrow.resize(written > 0 ? std::char_traits<char>::length(narrow.c_str()) : 0);
  return narrow;
}

bool IsNarrowText(const std::wstring& text) {
  return std::all_of(text.begin(), text.end(), [](wchar_t ch) {
    unsigned char byte = 0;
    return ch != L'\0' && win::WideToCp1252(ch, byte);
  });
}

char ToNarrowChar(wchar_t character) {
  const std::string narrow = ToNarrowString(std::wstring(1, character));
  return narrow.empty() ? '\0' : narrow.front();
}

wchar_t ToWideChar(char character) {
  const std::wstring wide = ToWideString(std::string(1, character));
  return wide.empty() ? L'\0' : wide.front();
}

std::string FormatNumber(double value, int32_t decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  std::string text = FixedText(value, decimals);
  // All kept decimals zero: the value lies within half a unit of the last decimal from
  // that integer, so the text without decimals is the integer's, sign included.
  if (decimals > 0 && std::isfinite(value)) {
    if (const std::size_t integral = LeadingIntegerLength(text, decimals)) text.resize(integral);
  }
  return text;
}

std::string FormatFixed(double value, int32_t decimals) {
  return FixedText(value, std::clamp(decimals, 0, kMaxDecimals));
}

std::string FormatFixed(double value, int32_t decimals, std::size_t width) {
  std::string text = FormatFixed(value, decimals);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// value - trunc(value) is exact for every double, so the half is recognised exactly.
double RoundHalfAwayFromZero(double value) {
  const double whole = std::trunc(value);
  if (std::fabs(value - whole) >= 0.5) return whole + std::copysign(1.0, value);
  return whole;
}

int32_t RoundToInt(double value) { return TruncateToInt32(RoundHalfAwayFromZero(value)); }

double RoundTo(double value, int32_t decimals) {
  if (std::isnan(value)) return value;
  const double half = value >= 0.0 ? 0.5 : -0.5;
  const double scale = std::pow(10.0, decimals);
  const double unit = std::pow(10.0, -decimals);
  return TruncateToInt32((value + half * unit) * scale) / scale;
}

double RoundHalfUp(double value) {
  const double below = std::floor(value);
  const double above = std::ceil(value);
  return value - below < above - value ? below : above;
}

std::string ToUpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

bool IsEqualTol(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

bool IsZeroTol(double a, double tolerance) { return IsEqualTol(a, 0.0, tolerance); }

double RadToDeg(double radians) {
  constexpr double factor = 180.0 / MvPi;
  return radians * factor;
}

double DegToRad(double degrees) {
  constexpr double factor = MvPi / 180.0;
  return degrees * factor;
}

std::string NewGuidString() {
  GUID guid;
  if (FAILED(CoCreateGuid(&guid))) return std::string();
  wchar_t wide[39];
  if (StringFromGUID2(guid, wide, 39) == 0) return std::string();
  // The text is plain ASCII: keeping the low byte of each character is exact.
  std::string text(38, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(wide[i] & 0xFF);
  return text;
}

bool FileExists(const char* path) {
  if (path == nullptr || *path == '\0') return false;
  const std::string hostPath = win::HostPath(path);
  // A folder opens for reading on this platform, but it is no file.
  struct stat status {};
  if (stat(hostPath.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) return false;
  std::FILE* file = std::fopen(hostPath.c_str(), "r");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

bool ListFiles(const std::string& pattern, std::vector<std::string>& files, const std::string& folder) {
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA((folder + "\\" + pattern).c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return false;
  do {
    files.push_back(folder + "\\" + entry.cFileName);
  } while (FindNextFileA(search, &entry) != FALSE);
  const bool complete = GetLastError() == static_cast<DWORD>(ERROR_NO_MORE_FILES);
  FindClose(search);
  return complete;
}

std::string NormalizeSeriesName(const std::string& name) {
  if (name == MvSeriesCircDoubleWall1 || name == MvSeriesCircDoubleWall2) return MvSeriesVexa;
  if (name == MvSeriesFlatOvalDoubleWall1 || name == MvSeriesFlatOvalDoubleWall2) return MvSeriesFlatOval;
  return name;
}

std::string CircToFlatOvalSeriesName(const std::string& name) {
  if (name == MvSeriesCircDoubleWall1) return MvSeriesFlatOvalDoubleWall1;
  if (name == MvSeriesCircDoubleWall2) return MvSeriesFlatOvalDoubleWall2;
  if (name == MvSeriesVexa) return MvSeriesFlatOval;
  return name;
}

std::string FlatOvalToCircSeriesName(const std::string& name) {
  if (name == MvSeriesFlatOvalDoubleWall1) return MvSeriesCircDoubleWall1;
  if (name == MvSeriesFlatOvalDoubleWall2) return MvSeriesCircDoubleWall2;
  if (name == MvSeriesFlatOval) return MvSeriesVexa;
  return name;
}
