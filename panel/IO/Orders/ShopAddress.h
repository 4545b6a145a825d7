// The address of the web shop's pages from the shop setting.
#pragma once

#include <wx/string.h>

// "https://" and the setting with its first "%s" replaced by the token
// (removed for an empty token); every other character, "%" included, is
// kept as it is: the setting is never read as a format.
wxString ShopAddress(const wxString& shopUrl, const wxString& token);
