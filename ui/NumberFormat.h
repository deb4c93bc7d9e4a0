#pragma once

#include <string>

// Number texts that windows print everywhere: a fixed-width digit string (counters,
// codes, clock fields) and a thousands-grouped amount with an optional sign.

// width 0: the plain decimal text. Otherwise the value printed with at least ten digits
// (zero padded, "-" in front of a negative value), of which only the last width
// characters are kept when the text is longer than width.
std::string FormatIntPadded(int value, int width);

// grouped false: the plain decimal text. Otherwise the digits of the magnitude grouped
// by three with ",", a "-" in front of a negative value and, with plusSign, a "+" in
// front of a positive one.
std::string FormatIntGrouped(int value, bool grouped, bool plusSign);
