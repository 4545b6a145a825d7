// The main window's commands that change the current panel's view options
// (grid, units), the production flags of its selection, the program-wide
// display switches, undo and redo, and the measure values pane.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/GridSpacing.h"

#include "dlgOther/Common/CommandIds.h"

#include "Other/GlobalSettings.h"
#include "Other/LengthUnits.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

Halvorn::PWCore::PanelSettings* CurrentSettings()
{
    return CurrentCanvas != nullptr ? &CurrentCanvas->GetPanel()->GetSettings() : nullptr;
}

} // namespace

void MainFrame::OnUndo(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr)
        return;
    CurrentCanvas->Undo();
}

void MainFrame::OnRedo(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr)
        return;
    CurrentCanvas->Redo();
}

void MainFrame::OnSnapToGrid(wxCommandEvent&)
{
    Halvorn::PWCore::PanelSettings* settings = CurrentSettings();
    if (settings == nullptr)
        return;
    settings->GridOn = GetMenuBar()->IsChecked(Cmd::SnapToGrid);
    UpdateCommandStates();
}

void MainFrame::OnShowGrid(wxCommandEvent&)
{
    Halvorn::PWCore::PanelSettings* settings = CurrentSettings();
    if (settings == nullptr)
        return;
    settings->GridView = GetMenuBar()->IsChecked(Cmd::ShowGrid);
    CurrentCanvas->RecalcAndRefresh();
    UpdateCommandStates();
}

void MainFrame::OnHalveGrid(wxCommandEvent&)
{
    Halvorn::PWCore::PanelSettings* settings = CurrentSettings();
    if (settings == nullptr)
        return;
    settings->GridSize.x = HalvedGridSpacing(settings->GridSize.x);
    settings->GridSize.y = HalvedGridSpacing(settings->GridSize.y);
    if (settings->GridView)
        CurrentCanvas->RecalcAndRefresh();
    UpdateCommandStates();
}

void MainFrame::OnDoubleGrid(wxCommandEvent&)
{
    Halvorn::PWCore::PanelSettings* settings = CurrentSettings();
    if (settings == nullptr)
        return;
    settings->GridSize.x = DoubledGridSpacing(settings->GridSize.x);
    settings->GridSize.y = DoubledGridSpacing(settings->GridSize.y);
    if (settings->GridView)
        CurrentCanvas->RecalcAndRefresh();
    UpdateCommandStates();
}

void MainFrame::OnUnits(wxCommandEvent& event)
{
    Halvorn::PWCore::PanelSettings* settings = CurrentSettings();
    if (settings == nullptr)
        return;
    settings->Units = event.GetId() == Cmd::UnitInch ? UnitInch : UnitMillimeter;
    event.Skip();
    UpdateCommandStates();
}

void MainFrame::OnApplyUnitsToAll(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr)
        return;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = CurrentCanvas->GetPanel();
    const std::int32_t units = panel->GetSettings().Units;
    for (Halvorn::PWCore::Element* element = panel->GetFirstElement(); element != nullptr; element = element->GetNext())
        element->SetUnitSystem(units);
    UpdateCommandStates();
}

void MainFrame::OnProductionPriority(wxCommandEvent& event)
{
    // A check mark set by the refresh sends its command: not while it runs.
    if (refreshing_)
        return;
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
    if (CurrentCanvas != nullptr) {
        CurrentCanvas->GetPanel()->SetSelectionFlags(Halvorn::PWCore::ElementFlags::Priority, bits);
        CurrentCanvas->UpdatePropertyPane(false);
    }
    UpdateCommandStates();
    event.Skip();
}

void MainFrame::OnProductionFlag(wxCommandEvent& event)
{
    namespace Flags = Halvorn::PWCore::ElementFlags;
    if (refreshing_ || !IsAdminMode() || CurrentCanvas == nullptr)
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
    default:
        return;
    }
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = CurrentCanvas->GetPanel();
    // Set on all unless every one has it already; then cleared on all.
    panel->SetSelectionFlags(bit, panel->GetSelectionPriority() ^ bit);
    CurrentCanvas->RecalcAndRefresh();
    CurrentCanvas->UpdatePropertyPane(false);
    UpdateCommandStates();
    event.Skip();
}

void MainFrame::OnAntiAlias(wxCommandEvent& event)
{
    GlobalSettings.AntiAlias = event.IsChecked();
    if (CurrentCanvas != nullptr)
        CurrentCanvas->RecalcAndRefresh();
}

void MainFrame::OnForceStandardView(wxCommandEvent&)
{
    GlobalSettings.StandardView = !GlobalSettings.StandardView;
    if (GetMenuBar()->FindItem(Cmd::ForceStandardView) != nullptr)
        GetMenuBar()->Check(Cmd::ForceStandardView, GlobalSettings.StandardView);
    if (CurrentCanvas != nullptr)
        CurrentCanvas->RecalcAndRefresh();
}

void MainFrame::OnProductionHelperMode(wxCommandEvent& event)
{
    const int mode = event.GetId() == Cmd::ProductionHelperBolts ? 1 : 0;
    if (CurrentCanvas != nullptr) {
        CurrentCanvas->SetProductionHelperMode(mode);
        CurrentCanvas->UpdateOrderDataPane();
    }
    GlobalSettings.ProductionHelper = mode;
}

void MainFrame::UpdateMeasureValues(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second,
                                    std::int32_t units)
{
    const long dx = second.x - first.x;
    const long dy = second.y - first.y;
    const double mx = static_cast<double>(dx) / 1000.0;
    const double my = static_cast<double>(dy) / 1000.0;
    const auto distance = static_cast<std::int32_t>(std::lround(std::sqrt(mx * mx + my * my) * 1000.0));
    double angle = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
    if (angle < 0)
        angle += 2 * std::numbers::pi;
    measureValues_[0]->SetValue(FormatLength(units, distance, false));
    measureValues_[1]->SetValue(wxString::Format("%.1f", angle * 180.0 / std::numbers::pi));
    measureValues_[2]->SetValue(FormatLength(units, static_cast<std::int32_t>(dx), false));
    measureValues_[3]->SetValue(FormatLength(units, static_cast<std::int32_t>(dy), false));
    wxString unitLabel;
    if (units == UnitMillimeter)
        unitLabel = "mm";
    else if (units == UnitInch)
        unitLabel = "\"";
    else
        return;
    for (int row : {0, 2, 3})
        measureUnits_[row]->SetLabelText(unitLabel);
}
