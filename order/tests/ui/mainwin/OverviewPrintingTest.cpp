// Printing the order overview: the text that goes to the printer, and the
// print button whose print dialog the user cancels.
#include "MainWinHarness.h"
#include "ui/mainwin/OverviewPrintText.h"

#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <wx/stattext.h>

namespace {

using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::Report;

TEST(OverviewPrintingTest, TheEuroIsWrittenOutAndAnchorsOfPlainTextGo)
{
    // Both sides are UTF-8 bytes: the euro entity must come out as the three bytes E2 82 AC. The
    // first case also shows that the anchor match minds upper and lower case, as <a href> is
    // replaced and <A HREF> stays.
    struct Case {
        const char* page;
        const char* printed;
    };
    const Case cases[] = {
        {"<p>5 &euro;</p><a href=\"x\">L</a><A HREF=\"y\">Z</A>",
         "<p>5 \xE2\x82\xAC</p><!-- a href removed --><A HREF=\"y\">Z</A>"},
        // Each anchor on its own, never the text between two.
        {"<a href=\"1\">A</a> und <a href=\"2\">B</a>", "<!-- a href removed --> und <!-- a href removed -->"},
        // A tag in the link text, or two blanks after "<a": printed.
        {"<a href=\"x\"><b>fett</b></a>", "<a href=\"x\"><b>fett</b></a>"},
        {"<a  href=\"x\">L</a>", "<a  href=\"x\">L</a>"},
        {"1 &euro; + 2 &euro;", "1 \xE2\x82\xAC + 2 \xE2\x82\xAC"},
        {"<a href=\"x\">offen", "<a href=\"x\">offen"},
    };
    // The page is added to a failure's message, since all cases share this one line.
    for (const Case& c : cases)
        EXPECT_EQ(PrintableOverview(wxString::FromUTF8(c.page)).utf8_string(), c.printed) << c.page;
}

TEST(OverviewPrintingTest, TheHeaderHoldsTheTitleAndThePageNumbers)
{
    // The words between @ signs must stay in the text unreplaced: wxHtmlPrintout fills them in for
    // each page as it prints.
    EXPECT_EQ(OverviewPrintHeader(),
              "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" rules=none>"
              "<td align=left>@TITLE@</td><td align=right>Seite @PAGENUM@ von @PAGESCNT@</td> </table><hr>");
}

TEST(OverviewPrintingTest, TheDetailsComeBeforeTheEndOfThePage)
{
    PrintedOrderDetails details;
    // The entries are given by position, and an empty one gives no line: these six print as five
    // lines. FromUTF8 keeps the umlauts independent of the locale's encoding.
    details.billing = {
        wxString::FromUTF8("Müller & Söhne"), "Jo Doe", "", "Hauptstr. 1", "10115 Berlin", "Deutschland"};
    // An empty first entry must not leave a <br> at the start, so this block has four lines, with
    // the angle brackets escaped.
    details.shipping = {"", "Ann <Lager>", "", "Hafen 2", "20095 Hamburg", "Deutschland"};
    details.payment = "Vorkasse";
    details.delivery = "12.02.2026";
    const std::string details_html =
        "<hr><table width=\"100%\" border=\"0\"><tr><td valign=top><b>Rechnungsadresse</b><br>Müller &amp; "
        "Söhne<br>Jo Doe<br>Hauptstr. 1<br>10115 Berlin<br>Deutschland</td><td valign=top><b>Lieferadresse</b><br>Ann "
        "&lt;Lager&gt;<br>Hafen 2<br>20095 Hamburg<br>Deutschland</td></tr></table><p><b>Zahlungsweise:</b> "
        "Vorkasse<br><b>Voraussichtliches Lieferdatum:</b> 12.02.2026</p>";
    // The end tag is found although it is in capitals, and it is kept as written behind the
    // details.
    EXPECT_EQ(WithOverviewDetails("<html><body>Bestellung</BODY></html>", details).utf8_string(),
              "<html><body>Bestellung" + details_html + "</BODY></html>");
    // A page without an end tag gets the details at its very end.
    EXPECT_EQ(WithOverviewDetails("Bestellung", details).utf8_string(), "Bestellung" + details_html);
}

// What the print button prints of a filled form.
void PrintedForm()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    MainWinTest::FillCompleteProfile(window);
    // The calendar is updated before the text is made, because the delivery date in its label is
    // looked for in the print below.
    window->Calendar().UpdateCalendar();
    const wxString printed = window->Overview().PrintedOverview();
    std::string found;
    // A part that is not printed is reported as, for example, "missing Vorkasse|", so the
    // comparison in the test names what is absent.
    for (const char* part : {"Hauptstr. 1", "10115 Berlin", "Vorkasse", "Voraussichtliches Lieferdatum:"})
        found += std::string(printed.Contains(wxString::FromUTF8(part)) ? "" : "missing ") + part + "|";
    Report("found", found);
    // The date is compared with the calendar's own label, so the test needs no fixed date.
    Report("delivery",
           printed.Contains(window->Calendar().GetDeliveryDateLabel()->GetLabel()) ? "the date shown" : "another");
}
// The initializer registers the function before main runs; the name must be the one the test
// passes to Run.
const bool kPrintedForm = TestSupport::RegisterChild("OverviewPrintedForm", PrintedForm);

TEST(OverviewPrintingTest, ThePrintHoldsTheAddressesThePaymentAndTheDeliveryDate)
{
    Installation installation;
    const ChildOutput out = installation.Run("OverviewPrintedForm");
    EXPECT_EQ(out["found"], "Hauptstr. 1|10115 Berlin|Vorkasse|Voraussichtliches Lieferdatum:|") << out.raw;
    EXPECT_EQ(out["delivery"], "the date shown");
}

void PrintCancelled()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    // Recording starts before the click, so that messages logged while the dialog is open are
    // caught too.
    const PanelTest::LogRecorder log;
    std::string dialog;
    {
        // The answer has to be ready before the click, as a modal dialog holds the click up until
        // it is closed. The block ends the answer's life before the results are reported.
        const auto answer = TestSupport::WhenGtkDialogShown([&](GtkDialog* shown) {
            // The type name stays empty if no dialog came up.
            dialog = G_OBJECT_TYPE_NAME(shown);
            return TestSupport::ClickResponse(shown, GTK_RESPONSE_CANCEL);
        });
        TestSupport::ClickButton(window, MainWin::kPrintOverviewId);
    }
    Report("dialog", dialog);
    std::string logged;
    for (const wxString& text : log.At(wxLOG_Error))
        logged += text.utf8_string() + "|";
    for (const wxString& text : log.At(wxLOG_Warning))
        logged += text.utf8_string() + "|";
    Report("logged", logged);
    Report("message-box", TestSupport::ShownMessageDialog() != nullptr ? "shown" : "none");
}
const bool kPrintCancelled = TestSupport::RegisterChild("OverviewPrintCancelled", PrintCancelled);

TEST(OverviewPrintingTest, ACancelledPrintDialogPrintsAndReportsNothing)
{
    Installation installation;
    const ChildOutput out = installation.Run("OverviewPrintCancelled");
    // Checked first and fatally: a click that opened no dialog would also log nothing and show no
    // box, and the checks below would pass without meaning.
    ASSERT_EQ(out["dialog"], "GtkPrintUnixDialog") << out.raw;
    EXPECT_EQ(out["logged"], "");
    EXPECT_EQ(out["message-box"], "none");
}

} // namespace
