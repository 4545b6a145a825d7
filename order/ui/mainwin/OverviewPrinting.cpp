// Printing the order overview: the page the order view shows, with the euro
// written out and the links taken away, the addresses, the payment and the
// delivery date below it, under a header with the title and the page
// numbers.
#include "ui/mainwin/MainWin.h"
#include "ui/mainwin/OverviewPage.h"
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

wxString OverviewPage::PrintedOverview() const
{
    PrintedOrderDetails details;
    details.billing = AddressLines(window_.Addresses().GetAddressBlock(0));
    details.shipping = window_.Addresses().GetShipToBillingBox()->GetValue()
                           ? details.billing
                           : AddressLines(window_.Addresses().GetAddressBlock(1));
    details.payment = window_.Payment().GetControls().method->GetStringSelection();
    details.delivery = window_.Calendar().DeliveryText();
    return WithOverviewDetails(PrintableOverview(window_.Views().GetOrderView()->GetPageText()), details);
}

void OverviewPage::OnPrintOverview(wxCommandEvent&)
{
    wxHtmlEasyPrinting printing(TranslatedText("Bestellübersicht"), &window_);
    printing.SetFonts("helvetica,arial", "Courier");
    printing.SetHeader(OverviewPrintHeader(), wxPAGE_ALL);
    // The print dialog comes first; a cancelled or failed print is not
    // reported.
    printing.PrintText(PrintedOverview(), wxString());
}
