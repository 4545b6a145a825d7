// The main window as start-up opens it on the shipped data: the tool row
// with and without "-X", the basket page selected without a page flow, the
// page flow on tab clicks and on the page buttons, help by page, and
// closing with the profile question.
#include "DialogScript.h"
#include "MainWinHarness.h"
#include "ui/mainwin/PageHelp.h"
#include "ui/mainwin/ShopLogo.h"

#include "ui/ArticlesView.h"
#include "ui/CheckReportDlg.h"
#include "ui/UpdatableTextLabel.h"

#include "Articles/Paths.h"
#include "Basket/ProfilesFile.h"
#include "Basket/UserProfile.h"
#include "Interpreter/Core/Heap.h"
#include "Other/GlobalSettings.h"
#include "PWOrder/Crypto.h"
#include "Shipping/OrderContext.h"
#include "ui/ProfileDialogs.h"

#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include <gtk/gtk.h>

#include <wx/bmpbuttn.h>
#include <wx/config.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

namespace {

using MainWinTest::Eval;
using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::DialogScript;
using TestSupport::Report;

// Counts the regenerations of the small-basket and order views.
const char* const kCountingHooks = "(progn (defvar sbasket-pages 0) (defvar order-pages 0)"
                                   " (defun view-sbasket-genheader () (set sbasket-pages (+ sbasket-pages 1)) \"\")"
                                   " (defun view-order-genheader () (set order-pages (+ order-pages 1)) \"\"))";

std::string Pages()
{
    return Eval("(list sbasket-pages order-pages)");
}

void StartAndWalk()
{
    std::vector<wxString> arguments;
    if (std::getenv("PW_EXPERT") != nullptr)
        arguments.push_back("-X");
    if (!MainWinTest::StartUp(arguments))
        return;
    const PanelTest::LogRecorder log;
    Eval(kCountingHooks);
    MainWin* window = MainWinTest::OpenWindow();
    if (window == nullptr)
        return;
    wxNotebook* notebook = window->GetNotebook();
    Report("pages", static_cast<long long>(notebook->GetPageCount()));
    Report("selection", static_cast<long long>(notebook->GetSelection()));
    // Both form fills regenerated each view once; a page flow would add more.
    Report("after-start", Pages());

    int shown = 0;
    int valid = 0;
    for (wxSizerItem* item : window->Tools().GetToolRow()->GetChildren()) {
        wxWindow* control = item->GetWindow();
        if (control == nullptr || !control->IsShown())
            continue;
        ++shown;
        if (auto* button = dynamic_cast<wxBitmapButton*>(control))
            valid += button->GetBitmap().IsOk() ? 1 : 0;
        if (auto* logo = dynamic_cast<wxStaticBitmap*>(control))
            valid += logo->GetBitmap().IsOk() ? 1 : 0;
    }
    Report("tool-items", static_cast<long long>(shown));
    Report("valid-bitmaps", static_cast<long long>(valid));
    Report("page-buttons",
           window->GetForwardButton(5)->GetBitmap().IsOk() && window->GetBackButton(0)->GetBitmap().IsOk() ? "valid"
                                                                                                           : "invalid");
    Report("basket-line", window->Views().GetSummaryLabels()[1]->GetLabel());
    Report("total", window->Views().GetSummaryLabels()[6]->GetLabel());

    // The user's clicks: the tab of the last page, its forward button, the
    // back button of the first page. Each entry of the last page checks the
    // empty form with its report, which the user ignores.
    TestSupport::DialogScript script;
    for (int entry = 0; entry < 2; ++entry)
        script.Then<CheckReportDlg>([](CheckReportDlg&) { return wxID_CANCEL; });
    window->SetPrompts(script.prompts);
    Report("tab-found", MainWinTest::ClickTab(notebook, 5) ? "yes" : "no");
    Report("after-tab", std::to_string(notebook->GetSelection()) + " " + Pages());
    MainWinTest::ClickOnUntil(window->GetForwardButton(5), [&] { return notebook->GetSelection() == 0; });
    Report("after-forward", std::to_string(notebook->GetSelection()) + " " + Pages());
    MainWinTest::ClickOnUntil(window->GetBackButton(0), [&] { return notebook->GetSelection() == 5; });
    Report("after-back", std::to_string(notebook->GetSelection()) + " " + Pages());
    Report("reports", static_cast<long long>(script.dialogs.size()));

    const std::string variant = std::getenv("PW_EXPERT") != nullptr ? "expert-" : "";
    for (int page = 0; page < MainWin::kPageCount; ++page) {
        notebook->ChangeSelection(static_cast<std::size_t>(page));
        MainWinTest::SavePicture(window, "picture-" + std::to_string(page), variant + "page-" + std::to_string(page));
    }

    // Help for the addresses page.
    notebook->ChangeSelection(2);
    TestSupport::ClickButton(window, MainWin::kHelpButtonId);
    const std::string opened = std::string(std::getenv("HOME")) + "/opened";
    MainWinTest::WaitFor([&] { return std::filesystem::exists(opened); });
    std::ifstream in(opened);
    Report("help", std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));

