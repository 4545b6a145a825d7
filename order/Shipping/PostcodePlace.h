// Whether a parcel can go to the destination's postcode. The shipping
// master gives the tables the destination through DestinationPostcode, and
// the shipping page's note and the order form's check ask PlacesParcel, so
// that the three never judge a postcode differently.
#pragma once

#include <wx/string.h>

class ShippingTables;

// The postcode the shipping tables are given for the destination: the
// postcode when it has the country's form (IsValidPostcode), else empty,
// which places no parcel.
wxString DestinationPostcode(const wxString& country, const wxString& postcode);

// Whether a parcel can go to the postcode of the country: it has the
// country's form, and the tables, when given, place it
// (ShippingTables::PlacesPostcode). False for an empty postcode.
bool PlacesParcel(const ShippingTables* tables, const wxString& country, const wxString& postcode);
