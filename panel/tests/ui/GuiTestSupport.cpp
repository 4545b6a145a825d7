/*
 * Answers modal dialogs from a timer, since the test's own code is held in the modal loop until
 * the dialog ends. WhenShown and WhenGtkDialogShown each wrap their action in a step, which
 * PollTimer repeats from its construction on until the step returns true. Both hand it
 * AnyModalDialog and EndEveryModalDialog, so a dialog nobody answers fails the test instead of
 * hanging it. A test must create the answer before it opens the dialog and keep it until the
 * dialog is gone, as destroying the timer stops the polling.
 */
#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>

#include <gtk/gtk.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/window.h>

namespace TestSupport {
namespace {

constexpr int kPollMilliseconds = 10;
constexpr std::chrono::seconds kGiveUpAfter(5);
// How long the dialog may take to come at all: what shows it (an upload on
// a loaded machine) may take far longer than a dialog takes to be answered.
constexpr std::chrono::seconds kComeWithin(60);

// A timer that polls until its step reports done, and then watches that
// no dialog stays open for good. While no dialog is open yet, the few
// seconds of the answer start again, for a minute at most.
class PollTimer : public wxTimer {
public:
    PollTimer(std::function<bool()> step, std::function<bool()> dialogOpen, std::function<void()> giveUp)
        : step_(std::move(step)), dialogOpen_(std::move(dialogOpen)), giveUp_(std::move(giveUp)),
          comeBy_(std::chrono::steady_clock::now() + kComeWithin),
          deadline_(std::chrono::steady_clock::now() + kGiveUpAfter)
    {
        Start(kPollMilliseconds);
    }

    void Notify() override
    {
        // An action may run a modal loop of its own, in which this timer ticks again before done_
        // is set. Without the flag the step would run a second time inside the first.
        if (running_)
            return;
        running_ = true;
        if (!done_)
            done_ = step_();
        const auto now = std::chrono::steady_clock::now();
        // Example: a dialog that comes after 20 seconds has until about 25. If none comes, the
        // deadline is last moved at 60 seconds and the wait fails at about 65.
        if (!done_ && now < comeBy_ && !dialogOpen_())
            deadline_ = now + kGiveUpAfter;
        // Once done_ is set and no dialog is open, the timer ticks on without failing.
        if (now >= deadline_ && (!done_ || dialogOpen_())) {
            ADD_FAILURE() << (done_ ? "the dialog did not close" : "the dialog was not answered in time");
            giveUp_();
            Stop();
        }
        running_ = false;
    }

private:
    std::function<bool()> step_;
    std::function<bool()> dialogOpen_;
    std::function<void()> giveUp_;
    std::chrono::steady_clock::time_point comeBy_;
    std::chrono::steady_clock::time_point deadline_;
    bool done_ = false;
    bool running_ = false;
};

// The first native dialog of that kind that is mapped on the screen, or null.
GtkDialog* ShownGtkDialog(GType kind = GTK_TYPE_DIALOG)
{
    GtkDialog* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr && found == nullptr; w = w->next) {
        GtkWidget* widget = GTK_WIDGET(w->data);
        // Hidden dialogs stay in the toolkit's list, so the mapped state decides. The kind has to
        // be GtkDialog or derived from it for the cast to hold.
        if (G_TYPE_CHECK_INSTANCE_TYPE(widget, kind) && gtk_widget_get_mapped(widget))
            found = GTK_DIALOG(widget);
    }
    // Only the list belongs to the caller, not the windows in it.
    g_list_free(windows);
    return found;
}

bool AnyModalDialog()
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog->IsModal())
            return true;
    }
    return ShownGtkDialog() != nullptr;
}

void EndEveryModalDialog()
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    }
    if (GtkDialog* native = ShownGtkDialog())
        gtk_dialog_response(native, GTK_RESPONSE_CANCEL);
}

} // namespace

PendingAnswer WhenShown(std::function<wxWindow*()> find, std::function<void(wxWindow*)> act)
{
    return std::make_unique<PollTimer>(
        [find = std::move(find), act = std::move(act)] {
            wxWindow* window = find();
            if (window == nullptr || !window->IsShownOnScreen())
                return false;
            act(window);
            return true;
        },
        AnyModalDialog, EndEveryModalDialog);
}

PendingAnswer WhenGtkDialogShown(std::function<bool(GtkDialog*)> act)
{
    return std::make_unique<PollTimer>(
        [act = std::move(act)] {
            GtkDialog* dialog = ShownGtkDialog();
            return dialog != nullptr && act(dialog);
        },
        AnyModalDialog, EndEveryModalDialog);
}

GtkDialog* ShownMessageDialog()
{
    return ShownGtkDialog(GTK_TYPE_MESSAGE_DIALOG);
}

bool ClickResponse(GtkDialog* dialog, int response)
{
    GtkWidget* button = gtk_dialog_get_widget_for_response(dialog, response);
    if (button == nullptr || !GTK_IS_BUTTON(button))
        return false;
    gtk_button_clicked(GTK_BUTTON(button));
    return true;
}

std::string MessageBoxText(GtkDialog* dialog)
{
    gchar* text = nullptr;
    gchar* secondary = nullptr;
    // The properties come back as newly allocated strings, hence the two g_free calls below.
    g_object_get(dialog, "text", &text, "secondary-text", &secondary, nullptr);
    std::string joined = text != nullptr ? text : "";
    if (secondary != nullptr && *secondary != '\0')
        joined += "\n" + std::string(secondary);
    g_free(text);
    g_free(secondary);
    return joined;
}

void ClickButton(wxWindow* window, int id)
{
    auto* button = dynamic_cast<wxButton*>(window->FindWindow(id));
    // A failed assertion leaves just this function; the calling test goes on.
    ASSERT_NE(button, nullptr) << "no button " << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

} // namespace TestSupport
