#include "TourCommands.h"

#include "MainWin.h"

#include "GuiTestSupport.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

namespace Tour {

void ChooseMenuItem(Road& road, int id)
{
    ASSERT_NE(road.frame, nullptr) << "no main window";
    wxMenuBar* bar = road.frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    road.frame->UpdateCommandStates();
    wxMenuItem* item = bar->FindItem(id);
    ASSERT_NE(item, nullptr) << "the menu bar has no item " << id;
    ASSERT_TRUE(item->IsEnabled()) << "the menu item '" << item->GetItemLabelText().utf8_string() << "' is disabled";
    item->GetMenu()->SendEvent(id, item->IsCheckable() ? !item->IsChecked() : -1);
    TestSupport::Settle();
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        wxTheApp->ProcessPendingEvents();
        TestSupport::Settle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

void PressButton(wxWindow& window, int id)
{
    wxWindow* button = window.FindWindow(id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    ASSERT_TRUE(button->IsEnabled()) << "the button '" << button->GetLabel().utf8_string() << "' is disabled";
    TestSupport::ClickButton(&window, id);
}

void ChooseEntry(wxWindow& window, int id, const wxString& start)
{
    auto* box = dynamic_cast<wxComboBox*>(window.FindWindow(id));
    ASSERT_NE(box, nullptr) << "no combo box " << id;
    wxString entries;
    for (unsigned i = 0; i < box->GetCount(); ++i) {
        if (box->GetString(i).StartsWith(start)) {
            box->SetSelection(static_cast<int>(i));
            wxCommandEvent picked(wxEVT_COMBOBOX, id);
            picked.SetEventObject(box);
            picked.SetInt(static_cast<int>(i));
            box->GetEventHandler()->ProcessEvent(picked);
            TestSupport::Settle();
            return;
        }
        entries += " '" + box->GetString(i) + "'";
    }
    ADD_FAILURE() << "no entry '" << start.utf8_string() << "' among" << entries.utf8_string();
}

void LetDraw()
{
    for (int i = 0; i < 20; ++i) {
        TestSupport::Settle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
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
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
        boxes.push_back(box->GetMessage());
        return boxAnswer;
    }
    if (running_[dialog]++ > 0)
        return wxID_NONE;
    // The step runs once the dialog is on the screen: GTK maps a window
    // later than it is shown.
    wxTheApp->CallAfter([this, dialog] {
        const auto running = [this, dialog] { return running_.count(dialog) == 1; };
        WaitUntil([&] { return !running() || dialog->IsShownOnScreen(); }, std::chrono::seconds(2));
        if (!running())
            return;
        if (step_)
            step_(*dialog);
        if (running() && dialog->IsModal()) {
            ADD_FAILURE() << "the dialog '" << dialog->GetTitle().utf8_string() << "' was left open";
            dialog->EndModal(wxID_CANCEL);
        }
    });
    return wxID_NONE;
}

void DialogSteps::Exit(wxDialog* dialog)
{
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
        if (auto* filter = static_cast<GtkFileFilter*>(g_slist_nth_data(filters, static_cast<guint>(filterIndex))))
            gtk_file_chooser_set_filter(chooser, filter);
        g_slist_free(filters);
    }
    const bool saving = gtk_file_chooser_get_action(chooser) == GTK_FILE_CHOOSER_ACTION_SAVE;
    // The chooser takes the path once it has read its folder.
    const bool taken = WaitUntil(
        [&] {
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
    if (beforeAccepting) {
        LetDraw();
        beforeAccepting();
    }
    // The chooser checks a typed name before it lets the answer through.
    gtk_dialog_response(GTK_DIALOG(dialog.GetHandle()), GTK_RESPONSE_ACCEPT);
    return WaitUntil([&] { return !dialog.IsModal(); }, std::chrono::seconds(10));
}

} // namespace Tour
