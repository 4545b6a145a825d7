/*
 * Runs the commands that change what is shown: switches of the active panel, settings of the
 * program, and the panes of the frame. A typical handler gets the active canvas, returns if there
 * is none, writes the new state into the panel's settings and has the canvas recalculate and
 * redraw. Where a command changes what other items show, UpdateCommandStates comes last, so that
 * it reads the finished state. Settings of the program are written even without a canvas.
 */
#include "MainWin/ViewCommands.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/Actions/ActionBindings.h"
#include "MainWin/GridSpacing.h"
#include "MainWin/MainWin.h"
#include "View3D/Display3DWin.h"
#include "View3D/ExportDialogList.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Panes/ErrorListCtrl.h"

#include "Other/GlobalSettings.h"
#include "Other/LengthUnits.h"
#include "Panel/DxfPreviewCache.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/PanelSettings.h"
#include "Panel/Platte.h"

#include <cstdint>
#include <memory>

#include <wx/aui/aui.h>
#include <wx/intl.h>
#include <wx/settings.h>

namespace {

// The view options of the frame's active panel; null without one.
Halvorn::PWCore::PanelSettings* CurrentSettings(const MainFrame& frame)
{
    // The pointer leads into the panel's own settings and owns nothing. The handlers use it at
    // once and do not keep it; when it is not null, there is an active canvas too.
    return frame.ActiveCanvas() != nullptr ? &frame.ActiveCanvas()->GetPanel()->GetSettings() : nullptr;
}

} // namespace

void ViewCommands::BindActions(ActionBindings& bindings)
{
    bindings.BindOnCanvas(Cmd::Overview, &hvnCanvasPlatte::ZoomToPanel);
    bindings.Bind(Cmd::NaturalSize, *this, &ViewCommands::OnZoomNaturalSize);
    bindings.Bind(Cmd::ShowReferencePoints, *this, &ViewCommands::OnShowReferencePoints);
    bindings.Bind(Cmd::OutlineMode, *this, &ViewCommands::OnOutlineMode);
    bindings.Bind(Cmd::ShowHelpElements, *this, &ViewCommands::OnShowHelpElements);
    bindings.Bind(Cmd::ShowOnlyHelpElements, *this, &ViewCommands::OnShowOnlyHelpElements);
    bindings.Bind(Cmd::AntiAlias, *this, &ViewCommands::OnAntiAlias);
    bindings.Bind(Cmd::EngravingCheck, *this, &ViewCommands::OnEngravingCheck);
    bindings.Bind(Cmd::ClearDxfPreviewCache, *this, &ViewCommands::OnClearDxfPreviewCache);
    bindings.Bind(Cmd::RefreshWarnings, *this, &ViewCommands::OnRefreshWarnings);
    bindings.Bind(Cmd::SnapToGrid, *this, &ViewCommands::OnSnapToGrid);
    bindings.Bind(Cmd::ShowGrid, *this, &ViewCommands::OnShowGrid);
    bindings.Bind(Cmd::HalveGrid, *this, &ViewCommands::OnHalveGrid);
    bindings.Bind(Cmd::DoubleGrid, *this, &ViewCommands::OnDoubleGrid);
    bindings.Bind(Cmd::TogglePropertyPane, *this, &ViewCommands::OnTogglePropertyPane);
    bindings.Bind(Cmd::ToggleMacroPane, *this, &ViewCommands::OnToggleMacroPane);
    bindings.Bind(Cmd::ToggleErrorList, *this, &ViewCommands::OnToggleErrorList);
    bindings.Bind(Cmd::ForceStandardView, *this, &ViewCommands::OnForceStandardView);
    // Both ids open the same view, so they share one handler.
    for (const int id : {Cmd::View3D, Cmd::Tool3D})
        bindings.Bind(id, *this, &ViewCommands::OnView3D);
    bindings.Bind(Cmd::ToggleOrderData, *this, &ViewCommands::OnToggleOrderDataPane);
    bindings.Bind(Cmd::TiledView, *this, &ViewCommands::OnToggleTiledView);
    for (const int id : {Cmd::ProductionHelperEngraving, Cmd::ProductionHelperBolts})
        bindings.Bind(id, *this, &ViewCommands::OnProductionHelperMode);
    bindings.Bind(Cmd::AdaptAllElements, *this, &ViewCommands::OnApplyUnitsToAll);
    for (const int id : {Cmd::UnitMillimetre, Cmd::UnitInch})
        bindings.Bind(id, *this, &ViewCommands::OnUnits);
}

