/*
 * Words the refusal of a page that needs more drawing steps than its limit.
 */
#include "DynaPdfWrapper/PdfWorkBudget.h"

#include <wx/intl.h>
#include <wx/string.h>

namespace Halvorn {

PdfWorkLimitError OverPdfWorkLimit(std::uint64_t limit)
{
    // The limit is cast below because %llu expects exactly that type.
    return PdfWorkLimitError(wxString::Format(
        wxGetTranslation(wxString::FromUTF8(
            "Die PDF-Datei lässt sich nicht darstellen: ihre Seite braucht mehr als %llu Zeichenschritte "
            "(gelesene Inhaltsbytes, Pfadstücke, Zeichen, Musterzellen, Schattierungspunkte, Bildzeilen).")),
        static_cast<unsigned long long>(limit)));
}

} // namespace Halvorn
