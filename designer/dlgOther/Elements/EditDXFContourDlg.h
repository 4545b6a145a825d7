// The dialog of a free contour (element type 13): which of the panel's DXF
// contour files it comes from, its reference point, rotation, scale and
// mirroring, whether it is cut through or milled as a pocket of a depth
// (also on the rear side), the milling tool, milling after the surface
// finishing and the help-element mark, beside the base's preview with the
// contour's machining shape in red and its size. It loads no file: the file
// choice offers the files the panel holds. A thin layer on the element
// dialog base: its controls, its three tables, its type and its help topic.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

class hvnPreviewPanel;

namespace DXFContourDialogId {
inline constexpr int File = 10000;
inline constexpr int Depth = 10001;
inline constexpr int HelpElement = 10002;
inline constexpr int Angle = 10006;
inline constexpr int ReverseSide = 10089;
inline constexpr int Mirror = 10194;
inline constexpr int AsCavity = 10233;
inline constexpr int DepthLabel = 10237;
inline constexpr int Scale = 10240;
inline constexpr int RefPoint = 20401;
inline constexpr int FileOrigin = 20408;
inline constexpr int Cross = 20410;
inline constexpr int MillAfterwards = 20320;
} // namespace DXFContourDialogId

class hvnEditDXFContourDlg : public hvnEditElementDlg {
public:
    // Members and Init only; Create does the rest.
    hvnEditDXFContourDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditDXFContourDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                         const wxPoint& position, const wxSize& size, long style);
    // The base's Create, the controls, the size hints, centred. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    void CreateControls();

    int GetElementType() const override { return 13; }
    const PropertyControlRow* GetPropertyControlTable() const override;
    const DependencyRow* GetDependencyTable() const override;
    const VisibilityRow* GetVisibilityTable() const override;
    wxString GetHelpTopic() const override { return "plw_Elements_Milling_DXFCont"; }

private:
    void Init();

    hvnPreviewPanel* previewWindow = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnEditDXFContourDlg);
};