    // A right click on a view opens its page source with "-X" only.
    wxMouseEvent rightClick(wxEVT_RIGHT_DOWN);
    window->GetOrderView()->GetEventHandler()->ProcessEvent(rightClick);
    Report("page-source", wxWindow::FindWindowById(ArticlesView::kSourceViewerId) != nullptr ? "shown" : "none");

    std::string imageErrors;
    for (const std::string& error : log.Errors())
        if (error.find("Error loading image") != std::string::npos)
            imageErrors += error;
    Report("image-errors", imageErrors);
}
const bool kStartAndWalk = TestSupport::RegisterChild("MainWinStartAndWalk", StartAndWalk);

// The walk clicks at screen points: on a display of its own.
ChildOutput RunWalk(const Installation& installation, std::vector<std::string> environment)
{
    const MainWinTest::OwnDisplay display;
    if (!display.Environment().empty())
        environment.push_back(display.Environment());
    return installation.Run("MainWinStartAndWalk", std::move(environment));
}

TEST(MainWinTest, OpensOnTheBasketAndEveryPageChangeRunsThePageFlowOnce)
{
    Installation installation;
    MainWinTest::InstallFakeBrowser(installation);
    const ChildOutput out = RunWalk(installation, MainWinTest::BrowserEnvironment(installation));
    ASSERT_EQ(out["pages"], "6") << out.raw;
    EXPECT_EQ(out["selection"], "1");
    EXPECT_EQ(out["after-start"], "(2 2)");
    // Add, save, load, settings, the logo, help and exit.
    EXPECT_EQ(out["tool-items"], "7");
    EXPECT_EQ(out["valid-bitmaps"], "7");
    EXPECT_EQ(out["page-buttons"], "valid");
    EXPECT_EQ(out["page-source"], "none");
    EXPECT_EQ(out["image-errors"], "");
    EXPECT_EQ(out["basket-line"], "0 Artikel im Warenkorb");
    EXPECT_EQ(out["total"], "0,00 \xE2\x82\xAC") << out["total"];
    ASSERT_EQ(out["tab-found"], "yes");
    // Entering the overview regenerates the order view; the first page the
    // small basket.
    EXPECT_EQ(out["after-tab"], "5 (2 3)");
    EXPECT_EQ(out["after-forward"], "0 (3 3)");
    EXPECT_EQ(out["after-back"], "5 (3 4)");
    EXPECT_EQ(out["reports"], "2");
    for (int page = 0; page < MainWin::kPageCount; ++page) {
        const std::string picture = out["picture-" + std::to_string(page)];
        EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
        std::printf("main window page %d: %s\n", page, picture.c_str());
    }
    const std::string help = out["help"];
    EXPECT_NE(help.find("plw_order_ordertransaction_adressesprofiles.htm"), std::string::npos) << help;
    EXPECT_TRUE(
        std::filesystem::exists(std::string(PW_HELP_DIR) + "/de/plw_order_ordertransaction_adressesprofiles.htm"));
}

TEST(MainWinTest, TheExpertSwitchAddsTheSeparatorAndThreeTools)
{
    Installation installation;
    MainWinTest::InstallFakeBrowser(installation);
    std::vector<std::string> environment = MainWinTest::BrowserEnvironment(installation);
    environment.push_back("PW_EXPERT=1");
    const ChildOutput out = RunWalk(installation, environment);
    ASSERT_EQ(out["pages"], "6") << out.raw;
    EXPECT_EQ(out["tool-items"], "11");
    EXPECT_EQ(out["valid-bitmaps"], "10");
    EXPECT_EQ(out["page-source"], "shown");
    EXPECT_EQ(out["image-errors"], "");
}

