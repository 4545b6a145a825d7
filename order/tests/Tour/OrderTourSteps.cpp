#include "OrderTourSteps.h"

#include "MainWinHarness.h"

#include "ui/ArticlesView.h"
#include "ui/OrderApp.h"
#include "ui/UpdatableTextLabel.h"
#include "ui/mainwin/MainWin.h"

#include "GuiTestSupport.h"
#include "UiTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtk/gtk.h>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

namespace OrderTour {

namespace {

std::string current = "start-up";
std::function<void(const std::string&)> listener;

// What stops the order: the reason; the sub-step is the current one.
struct Stop : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool condition, const std::string& why)
{
    if (!condition)
        throw Stop(why);
}

// Runs the toolkit's event loop until the condition holds or the time is
// up; whether it holds.
bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    if (condition())
        return true;
    wxGUIEventLoop loop;
    const auto end = std::chrono::steady_clock::now() + limit;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (condition() || std::chrono::steady_clock::now() > end)
            loop.Exit();
    });
    poll.Start(20);
    loop.Run();
    return condition();
}

// The person at the screen while a command runs: every message box that
// comes up is read and answered with the button its expected question gets
// (a part of its text); any other box is answered with No, Cancel or OK and
// noted as unexpected.
class Questions {
public:
    explicit Questions(std::vector<std::pair<std::string, int>> expected) : expected_(std::move(expected))
    {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Answer(); });
        timer_.Start(50);
    }

    std::vector<std::string> asked;
    std::vector<std::string> unexpected;

    // Whether a question containing the text was asked.
    bool WasAsked(const std::string& part) const
    {
        for (const std::string& text : asked)
            if (text.find(part) != std::string::npos)
                return true;
        return false;
    }

private:
    void Answer()
    {
        GtkDialog* dialog = TestSupport::ShownMessageDialog();
        if (dialog == nullptr)
            answered_ = nullptr;
        if (dialog == nullptr || dialog == answered_)
            return;
        const std::string text = TestSupport::MessageBoxText(dialog);
        for (const auto& [part, response] : expected_) {
            if (text.find(part) != std::string::npos && TestSupport::ClickResponse(dialog, response)) {
                asked.push_back(text);
                answered_ = dialog;
                return;
            }
        }
        for (int response : {GTK_RESPONSE_NO, GTK_RESPONSE_CANCEL, GTK_RESPONSE_OK, GTK_RESPONSE_CLOSE}) {
            if (TestSupport::ClickResponse(dialog, response)) {
                unexpected.push_back(text);
                answered_ = dialog;
                return;
            }
        }
    }

    std::vector<std::pair<std::string, int>> expected_;
    wxTimer timer_;
    GtkDialog* answered_ = nullptr;
};

// Presses the button as the toolkit does when it is clicked.
void Press(wxButton* button)
{
    Require(button != nullptr && button->IsShownOnScreen(), "a button is not on the screen");
    Require(button->IsEnabled(), "the button \"" + button->GetLabel().utf8_string() + "\" is disabled");
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

// Types the text into the field: its new value and the change event.
void Type(wxTextCtrl* field, const std::string& text)
{
    Require(field != nullptr && field->IsEnabled(), "a text field is missing or disabled");
    field->SetFocus();
    field->SetValue(wxString::FromUTF8(text));
}

// The program's text as the window shows it in the user's language.
std::string Shown(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text)).utf8_string();
}

// The first line of a shown text.
std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

// Chooses the first entry of the choice that shows the text.
void ChooseEntry(wxChoice* choice, const char* untranslated)
{
    Require(choice != nullptr, "a choice is missing");
    const std::string text = Shown(untranslated);
    for (unsigned i = 0; i < choice->GetCount(); ++i) {
        if (choice->GetString(i).utf8_string() == text) {
            MainWinTest::Choose(choice, static_cast<int>(i));
            return;
        }
    }
    throw Stop("no entry \"" + text + "\" among " + MainWinTest::ChoiceEntries(choice));
}

