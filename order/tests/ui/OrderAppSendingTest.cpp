// Sending the order through the started program, in a process of its own:
// the archive written and uploaded to a fake order server over HTTPS on
// 127.0.0.1 under the progress dialog, the reference-number check of the
// reply with the offer to save the basket, the failure message, and the
// promotion code of the order form, and the question before an archive
// name given its extension replaces a file.
#include "ui/OrderApp.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"

#include "ChildProcess.h"
#include "FakeServer.h"
#include "GuiTestSupport.h"
#include "Support/PromotionCodes.h"
#include "TestOrderForm.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtk/gtk.h>

#include <wx/evtloop.h>
#include <wx/timer.h>

namespace fs = std::filesystem;
using TestSupport::ChildOutput;
using TestSupport::Report;

namespace {

TestSupport::TestOrderForm* form = nullptr;

std::string Eval(const std::string& text)
{
    Expr::Context& context = *wxGetApp().GetContext();
    try {
        return Expr::ToUtf8(Expr::WriteToString(context.eval(context.ReadFromString(wxString::FromUTF8(text))))->text);
    } catch (const Expr::Exn& error) {
        return "error: " + Expr::ToUtf8(error.Message());
    }
}

// The texts of the native message box.
std::string MessageText(GtkDialog* dialog)
{
    gchar* text = nullptr;
    gchar* secondary = nullptr;
    g_object_get(dialog, "text", &text, "secondary-text", &secondary, nullptr);
    std::string joined = std::string(text != nullptr ? text : "") + (secondary != nullptr ? secondary : "");
    g_free(text);
    g_free(secondary);
    return joined;
}

// One upload of an archive of the basket with the server's reply, the
// message box answered with the response; what the user saw and what became
// of the basket.
void Upload(TestSupport::FakeServer& server, std::string& reply, const std::string& key, const std::string& answer,
            int response)
{
    reply = answer;
    OrderApp& app = wxGetApp();
    form->calls.clear();
    Eval("(progn (set basket (articles-clear)) (articles-add basket (article \"A1\") 1))");
    const std::string archive = (fs::temp_directory_path() / ("pw-send-" + std::to_string(::getpid()))).string();
    wxString path = archive;
    Report(key + "-saved", app.SaveOrder(path, false, true, true) ? "yes" : "no");
    std::string shown;
    const auto answering = TestSupport::WhenGtkDialogShown([&](GtkDialog* dialog) {
        shown = MessageText(dialog);
        return TestSupport::ClickResponse(dialog, response);
    });
    // The upload starts from an event of the running loop, as from the
    // order form's button.
    wxGUIEventLoop loop;
    bool started = false;
    app.CallAfter([&] {
        app.StartUploadWithProgress(path, true);
        started = true;
    });
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (started && app.GetUploadThread() == nullptr && app.GetUploadDialog() == nullptr)
            loop.Exit();
    });
    poll.Start(20);
    loop.Run();
    fs::remove(archive);
    Report(key + "-shown", shown);
    Report(key + "-basket", Eval("(length basket)"));
    std::string calls;
    for (const std::string& call : form->calls)
        calls += (calls.empty() ? "" : "|") + call;
    Report(key + "-calls", calls);
}

