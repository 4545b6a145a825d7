// The error pane: the current panel's messages, shown while there are any,
// the menu item that follows it, and rows selected by the user turned into
// the panel's selection.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Panes/ErrorListCtrl.h"

#include "Panel/Platte.h"

#include <algorithm>

#include <wx/listctrl.h>
#include <wx/menu.h>

void MainFrame::UpdateErrorPane(hvnCanvasPlatte* canvas)
{
    wxAuiPaneInfo& pane = aui_.GetPane("ErrorListCtrl");
    bool shown = false;
    if (canvas != nullptr) {
        Halvorn::PWCore::MessageList& messages = canvas->CollectMessages();
        errorList_->SetMessages(messages, canvas->GetPanel()->GetSettings().Units, false);
        shown = !messages.empty();
    } else {
        errorList_->DeleteAllItems();
    }
    const wxAuiPaneInfo before = pane;
    pane.Show(shown);
    if (shown) {
        // A pane the user made taller keeps its height.
        pane.BestSize(-1, std::max(pane.best_size.y, 80));
        pane.FloatingSize(800, 80);
    } else {
        pane.MinSize(-1, -1);
    }
    // The layout is worked out anew only when the pane changed: with many
    // messages the list is refreshed after every change of the panel.
    if (pane.IsShown() != before.IsShown() || pane.best_size != before.best_size ||
        pane.floating_size != before.floating_size || pane.min_size != before.min_size)
        aui_.Update();
    // "Meldungsliste" shows the pane as it is now.
    SetPaneItemStates(canvas != nullptr);
}

void MainFrame::OnErrorListSelect(wxListEvent& event)
{
    // Rows the list selects itself are no choice of the user's.
    if (errorList_->IsSelectingRows())
        return;
    if (CurrentCanvas != nullptr) {
        errorList_->SelectElementsOfSelectedRows(*CurrentCanvas->GetPanel());
        CurrentCanvas->RedrawSelection(0);
        CurrentCanvas->UpdatePropertyPane(false);
        // The commands on the selection follow it at once.
        UpdateCommandStates();
    }
    event.Skip();
}
