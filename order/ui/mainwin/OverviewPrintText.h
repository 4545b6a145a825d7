// The texts of the printed order overview.
#pragma once

#include <vector>

#include <wx/string.h>

// What the printed overview adds to the order view: the lines of the
// billing and of the shipping address, the payment method and the delivery
// date, each as the form shows it.
struct PrintedOrderDetails {
    std::vector<wxString> billing;
    std::vector<wxString> shipping;
    wxString payment;
    wxString delivery;
};

// The order view's page as it is printed: every "&euro;" written as "€"
// and every anchor of plain text, "<a href=" up to the next "</a>" without
// another tag between, replaced by "<!-- a href removed -->"; anchors in
// capitals or with a tag in their text stay.
wxString PrintableOverview(const wxString& page);

// The header of every printed page: "@TITLE@" at the left, "Seite
// @PAGENUM@ von @PAGESCNT@" (the words translated) at the right, a rule
// below.
wxString OverviewPrintHeader();

// The details as HTML below a rule: the two addresses side by side, each
// under its heading, then the payment method and the delivery date; every
// text with "&", "<" and ">" written as entities, empty lines left out.
wxString OverviewDetailsHtml(const PrintedOrderDetails& details);

// The page with the details put before its "</body>", or after it when it
// has none.
wxString WithOverviewDetails(const wxString& page, const PrintedOrderDetails& details);
