#include "MainWin/ViewCommands.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/Actions/ActionBindings.h"
#include "MainWin/GridSpacing.h"
#include "MainWin/MainWin.h"
#include "View3D/Display3DWin.h"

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
#include <wx/menu.h>
#include <wx/settings.h>

namespace {

Halvorn::PWCore::PanelSettings* CurrentSettings()
{
    return CurrentCanvas != nullptr ? &CurrentCanvas->GetPanel()->GetSettings() : nullptr;
}

bool IsChecked(wxMenuBar* bar, int id)
{
    return bar != nullptr && bar->FindItem(id) != nullptr && bar->IsChecked(id);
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
    if (CurrentCanvas != nullptr)
        CurrentCanvas->ZoomToNaturalSize();
    event.Skip();
}

void ViewCommands::OnShowReferencePoints(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr)
        return;
    CurrentCanvas->GetPanel()->GetSettings().ViewOrg = IsChecked(frame_.GetMenuBar(), Cmd::ShowReferencePoints);
    CurrentCanvas->RecalcAndRefresh();
}

void ViewCommands::OnEngravingCheck(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr)
        return;
    CurrentCanvas->GetPanel()->GetSettings().CheckEngrave = IsChecked(frame_.GetMenuBar(), Cmd::EngravingCheck);
    CurrentCanvas->RecalcAndRefresh();
}

void ViewCommands::OnOutlineMode(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr)
        return;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = CurrentCanvas->GetPanel();
    panel->GetSettings().WireMode = IsChecked(frame_.GetMenuBar(), Cmd::OutlineMode);
    CurrentCanvas->RecalcAndRefresh();
    // Printed graphics draw themselves by the mode, in groups too.
    for (Halvorn::PWCore::Element* element : Halvorn::PWCore::CollectElements(panel.get(), false, false)) {
        if (element->GetType() == Halvorn::PWCore::ElementTypeNumber::GraphItem)
            element->Update();
    }
}

void ViewCommands::OnShowHelpElements(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr)
        return;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = CurrentCanvas->GetPanel();
    Halvorn::PWCore::PanelSettings& settings = panel->GetSettings();
    settings.ShowHelpElements = IsChecked(frame_.GetMenuBar(), Cmd::ShowHelpElements);
    if (!settings.ShowHelpElements) {
        settings.HelpElementsOnly = false;
        frame_.GetMenuBar()->Enable(Cmd::ShowOnlyHelpElements, true);
        frame_.GetMenuBar()->Check(Cmd::ShowOnlyHelpElements, false);
        panel->ClearSelection(1);
        CurrentCanvas->UpdateStatusText();
    }
    CurrentCanvas->RecalcAndRefresh();
}

void ViewCommands::OnShowOnlyHelpElements(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr)
        return;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = CurrentCanvas->GetPanel();
    Halvorn::PWCore::PanelSettings& settings = panel->GetSettings();
    settings.HelpElementsOnly = IsChecked(frame_.GetMenuBar(), Cmd::ShowOnlyHelpElements);
    if (settings.HelpElementsOnly) {
        settings.ShowHelpElements = true;
        frame_.GetMenuBar()->Enable(Cmd::ShowHelpElements, true);
        frame_.GetMenuBar()->Check(Cmd::ShowHelpElements, true);
        panel->ClearSelection(2);
        CurrentCanvas->UpdateStatusText();
    }
    CurrentCanvas->RecalcAndRefresh();
}

void ViewCommands::OnAntiAlias(wxCommandEvent& event)
{
    GlobalSettings.AntiAlias = event.IsChecked();
    if (CurrentCanvas != nullptr)
        CurrentCanvas->RecalcAndRefresh();
}

void ViewCommands::OnForceStandardView(wxCommandEvent&)
{
    GlobalSettings.StandardView = !GlobalSettings.StandardView;
    if (wxMenuBar* bar = frame_.GetMenuBar(); bar != nullptr && bar->FindItem(Cmd::ForceStandardView) != nullptr)
        bar->Check(Cmd::ForceStandardView, GlobalSettings.StandardView);
    if (CurrentCanvas != nullptr)
        CurrentCanvas->RecalcAndRefresh();
}

void ViewCommands::OnRefreshWarnings(wxCommandEvent& event)
{
    if (CurrentCanvas != nullptr) {
        CurrentCanvas->GetPanel()->RevalidateElements();
        frame_.UpdateErrorPane(CurrentCanvas);
    }
    event.Skip();
}

void ViewCommands::OnClearDxfPreviewCache(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr)
        return;
    Halvorn::PWCore::Platte& panel = *CurrentCanvas->GetPanel();
    Halvorn::PWCore::ClearDxfPreviewCache(panel);
    CurrentCanvas->RecalcAndRefresh();
    frame_.UpdateErrorPane(CurrentCanvas);
    // The command changes nothing a person sees unless a preview was wrong:
    // the status bar says that it ran.
    frame_.ShowStatusHint(wxString::Format(_("DXF-Vorschaucache geleert, DXF-Dateien neu eingelesen: %d"),
                                           static_cast<int>(panel.GetContourFiles().GetCount())),
                          wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
}

