// The main window's status bar: five fields, from left to right the
// pointer position on the panel, the display unit, the extent of the
// current drag, the grid and a hint, which a label in the hint field shows
// in its colour. The grid and unit menus and the drop-down arrows come with
// the status bar's commands; so far the other fields are measured and
// empty.
#pragma once

#include <wx/statusbr.h>

class wxFrame;

namespace Halvorn::PWCore {
struct PanelSettings;
}
class wxStaticText;

class StatusBar : public wxStatusBar {
public:
    enum Field {
        PositionField = 0,
        UnitField = 1,
        ExtentField = 2,
        GridField = 3,
        HintField = 4,
    };

    // The bar of the frame, named "statusBar", with its five fields sized
    // from their widest texts; the hint field takes the rest.
    StatusBar(wxFrame* parent, wxWindowID id);

    // The unit and grid fields from the document's view options, or, for
    // none, the fields of no document (the grid and unit menus come with
    // the status bar's commands).
    void UpdateGridAndUnit(const Halvorn::PWCore::PanelSettings* settings);

    // The label of the hint field.
    wxStaticText* GetHintLabel() const { return hint_; }

private:
    void OnSize(wxSizeEvent& event);

    wxStaticText* hint_ = nullptr;
};

// The main window's status bar, through which the canvas writes its
// fields; null without a main window.
extern StatusBar* TheStatusBar;
