// Printing the order overview: the page the order view shows, with the euro
// written out and the links taken away, the addresses, the payment and the
// delivery date below it, under a header with the title and the page
// numbers.
#include "ui/mainwin/MainWin.h"
#include "ui/mainwin/OverviewPrintText.h"

#include "ui/ArticlesView.h"
#include "ui/DialogPrompts.h"

#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/html/htmprint.h>
#include <wx/regex.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The lines of an address block as the form shows it.
std::vector<wxString> AddressLines(const MainWin::AddressControls& block)
{
    const auto text = [&](int field) {
        return block.texts[field] != nullptr ? block.texts[field]->GetValue() : wxString();
    };
    return {text(MainWin::kCompany),
            text(MainWin::kFirstname) + " " + text(MainWin::kLastname),
            text(MainWin::kDept),
            text(MainWin::kStreet),
            text(MainWin::kPostcode) + " " + text(MainWin::kCity),
            block.country != nullptr ? block.country->GetStringSelection() : wxString()};
}

} // namespace

wxString MainWin::PrintedOverview() const
{
    PrintedOrderDetails details;
    details.billing = AddressLines(addresses_.GetAddressBlock(0));
    details.shipping =
        addresses_.GetShipToBillingBox()->GetValue() ? details.billing : AddressLines(addresses_.GetAddressBlock(1));
    details.payment = payment_.GetControls().method->GetStringSelection();
    details.delivery = calendar_.DeliveryText();
    return WithOverviewDetails(PrintableOverview(views_.GetOrderView()->GetPageText()), details);
}

void MainWin::OnPrintOverview(wxCommandEvent&)
{
    wxHtmlEasyPrinting printing(TranslatedText("Bestellübersicht"), this);
    printing.SetFonts("helvetica,arial", "Courier");
    printing.SetHeader(OverviewPrintHeader(), wxPAGE_ALL);
    // The print dialog comes first; a cancelled or failed print is not
    // reported.
    printing.PrintText(PrintedOverview(), wxString());
}