TEST(MainWinTest, TheLogoFollowsTheLocationAndTheLanguage)
{
    struct Case {
        const char* site;
        const char* language;
        const char* logo;
    };
    const Case cases[] = {
        {"US01", "DE", "Images/Order/PHX-Shop.png"},        {"US01", "EN", "Images/Order/PHX-Shop.png"},
        {"US01", "FR", "Images/Order/PHX-Shop.png"},        {"US01", "ES", "Images/Order/PHX-Shop.png"},
        {"DE01", "FR", "Images/Order/Halvorn-Shop-FR.png"}, {"DE01", "DE", "Images/Order/Halvorn-Shop-DE.png"},
        {"CH02", "EN", "Images/Order/Halvorn-Shop-EN.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogoImagePath(c.site, c.language), c.logo) << c.site << " " << c.language;
}

TEST(MainWinTest, HelpTopicsByPage)
{
    EXPECT_EQ(HelpTopicOfPage(-1), "plw_Order_OrderTransaction_Start");
    EXPECT_EQ(HelpTopicOfPage(2), "plw_Order_OrderTransaction_AdressesProfiles");
    // Every topic has its page in both languages.
    for (int page = -1; page < MainWin::kPageCount; ++page) {
        for (const char* language : {"de", "en"}) {
            const std::string path =
                std::string(PW_HELP_DIR) + "/" + language + "/" + HelpTopicOfPage(page).Lower().utf8_string() + ".htm";
            EXPECT_TRUE(std::filesystem::exists(path)) << path;
        }
    }
}

// The shown modal dialog, or null.
wxWindow* ShownDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (dynamic_cast<wxDialog*>(window) != nullptr && window->IsShown())
            return window;
    return nullptr;
}

// The labels keep the forms of the window's construction; a failing form
// is shown by the refresh itself; the shipping cost follows the promotion;
// activation brings the basket check near.
void Refresh()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    Updatable_TextLabel* vat = window->Views().GetSummaryLabels()[5];
    Updatable_TextLabel* total = window->Views().GetSummaryLabels()[6];
    Eval("(set update-vat '\"rebound\")");
    window->UpdateValues();
    Report("rebound", vat->GetLabel());

    Eval("(defun basket-vat-sum () (car 5))");
    total->SetLabel("before");
    bool shown = false;
    {
        const auto answer = TestSupport::WhenShown(ShownDialog, [&](wxWindow* dialog) {
            shown = true;
            TestSupport::ClickButton(dialog, wxID_OK);
        });
        window->UpdateValues();
    }
    Report("error-shown", shown ? "yes" : "no");
    Report("total-after-error", total->GetLabel());

    // Each shipping computation asks for the weight once.
    Eval("(progn (defvar weights 0)"
         " (defun calculated-shipping-weight (ignored) (set weights (+ weights 1)) 250))");
    window->Basket().UpdatePromotion(false);
    const auto computations = [&](const char* freeShipping, bool force) {
        Eval(std::string("(progn (set weights 0) (set promotion-free-shipping ") + freeShipping + "))");
        window->Basket().UpdatePromotion(force);
        return Eval("weights");
    };
    Report("unchanged", computations("nil", false));
    Report("free-shipping", computations("t", false));
    Report("forced", computations("nil", true));

    wxActivateEvent activate(wxEVT_ACTIVATE, true, window->GetId());
    window->GetEventHandler()->ProcessEvent(activate);
    wxTimer* timer = wxGetApp().GetBasketTimer();
    Report("basket-check", std::to_string(timer->GetInterval()) + (timer->IsRunning() ? " running" : " stopped"));
}
const bool kRefresh = TestSupport::RegisterChild("MainWinRefresh", Refresh);

TEST(MainWinTest, LabelsKeepTheirFormsRefreshErrorsAreShownAndShippingFollowsThePromotion)
{
    Installation installation;
    const ChildOutput out = installation.Run("MainWinRefresh");
    ASSERT_EQ(out["rebound"], "0,00 \xE2\x82\xAC") << out.raw;
    EXPECT_EQ(out["error-shown"], "yes");
    // The refresh ended at the failing label.
    EXPECT_EQ(out["total-after-error"], "before");
    EXPECT_EQ(out["basket-check"], "2000 running");
    // The shipping cost is computed again only when its inputs changed, when
    // forced, or after the promotion check when it grants free shipping.
    EXPECT_EQ(out["unchanged"], "0");
    EXPECT_EQ(out["free-shipping"], "1");
    EXPECT_EQ(out["forced"], "1");
}

