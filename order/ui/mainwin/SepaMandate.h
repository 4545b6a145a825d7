// The SEPA direct-debit mandate that the payment page shows.
#pragma once

#include <wx/string.h>

// The SEPA direct-debit mandate for one collection, with the creditor's
// identifier, name and postal address put in as they are.
wxString SepaMandateText(const wxString& creditorId, const wxString& creditorName, const wxString& creditorAddress);
