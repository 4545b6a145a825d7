// The dialog of an engraved shape (element type 10): a line, rectangle or
// ellipse with its length or width, height and corner radius, fill, angle,
// line width (or the tool's diameter as line width), infill colour, tool or
// automatic tool choice and the production flags shared by the engraving
// dialogs, beside the base's preview. A thin layer on the element dialog
// base: its controls, its three tables, its type and its help topic; which
// rows show follows the element's read-only properties.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

namespace GravItemDialogId {
inline constexpr int Width = 10000;
inline constexpr int Height = 10001;
inline constexpr int CornerR = 10002;
inline constexpr int Angle = 10003;
inline constexpr int AngleUnit = 10004;
inline constexpr int Shape = 10005;
inline constexpr int Fill = 10006;
inline constexpr int LengthLabel = 10010;
inline constexpr int Color = 10011;
inline constexpr int Length = 10012;
inline constexpr int LineWidthLabel = 10013;
inline constexpr int WidthLabel = 10014;
inline constexpr int EngraveMode = 10015;
inline constexpr int HeightLabel = 10017;
inline constexpr int CornerRLabel = 10018;
inline constexpr int LineWidth = 10021;
inline constexpr int LineWidthTool = 10022;
inline constexpr int HelpElement = 10093;
inline constexpr int HeightUnit = 20101;
inline constexpr int CornerRUnit = 20102;
inline constexpr int LineWidthUnit = 20103;
} // namespace GravItemDialogId

class hvnEditGravItemDlg : public hvnEditElementDlg {
public:
    // Init only; Create does the rest.
    hvnEditGravItemDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditGravItemDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                       const wxPoint& position, const wxSize& size, long style);
    // The base's Create, the controls, fitted and centred, the message
    // line's two-line height kept as its least. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    void CreateControls();

    int GetElementType() const override { return 10; }
    const PropertyControlRow* GetPropertyControlTable() const override;
    const DependencyRow* GetDependencyTable() const override;
    // The size rows by their properties; "Nach der Oberflächenveredelung
    // fräsen" hidden while disabled unless the edited element's panel has
    // a coated material.
    const VisibilityRow* GetVisibilityTable() const override;
    wxString GetHelpTopic() const override { return "plw_Elements_Engraving"; }

    wxDECLARE_DYNAMIC_CLASS(hvnEditGravItemDlg);
};