// The notebook's next page through the forward button of the page shown.
void Forward(MainWin& window, int to)
{
    const int from = window.GetNotebook()->GetSelection();
    Press(window.GetForwardButton(from));
    Require(RunUntil([&] { return window.GetNotebook()->GetSelection() == to; }, std::chrono::seconds(5)),
            "the forward button of page " + std::to_string(from) + " did not lead to page " + std::to_string(to));
}

// The texts of the price labels a view embeds, in page order.
std::vector<std::string> PricesOf(ArticlesView* view)
{
    std::vector<std::string> prices;
    for (wxWindow* child : view->GetChildren())
        if (auto* label = dynamic_cast<Updatable_TextLabel*>(child))
            prices.push_back(label->GetLabel().utf8_string());
    return prices;
}

std::string OneLine(wxString text)
{
    text.Replace("\n", " ");
    text.Replace("\t", " ");
    while (text.Replace("  ", " ") > 0) {
    }
    return text.Trim().Trim(false).utf8_string();
}

class Road {
public:
    Road(MainWin& window, std::string pictures) : window_(window), pictures_(std::move(pictures)) {}

    void Picture(const std::string& name)
    {
        if (pictures_.empty())
            return;
        window_.Raise();
        window_.Refresh();
        window_.Update();
        RunUntil([] { return false; }, std::chrono::milliseconds(200));
        Require(TestSupport::SaveWindowPicture(&window_, pictures_ + "/" + name + ".png"),
                "the picture " + name + ".png could not be saved");
    }

    // The panel the design program handed over is the basket's row, with its
    // price, and the basket's sum is that price.
    void Basket()
    {
        SetSubStep("basket");
        Require(window_.GetNotebook()->GetSelection() == 1, "the window does not open on its basket page");
        ArticlesView* basket = window_.GetBasketView();
        Require(RunUntil([&] { return !PricesOf(basket).empty(); }, std::chrono::seconds(10)),
                "no position in the basket: " + OneLine(basket->ToText()));
        const std::string rows = OneLine(basket->ToText());
        // The panel file the program was started with, by its name.
        const std::vector<wxString>& arguments = wxGetApp().Arguments();
        Require(!arguments.empty(), "the program was started without a panel file");
        const std::string file = wxFileName(arguments.front()).GetFullName().utf8_string();
        Require(rows.find(file) != std::string::npos, "the basket does not show the panel " + file + ": " + rows);
        const std::vector<std::string> prices = PricesOf(basket);
        const std::string sum = window_.Views().GetSummaryLabels()[2]->GetLabel().utf8_string();
        Require(sum.find("\xE2\x82\xAC") != std::string::npos && sum.find_first_of("123456789") != std::string::npos,
                "the basket's sum is no price: \"" + sum + "\"");
        Require(std::find(prices.begin(), prices.end(), sum) != prices.end(),
                "the basket's sum " + sum + " is no price of its row: " + rows);
        seen_ += "basket: " + rows + "\nprice: " + sum + "\n";
        Picture("08-basket");
    }

    // The billing address typed into its fields, the delivery to the same
    // address.
    void Addresses()
    {
        SetSubStep("addresses");
        Forward(window_, 2);
        const MainWin::AddressControls& billing = window_.Addresses().GetAddressBlock(0);
        const std::pair<int, const char*> fields[] = {
            {MainWin::kFirstname, "Ada"},
            {MainWin::kLastname, "Tourist"},
            {MainWin::kCompany, "Frontplattenbau Tourist"},
            {MainWin::kStreet, "Hauptstra\xC3\x9F"
                               "e 1"},
            {MainWin::kPostcode, "10115"},
            {MainWin::kCity, "Berlin"},
            {MainWin::kPhone, "030 1234567"},
            {MainWin::kEmail, "ada@example.com"},
        };
        for (const auto& [field, text] : fields)
            Type(billing.texts[field], text);
        ChooseEntry(billing.country, "Deutschland");
        if (!window_.Addresses().GetShipToBillingBox()->GetValue())
            MainWinTest::Tick(window_.Addresses().GetShipToBillingBox(), true);
        Picture("08-addresses");
    }

    // Payment in advance.
    void Payment()
    {
        SetSubStep("payment");
        Forward(window_, 3);
        ChooseEntry(window_.Payment().GetControls().method, "Vorkasse");
        Picture("08-payment");
    }