void ViewCommands::OnZoomNaturalSize(wxCommandEvent& event)
{
    if (frame_.ActiveCanvas() != nullptr)
        frame_.ActiveCanvas()->ZoomToNaturalSize();
    // The event goes on even when there was no canvas to zoom.
    event.Skip();
}

void ViewCommands::OnShowReferencePoints(wxCommandEvent& event)
{
    if (frame_.ActiveCanvas() == nullptr)
        return;
    // The switch lives in the panel, so each open panel keeps its own state.
    frame_.ActiveCanvas()->GetPanel()->GetSettings().ViewOrg = event.IsChecked();
    frame_.ActiveCanvas()->RecalcAndRefresh();
}

void ViewCommands::OnEngravingCheck(wxCommandEvent& event)
{
    if (frame_.ActiveCanvas() == nullptr)
        return;
    frame_.ActiveCanvas()->GetPanel()->GetSettings().CheckEngrave = event.IsChecked();
    frame_.ActiveCanvas()->RecalcAndRefresh();
}

void ViewCommands::OnOutlineMode(wxCommandEvent& event)
{
    if (frame_.ActiveCanvas() == nullptr)
        return;
    // This copy of the shared pointer keeps the panel alive while its elements are walked below.
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = frame_.ActiveCanvas()->GetPanel();
    // The mode must be set before the redraw and before the elements update, since both go by it.
    panel->GetSettings().WireMode = event.IsChecked();
    frame_.ActiveCanvas()->RecalcAndRefresh();
    // Printed graphics draw themselves by the mode, in groups too.
    for (Halvorn::PWCore::Element* element : Halvorn::PWCore::CollectElements(panel.get(), false, false)) {
        if (element->GetType() == Halvorn::PWCore::ElementTypeNumber::GraphItem)
            element->Update();
    }
}

void ViewCommands::OnShowHelpElements(wxCommandEvent& event)
{
    if (frame_.ActiveCanvas() == nullptr)
        return;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = frame_.ActiveCanvas()->GetPanel();
    Halvorn::PWCore::PanelSettings& settings = panel->GetSettings();
    settings.ShowHelpElements = event.IsChecked();
    // Keeps the two switches consistent: "only help elements" cannot stay on while help elements
    // are hidden. With both on, switching this one off leaves both off; switching it on leaves the
    // other as it was.
    if (!settings.ShowHelpElements) {
        settings.HelpElementsOnly = false;
        panel->ClearSelection(1);
        // The status text follows the selection, which has just been reduced.
        frame_.ActiveCanvas()->UpdateStatusText();
    }
    frame_.ActiveCanvas()->RecalcAndRefresh();
    // The other switch's item shows what this one changed.
    frame_.UpdateCommandStates();
}

void ViewCommands::OnShowOnlyHelpElements(wxCommandEvent& event)
{
    if (frame_.ActiveCanvas() == nullptr)
        return;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = frame_.ActiveCanvas()->GetPanel();
    Halvorn::PWCore::PanelSettings& settings = panel->GetSettings();
    settings.HelpElementsOnly = event.IsChecked();
    // The other half of the rule in OnShowHelpElements: with both switches off, switching this one
    // on turns both on. Switching it off changes nothing else, so the help elements stay visible
    // beside the rest.
    if (settings.HelpElementsOnly) {
        settings.ShowHelpElements = true;
        panel->ClearSelection(2);
        frame_.ActiveCanvas()->UpdateStatusText();
    }
    frame_.ActiveCanvas()->RecalcAndRefresh();
    // The item for showing help elements may have changed with this one.
    frame_.UpdateCommandStates();
}

