#include "MainWin/CloseRequestsDuringRuns.h"

#include "MainWin/MainWin.h"
#include "Scripting/DesignerScriptSession.h"
#include "Scripting/ScriptHost.h"

#include "Scripting/Engine/ScriptEngine.h"

#include <wx/weakref.h>
#include <gtk/gtk.h>

namespace {

// The refusal's box is modal: a request while it shows asks nothing more.
bool refusing = false;

// The watched main window when the widget is it, disabled by a script run
// that goes on (and no refusal shows yet); null otherwise.
MainFrame* FrameToRefuse(const wxWeakRef<MainFrame>& watched, GtkWidget* widget)
{
    MainFrame* frame = watched.get();
    if (refusing || frame == nullptr || widget != frame->GetHandle() || frame->IsEnabled() || frame->IsBeingDeleted() ||
        frame->GetScriptSession() == nullptr || !frame->GetScriptSession()->IsScriptRunning())
        return nullptr;
    return frame;
}

// Asks the main window to close, which refuses with its box.
void Refuse(MainFrame& frame)
{
    refusing = true;
    frame.Close();
    refusing = false;
}

// Runs before the widgets' own handlers of "delete-event", the toolkit's
// among them, and lets them all run afterwards.
gboolean OnDeleteRequest(GSignalInvocationHint*, guint count, const GValue* values, gpointer watched)
{
    if (count == 0 || !G_VALUE_HOLDS_OBJECT(&values[0]))
        return TRUE;
    if (MainFrame* frame = FrameToRefuse(*static_cast<const wxWeakRef<MainFrame>*>(watched),
                                         static_cast<GtkWidget*>(g_value_get_object(&values[0]))))
        Refuse(*frame);
    return TRUE;
}

// Sees every key before the widgets do, also those of a disabled window,
// which GTK hands to no widget: Strg+Q in the disabled main window is taken
// (TRUE), every other key goes on.
gint OnKey(GtkWidget* target, GdkEventKey* event, gpointer watched)
{
    const auto modifiers = static_cast<GdkModifierType>(
        event->state & (GDK_CONTROL_MASK | GDK_SHIFT_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK));
    if (event->type != GDK_KEY_PRESS || modifiers != GDK_CONTROL_MASK ||
        gdk_keyval_to_lower(event->keyval) != GDK_KEY_q)
        return FALSE;
    MainFrame* frame = FrameToRefuse(*static_cast<const wxWeakRef<MainFrame>*>(watched),
                                     target != nullptr ? gtk_widget_get_toplevel(target) : nullptr);
    if (frame == nullptr)
        return FALSE;
    Refuse(*frame);
    return TRUE;
}

} // namespace

CloseRequestWatch::CloseRequestWatch(const wxWeakRef<MainFrame>& frame) : frame_(frame)
{
    // The hook and the snooper are handed the watched window, which the
    // toolkit's callbacks carry as their data.
    gpointer watched = const_cast<wxWeakRef<MainFrame>*>(&frame_);
    signal_ = g_signal_lookup("delete-event", GTK_TYPE_WIDGET);
    if (signal_ == 0)
        return;
    hook_ = g_signal_add_emission_hook(signal_, 0, &OnDeleteRequest, watched, nullptr);
    // GTK keeps the snoopers for this, though it no longer recommends them:
    // nothing else sees a key of a disabled window.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    snooper_ = gtk_key_snooper_install(&OnKey, watched);
    G_GNUC_END_IGNORE_DEPRECATIONS
}

CloseRequestWatch::~CloseRequestWatch()
{
    if (hook_ != 0)
        g_signal_remove_emission_hook(signal_, hook_);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    if (snooper_ != 0)
        gtk_key_snooper_remove(snooper_);
    G_GNUC_END_IGNORE_DEPRECATIONS
}
