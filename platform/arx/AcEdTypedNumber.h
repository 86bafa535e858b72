// The numbers a drawing may hold, and the one reader of numbers as typed on the host's
// command line (the editor's prompts and the host's own commands): a number that is NaN,
// an infinity or beyond kLargestValue is refused there, once, so that no operation of a
// drawing meets a value it cannot compute with. The database's setters of header
// variables refuse the same numbers (a size or scale: below 1/kLargestValue too).
// A prompt that reads such a number ends with a message and RTREJ, and the command fails.
#pragma once

#include <string_view>

namespace acdb_detail {

inline constexpr double kLargestValue = 1e15;
// False for NaN and infinities too.
inline bool IsDrawingValue(double value) { return value >= -kLargestValue && value <= kLargestValue; }
// A positive size or scale: from 1/kLargestValue to kLargestValue.
inline bool IsDrawingSize(double value) { return value >= 1 / kLargestValue && value <= kLargestValue; }

}  // namespace acdb_detail

namespace aced_detail {

// A number as typed (C locale, a leading '+' allowed, blanks around it): kNone for text
// that is no number, kOutOfRange for one that no drawing may hold.
enum class TypedNumber { kNumber, kNone, kOutOfRange };
TypedNumber ReadTypedNumber(std::string_view text, double& value);

}  // namespace aced_detail
