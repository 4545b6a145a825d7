#include "ui/mainwin/OverviewPrintText.h"

#include "ui/DialogPrompts.h"

#include <wx/regex.h>

wxString PrintableOverview(const wxString& page)
{
    wxString text = page;
    text.Replace("&euro;", wxString(wxUniChar(0x20AC)));
    // Only an anchor of plain text matches: one whose text holds another
    // tag, or written in capitals, is printed as it is.
    static const wxRegEx anchor("<a href=[^<]*</a>", wxRE_EXTENDED);
    anchor.ReplaceAll(&text, "<!-- a href removed -->");
    return text;
}

wxString OverviewPrintHeader()
{
    return wxString::Format("<table width=\"100%%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" rules=none>"
                            "<td align=left>@TITLE@</td><td align=right>%s @PAGENUM@ %s @PAGESCNT@</td> </table><hr>",
                            TranslatedText("Seite"), TranslatedText("von"));
}
