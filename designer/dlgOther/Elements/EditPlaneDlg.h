// The dialog of a pocket (element type 5): its shape (circular or
// rectangular, with or without a circular or rectangular island), the
// outline's sizes, depth, corner radius and angle, the island's sizes,
// corner radius and offset, the milling tool or the automatic choice, the
// rear side, milling after the surface finishing and the help-element
// mark, beside the base's preview of the work copy. A thin layer on the
// element dialog base: its controls, its three tables, its type and its
// help topic.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

class hvnPreviewPanel;

namespace PlaneDialogId {
inline constexpr int Width = 10000;
inline constexpr int Height = 10001;
inline constexpr int CornerR = 10002;
inline constexpr int Angle = 10003;
inline constexpr int AngleUnit = 10004;
inline constexpr int InnerRLabel = 10005;
inline constexpr int InnerR = 10006;
inline constexpr int InnerH = 10007;
inline constexpr int InnerW = 10008;
inline constexpr int InnerD = 10009;
inline constexpr int DiameterLabel = 10010;
inline constexpr int Depth = 10011;
inline constexpr int Diameter = 10012;
inline constexpr int Shape = 10013;
inline constexpr int WidthLabel = 10014;
inline constexpr int InnerDLabel = 10015;
inline constexpr int InnerHLabel = 10016;
inline constexpr int InnerX = 10018;
inline constexpr int HelpElement = 10019;
inline constexpr int InnerY = 10024;
inline constexpr int InnerWLabel = 10069;
inline constexpr int CornerRLabel = 10070;
inline constexpr int IslandPanel = 10071;
inline constexpr int HeightLabel = 10087;
inline constexpr int ReverseSide = 10089;
inline constexpr int HeightUnit = 20101;
inline constexpr int CornerRUnit = 20103;
inline constexpr int InnerWUnit = 20105;
inline constexpr int InnerRUnit = 20106;
inline constexpr int MillAfterwards = 20320;
} // namespace PlaneDialogId

class hvnEditPlaneDlg : public hvnEditElementDlg {
public:
    // Members and Init only; Create does the rest.
    hvnEditPlaneDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditPlaneDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                    const wxSize& size, long style);
    // The base's Create, the controls, the size hints, centred. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    void CreateControls();

    int GetElementType() const override { return 5; }
    const PropertyControlRow* GetPropertyControlTable() const override;
    const DependencyRow* GetDependencyTable() const override;
    const VisibilityRow* GetVisibilityTable() const override;
    wxString GetHelpTopic() const override { return "plw_Elements_Milling_Cavity"; }

private:
    hvnPreviewPanel* previewWindow = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnEditPlaneDlg);
};
