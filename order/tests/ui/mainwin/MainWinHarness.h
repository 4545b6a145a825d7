// The main window brought up through the program's real start-up, in a
// child process with a home of its own over a copy of the shipped
// installation data (start-up scripts, resource archive, help pages), and
// the few things the window tests do to it: evaluate interpreter text,
// click with the toolkit's input simulator and save pictures.
#pragma once

#include "ui/ActionWidgets.h"
#include "ui/OrderApp.h"
#include "ui/mainwin/MainWin.h"

#include "Articles/Article.h"
#include "Basket/ArticlesList.h"
#include "Basket/Basket.h"
#include "Basket/PanelFacts.h"
#include "Basket/UserProfile.h"
#include "Shipping/OrderValues.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"

#include "ChildProcess.h"
#include "DialogScript.h"
#include "GuiTestSupport.h"
#include "VirtualDisplay.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtk/gtk.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace MainWinTest {

namespace fs = std::filesystem;

// Evaluates the text in the program's interpreter; its printed value, or
// "error: " and the message.
inline std::string Eval(const std::string& text)
{
    Expr::Context& context = *wxGetApp().GetContext();
    try {
        return Expr::ToUtf8(Expr::WriteToString(context.eval(context.ReadFromString(wxString::FromUTF8(text))))->text);
    } catch (const Expr::Exn& error) {
        return "error: " + Expr::ToUtf8(error.Message());
    }
}

// The start-up up to the window; false (and the fatal text reported) when
// it does not get there.
inline bool StartUp(const std::vector<wxString>& arguments)
{
    RegisterMainWin(wxGetApp());
    const OrderApp::StartUpResult result = wxGetApp().StartUp(arguments);
    if (result.outcome != OrderApp::StartUpResult::kReady) {
        TestSupport::Report("fatal", result.fatalText);
        return false;
    }
    return true;
}

// The rest of the start-up: the window, its form, the command line.
inline MainWin* OpenWindow()
{
    OrderApp& app = wxGetApp();
    if (!app.OpenOrderWindow())
        return nullptr;
    auto* window = dynamic_cast<MainWin*>(app.GetMainWin());
    wxYield();
    return window;
}

// The whole start-up with the arguments; the window, or null when it did
// not open.
inline MainWin* StartWindow(const std::vector<wxString>& arguments = {})
{
    return StartUp(arguments) ? OpenWindow() : nullptr;
}

// The text of the native message box.
inline std::string MessageText(GtkDialog* dialog)
{
    gchar* text = nullptr;
    g_object_get(dialog, "text", &text, nullptr);
    const std::string copy = text != nullptr ? text : "";
    g_free(text);
    return copy;
}

// The program's interpreter context.
inline Expr::Context& AppContext()
{
    return *wxGetApp().GetContext();
}

// The current profile; null when there is none.
inline UserProfile* Current()
{
    return CurrentProfile(AppContext());
}

// The facts of a small aluminium panel: its price the number the file
// holds (12.5 when it holds none), of customer material when the file name
// begins with "own".
inline PanelFacts SmallPanelFacts(const wxString& path)
{
    PanelFacts facts;
    facts.hasElements = true;
    facts.hasOutline = true;
    facts.width = 100000;
    facts.height = 50000;
    facts.thickness = 2000;
    facts.materialName = "Aluminium";
    facts.weight = 5000;
    std::ifstream in(path.utf8_string());
    if (!(in >> facts.priceTotal))
        facts.priceTotal = 12.5;
    facts.rebateTable = "1=0";
    facts.customerMaterial = wxFileName(path).GetName().StartsWith("own") ? 1 : 0;
    return facts;
}

// Gives the file a new content, dated ten seconds after its last change
// (later than any time stored for it, whatever the file system's
// resolution).
inline void ChangeOnDisk(const wxString& path, const std::string& text)
{
    const std::string name = path.utf8_string();
    std::ofstream(name) << text;
    fs::last_write_time(name, fs::last_write_time(name) + std::chrono::seconds(10));
}

// The positions of BASKET as "id:count" separated by blanks.
inline std::string Positions()
{
    const std::optional<ArticlesList> basket = GetBasketList(AppContext());
    if (!basket)
        return "no basket";
    std::string text;
    for (const ArticlesEntry& entry : basket->Entries())
        text += (text.empty() ? "" : " ") + entry.article->id.utf8_string() + ":" + std::to_string(entry.quantity);
    return text;
}

