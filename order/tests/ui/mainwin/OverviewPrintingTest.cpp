// Printing the order overview: the text that goes to the printer, and the
// print button whose print dialog the user cancels.
#include "MainWinHarness.h"
#include "ui/mainwin/OverviewPrintText.h"

#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

namespace {

using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::Report;

TEST(OverviewPrintingTest, TheEuroIsWrittenOutAndAnchorsOfPlainTextGo)
{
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
    for (const Case& c : cases)
        EXPECT_EQ(PrintableOverview(wxString::FromUTF8(c.page)).utf8_string(), c.printed) << c.page;
}

TEST(OverviewPrintingTest, TheHeaderHoldsTheTitleAndThePageNumbers)
{
    EXPECT_EQ(OverviewPrintHeader(),
              "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" rules=none>"
              "<td align=left>@TITLE@</td><td align=right>Seite @PAGENUM@ von @PAGESCNT@</td> </table><hr>");
}

void PrintCancelled()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    const PanelTest::LogRecorder log;
    std::string dialog;
    {
        const auto answer = TestSupport::WhenGtkDialogShown([&](GtkDialog* shown) {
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
    ASSERT_EQ(out["dialog"], "GtkPrintUnixDialog") << out.raw;
    EXPECT_EQ(out["logged"], "");
    EXPECT_EQ(out["message-box"], "none");
}

} // namespace
