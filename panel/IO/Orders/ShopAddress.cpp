/*
 * Builds the address by plain text replacement, so a token containing "%s" is not expanded again.
 */
#include "IO/Orders/ShopAddress.h"

wxString ShopAddress(const wxString& shopUrl, const wxString& token)
{
    wxString address = shopUrl;
    const int at = address.Find("%s");
    if (at != wxNOT_FOUND)
        address.replace(static_cast<std::size_t>(at), 2, token);
    return "https://" + address;
}