void ViewCommands::OnAntiAlias(wxCommandEvent& event)
{
    // Written before the canvas check, so the choice is kept when no document is open.
    frame_.Settings().AntiAlias = event.IsChecked();
    if (frame_.ActiveCanvas() != nullptr)
        frame_.ActiveCanvas()->RecalcAndRefresh();
}

void ViewCommands::OnForceStandardView(wxCommandEvent&)
{
    // Each run turns the setting over, so two runs restore it. The item's check mark is brought in
    // line by the update of the command states below.
    frame_.Settings().StandardView = !frame_.Settings().StandardView;
    if (frame_.ActiveCanvas() != nullptr)
        frame_.ActiveCanvas()->RecalcAndRefresh();
    frame_.UpdateCommandStates();
}

void ViewCommands::OnRefreshWarnings(wxCommandEvent& event)
{
    if (frame_.ActiveCanvas() != nullptr) {
        frame_.ActiveCanvas()->GetPanel()->RevalidateElements();
        // The pane is filled after the validation, so that it shows the new messages.
        frame_.UpdateErrorPane(frame_.ActiveCanvas());
    }
    event.Skip();
}

void ViewCommands::OnClearDxfPreviewCache(wxCommandEvent&)
{
    if (frame_.ActiveCanvas() == nullptr)
        return;
    Halvorn::PWCore::Platte& panel = *frame_.ActiveCanvas()->GetPanel();
    // The cache is emptied before the redraw and the error pane, so that neither works from the
    // old previews. The number in the hint is the panel's count of contour files, not a count kept
    // while reading.
    Halvorn::PWCore::ClearDxfPreviewCache(panel);
    frame_.ActiveCanvas()->RecalcAndRefresh();
    frame_.UpdateErrorPane(frame_.ActiveCanvas());
    // The command changes nothing a person sees unless a preview was wrong:
    // the status bar says that it ran.
    frame_.ShowStatusHint(wxString::Format(_("DXF-Vorschaucache geleert, DXF-Dateien neu eingelesen: %d"),
                                           static_cast<int>(panel.GetContourFiles().GetCount())),
                          wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
}

void ViewCommands::OnSnapToGrid(wxCommandEvent& event)
{
    Halvorn::PWCore::PanelSettings* settings = CurrentSettings(frame_);
    if (settings == nullptr)
        return;
    // Snapping alters no drawing, so the command states are updated without a redraw.
    settings->GridOn = event.IsChecked();
    frame_.UpdateCommandStates();
}

void ViewCommands::OnShowGrid(wxCommandEvent& event)
{
    Halvorn::PWCore::PanelSettings* settings = CurrentSettings(frame_);
    if (settings == nullptr)
        return;
    settings->GridView = event.IsChecked();
    // The canvas needs no check of its own here: settings that are not null came from it.
    frame_.ActiveCanvas()->RecalcAndRefresh();
    frame_.UpdateCommandStates();
}

void ViewCommands::OnHalveGrid(wxCommandEvent&)
{
    Halvorn::PWCore::PanelSettings* settings = CurrentSettings(frame_);
    if (settings == nullptr)
        return;
    // The two axes are changed separately, so a grid with different spacings in x and y keeps
    // both.
    settings->GridSize.x = HalvedGridSpacing(settings->GridSize.x);
    settings->GridSize.y = HalvedGridSpacing(settings->GridSize.y);
    // A hidden grid looks the same at any spacing, so the redraw is spared; the new spacing counts
    // all the same.
    if (settings->GridView)
        frame_.ActiveCanvas()->RecalcAndRefresh();
    frame_.UpdateCommandStates();
}

void ViewCommands::OnDoubleGrid(wxCommandEvent&)
{
    Halvorn::PWCore::PanelSettings* settings = CurrentSettings(frame_);
    if (settings == nullptr)
        return;
    // The counterpart of OnHalveGrid, with the same rule for the redraw.
    settings->GridSize.x = DoubledGridSpacing(settings->GridSize.x);
    settings->GridSize.y = DoubledGridSpacing(settings->GridSize.y);
    if (settings->GridView)
        frame_.ActiveCanvas()->RecalcAndRefresh();
    frame_.UpdateCommandStates();
}

void ViewCommands::OnUnits(wxCommandEvent& event)
{
    Halvorn::PWCore::PanelSettings* settings = CurrentSettings(frame_);
    if (settings == nullptr)
        return;
    // Two ids are bound to this handler: the inch id gives inches, the other one millimetres.
    settings->Units = event.GetId() == Cmd::UnitInch ? UnitInch : UnitMillimeter;
    // Skip only marks the event. Further handlers run after this one returns, so they find the
    // unit set and the command states updated.
    event.Skip();
    frame_.UpdateCommandStates();
}

void ViewCommands::OnApplyUnitsToAll(wxCommandEvent&)
{
    if (frame_.ActiveCanvas() == nullptr)
        return;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = frame_.ActiveCanvas()->GetPanel();
    // The panel's unit is read once and given to each element in the chain, whatever unit the
    // element had before.
    const std::int32_t units = panel->GetSettings().Units;
    for (Halvorn::PWCore::Element* element = panel->GetFirstElement(); element != nullptr; element = element->GetNext())
        element->SetUnitSystem(units);
    frame_.UpdateCommandStates();
}

void ViewCommands::OnTogglePropertyPane(wxCommandEvent& event)
{
    frame_.GetAuiManager().GetPane("Properties").Show(event.IsChecked());
    // Show only changes the pane's record; the manager lays the frame out anew in Update.
    frame_.GetAuiManager().Update();
}

void ViewCommands::OnToggleMacroPane(wxCommandEvent& event)
{
    frame_.GetAuiManager().GetPane("Macros").Show(event.IsChecked());
    frame_.GetAuiManager().Update();
    // Unlike the property pane's command, this one lets the event go on to further handlers.
    event.Skip();
}

void ViewCommands::OnToggleOrderDataPane(wxCommandEvent& event)
{
    // Filled before it is shown, so that the pane does not open with the data of another canvas.
    if (frame_.ActiveCanvas() != nullptr)
        frame_.ActiveCanvas()->UpdateOrderDataPane();
    frame_.ShowOrderDataPane(event.IsChecked());
}

void ViewCommands::OnToggleErrorList(wxCommandEvent& event)
{
    frame_.UpdateErrorPane(frame_.ActiveCanvas());
    // The rows are selected after the pane has been updated, as they must belong to the current
    // messages. Switching the item off leaves the row selection alone.
    if (event.IsChecked() && frame_.ActiveCanvas() != nullptr)
        frame_.GetErrorList()->SelectRowsOfElements(frame_.ActiveCanvas()->GetPanel()->GetSelection());
}

void ViewCommands::OnView3D(wxCommandEvent&)
{
    // Without a canvas there is no view to open, and the command does nothing.
    if (frame_.ActiveCanvas() != nullptr)
        Halvorn::PWCore::Display3DWin::Open(frame_.OpenViews3D(), frame_.ActiveCanvas()->GetView(), &frame_,
                                            frame_.ActiveCanvas()->GetDisplayName(), frame_.DisplayOptions3D(),
                                            frame_.ExportDialogs().Releases(), frame_.Dialogs());
}

void ViewCommands::OnToggleTiledView(wxCommandEvent& event)
{
    // Goes by what the frame shows and not by the event's check state, so the command turns the
    // view over wherever it comes from.
    if (frame_.IsTiledViewShown())
        frame_.ApplyViewMode();
    else
        frame_.ShowTiledView();
    event.Skip();
}

void ViewCommands::OnProductionHelperMode(wxCommandEvent& event)
{
    // The bolts id gives 1 and the engraving id 0.
    const int mode = event.GetId() == Cmd::ProductionHelperBolts ? 1 : 0;
    if (frame_.ActiveCanvas() != nullptr) {
        frame_.ActiveCanvas()->SetProductionHelperMode(mode);
        // Updated after the mode is set, so that the pane is filled under the new mode.
        frame_.ActiveCanvas()->UpdateOrderDataPane();
    }
    // Stored outside the canvas check, so the mode is kept even when no document is open.
    frame_.Settings().ProductionHelper = mode;
}
