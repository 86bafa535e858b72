// Rounding to a count of decimals for the measures of system repairs and for the point
// lists of the body generation.
#pragma once

// x rounded to n decimals, halves away from zero (1.2345 with 3 gives 1.235, −1.2345
// gives −1.235). x is scaled by 10^(n + 1) first, so that the digit that decides lies
// before the point, and the whole-number rounding halves that scaled value by ten.
double RoundHalfAwayFromZero(double x, int n);
