// The coordinate dialog: one point typed as absolute, relative and polar
// values at once, every form following the one being edited (the option
// memory TKoordElement does the conversions), for moving or turning the
// selection, inserting an element or setting the origin; with the rotation
// angle and the copy check box where the caller asks for them. It only
// collects the values: the canvas carries the action out.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

#include "Geometry/Point.h"

class wxCheckBox;
class wxPanel;
class wxSpinCtrlDbl;
class wxStaticBoxSizer;

namespace KoordDialogId {
inline constexpr int X = 10000;
inline constexpr int Y = 10001;
inline constexpr int Length = 10002;
inline constexpr int Angle = 10003;
inline constexpr int DX = 10004;
inline constexpr int DY = 10005;
inline constexpr int DiffLength = 10006;
inline constexpr int DiffAngle = 10007;
inline constexpr int Copy = 10008;
inline constexpr int RotationAngle = 10009;
inline constexpr int RotationRow = 10095;
} // namespace KoordDialogId

class hvnEditKoordDlg : public hvnEditElementDlg {
public:
    // What the point is for.
    enum Mode {
        MoveSelection = 0,   // "Ausgewählte Elemente verschieben", "Neue Position"
        RotateSelection = 1, // "Ausgewählte Elemente drehen", "Drehpunkt"
        InsertPosition = 2,  // the constructor's title, "Neuer Bezugspunkt"
        SetOrigin = 3,       // "Ursprung des Koordinatensystems festlegen", "Neuer Nullpunkt"
    };

    // Members only; Create does the rest.
    hvnEditKoordDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditKoordDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                    const wxSize& size, long style);
    // The base's Create, the controls, the least size of the contents,
    // centred. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // A new option memory in its state on creation.
    std::unique_ptr<Halvorn::PWCore::Element> CreateWorkElement() override;
    // X, Y, Angle, Length, DX, DY, DiffAngle, DiffLength.
    const PropertyControlRow* GetPropertyControlTable() const override;
    // Every field and the unit list reload every other control.
    const DependencyRow* GetDependencyTable() const override;
    // "plw_Tools_Actions" for modes 0 and 1, "plw_Tools_Assistance_Origin"
    // for mode 3, empty otherwise.
    wxString GetHelpTopic() const override;

    // Shows the position (micrometres) with the reference as the starting
    // point of the relative fields, in the unit (0 millimetres, 1 inches),
    // under the mode's title and box label (mode 2 and unknown modes keep
    // both), the copy check box only with copy and the rotation row
    // (degrees) only with angle (thousandths of a degree), and runs
    // modally. On OK the point, the check box and the angle (1000 x the
    // field, rounded half away from zero, saturated) are written back and
    // the answer is true; otherwise nothing is written and it is false.
    bool AskNewPosition(int mode, Halvorn::Point<long, 3u>& position, const Halvorn::Point<long, 3u>& reference,
                        int unitSystem, bool* copy, int* angle);

    wxSpinCtrlDbl* GetXField() const;
    wxSpinCtrlDbl* GetYField() const;
    wxCheckBox* GetCopyBox() const { return copy_; }
    wxSpinCtrlDbl* GetAngleField() const { return angle_; }
    // Whether the copy box or the rotation row is shown in this opening.
    bool IsCopyShown() const;
    bool IsRotationShown() const;
    int GetMode() const { return mode_; }
    // The title and the box label of a mode; empty for the modes that keep
    // the constructor's.
    static wxString Title(int mode);
    static wxString BoxLabel(int mode);

private:
    wxStaticBoxSizer* box_ = nullptr;
    wxPanel* rotationRow_ = nullptr;
    wxSpinCtrlDbl* angle_ = nullptr;
    wxCheckBox* copy_ = nullptr;
    int mode_ = InsertPosition;

    wxDECLARE_DYNAMIC_CLASS(hvnEditKoordDlg);
};
