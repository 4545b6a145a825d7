// The dialog of a curved slot (element type 11): its inner radius, width,
// arc length, corner radius and rotation, the milling tool or the
// automatic choice, milling after the surface finishing and the
// help-element mark, beside the base's preview of the work copy. A thin
// layer on the element dialog base: its controls, its three tables, its
// type and its help topic (the text engraving's: curved slots have none of
// their own).
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

class hvnPreviewPanel;

namespace SlotCircleDialogId {
inline constexpr int InnerR = 10000;
inline constexpr int Width = 10001;
inline constexpr int CornerR = 10002;
inline constexpr int Angle = 10003;
inline constexpr int AngleUnit = 10004;
inline constexpr int HelpElement = 10005;
inline constexpr int ArcLength = 10012;
inline constexpr int ArcLengthUnit = 10013;
inline constexpr int MillAfterwards = 20320;
} // namespace SlotCircleDialogId

class hvnEditSlotCircleDlg : public hvnEditElementDlg {
public:
    // Members and Init only; Create does the rest.
    hvnEditSlotCircleDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditSlotCircleDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                         const wxPoint& position, const wxSize& size, long style);
    // The base's Create, the controls, the size hints, centred. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    void CreateControls();

    int GetElementType() const override { return 11; }
    const PropertyControlRow* GetPropertyControlTable() const override;
    const DependencyRow* GetDependencyTable() const override;
    const VisibilityRow* GetVisibilityTable() const override;
    wxString GetHelpTopic() const override { return "plw_Elements_Engraving_Text"; }

private:
    hvnPreviewPanel* previewWindow = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnEditSlotCircleDlg);
};
