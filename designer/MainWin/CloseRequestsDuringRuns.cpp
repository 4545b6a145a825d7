#include "MainWin/CloseRequestsDuringRuns.h"

#include "MainWin/MainWin.h"

#include "Scripting/Engine/ScriptEngine.h"

#include <gtk/gtk.h>

namespace {

// Runs before the widgets' own handlers of "delete-event", the toolkit's
// among them, and lets them all run afterwards.
gboolean OnDeleteRequest(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    if (count == 0 || !G_VALUE_HOLDS_OBJECT(&values[0]))
        return TRUE;
    // The refusal's box is modal: a request while it shows asks nothing more.
    static bool refusing = false;
    auto* widget = static_cast<GtkWidget*>(g_value_get_object(&values[0]));
    MainFrame* frame = TheMainFrame;
    if (!refusing && frame != nullptr && widget == frame->GetHandle() && !frame->IsEnabled() &&
        !frame->IsBeingDeleted() && Scripting::IsScriptRunning()) {
        refusing = true;
        frame->Close();
        refusing = false;
    }
    return TRUE;
}

} // namespace

void WatchCloseRequestsDuringRuns()
{
    static bool watching = false;
    if (watching)
        return;
    const guint signal = g_signal_lookup("delete-event", GTK_TYPE_WIDGET);
    if (signal == 0)
        return;
    g_signal_add_emission_hook(signal, 0, &OnDeleteRequest, nullptr, nullptr);
    watching = true;
}
