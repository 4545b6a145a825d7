// Order references: the texts that name an order of the makers, optionally a
// line of it and a revision, as they reach the design program's command line
// ("PLW:T[2]123456/12#3@x": a test order of level 2, order 123456, line 12,
// revision 3, and the rest "x").
#pragma once

#include <cstdint>

#include <wx/string.h>

// Whether the whole text is an order reference: "PLW:", optionally "T" with
// optionally one digit in square brackets, an order number of 4 to 6 digits,
// then optionally "/" and a line number of 1 to 4 digits, after which may
// follow "#" with a revision of 1 to 3 digits and "@" with any rest. Each
// output may be null. On a match: the test level (0 without "T", 1 for "T"
// without a level), the order number, the line number and the revision (-1
// where absent) and the rest (empty where absent). On a mismatch the order
// and line numbers become -1 and the other outputs are left as they were.
bool ParseOrderReference(const wxString& text, std::int32_t* orderNumber, std::int32_t* lineNumber, wxString* rest,
                         std::int32_t* testLevel, std::int32_t* revision);
