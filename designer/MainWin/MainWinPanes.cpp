// The pane toggles, the menu opening and closing (check marks of the panes,
// paste by the clipboard's content, the labels of the plain keys) and the
// view commands of the current document.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Common/CommandIds.h"

#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"

#include <wx/accel.h>
#include <wx/aui/auibar.h>
#include <wx/clipbrd.h>
#include <wx/menu.h>

#include <vector>

namespace {

// Whether the clipboard offers panel data; false when it cannot be opened.
bool ClipboardOffersPanelData()
{
    if (wxTheClipboard == nullptr)
        return false;
    // Only a clipboard opened here is closed here; one that was already open stays open for
    // whoever opened it.
    const bool wasOpen = wxTheClipboard->IsOpened();
    if (!wasOpen && !wxTheClipboard->Open())
        return false;
    const bool offered = wxTheClipboard->IsSupported(wxDataFormat(PanelClipboardFormat()));
    if (!wasOpen)
        wxTheClipboard->Close();
    return offered;
}

// Whether the window with the keyboard focus is the current canvas.
bool CanvasHasFocus()
{
    // The focus must be on the canvas itself. With the focus in a text field or another pane, cut,
    // copy and paste are skipped on to the control that has it.
    return CurrentCanvas != nullptr && wxWindow::FindFocus() == CurrentCanvas;
}

// Gives false without a bar or without the item, because wxMenuBar::IsChecked may only be asked
// about an item that exists.
bool IsChecked(wxMenuBar* bar, int id)
{
    return bar != nullptr && bar->FindItem(id) != nullptr && bar->IsChecked(id);
}

} // namespace

void MainFrame::OnTogglePropertyPane(wxCommandEvent&)
{
    // wx flips a check item before it sends the command, so the mark read here is already the
    // state the user wants.
    aui_.GetPane("Properties").Show(IsChecked(GetMenuBar(), Cmd::TogglePropertyPane));
    // Show only records the new state; the layout changes with Update.
    aui_.Update();
}

void MainFrame::OnToggleMacroPane(wxCommandEvent& event)
{
    aui_.GetPane("Macros").Show(IsChecked(GetMenuBar(), Cmd::ToggleMacroPane));
    aui_.Update();
    event.Skip();
}

void MainFrame::SetOrderDataCaption(const wxString& caption)
{
    aui_.GetPane("AuftragsdatenAuiPane").Caption(caption);
    aui_.Update();
}

void MainFrame::OnToggleOrderDataPane(wxCommandEvent&)
{
    if (TheMainFrame != nullptr && CurrentCanvas != nullptr)
        CurrentCanvas->UpdateOrderDataPane();
    ShowOrderDataPane(IsChecked(GetMenuBar(), Cmd::ToggleOrderData));
}

void MainFrame::OnMenuOpen(wxMenuEvent& event)
{
    if (wxMenuBar* bar = GetMenuBar()) {
        // The marks are read from the panes at each opening, so they are right however a pane was
        // shown or hidden.
        if (bar->FindItem(Cmd::TogglePropertyPane) != nullptr)
            bar->Check(Cmd::TogglePropertyPane, aui_.GetPane("Properties").IsShown());
        if (bar->FindItem(Cmd::ToggleMacroPane) != nullptr)
            bar->Check(Cmd::ToggleMacroPane, aui_.GetPane("Macros").IsShown());
        // Sets the labels the open menu displays. With false as the second argument the snap
        // toolbar and the accelerator table are left alone.
        SetAcceleratorLabels(acceleratorsWanted_, false);
        if (bar->FindItem(wxID_PASTE) != nullptr)
            bar->Enable(wxID_PASTE, CurrentCanvas != nullptr && ClipboardOffersPanelData());
    }
    event.Skip();
}

void MainFrame::OnMenuClose(wxMenuEvent& event)
{
    // Skipped before the loop, so that the early return passes the event on as well.
    event.Skip();
    if (wxMenuBar* bar = GetMenuBar()) {
        for (const int id : {Cmd::EngravingElement, Cmd::RecentFiles}) {
            const wxMenuItem* item = bar->FindItem(id);
            // When one of these two submenus closes, the menu above it can still be open, so the
            // labels stay as they are until that one closes.
            if (item != nullptr && event.GetMenu() != nullptr && item->GetSubMenu() == event.GetMenu())
                return;
        }
    }
    SetAcceleratorLabels(CurrentCanvas != nullptr && CurrentCanvas->HasFocus(), true);
}

