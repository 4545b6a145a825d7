// The digits of a typed number, as the card number is stored.
#pragma once

#include <wx/string.h>

// The decimal digits of the text in their order; everything else dropped.
wxString DigitsOnly(const wxString& text);
