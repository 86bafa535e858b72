// NC and NR rating curves and the rating search over them. A curve gives, for a whole
// rating n, the highest level in dB one band may have under that rating; terminals also
// use the curves on their own to turn a rating back into band levels.
#pragma once

#include <array>
#include <cstdint>

// Band levels as whole decibels, 63 Hz first; callers truncate toward zero.
using MvBandIntLevels = std::array<std::int32_t, 8>;

double NcCurve63(std::int32_t n);
double NcCurve125(std::int32_t n);
double NcCurve250(std::int32_t n);
double NcCurve500(std::int32_t n);
double NcCurve1000(std::int32_t n);
// The 2 kHz curve rises by 1.007 dB per rating step, as the tabulated NC curves do; a
// slope of 1.077 would put NC 65 near 69 dB where the tables give 64.
double NcCurve2000(std::int32_t n);
double NcCurve4000(std::int32_t n);
double NcCurve8000(std::int32_t n);

// The 63 Hz curve rises with n like the others (35.5 + 0.79 n); a flat curve would rate
// every spectrum with 36 dB or more at 63 Hz as 100.
double NrCurve63(std::int32_t n);
double NrCurve125(std::int32_t n);
double NrCurve250(std::int32_t n);
double NrCurve500(std::int32_t n);
double NrCurve1000(std::int32_t n);
double NrCurve2000(std::int32_t n);
double NrCurve4000(std::int32_t n);
double NrCurve8000(std::int32_t n);

// The smallest n from 15 to 99 whose curve is at or above every band's level; 100 when
// none is.
double NcRating(const MvBandIntLevels& levels);
double NrRating(const MvBandIntLevels& levels);
