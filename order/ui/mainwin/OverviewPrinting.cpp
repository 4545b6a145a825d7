// Printing the order overview: the page the order view shows, with the euro
// written out and the links taken away, under a header with the title and
// the page numbers.
#include "ui/mainwin/MainWin.h"

#include "ui/ArticlesView.h"
#include "ui/DialogPrompts.h"

#include <wx/html/htmprint.h>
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

void MainWin::OnPrintOverview(wxCommandEvent&)
{
    wxHtmlEasyPrinting printing(TranslatedText("Bestellübersicht"), this);
    printing.SetFonts("helvetica,arial", "Courier");
    printing.SetHeader(OverviewPrintHeader(), wxPAGE_ALL);
    // The print dialog comes first; a cancelled or failed print is not
    // reported.
    printing.PrintText(PrintableOverview(orderView_->GetPageText()), wxString());
}
