/*
 * Passes a postcode on to the tables only after the form check.
 */
#include "Shipping/PostcodePlace.h"

#include "Shipping/PostcodeForm.h"

#include "PWOrder/ShippingTables.h"

wxString DestinationPostcode(const wxString& country, const wxString& postcode)
{
    return IsValidPostcode(country, postcode) ? postcode : wxString();
}

bool PlacesParcel(const ShippingTables* tables, const wxString& country, const wxString& postcode)
{
    const wxString placed = DestinationPostcode(country, postcode);
    // An empty postcode of an unlisted country passes the form check, so emptiness is tested here.
    return !placed.empty() && (tables == nullptr || tables->PlacesPostcode(country, placed));
}
