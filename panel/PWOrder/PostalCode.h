// Postcodes as numbers, so that the ranges of the shipping zone tables can
// be compared: each country's codes map onto integers in their natural
// order.
#pragma once

#include <cstdint>

#include <wx/string.h>

// The number of a postcode of the two-letter country:
// - "CA": letter, digit, letter of the first three characters give
//   (L1 - 'A') * 260 + (D - '0') * 26 + (L2 - 'A'); -1 when shorter;
// - "XX": the code is a country code itself, (C1 - 'A') * 26 + (C2 - 'A');
//   -1 when shorter than two characters;
// - "GB": the outward code (before the first blank, at most four
//   characters, upper-cased) as letters * 100 + its number part, the letters
//   of one or two leading non-digits, the number 0 when the rest is not all
//   digits; -1 for more than three leading non-digits and for an empty code;
// - any other country: the digits at the start of the code (at most
//   2147483647); -1 when it does not start with a digit.
std::int32_t PostalCodeNumber(const wxString& country, const wxString& code);