    // The first shipping method offered for the address.
    void Shipping()
    {
        SetSubStep("shipping");
        Forward(window_, 4);
        wxChoice* methods = window_.Shipping().GetShippingMethodChoice();
        Require(methods->GetCount() > 0, "no shipping method is offered");
        MainWinTest::Choose(methods, 0);
        seen_ += "shipping: " + methods->GetString(0).utf8_string() + "\n";
        Picture("08-shipping");
    }

    // The overview with the terms accepted: the send button is ready.
    void Overview()
    {
        SetSubStep("overview");
        Forward(window_, 5);
        MainWinTest::Tick(window_.Overview().GetTermsBox(), true);
        wxButton* send = window_.Overview().GetSendButton(0);
        if (!RunUntil([&] { return send->IsEnabled(); }, std::chrono::seconds(2))) {
            window_.CheckInputs(false);
            throw Stop("the order cannot be sent: " + OneLine(window_.Check().GetCheckResult().report));
        }
        Picture("08-overview");
    }

    // The send button; its question answered yes, and once the order is
    // through, no to keeping the basket.
    void Send()
    {
        SetSubStep("send");
        OrderApp& app = wxGetApp();
        // The question before sending, the confirmation with the reference
        // number after it.
        const std::string question = Shown("Bestellung jetzt abschicken?");
        const std::string confirmation = FirstLine(Shown("Ihr Auftrag wurde erfolgreich übermittelt.\nReferenznummer: "
                                                         "%s\n\nEs wird nun der Warenkorb geleert. Möchten Sie ihn "
                                                         "vorher speichern?"));
        Questions questions({{question, GTK_RESPONSE_YES}, {confirmation, GTK_RESPONSE_NO}});
        Press(window_.Overview().GetSendButton(0));
        const bool ended = RunUntil(
            [&] {
                return app.GetUploadThread() == nullptr && app.GetUploadDialog() == nullptr &&
                       (questions.WasAsked(confirmation) || !questions.unexpected.empty());
            },
            std::chrono::seconds(60));
        std::string boxes;
        for (const std::string& text : questions.unexpected)
            boxes += " [" + OneLine(wxString::FromUTF8(text)) + "]";
        Require(questions.unexpected.empty(), "unexpected message:" + boxes);
        Require(questions.WasAsked(question), "the send button asked nothing");
        Require(ended, "the upload did not end within 60 s");
        const std::string reply = OneLine(wxString::FromUTF8(questions.asked.back()));
        Require(questions.WasAsked(confirmation), "the order was not confirmed: " + reply);
        seen_ += "reply: " + reply + "\n";
        Require(RunUntil([&] { return window_.GetNotebook()->GetSelection() == 1; }, std::chrono::seconds(5)),
                "the window did not return to its basket page");
        Picture("08-sent");
    }

    const std::string& Seen() const { return seen_; }

private:
    MainWin& window_;
    std::string pictures_;
    std::string seen_;
};

} // namespace

std::string CurrentSubStep()
{
    return current;
}

void SetSubStep(const std::string& name)
{
    current = name;
    if (listener)
        listener(name);
}

void SetSubStepListener(std::function<void(const std::string&)> function)
{
    listener = std::move(function);
}

std::string GoThroughTheOrder(MainWin& window, const std::string& pictures)
{
    Road road(window, pictures);
    try {
        road.Basket();
        road.Addresses();
        road.Payment();
        road.Shipping();
        road.Overview();
        road.Send();
    } catch (const std::exception& error) {
        return "failed " + current + ": " + error.what() + "\n" + road.Seen();
    }
    return "ok\n" + road.Seen();
}

void CloseOrderWindow(MainWin& window)
{
    SetSubStep("closing");
    const Questions questions({});
    window.Close(false);
    RunUntil([] { return false; }, std::chrono::milliseconds(300));
    for (const std::string& text : questions.unexpected)
        std::printf("order_tour_driver: closing asked \"%s\", answered no\n",
                    OneLine(wxString::FromUTF8(text)).c_str());
}

} // namespace OrderTour
