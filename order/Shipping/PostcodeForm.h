// The forms of the postcodes of the countries the shipping tables name and
// their neighbours: a postcode without its country's form gets no parcel
// price and is named by the order form's check.
#pragma once

#include <wx/string.h>

// Whether the postcode has the form of the country's postcodes (the ISO
// code, upper case): DE, FR, IT, ES five digits; AT, CH, LI, BE, LU, DK
// four; NL four digits and two letters, a blank between them or not; PL
// "99-999"; US five digits, or five, "-" and four. Blanks around it are
// dropped. True for every other country, whose form is not checked here;
// false for an empty postcode of a checked country.
bool IsValidPostcode(const wxString& country, const wxString& postcode);
