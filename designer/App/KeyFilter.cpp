#include "App/KeyFilter.h"

#include "MainWin/MainWin.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Panes/OrderDataPane.h"
#include "dlgOther/Panes/PanelProperty.h"

#include "Other/GlobalSettings.h"

#include <wx/event.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace {

// Whether the focus window lies in the main window and outside the property
// pane: its parents are walked up, a dialog or frame leading on to the
// window that owns it.
bool FocusBelongsToMainFrame(const wxWindow* focus, const MainFrame& frame)
{
    const wxWindow* top = nullptr;
    for (const wxWindow* w = focus; w != nullptr; w = w->GetParent()) {
        if (dynamic_cast<const hvnPanelProperty*>(w) != nullptr)
            return false;
        top = w;
    }
    return top != nullptr && top == &frame;
}

// Whether the main window itself (not a dialog it owns) holds the focus.
bool MainFrameContainsFocus(const wxWindow* focus, const MainFrame& frame)
{
    return focus != nullptr && wxGetTopLevelParent(const_cast<wxWindow*>(focus)) == &frame;
}

} // namespace

int FilterAdminKeys(wxEvent& event, MainFrame* frame, const GlobalSettingsRecord& settings)
{
    if (frame == nullptr)
        return -1;
    wxWindow* focus = wxWindow::FindFocus();
    if (!FocusBelongsToMainFrame(focus, *frame) || !IsAdminMode(settings.AdminFlags) ||
        event.GetEventType() != wxEVT_KEY_DOWN)
        return -1;
    switch (static_cast<wxKeyEvent&>(event).GetKeyCode()) {
    case WXK_ESCAPE: {
        hvnAuftragsdaten* pane = frame->GetOrderDataPane();
        return pane != nullptr && pane->ResetChoice() ? 1 : -1;
    }
    case WXK_NUMPAD_MULTIPLY: {
        wxCommandEvent command(wxEVT_MENU, Cmd::QuickOpen);
        frame->ProcessWindowEvent(command);
        return 1;
    }
    case WXK_NUMPAD_SEPARATOR:
    case WXK_NUMPAD_DECIMAL:
        if (!MainFrameContainsFocus(focus, *frame))
            return -1;
        if (hvnAuftragsdaten* pane = frame->GetOrderDataPane())
            pane->SelectNextChoice();
        return 1;
    case WXK_NUMPAD_DIVIDE: {
        wxCommandEvent command(wxEVT_MENU, Cmd::TiledView);
        frame->ProcessWindowEvent(command);
        return 1;
    }
    default:
        return -1;
    }
}