// Closing: the questions about changed data, first cancelled, then the
// question of a named profile answered with yes.
void CloseWithQuestion()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    Expr::Context& context = *wxGetApp().GetContext();
    UserProfile* profile = AsUserProfile(context.FindValue(u"CURRENT-PROFILE"));
    const wxString profilesFile = UserFilePath(context, "profiles");
    const auto read = [&] {
        std::ifstream in(profilesFile.utf8_string());
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string before = read();
    // Closes the window, answering the question; what was asked and what
    // became of the window and the file.
    const auto close = [&](int response) {
        std::string question;
        {
            const auto answer = TestSupport::WhenGtkDialogShown([&](GtkDialog* dialog) {
                question = MainWinTest::MessageText(dialog);
                return TestSupport::ClickResponse(dialog, response);
            });
            TestSupport::ClickButton(window, MainWin::kExitButtonId);
        }
        // A closing frame waits in the toolkit's list until the next idle
        // time.
        return question + " | " + (wxPendingDelete.Member(window) ? "closing" : "open") + " " +
               (read() == before ? "unchanged" : "written");
    };
    profile->dirty = true;
    Report("unnamed-cancel", close(GTK_RESPONSE_CANCEL));
    // Named as the form shows it: the close reads the form first.
    profile->profileName = "Werkstatt";
    window->Profiles().FromProfile(*profile);
    Report("named-cancel", close(GTK_RESPONSE_CANCEL));
    Report("named-yes", close(GTK_RESPONSE_YES));
    Report("stored", read().find("\"Werkstatt\"") != std::string::npos ? "yes" : "no");
    wxConfigBase* store = wxGetApp().GetProgram()->settingsStore.get();
    Report("state", store != nullptr && store->HasGroup("/WindowState/Order-Main") ? "stored" : "none");
}
const bool kCloseWithQuestion = TestSupport::RegisterChild("MainWinCloseWithQuestion", CloseWithQuestion);

TEST(MainWinTest, ClosingAsksAboutChangedDataAndStoresOnlyWhenItGoesOn)
{
    Installation installation;
    const ChildOutput out = installation.Run("MainWinCloseWithQuestion");
    ASSERT_EQ(out["unnamed-cancel"], "M\xC3\xB6"
                                     "chten Sie die eingegebenen Daten als Profil speichern? | open unchanged")
        << out.raw;
    EXPECT_EQ(out["named-cancel"], "Ge\xC3\xA4nderte Profildaten speichern? | open unchanged");
    EXPECT_EQ(out["named-yes"], "Ge\xC3\xA4nderte Profildaten speichern? | closing written");
    EXPECT_EQ(out["stored"], "yes");
    EXPECT_EQ(out["state"], "stored");
}

