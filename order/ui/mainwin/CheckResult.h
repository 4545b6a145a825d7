// What the check of the order form found, and how it marks a field.
#pragma once

#include <cstdint>

#include <wx/colour.h>
#include <wx/string.h>

class wxWindow;

// What the check of the form found: the report (header and one line per
// problem), the main page and the inner page of "Adressen" of the first
// problem (-1 for none) and the first control a problem names.
struct CheckResult {
    wxString report;
    std::int32_t page = -1;
    std::int32_t subPage = -1;
    wxWindow* control = nullptr;
    // The only problem is rows whose count is priced on request: no order
    // can be placed, but a quotation can be requested.
    bool quotationOnly = false;
};

// The colours of the check: fields as they normally are and highlighted.
struct ValidationColours {
    wxColour normalBackground;
    wxColour normalText;
    wxColour highlightBackground;
    wxColour highlightText;
};
