/*
 * Routes the window's editing and selection actions to the current canvas, its panel or the frame.
 * BindActions ties the ids to their targets: many go straight to a canvas method, the others to
 * handlers here that first test the focus, run a dialog or turn the id into flag bits. The current
 * canvas is not stored here but asked of the frame each time, as there may be none. Cut, copy,
 * paste and EnablePasteByClipboard share one piece of state, the enabled state of the paste item,
 * and set it through EnablePaste.
 */
#include "MainWin/EditCommands.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/Actions/ActionBindings.h"
#include "MainWin/MainWin.h"
#include "View3D/Display3DWin.h"
#include "View3D/OpenViewList.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Options/EditOptionsDlg.h"
#include "dlgOther/Orders/EditSpecialProcessingsDlg.h"
#include "dlgOther/Tools/PlanePresetPresenter.h"
#include "dlgOther/Tools/PlanePresetView.h"
#include "dlgOther/View3D/Win3DOptions.h"

#include "Other/GlobalSettings.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/PanelClipboardFormat.h"
#include "Panel/Platte.h"

#include <cstdint>
#include <memory>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/intl.h>
#include <wx/menu.h>

namespace {

// Whether the clipboard offers panel data (the format "Platewright
// Datei-Format"); false when it cannot be opened.
bool ClipboardOffersPanelData()
{
    if (wxTheClipboard == nullptr)
        return false;
    // A clipboard that is already open is used as it is and left open. Only an Open made here is
    // paired with a Close, so code further up the call chain that holds the clipboard does not
    // lose it.
    const bool wasOpen = wxTheClipboard->IsOpened();
    if (!wasOpen && !wxTheClipboard->Open())
        return false;
    const bool offered = wxTheClipboard->IsSupported(PanelClipboardFormat());
    if (!wasOpen)
        wxTheClipboard->Close();
    return offered;
}

// Whether the window with the keyboard focus is the frame's active canvas.
bool CanvasHasFocus(const MainFrame& frame)
{
    // The null test matters for more than the comparison: FindFocus gives null when no window of
    // the program has the focus, and two nulls would count as equal. The clipboard handlers use
    // the canvas without a further test once this is true.
    return frame.ActiveCanvas() != nullptr && wxWindow::FindFocus() == frame.ActiveCanvas();
}

void EnablePaste(MainFrame& frame, bool enable)
{
    // wxMenuBar::Enable asserts on an id that no menu holds, so the item is looked up first. A
    // frame without a menu bar is passed over.
    if (wxMenuBar* bar = frame.GetMenuBar(); bar != nullptr && bar->FindItem(wxID_PASTE) != nullptr)
        bar->Enable(wxID_PASTE, enable);
}

} // namespace

void EditCommands::BindActions(ActionBindings& bindings)
{
    bindings.BindOnCanvas(wxID_UNDO, &hvnCanvasPlatte::Undo);
    bindings.BindOnCanvas(wxID_REDO, &hvnCanvasPlatte::Redo);
    bindings.BindOnCanvas(Cmd::RepeatAction, &hvnCanvasPlatte::RepeatLastAction);
    bindings.Bind(wxID_CUT, *this, &EditCommands::OnCut);
    bindings.Bind(wxID_COPY, *this, &EditCommands::OnCopy);
    bindings.Bind(wxID_PASTE, *this, &EditCommands::OnPaste);
    bindings.BindOnCanvas(Cmd::PanelSize, &hvnCanvasPlatte::ResizeBorder);
    // Both ids share one handler, which tells them apart by the event's id.
    for (const int id : {Cmd::HpglFiles, Cmd::DxfFiles})
        bindings.Bind(id, *this, &EditCommands::OnFileCollection);
    bindings.Bind(Cmd::SpecialProcessings, *this, &EditCommands::OnSpecialProcessings);
    bindings.Bind(Cmd::Options, *this, &EditCommands::OnOptions);

    bindings.BindOnCanvas(Cmd::SelectByType, &hvnCanvasPlatte::SelectByTypeDialog);
    bindings.BindOnCanvas(Cmd::MoveSelection, &hvnCanvasPlatte::MoveSelectionDialog);
    bindings.BindOnCanvas(Cmd::ResizeSelection, &hvnCanvasPlatte::ResizeSelectionDialog);
    bindings.BindOnCanvas(Cmd::RotateSelection, &hvnCanvasPlatte::RotateSelectionDialog);
    bindings.BindOnCanvas(Cmd::MirrorSelection, &hvnCanvasPlatte::MirrorSelectionDialog);
    bindings.BindOnCanvas(Cmd::AlignDistribute, &hvnCanvasPlatte::AlignDistributeDialog);
    bindings.BindOnCanvas(Cmd::AlignToGrid, &hvnCanvasPlatte::AlignSelectionToGrid);
    bindings.BindOnCanvas(Cmd::Group, &hvnCanvasPlatte::GroupSelection);
    bindings.BindOnCanvas(Cmd::Ungroup, &hvnCanvasPlatte::UngroupSelection);
    bindings.BindOnCanvas(Cmd::UngroupAll, &hvnCanvasPlatte::UngroupAll);
    bindings.BindOnCanvas(Cmd::CreateMacroElement, &hvnCanvasPlatte::CreateMacroElementDialog);
    bindings.Bind(Cmd::CutoutsToPockets, *this, &EditCommands::OnCutoutToPocket);
    bindings.Bind(Cmd::PocketsToCutouts, [this](wxCommandEvent&) { frame_.ConvertPocketsToCutouts(); });
    bindings.Bind(Cmd::CombineWithOutline, *this, &EditCommands::OnCombineWithOutline);
    bindings.Bind(Cmd::CombineToNewElement, *this, &EditCommands::OnCombineToNewElement);
    bindings.BindOnCanvas(Cmd::DeleteSelection, &hvnCanvasPlatte::DeleteSelection);
    // The handler turns the id into bits. Priority0 has no case of its own there and takes the
    // default, which leaves the bits at 0.
    for (const int id : {Cmd::Priority0, Cmd::Priority1, Cmd::Priority2, Cmd::Priority3})
        bindings.Bind(id, *this, &EditCommands::OnProductionPriority);
    // Each id in this list needs its own case in OnProductionFlag, which returns without effect
    // for an id it does not know.
    for (const int id : {Cmd::KeepGroup, Cmd::ReverseSide, Cmd::NotReverseSide, Cmd::MillAfterwards})
        bindings.Bind(id, *this, &EditCommands::OnProductionFlag);
    bindings.BindOnCanvas(Cmd::EditSelection, &hvnCanvasPlatte::EditSelection);
}