void Sending()
{
    // Never outlive a test that stopped waiting.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(60));
        std::_Exit(3);
    }).detach();
    OrderApp& app = wxGetApp();
    app.SetOrderFormFactory([](OrderContext&, wxWindow* parent, wxWindowID id, const wxString& title,
                               const wxPoint& pos, const wxSize& size, long style) -> OrderForm* {
        return form = new TestSupport::TestOrderForm(parent, id, title, pos, size, style);
    });
    if (app.StartUp({}).outcome != OrderApp::StartUpResult::kReady || !app.OpenOrderWindow())
        return;
    TestSupport::TestCertificates certificates;
    std::string reply;
    std::string parts;
    TestSupport::FakeServer server(certificates.Certificate(), certificates.Key(),
                                   [&](const TestSupport::RecordedRequest& request) {
                                       parts.clear();
                                       for (const std::string& name : request.PartNames())
                                           parts += name + " ";
                                       return TestSupport::CannedReply{200, reply};
                                   });
    PanelTest::TestSettings().Services.CAFile = wxString::FromUTF8(certificates.Authority());
    Eval("(set languageuser 'deutsch)");
    Eval("(set upload-url \"https://" + server.HostAndPath("/upload") + "\")");

    Upload(server, reply, "good", "000000004711", GTK_RESPONSE_NO);
    Report("parts", parts);
    Upload(server, reply, "long", "0000000047110", GTK_RESPONSE_OK);
    Upload(server, reply, "empty", "", GTK_RESPONSE_OK);
    form->basketSaved = false;
    Upload(server, reply, "unsaved", "4711", GTK_RESPONSE_YES);
    Upload(server, reply, "cancel", "4711", GTK_RESPONSE_CANCEL);
    // Transfer failures: the proxy hint only where no connection was made.
    Eval("(set upload-url \"https://127.0.0.1:" + std::to_string(TestSupport::ClosedPort()) + "/upload\")");
    Upload(server, reply, "refused", "4711", GTK_RESPONSE_CANCEL);
    Eval("(set upload-url \"https://" + server.HostAndPath("/upload") + "\")");
    const TestSupport::TestCertificates otherAuthority;
    PanelTest::TestSettings().Services.CAFile = wxString::FromUTF8(otherAuthority.Authority());
    Upload(server, reply, "untrusted", "4711", GTK_RESPONSE_CANCEL);
    PanelTest::TestSettings().Services.CAFile = wxString::FromUTF8(certificates.Authority());

    // The archive names: "order.plx2" exists; the question only for it.
    const fs::path folder = fs::temp_directory_path() / ("pw-archive-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "order.plx2") << "old";
    const struct {
        const char* key;
        const char* chosen;
        int response; // 0: no question
    } names[] = {{"name-no", "order", GTK_RESPONSE_NO},
                 {"name-yes", "order", GTK_RESPONSE_YES},
                 {"name-new", "new", 0},
                 {"name-other", "order.zip", 0}};
    for (const auto& n : names) {
        wxString path = (folder / n.chosen).string();
        std::string asked;
        TestSupport::PendingAnswer answer;
        if (n.response != 0)
            answer = TestSupport::WhenGtkDialogShown([&](GtkDialog* dialog) {
                asked = MessageText(dialog);
                return TestSupport::ClickResponse(dialog, n.response);
            });
        const bool confirmed = OrderApp::ConfirmArchivePath(path);
        std::string shown = (confirmed ? "true " : "false ") + fs::path(path.utf8_string()).filename().string() + " ";
        const std::size_t folderAt = asked.find(folder.string() + "/");
        if (folderAt != std::string::npos)
            asked.erase(folderAt, folder.string().size() + 1);
        Report(n.key, shown + asked);
    }
    fs::remove_all(folder);

    // The promotion code as typed, cleaned and substituted.
    const wxString valid = TestSupport::Encode({0, 2, 10});
    Eval("(set promo-substitutions '((\"XY\" . \"Z\") (\"ab12cd\" . \"" + valid.utf8_string() + "\")))");
    form->promotionCode = " ab-12 cd ";
    app.CheckPromotionCode();
    Report("promotion", Eval("(list promotion-code-valid promotion-code promotion-free-shipping)"));
    form->promotionCode = "XXXXXXXX";
    app.CheckPromotionCode();
    Report("invalid", Eval("(list promotion-code-valid promotion-discount)"));
    form->promotionCode = " - ";
    app.CheckPromotionCode();
    Report("empty", Eval("(list promotion-code-valid promotion-discount)"));
}
const bool kSending = TestSupport::RegisterChild("OrderSending", Sending);

// The box of a reply that is no reference number: the order may have
// arrived.
const char* const kUnreadable = "Die Antwort des Servers auf Ihren Auftrag konnte nicht gelesen werden. Ihr Auftrag "
                                "ist möglicherweise trotzdem angekommen: bitte schicken Sie ihn nicht noch einmal ab, "
                                "sondern setzen Sie sich mit uns in Verbindung, um seinen Status zu prüfen. Der "
                                "Warenkorb bleibt erhalten.\n\nErste Zeile der Antwort: ";

// A text as a child reports it: line breaks as "\\n".
std::string Reported(const std::string& text)
{
    std::string escaped;
    for (char c : text)
        escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
    return escaped;
}

class OrderAppSendingTest : public ::testing::Test {
protected:
    static const ChildOutput& Output()
    {
        static const ChildOutput output = [] {
            TestSupport::ProgramFolder program;
            fs::copy(PW_ORDER_DATA_DIR, program.Folder() / "Order", fs::copy_options::recursive);
            program.Write("Config/Preise.ini", "[Company]\nStandort = DE01\n");
            return program.RunAtHome("OrderSending", false);
        }();
        return output;
    }
};

