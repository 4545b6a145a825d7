// The mirror dialog: the direction (mirroring horizontally, about a
// vertical axis, or vertically), where the axis lies (an edge or the
// centre of the selection, the centre of the panel or a typed position
// relative to the origin) and whether copies are mirrored. A plain dialog:
// its handlers compute the axis from the points the caller stores into it.
// The direction, the axis choice, the relative position and the copy box
// are kept in the dialogs' host for the next dialog, also after Cancel.
#pragma once

#include "Geometry/Point.h"
#include "dlgOther/Common/RememberedChoices.h"

#include <cstdint>

#include <wx/dialog.h>

class DialogHost;

class wxCheckBox;
class wxComboBox;
class wxRadioButton;
class wxSpinCtrlDbl;
class wxSpinEvent;

namespace MirrorDialogId {
inline constexpr int Horizontal = 10098;
inline constexpr int Vertical = 10099;
inline constexpr int LowEdge = 10100; // the left or the upper edge of the selection
inline constexpr int SelectionCentre = 10000;
inline constexpr int HighEdge = 10001; // the right or the lower edge
inline constexpr int PanelCentre = 10002;
inline constexpr int TypedPosition = 10003;
inline constexpr int Position = 10101;
inline constexpr int Unit = 20100;
inline constexpr int Copy = 10005;
} // namespace MirrorDialogId

class hvnMirrorDlg : public wxDialog {
public:
    // Members only; Create does the rest.
    hvnMirrorDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnMirrorDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                 const wxSize& size, long style);
    // The dialog (window name "dialog"), its controls, the least size of the
    // contents, centred. True when the window was made.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // What the axis is measured from: the selection box's corners, the
    // panel's origin and the outline's size (micrometres).
    void SetSelectionBox(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second);
    void SetOrigin(const Halvorn::Point<long, 3u>& origin) { origin_ = origin; }
    void SetPanelSize(long width, long height);

    // The recompute after a change of direction, axis choice or unit: the
    // relative position from the chosen axis (kept for a typed position),
    // shown in the unit, the field enabled only for a typed position, the
    // axis position = origin + relative position. Nothing before the
    // controls exist.
    void Update() override;
    // The typed value (in the unit, rounded to micrometres) becomes the
    // relative position; the axis follows.
    void OnPositionChanged(wxSpinEvent& event);
    void OnChoice(wxCommandEvent& event);
    // "plw_Tools_Actions_Changing".
    void OnHelp(wxCommandEvent& event);

    // Chooses the remembered direction and axis, the remembered copy state,
    // recomputes and runs modally. On OK: whether mirroring is horizontal
    // (about x = axis), the axis position (micrometres), the copy box, and
    // true. The copy state is remembered however the dialog ends.
    bool AskMirror(bool& horizontal, std::int32_t& axis, bool& copy);

    std::int32_t GetAxisPosition() const { return axisPosition_; }
    bool IsHorizontal() const { return horizontal_; }

private:
    // The choices kept for the next mirror dialog: the host's, the dialog's
    // own without one.
    RememberedChoices::Mirror& Remembered();

    DialogHost* host_ = nullptr;
    RememberedChoices::Mirror unhosted_;
    wxRadioButton* directions_[2] = {};
    wxRadioButton* axes_[5] = {};
    wxSpinCtrlDbl* position_ = nullptr;
    wxComboBox* unitChoice_ = nullptr;
    wxCheckBox* copy_ = nullptr;
    Halvorn::Point<long, 3u> first_;
    Halvorn::Point<long, 3u> second_;
    Halvorn::Point<long, 3u> origin_;
    Halvorn::Point<long, 3u> panelSize_;
    int unit_ = 0;
    bool horizontal_ = true;
    std::int32_t axisPosition_ = 0;

    wxDECLARE_DYNAMIC_CLASS(hvnMirrorDlg);
    wxDECLARE_EVENT_TABLE();
};
