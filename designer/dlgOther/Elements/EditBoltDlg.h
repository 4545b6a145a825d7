// The dialog of a threaded bolt, standoff or threaded bush (element type
// 14): its kind, the system that sets it into the panel, its thread and
// length from the bolt catalogue, a depth offset and the reverse side,
// beside a dimensioned side view of the bolt in the panel's cross-section.
// A thin layer on the element dialog base: its controls, its three tables,
// its type, its help topic and its preview drawing.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

class hvnPreviewPanel;

namespace BoltDialogId {
inline constexpr int Kind = 10000;
inline constexpr int System = 10013;
inline constexpr int SystemLabel = 10030;
inline constexpr int Thread = 10002;
inline constexpr int Length = 10007;
inline constexpr int DepthOffset = 10003;
inline constexpr int DepthOffsetLabel = 10378;
inline constexpr int ReverseSide = 10016;
} // namespace BoltDialogId

class hvnEditBoltDlg : public hvnEditElementDlg {
public:
    // Members and Init only; Create does the rest.
    hvnEditBoltDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditBoltDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                   const wxSize& size, long style);
    // The base's Create, the controls, the size hints, centred. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    void CreateControls();

    // The side view of the work copy in the panel's cross-section with its
    // length, socket and plate diameter (and a standoff's top width)
    // dimensioned, mirrored on the reverse side. A bolt the catalogue lacks
    // draws "Fehler: Bolzen nicht vollständig initialisiert!" instead.
    void DrawPreview(wxDC& dc) override;
    int GetElementType() const override { return 14; }
    const PropertyControlRow* GetPropertyControlTable() const override;
    const DependencyRow* GetDependencyTable() const override;
    const VisibilityRow* GetVisibilityTable() const override;
    wxString GetHelpTopic() const override { return "plw_Elements_Special_StudsStandoff"; }

private:
    // The drawing itself; throws Halvorn::Error for a bolt the catalogue
    // lacks.
    void DrawSideView(wxDC& dc);

    hvnPreviewPanel* previewWindow = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnEditBoltDlg);
};
