/*
 * Builds the HTML that is printed for an order. PrintableOverview rewrites a copy of the order
 * view's page, and WithOverviewDetails then inserts the block that OverviewDetailsHtml makes from
 * addresses, payment and delivery date. No order data is kept between calls.
 */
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

namespace {

wxString Escaped(const wxString& text)
{
    wxString escaped = text;
    // The ampersand goes first: done last, it would turn the "&lt;" made from "<" into "&amp;lt;".
    escaped.Replace("&", "&amp;");
    escaped.Replace("<", "&lt;");
    escaped.Replace(">", "&gt;");
    return escaped;
}

wxString AddressCell(const char* heading, const std::vector<wxString>& lines)
{
    wxString cell = "<td valign=top><b>" + Escaped(TranslatedText(heading)) + "</b>";
    // Lines are tested stripped because a joined line such as first and last name is a single
    // space when both are empty.
    for (const wxString& line : lines)
        if (!line.Strip(wxString::both).empty())
            cell += "<br>" + Escaped(line);
    return cell + "</td>";
}

} // namespace

wxString OverviewDetailsHtml(const PrintedOrderDetails& details)
{
    return "<hr><table width=\"100%\" border=\"0\"><tr>" + AddressCell("Rechnungsadresse", details.billing) +
           AddressCell("Lieferadresse", details.shipping) + "</tr></table><p><b>" +
           Escaped(TranslatedText("Zahlungsweise")) + ":</b> " + Escaped(details.payment) + "<br><b>" +
           Escaped(TranslatedText("Voraussichtliches Lieferdatum:")) + "</b> " + Escaped(details.delivery) + "</p>";
}

wxString WithOverviewDetails(const wxString& page, const PrintedOrderDetails& details)
{
    const wxString html = OverviewDetailsHtml(details);
    // The lower-case copy only serves the search, so "</BODY>" is found too; the position is then
    // used on the page itself.
    const int end = page.Lower().Find("</body>");
    if (end == wxNOT_FOUND)
        return page + html;
    return page.Left(static_cast<std::size_t>(end)) + html + page.Mid(static_cast<std::size_t>(end));
}

wxString OverviewPrintHeader()
{
    // "%%" gives one percent sign in Format; the words between "@" are filled in by
    // wxHtmlEasyPrinting for each page.
    return wxString::Format("<table width=\"100%%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" rules=none>"
                            "<td align=left>@TITLE@</td><td align=right>%s @PAGENUM@ %s @PAGESCNT@</td> </table><hr>",
                            TranslatedText("Seite"), TranslatedText("von"));
}
