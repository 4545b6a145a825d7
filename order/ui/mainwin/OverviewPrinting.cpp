// Printing the order overview: the page the order view shows, with the euro
// written out and the links taken away, under a header with the title and
// the page numbers.
#include "ui/mainwin/MainWin.h"
#include "ui/mainwin/OverviewPrintText.h"

#include "ui/ArticlesView.h"
#include "ui/DialogPrompts.h"

#include <wx/html/htmprint.h>
#include <wx/regex.h>

void MainWin::OnPrintOverview(wxCommandEvent&)
{
    wxHtmlEasyPrinting printing(TranslatedText("Bestellübersicht"), this);
    printing.SetFonts("helvetica,arial", "Courier");
    printing.SetHeader(OverviewPrintHeader(), wxPAGE_ALL);
    // The print dialog comes first; a cancelled or failed print is not
    // reported.
    printing.PrintText(PrintableOverview(orderView_->GetPageText()), wxString());
}
