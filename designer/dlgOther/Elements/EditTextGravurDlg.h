// The dialog of a text engraving (element type 6): its text of one or more
// lines, font size with the unit it is shown in ("Millimeter", "Zoll",
// "Punkt": the element's own unit), stretch, rotation, line distance,
// slant, font, infill colour, alignments, tool, the panel's serial-number
// pattern (editable in administrator mode only) and the production
// flags shared by the engraving dialogs, beside the base's preview. A thin
// layer on the element dialog base: its controls, its three tables, its
// type and its help topic.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

class hvnPreviewPanel;
class wxSizer;
class wxSpinCtrlDbl;
class wxTextCtrl;

namespace TextGravurDialogId {
inline constexpr int XScale = 10001;
inline constexpr int HelpElement = 10002;
inline constexpr int Angle = 10003;
inline constexpr int AngleUnit = 10004;
inline constexpr int LineDist = 10005;
inline constexpr int Slant = 10006;
inline constexpr int SerialInfo = 10007;
inline constexpr int FontSize = 10008;
inline constexpr int VAlign = 10009;
inline constexpr int EngraveMode = 10010;
inline constexpr int Text = 10073;
inline constexpr int Font = 10081;
inline constexpr int Color = 10082;
inline constexpr int Align = 10088;
inline constexpr int SerialLabel = 10359;
} // namespace TextGravurDialogId

class hvnEditTextGravurDlg : public hvnEditElementDlg {
public:
    // Init only; Create does the rest.
    hvnEditTextGravurDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditTextGravurDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                         const wxPoint& position, const wxSize& size, long style);
    // The base's Create, the controls, fitted and centred; the serial field
    // shown, enabled and editable with a placeholder until the first fill.
    // True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    void CreateControls();

    int GetElementType() const override { return 6; }
    const PropertyControlRow* GetPropertyControlTable() const override;
    const DependencyRow* GetDependencyTable() const override;
    // With "Nach der Oberflächenveredelung fräsen" hidden while disabled
    // unless the edited element's panel has a coated material.
    const VisibilityRow* GetVisibilityTable() const override;
    wxString GetHelpTopic() const override { return "plw_Elements_Engraving_Text"; }

private:
    hvnPreviewPanel* previewWindow_ = nullptr;
    wxSpinCtrlDbl* fontSize_ = nullptr;
    wxSizer* serialRow_ = nullptr;
    wxTextCtrl* serialField_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnEditTextGravurDlg);
};