void MainFrame::SetAcceleratorLabels(bool withKeys, bool refresh)
{
    // Returns only when the labels and the wanted state both match. With the labels on but
    // acceleratorsWanted_ false, a call with true still runs through and renews the table.
    if (withKeys == acceleratorLabels_ && withKeys == acceleratorsWanted_)
        return;
    if (wxMenuBar* bar = GetMenuBar()) {
        for (const PlainKeyShortcut& shortcut : plainKeys_) {
            // A label with a tab part makes wx bind that key to the command. The plain label
            // releases it, so that a letter typed into another control stays text.
            if (bar->FindItem(shortcut.id) != nullptr)
                bar->SetLabel(shortcut.id, withKeys ? shortcut.label : shortcut.plainLabel);
        }
    }
    // Must be stored before UpdateSnapAccelerators, which reads it to decide whether the tools get
    // their keys.
    acceleratorLabels_ = withKeys;
    if (refresh)
        UpdateSnapAccelerators(withKeys);
}

void MainFrame::UpdateSnapAccelerators(bool withKeys)
{
    if (TheMainFrame == nullptr || IsBeingDeleted() || snapToolbar_ == nullptr)
        return;
    const int tools[4] = {Cmd::SnapMouse, Cmd::SnapManual, Cmd::SnapReference, Cmd::SnapReferenceDistance};
    // Without a canvas the tool counts as the selection tool, which makes wanted false. The block
    // below can therefore use CurrentCanvas without a test of its own.
    const int tool = CurrentCanvas != nullptr ? CurrentCanvas->GetTool() : hvnCanvasPlatte::SelectionTool;
    const bool wanted = tool == hvnCanvasPlatte::InsertionTool || tool == hvnCanvasPlatte::OriginTool;
    if (wanted) {
        // Input modes count from 1 and the array from 0: mode 3 marks tools[2], the SnapReference
        // tool, and unmarks the other three.
        for (int k = 0; k < 4; ++k)
            snapToolbar_->ToggleTool(tools[k], CurrentCanvas->GetCoordinateInputMode() == k + 1);
        snapToolbar_->Refresh(false);
    }
    wxAuiPaneInfo& pane = aui_.GetPane("ToolbarSnap");
    // The panes are laid out again only when the visibility really changes, as this runs on many
    // focus and menu changes.
    if (pane.IsOk() && pane.IsShown() != wanted) {
        pane.Show(wanted);
        aui_.Update();
    }
    if (withKeys && wanted && acceleratorLabels_) {
        // The keys of the tools' labels, the text after the tab.
        std::vector<wxAcceleratorEntry> entries;
        for (size_t i = 0; i < snapToolbar_->GetToolCount(); ++i) {
            const wxAuiToolBarItem* item = snapToolbar_->FindToolByIndex(static_cast<int>(i));
            if (item == nullptr || item->GetKind() == wxITEM_SEPARATOR)
                continue;
            wxAcceleratorEntry entry;
            // The key is read from the short help; a tool whose text holds no key adds no entry.
            if (entry.FromString(item->GetShortHelp()))
                entries.emplace_back(entry.GetFlags(), entry.GetKeyCode(), item->GetId());
        }
        SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
    } else {
        // Clears the table, so that the keys of the snap tools do not fire while their toolbar is
        // hidden or the focus is elsewhere.
        SetAcceleratorTable(wxNullAcceleratorTable);
    }
}

void MainFrame::SetAcceleratorsWanted(bool wanted)
{
    // Stored before the call, because the early return in SetAcceleratorLabels compares against
    // it; the next menu opening reads it too.
    acceleratorsWanted_ = wanted;
    SetAcceleratorLabels(wanted, true);
}

void SetScriptEditorFocus(bool acceleratorsWanted)
{
    if (TheMainFrame != nullptr)
        TheMainFrame->SetAcceleratorsWanted(acceleratorsWanted);
}

void MainFrame::OnCut(wxCommandEvent& event)
{
    if (!CanvasHasFocus()) {
        event.Skip();
        return;
    }
    CurrentCanvas->ClipboardCut();
    // Enabled without asking the clipboard; the next opening of a menu tests the content again.
    GetMenuBar()->Enable(wxID_PASTE, true);
}

void MainFrame::OnCopy(wxCommandEvent& event)
{
    if (!CanvasHasFocus()) {
        event.Skip();
        return;
    }
    CurrentCanvas->ClipboardCopy();
    GetMenuBar()->Enable(wxID_PASTE, true);
}

