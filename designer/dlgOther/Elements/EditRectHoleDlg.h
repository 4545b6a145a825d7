// The dialog of a rectangular cut-out (element type 4): width, height,
// corner radius, rotation, the tool or its automatic choice, the slanted
// sides of a trapezoid or a triangle, milling after the surface finishing
// and the help-element mark, beside a dimensioned preview. Two copies of
// the work copy in the preview panel, kept in step after every change and
// never stored, give the preview the outline as it will be milled and the
// sharp nominal outline.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

namespace Halvorn::PWCore {
class RectHole;
}

class hvnPreviewPanel;

namespace RectHoleDialogId {
inline constexpr int HelpElement = 10002;
inline constexpr int Triangle = 10075;
inline constexpr int Width = 10076;
inline constexpr int Height = 10077;
inline constexpr int CornerR = 10078;
inline constexpr int Angle = 10079;
inline constexpr int AngleUnit = 10080;
inline constexpr int AngleLeft = 10083;
inline constexpr int AngleLeftUnit = 10084;
inline constexpr int AngleRight = 10085;
inline constexpr int AngleRightUnit = 10086;
inline constexpr int MillAfterwards = 20320;
} // namespace RectHoleDialogId

class hvnEditRectHoleDlg : public hvnEditElementDlg {
public:
    // Members and Init only; Create does the rest.
    hvnEditRectHoleDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditRectHoleDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                       const wxPoint& position, const wxSize& size, long style);
    // The base's Create, the controls, the size hints, centred; then the
    // milled and the nominal outline copy made in the preview panel and
    // appended to it, nominal first. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    void CreateControls();

    // The base's change flow, then both outline copies take the work copy
    // without edge shapes and rotation, the nominal one also without tool
    // and corner radius; the preview panel's extents are recomputed.
    void OnValueChanged(int id) override;
    // The cut-out in its natural look with the milled and the nominal
    // outline over it, the reference cross and, when the texts fit, the
    // height, width and opposite-edge dimensions (RectHolePreview.cpp).
    void DrawPreview(wxDC& dc) override;
    wxPoint GetPreviewOrigin() const override { return wxPoint(0, 50); }
    int GetElementType() const override { return 4; }
    const PropertyControlRow* GetPropertyControlTable() const override;
    const DependencyRow* GetDependencyTable() const override;
    const VisibilityRow* GetVisibilityTable() const override;
    wxString GetHelpTopic() const override { return "plw_Elements_Milling_RectCutout"; }

    static bool ShowToolTips() { return true; }

    // The outline copies; null before Create.
    Halvorn::PWCore::RectHole* GetNominalOutline() const { return nominalOutline_; }
    Halvorn::PWCore::RectHole* GetMilledOutline() const { return milledOutline_; }

private:
    hvnPreviewPanel* previewWindow = nullptr;
    Halvorn::PWCore::RectHole* nominalOutline_ = nullptr;
    Halvorn::PWCore::RectHole* milledOutline_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnEditRectHoleDlg);
};