TEST_F(OrderAppSendingTest, AReferenceNumberCompletesTheOrder)
{
    const ChildOutput& out = Output();
    EXPECT_EQ(out["good-saved"], "yes") << out.raw;
    EXPECT_EQ(out["parts"], "MAX_FILE_SIZE EMAIL EMAIL2 Language Version file1 quotation ");
    EXPECT_EQ(out["good-shown"], "Ihr Auftrag wurde erfolgreich übermittelt.\\nReferenznummer: 000000004711\\n\\nEs "
                                 "wird nun der Warenkorb geleert. Möchten Sie ihn vorher speichern?");
    // No: the basket is cleared, the basket page shown.
    EXPECT_EQ(out["good-basket"], "1");
    EXPECT_EQ(out["good-calls"], "refresh|page 1");
}

TEST_F(OrderAppSendingTest, AReplyThatIsNoReferenceNumberKeepsTheBasket)
{
    const ChildOutput& out = Output();
    EXPECT_EQ(out["long-shown"], Reported(std::string(kUnreadable) + "0000000047110")) << out.raw;
    EXPECT_EQ(out["long-basket"], "2");
    EXPECT_EQ(out["long-calls"], "");
    EXPECT_EQ(out["empty-shown"], Reported(std::string(kUnreadable) + "--"));
}

TEST_F(OrderAppSendingTest, TheBasketStaysUnlessItWasSavedOrTheUserSaidNo)
{
    const ChildOutput& out = Output();
    EXPECT_EQ(out["unsaved-basket"], "2") << out.raw;
    // The sent rows leave the basket before the box and come back when they
    // are kept.
    EXPECT_EQ(out["unsaved-calls"], "refresh|save rows 1|refresh|page 1");
    EXPECT_EQ(out["cancel-basket"], "2");
    EXPECT_EQ(out["cancel-calls"], "refresh|refresh|page 1");
}

TEST_F(OrderAppSendingTest, TransferFailuresHintAtTheProxyOnlyWithoutAConnection)
{
    const ChildOutput& out = Output();
    const std::string hint = "\\n\\nWenn Sie einen HTTP-Proxy zum Zugriff auf das Web verwenden, so können Sie "
                             "diesen im Einstellungen-Dialog eintragen.";
    // The transfer's own English words come after sentences that say what
    // happened and what they are; the box ends saying that the order was not
    // placed.
    const std::string detail = "\\n\\nDie Übertragung meldete:\\n[";
    const std::string start = "Die Übermittlung Ihres Auftrags ist fehlgeschlagen.";
    const std::string notPlaced = "\\n\\nIhr Auftrag wurde nicht aufgegeben. Sie können ihn als Bestelldatei "
                                  "speichern und uns zum Beispiel per E-Mail senden, oder den Warenkorb speichern und "
                                  "den Auftrag später noch einmal abschicken.";
    const std::string refused = out["refused-shown"];
    EXPECT_TRUE(refused.starts_with(start + " Der Server war nicht erreichbar." + detail)) << refused;
    EXPECT_TRUE(refused.ends_with("]" + hint + notPlaced)) << refused;
    const std::string untrusted = out["untrusted-shown"];
    EXPECT_TRUE(untrusted.starts_with(start + detail)) << untrusted;
    EXPECT_TRUE(untrusted.ends_with("]" + notPlaced)) << untrusted;
    EXPECT_EQ(out["refused-basket"], "2");
    EXPECT_EQ(out["untrusted-basket"], "2");
}

TEST_F(OrderAppSendingTest, PromotionCodesAreCleanedAndSubstituted)
{
    const ChildOutput& out = Output();
    EXPECT_EQ(out["promotion"], "(T \"AB12CD\" NIL)") << out.raw;
    EXPECT_EQ(out["invalid"], "(NIL \"Gutscheincode ist fehlerhaft.\")");
    EXPECT_EQ(out["empty"], "(NIL NIL)");
}

TEST_F(OrderAppSendingTest, ANameWithoutExtensionAsksBeforeReplacingTheArchive)
{
    const ChildOutput& out = Output();
    EXPECT_EQ(out["name-no"], "false order.plx2 Datei \"order.plx2\" existiert bereits. Überschreiben?") << out.raw;
    EXPECT_EQ(out["name-yes"], "true order.plx2 Datei \"order.plx2\" existiert bereits. Überschreiben?");
    EXPECT_EQ(out["name-new"], "true new.plx2 ");
    EXPECT_EQ(out["name-other"], "true order.zip ");
}

} // namespace
