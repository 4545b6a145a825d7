// The money text of prices: an amount in currency units written as whole
// cents, the integer part in groups of three digits, in the separators of the
// runtime library's locale.
#pragma once

class wxString;

// The amount rounded to whole cents (half away from zero), written as the
// integer part in groups of three digits joined by the locale's thousands
// separator, then the locale's decimal separator and exactly two digits of
// cents; a "-" in front when the rounded amount is negative (so -0.004 has no
// sign). The separators are taken from the locale once, at the first call, and
// kept for the rest of the process. With showCurrency, a currency text of
// exactly "$" goes directly in front ("$-0,50"); every other currency text,
// the empty one included, follows after one blank ("1.234,50 EUR"). A NaN
// counts as 0; cents beyond the 64-bit range are held at its ends.
wxString FormatCurrency(double amount, const wxString& currency, bool showCurrency);
