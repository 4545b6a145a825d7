/*
 * Fills the message list from the current canvas and shows or hides its pane to match. Create has
 * to run first: Update finds the pane by the name given there, and the other methods use the list
 * without testing it. In the other direction, SelectElementsOfRows carries selected rows over to
 * the panel, and IsUserSelection tells a caller whether a row change came from the user.
 */
#include "MainWin/ErrorPane.h"

#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Panes/ErrorListCtrl.h"

#include "Panel/Platte.h"

#include <algorithm>

#include <wx/aui/aui.h>
#include <wx/intl.h>

void ErrorPane::Create(wxWindow& frame, wxAuiManager& aui)
{
    list_ = new ErrorListCtrl(&frame, WinId::ErrorList, wxDefaultPosition, frame.FromDIP(wxSize(-1, 75)), wxLC_REPORT);
    // DestroyOnClose(false) makes closing the pane merely hide it, so list_ stays valid for the
    // next Update.
    aui.AddPane(list_, wxAuiPaneInfo()
                           .Name("ErrorListCtrl")
                           .Caption(_("Meldungen"))
                           .Bottom()
                           .Layer(1)
                           .Row(0)
                           .Position(0)
                           .LeftDockable(false)
                           .RightDockable(false)
                           .DestroyOnClose(false)
                           .Resizable(true)
                           .Hide());
}

void ErrorPane::Update(hvnCanvasPlatte* canvas, wxAuiManager& aui)
{
    wxAuiPaneInfo& pane = aui.GetPane("ErrorListCtrl");
    bool shown = false;
    if (canvas != nullptr) {
        Halvorn::PWCore::MessageList& messages = canvas->CollectMessages();
        list_->SetMessages(messages, canvas->GetPanel()->GetSettings().Units, false);
        shown = !messages.empty();
    } else {
        list_->DeleteAllItems();
    }
    // This has to be a copy: pane refers to the manager's own record, which the lines below
    // change, and the comparison at the end needs the old values.
    const wxAuiPaneInfo before = pane;
    pane.Show(shown);
    if (shown) {
        // A pane the user made taller keeps its height.
        pane.BestSize(-1, std::max(pane.best_size.y, 80));
        pane.FloatingSize(800, 80);
    } else {
        pane.MinSize(-1, -1);
    }
    // With many messages the list is refreshed after every change of the
    // panel.
    if (pane.IsShown() != before.IsShown() || pane.best_size != before.best_size ||
        pane.floating_size != before.floating_size || pane.min_size != before.min_size)
        aui.Update();
}

bool ErrorPane::IsUserSelection() const
{
    return !list_->IsSelectingRows();
}

void ErrorPane::SelectElementsOfRows(hvnCanvasPlatte& canvas) const
{
    list_->SelectElementsOfSelectedRows(*canvas.GetPanel());
    canvas.RedrawSelection(0);
    canvas.UpdatePropertyPane(false);
}