void MainFrame::OnPaste(wxCommandEvent& event)
{
    if (!CanvasHasFocus()) {
        event.Skip();
        return;
    }
    // Tested again, since another program can have replaced the content after the menu last
    // opened. If so, the item is disabled and nothing is pasted.
    if (ClipboardOffersPanelData())
        CurrentCanvas->ClipboardPaste();
    else
        GetMenuBar()->Enable(wxID_PASTE, false);
}

void MainFrame::OnCombineWithOutline(wxCommandEvent& event)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->CombineSelection(1);
    event.Skip();
}

void MainFrame::OnCombineToNewElement(wxCommandEvent& event)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->CombineSelection(0);
    event.Skip();
}

void MainFrame::OnPanelProperties(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr)
        return;
    CurrentCanvas->EditPanelProperties();
    // Runs whether or not the dialog changed anything, as its outcome is not looked at.
    CurrentCanvas->UpdateOrderDataPane();
}

void MainFrame::OnFileCollection(wxCommandEvent& event)
{
    // One handler for several commands: the id Cmd::DxfFiles passes true, any other id false.
    if (statusBar_ != nullptr && CurrentCanvas != nullptr)
        CurrentCanvas->EditFileCollection(event.GetId() == Cmd::DxfFiles);
}

void MainFrame::OnEditSelection(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->EditSelection();
}

void MainFrame::OnShowReferencePoints(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr)
        return;
    // The flag lives in the panel's settings, so each document keeps its own.
    CurrentCanvas->GetPanel()->GetSettings().ViewOrg = IsChecked(GetMenuBar(), Cmd::ShowReferencePoints);
    CurrentCanvas->RecalcAndRefresh();
}

void MainFrame::OnEngravingCheck(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr)
        return;
    CurrentCanvas->GetPanel()->GetSettings().CheckEngrave = IsChecked(GetMenuBar(), Cmd::EngravingCheck);
    CurrentCanvas->RecalcAndRefresh();
}

void MainFrame::OnOutlineMode(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr)
        return;
    // The shared pointer is held for the whole method: the elements walked below are raw pointers
    // that live only as long as the panel.
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = CurrentCanvas->GetPanel();
    panel->GetSettings().WireMode = IsChecked(GetMenuBar(), Cmd::OutlineMode);
    CurrentCanvas->RecalcAndRefresh();
    // Printed graphics draw themselves by the mode, in groups too.
    for (Halvorn::PWCore::Element* element : Halvorn::PWCore::CollectElements(panel.get(), false, false)) {
        if (element->GetType() == Halvorn::PWCore::ElementTypeNumber::GraphItem)
            element->Update();
    }
}

void MainFrame::OnShowHelpElements(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr)
        return;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = CurrentCanvas->GetPanel();
    Halvorn::PWCore::PanelSettings& settings = panel->GetSettings();
    settings.ShowHelpElements = IsChecked(GetMenuBar(), Cmd::ShowHelpElements);
    // HelpElementsOnly makes sense only while help elements are shown, so hiding them also ends
    // it, in the setting and in the menu mark. Check sends no command, so the other handler does
    // not run from here.
    if (!settings.ShowHelpElements) {
        settings.HelpElementsOnly = false;
        GetMenuBar()->Enable(Cmd::ShowOnlyHelpElements, true);
        GetMenuBar()->Check(Cmd::ShowOnlyHelpElements, false);
        panel->ClearSelection(1);
        CurrentCanvas->UpdateStatusText();
    }
    CurrentCanvas->RecalcAndRefresh();
}

void MainFrame::OnShowOnlyHelpElements(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr)
        return;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = CurrentCanvas->GetPanel();
    Halvorn::PWCore::PanelSettings& settings = panel->GetSettings();
    settings.HelpElementsOnly = IsChecked(GetMenuBar(), Cmd::ShowOnlyHelpElements);
    // The counterpart of the rule in OnShowHelpElements: showing nothing but help elements turns
    // their display on. Switching it off again leaves ShowHelpElements as it is.
    if (settings.HelpElementsOnly) {
        settings.ShowHelpElements = true;
        GetMenuBar()->Enable(Cmd::ShowHelpElements, true);
        GetMenuBar()->Check(Cmd::ShowHelpElements, true);
        panel->ClearSelection(2);
        // Comes after the selection was cleared, so that the status text no longer describes the
        // old one.
        CurrentCanvas->UpdateStatusText();
    }
    CurrentCanvas->RecalcAndRefresh();
}

void MainFrame::OnZoomOverview(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->ZoomToPanel();
}