void EditCommands::EnablePasteByClipboard()
{
    // The canvas is tested first, so the clipboard is not opened when there is no document to
    // paste into.
    EnablePaste(frame_, frame_.ActiveCanvas() != nullptr && ClipboardOffersPanelData());
}

void EditCommands::OnCut(wxCommandEvent& event)
{
    if (!CanvasHasFocus(frame_)) {
        // Skip passes the command on, so that a text field with the focus can do its own cutting.
        // Without it the command would end here and the field would get nothing.
        event.Skip();
        return;
    }
    frame_.ActiveCanvas()->ClipboardCut();
    // Enabled without asking the clipboard. Should it hold no panel data after all, OnPaste finds
    // out and disables the item again.
    EnablePaste(frame_, true);
}

void EditCommands::OnCopy(wxCommandEvent& event)
{
    if (!CanvasHasFocus(frame_)) {
        event.Skip();
        return;
    }
    frame_.ActiveCanvas()->ClipboardCopy();
    EnablePaste(frame_, true);
}

void EditCommands::OnPaste(wxCommandEvent& event)
{
    if (!CanvasHasFocus(frame_)) {
        event.Skip();
        return;
    }
    // The item's state can be out of date, since another program may have replaced the clipboard's
    // content since it was set. The format is therefore tested again right before pasting.
    if (ClipboardOffersPanelData())
        frame_.ActiveCanvas()->ClipboardPaste();
    else
        EnablePaste(frame_, false);
}

void EditCommands::OnFileCollection(wxCommandEvent& event)
{
    // The flag is true for the DXF files; HpglFiles, the only other id bound to this handler,
    // gives false.
    if (frame_.GetStatusBarOfFrame() != nullptr && frame_.ActiveCanvas() != nullptr)
        frame_.ActiveCanvas()->EditFileCollection(event.GetId() == Cmd::DxfFiles);
}

