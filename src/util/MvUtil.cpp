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

// Halves away from zero. value - trunc(value) is exact for every double, so the half is
// recognised exactly.
double RoundHalfAwayFromZero(double value) {
  const double whole = std::trunc(value);
  if (std::fabs(value - whole) >= 0.5) return whole + std::copysign(1.0, value);
  return whole;
}

// Digits after the point in the exact decimal expansion of a finite value: m * 2^e with
// m odd has -e of them when e < 0 (2^-k is 5^k / 10^k), none otherwise.
int ExactDecimals(double value) {
  if (value == 0.0) return 0;
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
  exponent = exponent - 53 + std::countr_zero(mantissa);
  return exponent < 0 ? -exponent : 0;
}

// Fixed-point text with exactly `decimals` digits after the point (none and no point for
// 0), rounding the exact binary value at the last kept digit with halves away from zero.
// The exact expansion is written first, so the first dropped digit alone decides: 5 or
// more means at least a half, which rounds the magnitude up.
std::string FixedText(double value, int32_t decimals) {
  std::array<char, kTextCapacity> buffer{};
  if (!std::isfinite(value)) {
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), written.ptr);
  }
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, ExactDecimals(value));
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

// The leading integer of a text (optional '-', then digits), as the C library reads it
// into a 32-bit signed integer, saturating at the range limits.
int32_t LeadingInt32(std::string_view text) {
  bool negative = false;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t magnitude = 0;
  constexpr int64_t kLimit = int64_t{1} << 31;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = std::min(magnitude * 10 + (text[i] - '0'), kLimit);
  }
  const int64_t signedValue = negative ? -magnitude : std::min(magnitude, kLimit - 1);
  return static_cast<int32_t>(signedValue);
}

// True when the text reads as the same number as its leading integer (the decimals are
// all zeros and the integral part lies in the 32-bit signed range).
bool ReadsAsItsLeadingInteger(std::string_view text) {
  double number = 0.0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
  if (read.ec != std::errc()) return false;
  return static_cast<double>(LeadingInt32(text)) == number;
}

}  // namespace

int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= kInt32Max) return std::numeric_limits<int32_t>::max();
  if (value <= kInt32Min) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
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
  if (decimals > 0 && ReadsAsItsLeadingInteger(text)) return FixedText(value, 0);
  return text;
}

std::string FormatFixed(double value, int32_t decimals) {
  return FixedText(value, std::clamp(decimals, 0, kMaxDecimals));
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
