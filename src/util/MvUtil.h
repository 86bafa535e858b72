// Stateless helpers the whole module shares: narrow/wide text conversion, number texts
// and rounding, tolerant comparisons, angle units, GUID texts, file tests and the
// mapping of duct-series names.
//
// Narrow text is a byte string in the ANSI code page (Windows-1252); wide text is
// std::wstring. Every function returns a new value that the caller owns.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// π as the double nearest to it; every angle conversion of the module uses this one value.
inline constexpr double MvPi = 3.141592653589793;

// Text conversion through the ANSI code page. Each takes its argument up to the first NUL.
// A character the code page cannot hold becomes '?' (never a best-fit look-alike).
std::wstring ToWideString(const std::string& text);
std::string ToNarrowString(const std::wstring& text);
// Whether ToNarrowString takes the text whole: no NUL and every character one the code
// page holds. A stored text that is not is damage, or another program's, and a reader
// that took it would change it.
bool IsNarrowText(const std::wstring& text);
// One character; 0 for the character 0.
char ToNarrowChar(wchar_t character);
wchar_t ToWideChar(char character);

// The one fixed-decimal number formatting of the module. Rounds the exact binary value
// at the last kept digit, halves away from zero, always with '.' and whatever the locale;
// a leading '-' for every negative value (also "-0"). A result whose decimals are all
// zeros drops them when its integral part lies in the 32-bit signed range (12.004 with 2
// decimals gives "12"). A negative count of decimals counts as 0.
std::string FormatNumber(double value, int32_t decimals);
// The same with exactly that many decimals, zeros included (12.004 with 2 gives "12.00").
std::string FormatFixed(double value, int32_t decimals);
// The same, right-aligned with blanks to at least width characters (listing columns).
std::string FormatFixed(double value, int32_t decimals, std::size_t width);

// The nearest whole number, halves away from zero (2.5 gives 3, -2.5 gives -3); not a
// number and the infinities stay as they are.
double RoundHalfAwayFromZero(double value);
// The nearest integer, halves away from zero, saturated to the 32-bit signed range;
// 0 for not-a-number.
int32_t RoundToInt(double value);
// Truncates toward zero into the 32-bit signed range, saturating instead of overflowing;
// 0 for not-a-number.
int32_t TruncateToInt32(double value);
// The code followed by each size truncated toward zero (TruncateToInt32) and written as
// a decimal integer, each after one blank: the product codes of whole sizes.
std::string WholeSizeCode(std::string code, std::initializer_list<double> sizes);

// The value rounded to a count of decimals by adding a half unit before scaling
// (1.005 with 2 decimals gives 1.0, 2.675 gives 2.68). The scaled value is truncated to
// the 32-bit signed range (saturating); not-a-number stays not-a-number.
double RoundTo(double value, int32_t decimals);

// Rounds to the floor when the floor is strictly nearer, else to the ceiling: halves go
// toward positive infinity (2.5 gives 3, -2.5 gives -2). The module exports this under
// the plain name `round` for the suite's other modules; inside the module call it by
// this name, since `round` itself is the C library's function.
double RoundHalfUp(double value);

// The text with the letters a to z turned to A to Z; every other byte (the code page's
// own letters among them) stays.
std::string ToUpperAscii(std::string text);

// |a - b| <= tolerance; false when any argument is not a number.
bool IsEqualTol(double a, double b, double tolerance);
bool IsZeroTol(double a, double tolerance);

double RadToDeg(double radians);
double DegToRad(double degrees);

// A new GUID in its registry text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper
// case; the empty text when no GUID can be made.
std::string NewGuidString();

// True when the path names a file that opens for reading; false for null, empty,
// missing, unreadable paths and for folders.
bool FileExists(const char* path);

// Appends folder + "\" + name for every entry that matches the pattern (wildcards * and
// ?) in the folder; false when nothing matches or the search fails (entries found until
// then stay in the list).
bool ListFiles(const std::string& pattern, std::vector<std::string>& files, const std::string& folder);

// The duct series that the series-name mappers know: the set names of the product
// catalogue, the one definition of each. The second circular double-wall name begins
// with the first, and both flat-oval double-wall names with their common prefix; the
// rules that test a set by its beginning rely on it.
inline constexpr char MvSeriesVexa[] = "Vexa";
inline constexpr char MvSeriesFlatOval[] = "FlatOval";
inline constexpr char MvSeriesRect[] = "Rect";
inline constexpr char MvSeriesCircDoubleWall1[] = "Double Wall";
inline constexpr char MvSeriesCircDoubleWall2[] = "Double Wall2";
inline constexpr char MvSeriesFlatOvalDoubleWallPrefix[] = "FODW-";
inline constexpr char MvSeriesFlatOvalDoubleWall1[] = "FODW-25";
inline constexpr char MvSeriesFlatOvalDoubleWall2[] = "FODW-50";
// The further duct lines whose series fit the ones above when connections are recovered:
// two lines with a single-wall series and the two double-wall variants each, three
// insulated series and a silencing series.
inline constexpr char MvSeriesSafe[] = "Safe";
inline constexpr char MvSeriesSafeDoubleWall1[] = "Safe DW1";
inline constexpr char MvSeriesSafeDoubleWall2[] = "Safe DW2";
inline constexpr char MvSeriesSpiro[] = "Spiro";
inline constexpr char MvSeriesSpiroDoubleWall1[] = "Spiro DW1";
inline constexpr char MvSeriesSpiroDoubleWall2[] = "Spiro DW2";
inline constexpr char MvSeriesInsulated25[] = "Iso 25";
inline constexpr char MvSeriesInsulated50[] = "Iso 50";
inline constexpr char MvSeriesInsulated100[] = "Iso 100";
inline constexpr char MvSeriesSilent[] = "Silent";
static_assert(std::string_view(MvSeriesCircDoubleWall2).starts_with(MvSeriesCircDoubleWall1));
static_assert(std::string_view(MvSeriesFlatOvalDoubleWall1).starts_with(MvSeriesFlatOvalDoubleWallPrefix));
static_assert(std::string_view(MvSeriesFlatOvalDoubleWall2).starts_with(MvSeriesFlatOvalDoubleWallPrefix));

// Duct-series names: double-wall series to the default series of the same shape, and
// circular and flat-oval series to their counterparts. Unknown names come back unchanged.
std::string NormalizeSeriesName(const std::string& name);
std::string CircToFlatOvalSeriesName(const std::string& name);
std::string FlatOvalToCircSeriesName(const std::string& name);