void EditCommands::OnSpecialProcessings(wxCommandEvent&)
{
    // A canvas can exist without a panel, as on a page from AddEmptyPage, so both are tested
    // before the dialog gets the panel.
    if (frame_.ActiveCanvas() == nullptr || !frame_.ActiveCanvas()->GetPanel())
        return;
    hvnEditSpecialProcessingsDlg dialog(frame_.Dialogs(), nullptr, 10344, _("Sonderarbeiten"), wxDefaultPosition,
                                        wxSize(200, 140),
                                        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialog.Run(frame_.ActiveCanvas()->GetPanel());
}

void EditCommands::OnOptions(wxCommandEvent&)
{
    hvnEditOptionsDlg dialog(frame_.Dialogs(), nullptr, OptionsDialogId::Dialog, wxGetTranslation("Einstellungen"),
                             wxDefaultPosition, wxSize(600, 487),
                             wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    Halvorn::PWCore::PanelSettings* panelOptions =
        frame_.ActiveCanvas() != nullptr ? &frame_.ActiveCanvas()->GetPanel()->GetSettings() : nullptr;
    // The confirmed 3D options reach every 3D view of the window's list.
    const auto applyToViews = [views = frame_.OpenViews3D()](const Halvorn::PWCore::Win3DOptions& options3D) {
        if (views != nullptr)
            Halvorn::PWCore::Display3DWin::ApplyOptionsToAll(*views, options3D);
    };
    // When EditOptions gives false, the redraw and the refresh of the commands below are left out.
    if (!dialog.EditOptions(panelOptions, frame_.NewPanelPresets(), frame_.Settings(), *frame_.DisplayOptions3D(),
                            applyToViews))
        return;
    if (frame_.ActiveCanvas() != nullptr) {
        frame_.ActiveCanvas()->RecalcAndRefresh();
        frame_.ActiveCanvas()->UpdateCursor(0);
    }
    frame_.UpdateCommandStates();
    frame_.UpdateOrderCommandLabel();
}

void EditCommands::OnCombineWithOutline(wxCommandEvent& event)
{
    if (frame_.ActiveCanvas() != nullptr)
        frame_.ActiveCanvas()->CombineSelection(1);
    event.Skip();
}

void EditCommands::OnCombineToNewElement(wxCommandEvent& event)
{
    if (frame_.ActiveCanvas() != nullptr)
        frame_.ActiveCanvas()->CombineSelection(0);
    event.Skip();
}

void EditCommands::OnCutoutToPocket(wxCommandEvent&)
{
    if (frame_.ActiveCanvas() == nullptr)
        return;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = frame_.ActiveCanvas()->GetPanel();
    Halvorn::PWGui::PlanePresetPresenter presenter(panel->GetThickness(), panel->GetSettings().Units);
    std::int64_t depth = 0;
    {
        // The view works on the presenter through a pointer, so the presenter is declared outside
        // this block and outlives it. The block also ends the dialog before the conversion starts.
        Halvorn::PWGui::PlanePresetView view(&frame_, &presenter);
        if (view.ShowModal() != wxID_OK)
            return;
        // Read only after OK, so a cancelled dialog converts nothing.
        depth = presenter.GetDepthMicrons();
    }
    // The depth is in micrometres, 3 mm being 3000, and the conversion takes it as 32 bits, which
    // reach to about 2147 metres.
    frame_.ConvertCutoutsToPockets(static_cast<std::int32_t>(depth));
}

void EditCommands::OnProductionPriority(wxCommandEvent& event)
{
    // A check mark set by the refresh sends its command: not while it runs.
    if (frame_.IsRefreshingCommandStates())
        return;
    // The priority number sits in bits 14 and 15: Priority1 gives 0x4000 (1 << 14), Priority2
    // 0x8000 (2 << 14) and Priority3 0xC000 (3 << 14). Priority0 keeps the 0, which takes the
    // priority away.
    std::int32_t bits = 0;
    switch (event.GetId()) {
    case Cmd::Priority1:
        bits = 0x4000;
        break;
    case Cmd::Priority2:
        bits = 0x8000;
        break;
    case Cmd::Priority3:
        bits = 0xC000;
        break;
    default:
        break;
    }
    if (frame_.ActiveCanvas() != nullptr) {
        frame_.ActiveCanvas()->GetPanel()->GetElementSelection().SetFlags(Halvorn::PWCore::ElementFlags::Priority,
                                                                          bits);
        frame_.ActiveCanvas()->UpdatePropertyPane(false);
    }
    // Reached without a canvas too, so the command states are worked out anew even when no flag
    // was set.
    frame_.UpdateCommandStates();
    event.Skip();
}

void EditCommands::OnProductionFlag(wxCommandEvent& event)
{
    namespace Flags = Halvorn::PWCore::ElementFlags;
    if (frame_.IsRefreshingCommandStates() || !IsAdminMode(frame_.Settings().AdminFlags) ||
        frame_.ActiveCanvas() == nullptr)
        return;
    std::int32_t bit = 0;
    switch (event.GetId()) {
    case Cmd::KeepGroup:
        bit = Flags::KeepGroup;
        break;
    case Cmd::ReverseSide:
        bit = Flags::ReverseSide;
        break;
    case Cmd::NotReverseSide:
        bit = Flags::NoRevSide;
        break;
    case Cmd::MillAfterwards:
        bit = Flags::MillAfterwards;
        break;
    // Going on with bit 0 would name no flag at all, so an unknown id ends here.
    default:
        return;
    }
    // GetPriority supplies the flag's present state as well, despite its name. If the bit is set
    // there, the exclusive or gives 0 for it and SetFlags clears it; if it is not set, the result
    // has the bit and SetFlags sets it. The first argument names the one flag that is meant.
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = frame_.ActiveCanvas()->GetPanel();
    // Set on all unless every one has it already; then cleared on all.
    panel->GetElementSelection().SetFlags(bit, panel->GetElementSelection().GetPriority() ^ bit);
    // Unlike a change of priority, a change of flag also recalculates and redraws the panel,
    // before the pane and the command states are refreshed.
    frame_.ActiveCanvas()->RecalcAndRefresh();
    frame_.ActiveCanvas()->UpdatePropertyPane(false);
    frame_.UpdateCommandStates();
    event.Skip();
}