// Fills the current profile with a complete German order picked up by the
// customer and paid in advance, and shows it in the form (so that a change
// of page, which reads the form back, keeps it).
inline void FillCompleteProfile(MainWin* window)
{
    UserProfile& p = *Current();
    ProfileAddress address;
    address.firstname = "Jo";
    address.lastname = "Doe";
    address.street = "Hauptstr. 1";
    address.postcode = "10115";
    address.city = "Berlin";
    address.country = "DE";
    address.phone = "030 0100";
    address.email = "jo@example.com";
    p.billingAddr = p.shippingAddr = address;
    p.shippingMethod = "PICKUP";
    p.shippingCustIdEnabled = false;
    p.paymentType = AppContext().Intern(u"PP");
    window->Profiles().FromProfile(p);
}

// The choice's entries, joined by commas.
inline std::string ChoiceEntries(wxChoice* choice)
{
    std::string names;
    for (unsigned i = 0; i < choice->GetCount(); ++i)
        names += (i > 0 ? "," : "") + choice->GetString(i).utf8_string();
    return names;
}

// Sends the control the event that a user's change of its value sends:
// of the type, from the control, with the value.
template <typename Event, typename Control>
void SendChange(Control* control, wxEventType type, int value)
{
    Event event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(value);
    control->GetEventHandler()->ProcessEvent(event);
}

// Chooses the entry as the user would: the selection and its event.
inline void Choose(wxChoice* choice, int entry)
{
    choice->SetSelection(entry);
    SendChange<wxCommandEvent>(choice, wxEVT_CHOICE, entry);
}

// Ticks or unticks the box as the user would: the value and its event.
inline void Tick(wxCheckBox* box, bool ticked)
{
    box->SetValue(ticked);
    SendChange<wxCommandEvent>(box, wxEVT_CHECKBOX, ticked ? 1 : 0);
}

// Makes the order ready to send: the complete profile filled in, the named
// panel files of the working folder in the basket, the overview shown and
// its terms ticked.
inline void ReadyToSend(MainWin* window, const std::vector<std::string>& files)
{
    FillCompleteProfile(window);
    const wxString home = wxGetCwd() + "/";
    for (const std::string& file : files)
        window->Intake().AddPLWFile(home + wxString::FromUTF8(file));
    window->GetNotebook()->ChangeSelection(5);
    Tick(window->Overview().GetTermsBox(), true);
}

