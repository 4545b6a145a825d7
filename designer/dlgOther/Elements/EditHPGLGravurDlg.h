// The dialog of an HPGL engraving (element type 8): which of the panel's
// HPGL files it engraves, an engraving colour and a tool for every pen of
// the file (a grid, one row per pen), the reference point (a corner, the
// centre, the file's origin or the cross drawn by one pen, optionally
// engraved), rotation, scale, mirroring and the production flags shared by
// the engraving dialogs, beside the base's preview and the size.
// "&Einlesen..." reads new HPGL files into the panel (they stay there when
// the dialog is cancelled) and attaches the first to the work copy,
// starting in the main window's remembered HPGL folder.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

class hvnPreviewPanel;
class wxGrid;
class wxSizeEvent;

namespace HPGLGravurDialogId {
inline constexpr int File = 10000;
inline constexpr int HelpElement = 10002;
inline constexpr int Scale = 10005;
inline constexpr int Angle = 10006;
inline constexpr int EngraveMode = 10010;
inline constexpr int PenGrid = 10158;
inline constexpr int RefPen = 10192;
inline constexpr int EngraveRefCross = 10193;
inline constexpr int Mirror = 10194;
inline constexpr int ReadFile = 10197;
inline constexpr int ScaleUnit = 20101;
inline constexpr int RefPoint = 20401;
inline constexpr int FileOrigin = 20408;
inline constexpr int Cross = 20410;
// The slot of the HPGL files among the main window's remembered folders.
inline constexpr int HPGLFolder = 3;
} // namespace HPGLGravurDialogId

class hvnEditHPGLGravurDlg : public hvnEditElementDlg {
public:
    // Init only; Create does the rest.
    hvnEditHPGLGravurDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditHPGLGravurDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                         const wxPoint& position, const wxSize& size, long style);
    // The base's Create, the controls, fitted and centred. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    void CreateControls();

    int GetElementType() const override { return 8; }
    const PropertyControlRow* GetPropertyControlTable() const override;
    const DependencyRow* GetDependencyTable() const override;
    // "Nach der Oberflächenveredelung fräsen" hidden while disabled, unless
    // the edited element's panel has a coated material (then none).
    const VisibilityRow* GetVisibilityTable() const override;
    // The pen grid on "PenList" with the columns "Color" and "Tool".
    const GridDescriptor* DoGetGridTables() const override;
    wxString GetHelpTopic() const override { return "plw_Elements_Engraving_HPGL"; }

    // "&Einlesen...": the work copy reads files (in the remembered HPGL
    // folder); a file taken refills the file box and every control, the
    // preview and the validation, sets the changed flag and becomes the
    // remembered folder. Nothing changes when nothing was taken.
    void OnReadIn(wxCommandEvent& event);
    // The row labels as wide as "Stift 999" less one pixel, the two
    // columns sharing the rest (each at least one pixel wide).
    void OnPenGridSize(wxSizeEvent& event);

    wxGrid* GetPenGrid() const { return penGrid_; }

private:
    wxGrid* penGrid_ = nullptr;
    hvnPreviewPanel* previewWindow_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnEditHPGLGravurDlg);
    wxDECLARE_EVENT_TABLE();
};