// The customer's direct debit, saved on closing as a profile without a
// password: no text of the profiles file, as it is or decoded from Base64,
// holds the IBAN or the BIC. Without the desktop's credential store (the
// tests' children have none) they are not kept at all, and the customer is
// told so.
void ProfileWithoutPassword()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    DialogScript script;
    script.answer = wxYES;
    script.Then<ProfileDlg_SaveAs>([](ProfileDlg_SaveAs& dialog) {
        dialog.name->SetValue("Werkstatt");
        return int(wxID_OK);
    });
    window->SetPrompts(script.prompts);
    MainWinTest::FillCompleteProfile(window);
    const MainWin::PaymentControls& payment = window->Payment().GetControls();
    for (unsigned entry = 0; entry < payment.method->GetCount(); ++entry)
        if (payment.method->GetString(entry).Contains("Bankeinzug"))
            MainWinTest::Choose(payment.method, static_cast<int>(entry));
    payment.debitHolder->SetValue("Jo Doe");
    payment.iban->SetValue("DE89 3704 0044 0532 0130 00");
    payment.bic->SetValue("COBADEFFXXX");
    window->ChangePage(4);
    Report("in-form", MainWinTest::Current()->DD_iban + " " + MainWinTest::Current()->DD_bic);

    TestSupport::ClickButton(window, MainWin::kExitButtonId);
    std::string messages;
    for (const std::string& message : script.messages)
        messages += message.substr(0, message.find(':')) + "|";
    Report("boxes", messages);
    std::ifstream in(UserFilePath(MainWinTest::AppContext(), "profiles").utf8_string());
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Every quoted text of the file as it is and decoded.
    std::string readable = file;
    for (std::size_t at = file.find('"'); at != std::string::npos; at = file.find('"', at + 1)) {
        const std::size_t end = file.find('"', at + 1);
        if (end == std::string::npos)
            break;
        const wxString text = wxString::FromUTF8(file.substr(at + 1, end - at - 1));
        std::vector<std::uint8_t> bytes(text.length() + 1);
        const int count = Base64ToBytes(text, bytes.data(), static_cast<int>(bytes.size()));
        if (count > 0)
            readable += "\n" + std::string(bytes.begin(), bytes.begin() + count);
        at = end;
    }
    Report("stored", file.find("\"Werkstatt\"") != std::string::npos ? "Werkstatt" : "no profile");
    Report("readable-iban", readable.find("370400440532013000") != std::string::npos ? "found" : "none");
    Report("readable-bic", readable.find("COBADEFF") != std::string::npos ? "found" : "none");
    Report("readable-address", readable.find("Hauptstr") != std::string::npos ? "found" : "none");
}
const bool kProfileWithoutPassword =
    TestSupport::RegisterChild("MainWinProfileWithoutPassword", ProfileWithoutPassword);

TEST(MainWinTest, AProfileWithoutPasswordKeepsNoReadableBankDetails)
{
    Installation installation;
    const ChildOutput out = installation.Run("MainWinProfileWithoutPassword");
    ASSERT_EQ(out["in-form"], "DE89370400440532013000 COBADEFFXXX") << out.raw;
    EXPECT_EQ(out["boxes"], "Eingegebene Daten speichern|Profil speichern|");
    EXPECT_EQ(out["stored"], "Werkstatt");
    EXPECT_EQ(out["readable-iban"], "none");
    EXPECT_EQ(out["readable-bic"], "none");
    // The address is there, as the profile is.
    EXPECT_EQ(out["readable-address"], "found");
}

// Switching to a profile protected by a password asks for it; a cancelled
// prompt leaves the current profile, the right password switches.
void ProtectedProfile()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    Expr::Context& context = *wxGetApp().GetContext();
    UserProfile stored(context, "Labor");
    stored.SetPassword(context, "geheim");
    StoreProfile(context, stored);
    const auto current = [&] { return AsUserProfile(context.FindValue(u"CURRENT-PROFILE"))->profileName; };
    const auto change = [&](const char* password) {
        bool asked = false;
        const auto answer =
            // By its class: the address page's controls share the dialog's id.
            TestSupport::WhenShown(
                []() -> wxWindow* {
                    for (wxWindow* shown : wxTopLevelWindows)
                        if (dynamic_cast<ProfileDlg_QueryPasswd*>(shown) != nullptr)
                            return shown;
                    return nullptr;
                },
                [&](wxWindow* shown) {
                    asked = true;
                    auto* dialog = static_cast<ProfileDlg_QueryPasswd*>(shown);
                    if (password == nullptr) {
                        dialog->EndModal(wxID_CANCEL);
                        return;
                    }
                    dialog->password->SetValue(password);
                    TestSupport::ClickButton(dialog, wxID_OK);
                });
        const bool changed = window->ChangeToProfile(1, false);
        return std::string(asked ? "asked " : "not asked ") + (changed ? "true " : "false ") + current().utf8_string();
    };
    Report("cancelled", change(nullptr));
    Report("opened", change("geheim"));
}
const bool kProtectedProfile = TestSupport::RegisterChild("MainWinProtectedProfile", ProtectedProfile);

TEST(MainWinTest, AProtectedProfileOpensWithItsPassword)
{
    Installation installation;
    const ChildOutput out = installation.Run("MainWinProtectedProfile");
    ASSERT_EQ(out["cancelled"], "asked false ") << out.raw;
    EXPECT_EQ(out["opened"], "asked true Labor");
}

} // namespace
