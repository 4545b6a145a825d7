// The dialog of a drill hole (element type 3): its diameter, a countersink
// by standard and size or with free values, a thread by kind and size or
// with a free pitch, a blind depth, the reverse side, milling after the
// surface finishing and the help-element mark, beside a preview of the hole
// as a dimensioned cross-section through the panel. A thin layer on the
// element dialog base: its controls, its three tables, its type, its help
// topic and its preview drawing.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

#include <cstdint>

namespace Halvorn::PWCore {
class Hole;
}

class hvnPreviewPanel;
struct HoleSection;

namespace HoleDialogId {
inline constexpr int Diameter = 10000;
inline constexpr int ConeDiameter = 10001;
inline constexpr int Thread = 10002;
inline constexpr int CountersinkGroup = 10003;
inline constexpr int FreeCountersink = 10004;
inline constexpr int HoleDiameter = 10005;
inline constexpr int SinkDepth = 10006;
inline constexpr int ThreadSize = 10007;
inline constexpr int ConeAngle = 10008;
inline constexpr int Depth = 10009;
inline constexpr int ThreadGroup = 10010;
inline constexpr int FreeThread = 10011;
inline constexpr int Pitch = 10012;
inline constexpr int Countersink = 10013;
inline constexpr int CountersinkSize = 10014;
inline constexpr int BlindHole = 10015;
inline constexpr int ReverseSide = 10016;
inline constexpr int HelpElement = 10018;
inline constexpr int MillAfterwards = 20320;
} // namespace HoleDialogId

class hvnEditHoleDlg : public hvnEditElementDlg {
public:
    // Members and Init only; Create does the rest.
    hvnEditHoleDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditHoleDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                   const wxSize& size, long style);
    // The base's Create, the controls, the size hints, centred. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    void CreateControls();

    // The cross-section of the work copy through the panel, dimensioned.
    void DrawPreview(wxDC& dc) override;
    int GetElementType() const override { return 3; }
    const PropertyControlRow* GetPropertyControlTable() const override;
    const DependencyRow* GetDependencyTable() const override;
    const VisibilityRow* GetVisibilityTable() const override;
    wxString GetHelpTopic() const override { return "plw_Elements_Milling_Hole"; }

    // The thickness of the edited element's panel (the default without
    // panel), micrometres.
    std::int32_t EditedPanelThickness() const;

private:
    hvnPreviewPanel* previewWindow = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnEditHoleDlg);
};
