// The dialog of a D-hole (element type 9): a round hole with one, two or
// four flats, its diameter, width across the flats (and height for four),
// its angle, the milling tool or the automatic choice, milling after the
// surface finishing and the help-element mark, beside the base's preview
// of the work copy. A thin layer on the element dialog base: its controls,
// its three tables, its type and its help topic.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

class hvnPreviewPanel;

namespace DHoleDialogId {
inline constexpr int Shape = 10000;
inline constexpr int Diameter = 10001;
inline constexpr int Width = 10002;
inline constexpr int Angle = 10003;
inline constexpr int AngleUnit = 10004;
inline constexpr int Height = 10005;
inline constexpr int HelpElement = 10006;
inline constexpr int HeightLabel = 10156;
inline constexpr int HeightUnit = 20102;
inline constexpr int MillAfterwards = 20320;
} // namespace DHoleDialogId

class hvnEditDHoleDlg : public hvnEditElementDlg {
public:
    // Members and Init only; Create does the rest.
    hvnEditDHoleDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditDHoleDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                    const wxSize& size, long style);
    // The base's Create, the controls, the size hints, centred, laid out.
    // True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    void CreateControls();

    int GetElementType() const override { return 9; }
    const PropertyControlRow* GetPropertyControlTable() const override;
    const DependencyRow* GetDependencyTable() const override;
    const VisibilityRow* GetVisibilityTable() const override;
    wxString GetHelpTopic() const override { return "plw_Elements_Milling_DHole"; }

private:
    hvnPreviewPanel* previewWindow = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnEditDHoleDlg);
};
