// Where the dialogs open an address: the system's default browser, which a
// test replaces to see what would be opened.
#pragma once

#include <functional>

#include <wx/string.h>

// The opener; by default the system's default browser (a browser that
// cannot be started is reported by the toolkit).
std::function<void(const wxString& address)>& AddressOpener();
