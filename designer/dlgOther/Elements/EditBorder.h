// The dialog of the panel outline (element type 2): shape (rectangle,
// ellipse or free contour from a DXF file, which it can import), size,
// corner radii, the 19-inch dimensions with the presets of 3 and 6 height
// units, material, colour, brush direction, thickness, customer material,
// edge grinding and processing, the treatment of engravings, the white-ink
// print options and the note for production. Every new panel starts in it.
// An element dialog whose work copy is the outline of its preview panel.
// It is not a scrolled window: GTK gives a top-level dialog no scroll bars
// (the toolkit's scroll helper asserts on one), and the dialog fits its
// contents.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

class wxCheckBox;
class wxSpinCtrlDbl;

namespace BorderDialogId {
inline constexpr int Width = 10000;
inline constexpr int Height = 10001;
inline constexpr int Thickness = 10002;
inline constexpr int CornerR = 10003;
inline constexpr int CornerR2 = 10004;
inline constexpr int CornerR3 = 10005;
inline constexpr int CornerR4 = 10006;
inline constexpr int RefPoint = 10007;
inline constexpr int CornerIdentical = 10008;
inline constexpr int PrintWhite = 10009;
inline constexpr int PrintUPWhite = 10010;
inline constexpr int PrintFloodWhite = 10011;
inline constexpr int BrushDir = 10012;
inline constexpr int GrindEdges = 10013;
inline constexpr int RemarkUtf8 = 10014;
inline constexpr int ThicknessInch = 10049;
inline constexpr int Shape = 10053;
inline constexpr int Material = 10054;
inline constexpr int MatColor = 10055;
inline constexpr int CornerPanel = 10057;
inline constexpr int System19Inch = 10059;
inline constexpr int HeightUnits = 10060;
inline constexpr int Units3 = 10061;
inline constexpr int Units6 = 10062;
inline constexpr int WidthUnits = 10063;
inline constexpr int CustomerMat = 10066;
inline constexpr int Remark = 10067;
inline constexpr int Engraving = 10068;
inline constexpr int ImportDxf = 10197;
inline constexpr int DxfFile = 10200;
inline constexpr int DxfFileLabel = 10236;
inline constexpr int RefPointLabel = 10297;
inline constexpr int PrintOptions = 10318;
// The frame "Zusatzarbeiten" around "Kanten schleifen", shown with it.
inline constexpr int ExtraWork = 10319;
inline constexpr int BrushDirLabel = 10362;
} // namespace BorderDialogId

class hvnEditBorder : public hvnEditElementDlg {
public:
    // Init only; Create does the rest.
    hvnEditBorder();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditBorder(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                  const wxSize& size, long style);
    // The base's Create, the controls, fitted, centred and laid out, the
    // preview and the note kept at their size. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    void CreateControls();

    // The work copy holds the edited outline's panel (none without one)
    // before the base fills the controls; afterwards it is the preview
    // panel's outline, so that the preview and the checks see it. True.
    bool TransferDataToWindow() override;
    // The base's store; in administrator mode a changed note refreshes the
    // order-data pane.
    void StoreWorkCopy() override;
    // The base's change flow, then "&3 HE" and "&6 HE" mirror the height
    // units and follow their control's enabled state.
    void OnValueChanged(int id) override;
    int GetElementType() const override { return 2; }
    const PropertyControlRow* GetPropertyControlTable() const override;
    const DependencyRow* GetDependencyTable() const override;
    const VisibilityRow* GetVisibilityTable() const override;
    wxString GetHelpTopic() const override { return "plw_Elements_MainPlate"; }

    static bool ShowToolTips() { return true; }

    // The DXF import of an outline into the work copy (through the host).
    void OnImportDxfClick(wxCommandEvent& event);
    // The presets: checked, the height units become 3 or 6; in any case
    // the height units are stored again.
    void OnHeightUnits3Click(wxCommandEvent& event);
    void OnHeightUnits6Click(wxCommandEvent& event);

private:
    void PresetHeightUnits(wxCommandEvent& event, double units);

    wxSpinCtrlDbl* heightUnitsCtrl_ = nullptr;
    wxCheckBox* units3Check_ = nullptr;
    wxCheckBox* units6Check_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnEditBorder);
    wxDECLARE_EVENT_TABLE();
};
