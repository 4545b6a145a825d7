// The measure values pane: the distance, angle and differences of the
// measured pair of points in the display unit.
#include "MainWin/MainWin.h"

#include "Other/LengthUnits.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include <wx/stattext.h>
#include <wx/textctrl.h>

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
