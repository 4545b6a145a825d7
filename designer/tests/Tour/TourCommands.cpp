/*
 * Drives the program's windows from inside its own process by building mouse and menu events and
 * handing them to their handlers. Waiting never just sleeps: WaitFor and Pause keep running
 * pending work, so windows can change or close during these calls. A command that shows a modal
 * dialog returns only after that dialog ends, so a DialogSteps object must exist before the
 * command is sent. Its hook queues the step, which then runs within the dialog's own loop and
 * closes it, for instance through PressButton or AnswerFileDialog.
 */
#include "TourCommands.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/MainWin.h"

#include "Panel/Platte.h"

#include "GuiTestSupport.h"
#include "Support/ElementDialogSteps.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace Tour {
namespace {

// The pending work of the program once: queued calls and events, then what
// the toolkit has to do (drawing, sizes, timers) and idle time.
void RunPendingWork()
{
    if (wxTheApp == nullptr)
        return;
    wxTheApp->ProcessPendingEvents();
    TestSupport::Settle();
}

// The canvas's client pixel of the panel point.
wxPoint ClientPixel(hvnCanvasPlatte& canvas, const Halvorn::Point<long, 3u>& point)
{
    // ToScreen takes no account of scrolling, while a mouse event needs the position in the
    // visible area. With the canvas scrolled 100 pixels to the right, pixel x 250 becomes 150.
    const Halvorn::Point<long, 3u> pixel = canvas.GetPanel()->ToScreen(point);
    return canvas.CalcScrolledPosition(wxPoint(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
}

// The mouse event at the client pixel, with the left button held or not,
// handed to the canvas as the toolkit hands it.
void SendMouse(hvnCanvasPlatte& canvas, wxEventType type, const wxPoint& at, bool leftHeld)
{
    wxMouseEvent event(type);
    event.SetEventObject(&canvas);
    event.SetId(canvas.GetId());
    event.m_x = at.x;
    event.m_y = at.y;
    event.m_leftDown = leftHeld;
    canvas.GetEventHandler()->ProcessEvent(event);
}

} // namespace

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so one that already holds returns without running
    // any work. It is called again each round and may therefore also act, as the one in
    // AnswerFileDialog does.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        RunPendingWork();
        wxMilliSleep(5);
    }
    return true;
}

void Pause(std::chrono::milliseconds time)
{
    const auto end = std::chrono::steady_clock::now() + time;
    do {
        RunPendingWork();
        wxMilliSleep(5);
    } while (std::chrono::steady_clock::now() < end);
}

void MenuCommand(MainFrame& frame, int id)
{
    wxMenuBar* bar = frame.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    wxMenu* menu = nullptr;
    wxMenuItem* item = bar->FindItem(id, &menu);
    ASSERT_NE(item, nullptr) << "the menu bar has no item " << id;
    const std::string label = item->GetItemLabelText().utf8_string();
    // The person opens the menu (and the submenus on the way) first.
    std::vector<wxMenu*> opened;
    // Walks from the item's own menu up to the outermost, inserting at the front: for submenu B of
    // menu A the events are open A, open B, close B, close A.
    for (wxMenu* m = menu; m != nullptr; m = m->GetParent())
        opened.insert(opened.begin(), m);
    for (wxMenu* m : opened) {
        wxMenuEvent open(wxEVT_MENU_OPEN, 0, m);
        open.SetEventObject(m);
        frame.ProcessWindowEvent(open);
    }
    // Tested only after the open events, because their handlers may bring the item's state up to
    // date.
    ASSERT_TRUE(item->IsEnabled()) << "the menu item \"" << label << "\" is disabled";
    for (auto m = opened.rbegin(); m != opened.rend(); ++m) {
        wxMenuEvent close(wxEVT_MENU_CLOSE, 0, *m);
        close.SetEventObject(*m);
        frame.ProcessWindowEvent(close);
    }
    // The event carries the state after the toggle, 1 or 0, and -1 for a plain item.
    if (item->IsCheckable())
        item->Check(!item->IsChecked());
    menu->SendEvent(id, item->IsCheckable() ? static_cast<int>(item->IsChecked()) : -1);
    RunPendingWork();
}

void ClickCanvas(hvnCanvasPlatte& canvas, const Halvorn::Point<long, 3u>& point)
{
    const wxPoint at = ClientPixel(canvas, point);
    SendMouse(canvas, wxEVT_MOTION, at, false);
    RunPendingWork();
    SendMouse(canvas, wxEVT_LEFT_DOWN, at, true);
    RunPendingWork();
    SendMouse(canvas, wxEVT_LEFT_UP, at, false);
    RunPendingWork();
}

bool ChooseEntry(wxWindow& window, int id, const wxString& start)
{
    auto* box = dynamic_cast<wxComboBox*>(window.FindWindow(id));
    if (box == nullptr) {
        ADD_FAILURE() << "no combo box " << id << " in " << window.GetLabel().utf8_string();
        return false;
    }
    wxString entries;
    for (unsigned i = 0; i < box->GetCount(); ++i) {
        if (box->GetString(i).StartsWith(start)) {
            TestSupport::Choose(window, id, static_cast<int>(i));
            RunPendingWork();
            return true;
        }
        entries += " \"" + box->GetString(i) + "\"";
    }
    ADD_FAILURE() << "no entry \"" << start.utf8_string() << "\" in box " << id << " among" << entries.utf8_string();
    return false;
}