// Lets the toolkit work until the condition holds (at most a few seconds).
inline bool WaitFor(const std::function<bool()>& condition)
{
    for (int i = 0; i < 300 && !condition(); ++i) {
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

// Clicks at the window's point with the input simulator, as a user would.
inline void ClickAt(wxWindow* window, const wxPoint& point)
{
    wxUIActionSimulator simulator;
    simulator.MouseMove(window->ClientToScreen(point));
    wxYield();
    simulator.MouseClick();
    wxYield();
}

// Clicks until the condition holds, at most three times: under a heavy load
// the X server can take a click before the window has reached the screen.
// False when the condition never held. Tests that click run their window on
// a display of their own (OwnDisplay): on a shared one a window of a test
// running beside it may take the click.
inline bool ClickUntil(wxWindow* window, const wxPoint& point, const std::function<bool()>& condition)
{
    WaitFor([&] { return window->IsShownOnScreen(); });
    for (int attempt = 0; attempt < 3; ++attempt) {
        ClickAt(window, point);
        if (WaitFor(condition))
            return true;
    }
    return false;
}

// Clicks the middle of the window until the condition holds.
inline bool ClickOnUntil(wxWindow* window, const std::function<bool()>& condition)
{
    const wxSize size = window->GetClientSize();
    return ClickUntil(window, wxPoint(size.x / 2, size.y / 2), condition);
}

// Clicks the notebook's tab of the page until the page is selected; false
// when no tab of it is found.
inline bool ClickTab(wxNotebook* notebook, int page)
{
    const wxSize size = notebook->GetClientSize();
    for (int y = 2; y < 60 && y < size.y; y += 2) {
        for (int x = 2; x < size.x; x += 4) {
            if (notebook->HitTest(wxPoint(x, y)) == page) {
                ClickUntil(notebook, wxPoint(x + 8, y + 4), [&] { return notebook->GetSelection() == page; });
                return true;
            }
        }
    }
    return false;
}

// Saves a picture of the window as "main-<name>.png" in the screenshot
// folder and reports its path under the key.
inline void SavePicture(wxWindow* window, const std::string& key, const std::string& name)
{
    // Let the toolkit draw what changed before it is taken.
    window->Refresh();
    window->Update();
    for (int i = 0; i < 20; ++i) {
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    fs::create_directories(PW_SCREENSHOT_DIR);
    const std::string path = std::string(PW_SCREENSHOT_DIR) + "/main-" + name + ".png";
    TestSupport::Report(key, TestSupport::SaveWindowPicture(window, path) ? path : "not saved");
}

// A virtual X display of the test's own (Xvfb on the first free number),
// for a child whose window is clicked at screen points. Stopped at the end.
class OwnDisplay {
public:
    OwnDisplay() : server_("1280x1024x24") {}

    // The entry that points a child at the display; empty when none started
    // (the child then uses the shared one).
    std::string Environment() const { return server_.Name().empty() ? std::string() : "DISPLAY=" + server_.Name(); }
    // Its name (":7"); empty when none started.
    std::string Name() const { return server_.Name(); }

private:
    TestSupport::VirtualDisplay server_;
};

// A program folder with the shipped installation data and the price base
// of the site.
class Installation {
public:
    explicit Installation(const std::string& site = "DE01", int language = 0)
    {
        fs::copy(PW_ORDER_DATA_DIR, program.Folder() / "Order", fs::copy_options::recursive);
        fs::copy(PW_HELP_DIR, program.Folder() / "Help", fs::copy_options::recursive);
        fs::copy_file(PW_ORDER_RESOURCES, program.Folder() / "rsc.bin");
        program.Write("Config/Preise.ini", "[Company]\nStandort = " + site + "\n");
        program.Write("home/.Platewright/Platewright.conf",
                      "[GlobalOptions]\nLanguage=" + std::to_string(language) + "\n");
    }

    // Runs the child body in the installation with a home of its own.
    TestSupport::ChildOutput Run(const std::string& name, std::vector<std::string> environment = {}) const
    {
        return program.RunAtHome(name, false, std::move(environment));
    }

    TestSupport::ProgramFolder program;
};

// A browser that only notes the address it was asked to open: the file
// "opened" in the child's home.
inline void InstallFakeBrowser(const Installation& installation)
{
    const std::string script = installation.program.Path() + "bin/xdg-open";
    installation.program.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"$HOME/opened.part\"\n"
                                               "mv \"$HOME/opened.part\" \"$HOME/opened\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
}

// The child's environment that makes the fake browser the default one.
inline std::vector<std::string> BrowserEnvironment(const Installation& installation)
{
    return {"PATH=" + installation.program.Path() + "bin:/usr/bin:/bin", "BROWSER=xdg-open"};
}

// The widgets of that class that a page holds as its children, in page order
// (none when it holds no such widget).
template <class T>
std::vector<T*> WidgetsOf(wxWindow* page)
{
    std::vector<T*> found;
    for (wxWindow* child : page->GetChildren())
        if (auto* widget = dynamic_cast<T*>(child))
            found.push_back(widget);
    return found;
}

// A label's text as the page shows it, marked " (cut)" where the label is
// too narrow for all of it.
inline std::string ShownText(const wxStaticText& label)
{
    const wxString text = label.GetLabel();
    const bool fits = label.GetTextExtent(text).GetWidth() <= label.GetClientSize().GetWidth();
    return text.utf8_string() + (fits ? "" : " (cut)");
}

// Lets the actions that the article views queued run.
inline void RunQueuedActions()
{
    for (int i = 0; i < 5; ++i)
        wxYield();
}

// Types a count into the spin control of an article view: its value and
// its change event, and then the actions it queued.
inline void Spin(Action_SpinCtrl* control, int value)
{
    control->SetValue(value);
    SendChange<wxSpinEvent>(control, wxEVT_SPINCTRL, value);
    RunQueuedActions();
}

// Presses the button of an article view, and then the actions it queued.
inline void Press(Action_Button* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
    RunQueuedActions();
}

// The names of the tests that drive the window in a child process and
// answer its dialogs, brought in with one using-directive.
namespace ChildWindowTest {
using MainWinTest::Eval;
using MainWinTest::Installation;
using MainWinTest::Positions;
using TestSupport::ChildOutput;
using TestSupport::DialogScript;
using TestSupport::Report;
} // namespace ChildWindowTest

} // namespace MainWinTest
