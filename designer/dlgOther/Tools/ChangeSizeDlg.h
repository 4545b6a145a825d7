// The resize dialog: a new width and height for the selection or the
// panel, typed as an absolute size, a difference or a percentage of the old
// size, optionally keeping the old aspect ratio, and the anchor, the one of
// nine points of the rectangle that stays where it is. The option memory
// TKoordElement holds the old size as its reference point and the new one
// as its position. The anchor lives for the program's run; nothing else
// survives an opening. The dialog never changes the panel itself.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

#include "Geometry/Point.h"

#include <array>

#include <wx/bitmap.h>

class wxToolBar;

namespace ChangeSizeDialogId {
inline constexpr int Width = 10000;
inline constexpr int Height = 10001;
inline constexpr int ScaleX = 10004;
inline constexpr int ScaleY = 10005;
inline constexpr int DX = 10008;
inline constexpr int DY = 10009;
inline constexpr int KeepAspect = 10295;
inline constexpr int FirstAnchorTool = 10304;   // 10304 to 10312, hidden
inline constexpr int FirstAnchorButton = 14000; // 14000 to 14008
} // namespace ChangeSizeDialogId

class hvnChangeSizeDlg : public hvnEditElementDlg {
public:
    // Members only; Create does the rest.
    hvnChangeSizeDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnChangeSizeDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style);
    ~hvnChangeSizeDlg() override;
    // The base's Create, the controls with the ten anchor images, the least
    // size of the contents, centred. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // A new option memory, keep-aspect flag and lock off.
    std::unique_ptr<Halvorn::PWCore::Element> CreateWorkElement() override;
    // X, Y, DX, DY, ScaleX, ScaleY, KeepAspect.
    const PropertyControlRow* GetPropertyControlTable() const override;
    // Every control and the unit list reload every other control.
    const DependencyRow* GetDependencyTable() const override;
    wxString GetHelpTopic() const override { return "plw_Tools_Actions_Scaling"; }

    // Shows the size of the rectangle (micrometres) in the unit, the
    // remembered anchor and, with keepAspect, the kept aspect checked and
    // locked; a non-empty title replaces the dialog's. On OK the rectangle
    // takes the new size with the anchor's point kept (the min corner moved
    // by (W - w) x fx, (H - h) x fy, truncated towards zero and saturated)
    // and the answer is true; otherwise the corners stay and it is false.
    bool AskNewSize(Halvorn::Point<long, 3u>& minCorner, Halvorn::Point<long, 3u>& maxCorner, bool keepAspect,
                    int unitSystem, const wxString& title);

    // The hidden tools and the buttons set the anchor (the id's offset).
    void OnAnchorTool(wxCommandEvent& event);
    void OnAnchorButton(wxCommandEvent& event);
    // The anchor's tool toggled on, the others off, then the images.
    void UpdateAnchorTools();
    // Each cell's image by its offset from the anchor, on its button and its
    // hidden tool.
    void UpdateAnchorImages();

    // The name of the image cell k shows for the anchor ("ArrowW", "Dot",
    // "Empty", ...).
    static wxString AnchorImageName(int anchor, int cell);

private:
    // The anchor, 0 to 8 row by row from the top left, kept for the next
    // dialog: the host's (4, the centre, at first), the dialog's own
    // without one.
    int& Anchor();

    int unhostedAnchor_ = 4;
    std::array<wxToolBar*, 3> anchorBars_{};
    // Indexed by the row and the column offset from the anchor, plus one.
    std::array<std::array<wxBitmap*, 3>, 3> anchorImages_{};
    wxBitmap* emptyImage_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnChangeSizeDlg);
    wxDECLARE_EVENT_TABLE();
};
