// The prompt for the depth of the pockets that "Durchbruch in Planfläche"
// makes of holes and cut-outs: a prompt, the depth field, the unit choice,
// a message line (hidden), OK and Cancel. It holds no logic: the view
// PlanePresetView drives its controls.
#pragma once

#include <wx/dialog.h>

class wxComboBox;
class wxSpinCtrlDbl;
class wxStaticText;

namespace HoleToPlaneDialogId {
inline constexpr int Depth = 10275;
inline constexpr int Unit = 10372;
} // namespace HoleToPlaneDialogId

class HoleToPlaneDlg : public wxDialog {
public:
    // Uncreated, without controls.
    HoleToPlaneDlg();
    HoleToPlaneDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                   long style);
    // The dialog (window name "dialog"), its controls, fitted, centred. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

protected:
    wxStaticText* prompt = nullptr;
    wxSpinCtrlDbl* depthField = nullptr;
    wxComboBox* unitChoice = nullptr;
    wxStaticText* messageText = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS(HoleToPlaneDlg);
};