void ViewCommands::OnSnapToGrid(wxCommandEvent&)
{
    Halvorn::PWCore::PanelSettings* settings = CurrentSettings();
    if (settings == nullptr)
        return;
    settings->GridOn = frame_.GetMenuBar()->IsChecked(Cmd::SnapToGrid);
    frame_.UpdateCommandStates();
}

void ViewCommands::OnShowGrid(wxCommandEvent&)
{
    Halvorn::PWCore::PanelSettings* settings = CurrentSettings();
    if (settings == nullptr)
        return;
    settings->GridView = frame_.GetMenuBar()->IsChecked(Cmd::ShowGrid);
    CurrentCanvas->RecalcAndRefresh();
    frame_.UpdateCommandStates();
}

void ViewCommands::OnHalveGrid(wxCommandEvent&)
{
    Halvorn::PWCore::PanelSettings* settings = CurrentSettings();
    if (settings == nullptr)
        return;
    settings->GridSize.x = HalvedGridSpacing(settings->GridSize.x);
    settings->GridSize.y = HalvedGridSpacing(settings->GridSize.y);
    if (settings->GridView)
        CurrentCanvas->RecalcAndRefresh();
    frame_.UpdateCommandStates();
}

void ViewCommands::OnDoubleGrid(wxCommandEvent&)
{
    Halvorn::PWCore::PanelSettings* settings = CurrentSettings();
    if (settings == nullptr)
        return;
    settings->GridSize.x = DoubledGridSpacing(settings->GridSize.x);
    settings->GridSize.y = DoubledGridSpacing(settings->GridSize.y);
    if (settings->GridView)
        CurrentCanvas->RecalcAndRefresh();
    frame_.UpdateCommandStates();
}

void ViewCommands::OnUnits(wxCommandEvent& event)
{
    Halvorn::PWCore::PanelSettings* settings = CurrentSettings();
    if (settings == nullptr)
        return;
    settings->Units = event.GetId() == Cmd::UnitInch ? UnitInch : UnitMillimeter;
    event.Skip();
    frame_.UpdateCommandStates();
}

void ViewCommands::OnApplyUnitsToAll(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr)
        return;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = CurrentCanvas->GetPanel();
    const std::int32_t units = panel->GetSettings().Units;
    for (Halvorn::PWCore::Element* element = panel->GetFirstElement(); element != nullptr; element = element->GetNext())
        element->SetUnitSystem(units);
    frame_.UpdateCommandStates();
}

void ViewCommands::OnTogglePropertyPane(wxCommandEvent&)
{
    frame_.GetAuiManager().GetPane("Properties").Show(IsChecked(frame_.GetMenuBar(), Cmd::TogglePropertyPane));
    frame_.GetAuiManager().Update();
}

void ViewCommands::OnToggleMacroPane(wxCommandEvent& event)
{
    frame_.GetAuiManager().GetPane("Macros").Show(IsChecked(frame_.GetMenuBar(), Cmd::ToggleMacroPane));
    frame_.GetAuiManager().Update();
    event.Skip();
}

void ViewCommands::OnToggleOrderDataPane(wxCommandEvent&)
{
    if (TheMainFrame != nullptr && CurrentCanvas != nullptr)
        CurrentCanvas->UpdateOrderDataPane();
    frame_.ShowOrderDataPane(IsChecked(frame_.GetMenuBar(), Cmd::ToggleOrderData));
}

void ViewCommands::OnToggleErrorList(wxCommandEvent& event)
{
    frame_.UpdateErrorPane(CurrentCanvas);
    if (event.IsChecked() && CurrentCanvas != nullptr)
        frame_.GetErrorList()->SelectRowsOfElements(CurrentCanvas->GetPanel()->GetSelection());
}

void ViewCommands::OnView3D(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        Halvorn::PWCore::Display3DWin::Open(CurrentCanvas->GetView(), &frame_, CurrentCanvas->GetDisplayName());
}

void ViewCommands::OnToggleTiledView(wxCommandEvent& event)
{
    if (frame_.IsTiledViewShown())
        frame_.ApplyViewMode();
    else
        frame_.ShowTiledView();
    event.Skip();
}

void ViewCommands::OnProductionHelperMode(wxCommandEvent& event)
{
    const int mode = event.GetId() == Cmd::ProductionHelperBolts ? 1 : 0;
    if (CurrentCanvas != nullptr) {
        CurrentCanvas->SetProductionHelperMode(mode);
        CurrentCanvas->UpdateOrderDataPane();
    }
    GlobalSettings.ProductionHelper = mode;
}
