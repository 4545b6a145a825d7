#include "MainWin/MeasurePane.h"

#include "dlgOther/Common/CommandIds.h"

#include "Other/LengthUnits.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include <wx/aui/aui.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

void MeasurePane::Create(wxWindow& frame, wxAuiManager& aui)
{
    auto* splitter = new wxSplitterWindow(&frame, WinId::MeasureSplitter, wxDefaultPosition, wxDefaultSize,
                                          wxSP_3DBORDER | wxSP_3DSASH | wxNO_BORDER, "splitter");
    auto* panel = new wxPanel(splitter, WinId::MeasurePanel);
    grid_ = new wxFlexGridSizer(4, 3, 2, 4);
    grid_->AddGrowableCol(1);
    const wxString labels[4] = {_("Abstand:"), _("Winkel:"), _("DX:"), _("DY:")};
    for (int row = 0; row < 4; ++row) {
        auto* label = new wxStaticText(panel, wxID_ANY, labels[row]);
        values_[row] =
            new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY | wxTE_RIGHT);
        units_[row] = new wxStaticText(panel, wxID_ANY, row == 1 ? wxString::FromUTF8("°") : "mm");
        grid_->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        grid_->Add(values_[row], 1, wxEXPAND);
        grid_->Add(units_[row], 0, wxALIGN_CENTER_VERTICAL);
    }
    auto* border = new wxBoxSizer(wxVERTICAL);
    border->Add(grid_, 1, wxEXPAND | wxALL, 4);
    panel->SetSizerAndFit(border);
    splitter->Initialize(panel);

    wxAuiPaneInfo measure = wxAuiPaneInfo()
                                .Name("MeasureValues")
                                .Caption(_("Messwert"))
                                .Left()
                                .Layer(10)
                                .Row(0)
                                .Position(2)
                                .FloatingSize(200, 150)
                                .DestroyOnClose(false)
                                .Resizable(true)
                                .Hide();
    measure.dock_proportion = 1;
    aui.AddPane(splitter, measure);
}

void MeasurePane::SetLeastSize(wxAuiManager& aui) const
{
    aui.GetPane("MeasureValues").MinSize(grid_->GetMinSize() + wxSize(20, 20));
}

void MeasurePane::Show(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second,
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
    values_[0]->SetValue(FormatLength(units, distance, false));
    values_[1]->SetValue(wxString::Format("%.1f", angle * 180.0 / std::numbers::pi));
    values_[2]->SetValue(FormatLength(units, static_cast<std::int32_t>(dx), false));
    values_[3]->SetValue(FormatLength(units, static_cast<std::int32_t>(dy), false));
    wxString unitLabel;
    if (units == UnitMillimeter)
        unitLabel = "mm";
    else if (units == UnitInch)
        unitLabel = "\"";
    else
        return;
    for (int row : {0, 2, 3})
        units_[row]->SetLabelText(unitLabel);
}
