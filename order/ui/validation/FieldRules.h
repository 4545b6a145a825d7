// The format rules of the order form's check: IBAN, card number, BIC and
// e-mail address. Each looks at the text alone; none needs a window.
#pragma once

#include <wx/string.h>

// Whether the text is an IBAN with right check digits (MOD 97-10): white
// space is dropped, 15 to 34 characters must remain, after upper-casing
// only digits and the letters A to Z. Separators such as '-' fail.
bool IsValidIban(const wxString& text);

// Whether the text is a card number: 13 to 19 digits, nothing else, whose
// Luhn sum is a multiple of 10. An empty text fails.
bool IsValidCardNumber(const wxString& text);

// Whether the text is a BIC: white space ignored, 8 or 11 letters (of any
// script, either case) or digits, nothing else.
bool IsValidBic(const wxString& text);

// Whether the text holds an at sign that is neither its first nor its last
// character; nothing else is tested. An empty text fails.
bool IsValidEmailAddress(const wxString& text);

// Whether the text consists of exactly length digits 0 to 9.
bool IsValidCheckNumber(const wxString& text, long length);
