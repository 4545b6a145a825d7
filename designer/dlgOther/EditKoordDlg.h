// The coordinate dialog: a position typed in the display unit, relative to
// the panel's origin, for moving or turning the selection, inserting an
// element or setting the origin; with the copy check box and the angle
// field where the caller asks for them. Its full form comes with the
// editing tools; this one has plain fields.
#pragma once

#include "Geometry/Point.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxStaticText;
class wxTextCtrl;

class hvnEditKoordDlg : public wxDialog {
public:
    // What the position is for.
    enum Mode {
        MoveSelection = 0,   // "Ausgewählte Elemente verschieben", "Neue Position"
        RotateSelection = 1, // "Ausgewählte Elemente drehen", "Drehpunkt"
        InsertPosition = 2,
        SetOrigin = 3, // "Ursprung des Koordinatensystems festlegen", "Neuer Nullpunkt"
    };

    hvnEditKoordDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                    long style);

    // Shows the position (micrometres, relative to the origin) in the unit
    // under the mode's heading, the copy check box only with copy and the
    // angle field (degrees) only with angle (thousandths of a degree), and
    // runs modally. On OK the typed position, the check box and the angle
    // (degrees x 1000, rounded half away from zero) are written back and
    // the answer is true; a field that holds no number keeps its value.
    bool AskNewPosition(int mode, Halvorn::Point<long, 3u>& position, const Halvorn::Point<long, 3u>& reference,
                        int unit, bool* copy, int* angle);

    wxTextCtrl* GetXField() const { return x_; }
    wxTextCtrl* GetYField() const { return y_; }
    // Null while not asked for.
    wxCheckBox* GetCopyBox() const { return copy_; }
    wxTextCtrl* GetAngleField() const { return angle_; }
    int GetMode() const { return mode_; }
    // The heading's and the position field's labels of the mode.
    static wxString Heading(int mode);
    static wxString FieldLabel(int mode);

private:
    wxTextCtrl* x_ = nullptr;
    wxTextCtrl* y_ = nullptr;
    wxCheckBox* copy_ = nullptr;
    wxTextCtrl* angle_ = nullptr;
    int mode_ = MoveSelection;
};
