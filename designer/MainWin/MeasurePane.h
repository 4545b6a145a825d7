// The main window's measure values pane "MeasureValues": the distance, the
// angle and the differences of the measured pair of points in the display
// unit.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>

class wxAuiManager;
class wxFlexGridSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class MeasurePane {
public:
    // Makes the pane's windows on the frame and adds them to the manager as
    // the hidden pane "MeasureValues" ("Messwert", floating 200 x 150).
    void Create(wxWindow& frame, wxAuiManager& aui);
    // After the first layout: the pane's least size is the laid-out grid
    // with a margin of 20 pixels.
    void SetLeastSize(wxAuiManager& aui) const;
    // Shows the measured pair of points: distance and differences in the
    // unit (millimetres or inches), the angle in degrees from 0 to 360; the
    // unit labels follow for those two units only.
    void Show(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second, std::int32_t units);

private:
    wxFlexGridSizer* grid_ = nullptr;
    // Distance, angle, DX and DY: value and unit of each.
    wxTextCtrl* values_[4] = {};
    wxStaticText* units_[4] = {};
};