void PressButton(wxWindow& window, int id)
{
    wxWindow* button = window.FindWindow(id);
    // A failed assertion leaves only this function; the caller runs on unless it checks for the
    // failure itself.
    ASSERT_NE(button, nullptr) << "no button " << id;
    ASSERT_TRUE(button->IsEnabled()) << "the button \"" << button->GetLabel().utf8_string() << "\" is disabled";
    TestSupport::ClickButton(&window, id);
}

bool ShowPage(MainFrame& frame, wxWindow& page)
{
    wxAuiNotebook* pages = frame.GetNotebook();
    // Climbs from the window through its parents until the notebook knows one as a page, so a
    // control deep inside a document finds its tab.
    for (wxWindow* window = &page; pages != nullptr && window != nullptr; window = window->GetParent()) {
        const int index = pages->GetPageIndex(window);
        if (index != wxNOT_FOUND) {
            pages->SetSelection(static_cast<std::size_t>(index));
            RunPendingWork();
            return true;
        }
    }
    return false;
}

DialogSteps::DialogSteps(Step step) : step_(std::move(step))
{
    Register();
}

DialogSteps::~DialogSteps()
{
    Unregister();
}

int DialogSteps::Enter(wxDialog* dialog)
{
    // An answer other than wxID_NONE keeps wxWidgets from showing the box and becomes its result.
    // Exit is not called then, so the box must not be counted in running_.
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
        boxes.push_back(box->GetMessage());
        return boxAnswer;
    }
    // For a file dialog the depth goes 0, 1, 2 and back; only the entry that finds 0 queues a
    // step.
    if (running_[dialog]++ > 0)
        return wxID_NONE;
    dialogs.push_back(dialog);
    // The step runs once the dialog is on the screen: GTK maps a window
    // later than it is shown.
    wxTheApp->CallAfter([this, dialog] {
        // Looks the pointer up without touching the dialog, which may be gone after any wait or
        // step. Ask this before each use of the dialog.
        const auto running = [this, dialog] { return running_.count(dialog) == 1; };
        // The result is ignored: a dialog still not on the screen after two seconds is stepped all
        // the same.
        WaitFor([&] { return !running() || dialog->IsShownOnScreen(); }, std::chrono::seconds(2));
        if (!running())
            return;
        if (step_)
            step_(*dialog);
        // Without the cancel, the command that opened the dialog would never return.
        if (running() && dialog->IsModal()) {
            ADD_FAILURE() << "the dialog \"" << dialog->GetTitle().utf8_string() << "\" was left open";
            dialog->EndModal(wxID_CANCEL);
        }
    });
    return wxID_NONE;
}

void DialogSteps::Exit(wxDialog* dialog)
{
    // Erasing at depth 0 ends the queued step's claim on the dialog and lets a later dialog at the
    // same address count as new.
    const auto found = running_.find(dialog);
    if (found != running_.end() && --found->second == 0)
        running_.erase(found);
}

bool AnswerFileDialog(wxDialog& dialog, const std::filesystem::path& path, int filterIndex,
                      const std::function<void()>& beforeAccepting)
{
    if (dynamic_cast<wxFileDialog*>(&dialog) == nullptr || dialog.GetHandle() == nullptr)
        return false;
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog.GetHandle());
    if (filterIndex >= 0) {
        GSList* filters = gtk_file_chooser_list_filters(chooser);
        // An index past the end gives null and leaves the chooser's filter alone. Only the list is
        // freed below; the filters belong to the chooser.
        if (auto* filter = static_cast<GtkFileFilter*>(g_slist_nth_data(filters, static_cast<guint>(filterIndex))))
            gtk_file_chooser_set_filter(chooser, filter);
        g_slist_free(filters);
    }
    const bool saving = gtk_file_chooser_get_action(chooser) == GTK_FILE_CHOOSER_ACTION_SAVE;
    // The chooser takes the path once it has read its folder.
    const bool taken = WaitFor(
        [&] {
            // Each round compares first and asks again if the path is not there yet. The texts
            // must match exactly, so the path has to be absolute. When saving, "/tmp/a/front.plw"
            // is entered as folder "/tmp/a" and name "front.plw".
            gchar* chosen = gtk_file_chooser_get_filename(chooser);
            const bool ready = chosen != nullptr && path.string() == chosen;
            g_free(chosen);
            if (ready)
                return true;
            if (saving) {
                gtk_file_chooser_set_current_folder(chooser, path.parent_path().c_str());
                gtk_file_chooser_set_current_name(chooser, path.filename().c_str());
            } else {
                gtk_file_chooser_set_filename(chooser, path.c_str());
            }
            return false;
        },
        std::chrono::seconds(10));
    if (!taken)
        return false;
    if (beforeAccepting)
        beforeAccepting();
    // The chooser checks a typed name before it lets the answer through.
    gtk_dialog_response(GTK_DIALOG(dialog.GetHandle()), GTK_RESPONSE_ACCEPT);
    // If the chooser refuses the name, the dialog stays modal and the answer is false after ten
    // seconds.
    return WaitFor([&] { return !dialog.IsModal(); }, std::chrono::seconds(10));
}

} // namespace Tour
