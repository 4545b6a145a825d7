// The main window's status bar: five fields, from left to right the
// pointer position on the panel, the display unit, the extent of the
// current drag, the grid and a hint. The grid and unit menus, the hint
// label and the drop-down arrows come with the status bar's commands; so
// far its fields are measured and empty.
#pragma once

#include <wx/statusbr.h>

class wxFrame;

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
};

// The main window's status bar, through which the canvas writes its
// fields; null without a main window.
extern StatusBar* TheStatusBar;
