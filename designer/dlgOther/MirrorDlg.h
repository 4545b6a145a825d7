// The dialog that mirrors the selection: the axis (mirroring horizontally,
// about a vertical axis, or vertically), where the axis lies, and whether a
// copy is mirrored. Its full form comes with the editing tools; this one has
// plain fields.
#pragma once

#include "Geometry/Point.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxChoice;
class wxTextCtrl;

class hvnMirrorDlg : public wxDialog {
public:
    // Where the axis lies.
    enum AxisPlace {
        LowerEdge = 0, // the selection's left (horizontal mirroring) or top edge
        SelectionCentre = 1,
        UpperEdge = 2, // the right or bottom edge
        PanelCentre = 3,
        TypedPosition = 4, // relative to the origin, in millimetres
    };

    hvnMirrorDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                 long style);

    // What the axis is measured from: the selection box's corners, the
    // panel's origin and the outline's size (micrometres).
    void SetSelectionBox(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second);
    void SetOrigin(const Halvorn::Point<long, 3u>& origin) { origin_ = origin; }
    void SetPanelSize(long width, long height);

    // Runs modally; on OK the axis position (micrometres), whether the axis
    // is vertical (a horizontal mirroring) and the copy flag, and true. The
    // copy check box keeps its state for the program's run.
    bool AskMirror(std::int32_t& axis, bool& verticalAxis, bool& copy);

    wxChoice* GetDirectionChoice() const { return direction_; }
    wxChoice* GetPlaceChoice() const { return place_; }
    wxTextCtrl* GetPositionField() const { return position_; }
    wxCheckBox* GetCopyBox() const { return copy_; }

private:
    Halvorn::Point<long, 3u> first_;
    Halvorn::Point<long, 3u> second_;
    Halvorn::Point<long, 3u> origin_;
    long width_ = 0;
    long height_ = 0;
    wxChoice* direction_ = nullptr;
    wxChoice* place_ = nullptr;
    wxTextCtrl* position_ = nullptr;
    wxCheckBox* copy_ = nullptr;
};
