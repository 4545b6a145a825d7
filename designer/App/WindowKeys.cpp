/*
 * Picks two key combinations out of the event stream before any window sees them. Each test that
 * fails leads to -1, which leaves the event to its normal way.
 */
#include "App/WindowKeys.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/MainWin.h"
#include "Scripting/DesignerScriptSession.h"
#include "Scripting/ScriptHost.h"

#include "Scripting/Engine/ScriptEngine.h"

#include <wx/event.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace {

// Whether the window lies in a document page of the main window.
bool InCanvas(const wxWindow* window)
{
    // The walk starts at the window itself, so a focused canvas counts as well as its children.
    for (const wxWindow* w = window; w != nullptr; w = w->GetParent())
        if (dynamic_cast<const hvnCanvasPlatte*>(w) != nullptr)
            return true;
    return false;
}

} // namespace

int FilterWindowKeys(wxEvent& event, MainFrame* frame)
{
    if (frame == nullptr || event.GetEventType() != wxEVT_KEY_DOWN)
        return -1;
    // The cast is valid only because the event type was checked above.
    const auto& key = static_cast<const wxKeyEvent&>(event);
    const int modifiers = key.GetModifiers();
    if (key.GetKeyCode() == 'Q' && modifiers == wxMOD_CONTROL && frame->GetScriptSession() != nullptr &&
        frame->GetScriptSession()->IsScriptRunning()) {
        frame->Close();
        return 1;
    }
    // Modifiers are compared as a whole, so Ctrl+Alt+Tab is not taken.
    if (key.GetKeyCode() == WXK_TAB && (modifiers == wxMOD_CONTROL || modifiers == (wxMOD_CONTROL | wxMOD_SHIFT))) {
        wxWindow* focus = wxWindow::FindFocus();
        // With the focus in a dialog the top-level parent is that dialog, not the frame, and the
        // keys stay with it.
        if (focus == nullptr || wxGetTopLevelParent(focus) != frame || InCanvas(focus))
            return -1;
        if ((modifiers & wxMOD_SHIFT) != 0)
            frame->SelectPreviousPage();
        else
            frame->SelectNextPage();
        return 1;
    }
    return -1;
}
