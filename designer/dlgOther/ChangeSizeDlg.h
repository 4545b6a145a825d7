// The dialog that gives a box a new size: the selection's or the panel's.
// Its full form comes with the editing tools; this one has plain fields for
// the width and the height in the display unit.
#pragma once

#include "Geometry/Point.h"

#include <wx/dialog.h>

class wxTextCtrl;

class hvnChangeSizeDlg : public wxDialog {
public:
    hvnChangeSizeDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                     long style);

    // Shows the box's width and height in the unit under the caption and
    // runs modally. On OK the box keeps its lower-left corner and takes the
    // typed size (proportional: the width's factor for both sides when only
    // the width changed, else the height's); the answer is true. A field
    // that holds no number keeps its side.
    bool AskNewSize(Halvorn::Point<long, 3u>& lowerLeft, Halvorn::Point<long, 3u>& upperRight, bool proportional,
                    int unit, const wxString& caption);

    wxTextCtrl* GetWidthField() const { return width_; }
    wxTextCtrl* GetHeightField() const { return height_; }

private:
    wxTextCtrl* width_ = nullptr;
    wxTextCtrl* height_ = nullptr;
};
