// The outline dialog: its controls, layout and tables, the work copy as the
// preview panel's outline, the 19-inch presets and the DXF outline import.
#include "dlgOther/Elements/EditBorder.h"

#include "dlgOther/Common/ControlRows.h"
#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Elements/PreviewPanel.h"

#include "Other/SpinCtrlDbl.h"
#include "Panel/Elements/Border.h"
#include "Panel/Platte.h"

#include <cmath>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace Bd = BorderDialogId;
namespace Id = ElementDialogId;
using Halvorn::PWCore::Border;

namespace {

// The dialog base asks for this table through GetPropertyControlTable. Each row ties a control id
// to a property by its name alone, so a misspelt name still compiles. The names do not all follow
// the ids: RemarkUtf8 goes with BemerkungUTF8, System19Inch with 19InchSystem. Units3 and Units6
// have no row on purpose of their role: they hold no property and only mirror HeightUnits. The row
// with -1 ends the table, because callers get a bare pointer without a length.
const PropertyControlRow PropertyControls[] = {
    {Bd::Shape, L"Shape"},
    {Bd::DxfFile, L"DXFFile"},
    {Bd::RefPoint, L"RefPoint"},
    {Bd::Width, L"Width"},
    {Bd::Height, L"Height"},
    {Bd::CornerR, L"CornerR"},
    {Bd::CornerR2, L"CornerR2"},
    {Bd::CornerR3, L"CornerR3"},
    {Bd::CornerR4, L"CornerR4"},
    {Bd::CornerIdentical, L"CornerIdentical"},
    {Bd::Remark, L"Remark"},
    {Bd::Material, L"Material"},
    {Bd::MatColor, L"MatColor"},
    {Bd::BrushDir, L"BrushDir"},
    {Bd::Thickness, L"Thickness"},
    {Bd::PrintWhite, L"PrintWhite"},
    {Bd::PrintUPWhite, L"PrintUPWhite"},
    {Bd::PrintFloodWhite, L"PrintFloodWhite"},
    {Bd::CustomerMat, L"CustomerMat"},
    {Bd::Engraving, L"Engraving"},
    {Bd::System19Inch, L"19InchSystem"},
    {Bd::HeightUnits, L"19InchHeightUnits"},
    {Bd::WidthUnits, L"19InchWidthUnits"},
    {Bd::ThicknessInch, L"ThicknessInch"},
    {Bd::GrindEdges, L"GrindEdges"},
    {Bd::RemarkUtf8, L"BemerkungUTF8"},
    {-1, nullptr},
};

// Each row starts with a control and goes on with the controls that depend on it, closed by -1; a
// row that holds nothing but -1 ends the table. The relation runs in circles: HeightUnits lists
// Height and Height lists HeightUnits, and the two underprint options name each other. Code that
// followed the rows recursively without a stop would therefore never end. Unit is the one row that
// names AllControls instead of single ids.
const DependencyRow Dependencies[] = {
    {{Bd::Shape, Bd::CornerR, Bd::DxfFile, Bd::RefPoint, Bd::Width, Bd::Height, Bd::CustomerMat, Bd::System19Inch,
      Bd::HeightUnits, Bd::WidthUnits, Bd::CornerIdentical, Bd::GrindEdges, -1}},
    {{Bd::CornerR, Bd::CornerR2, Bd::CornerR3, Bd::CornerR4, -1}},
    {{Bd::CornerIdentical, Bd::CornerR2, Bd::CornerR3, Bd::CornerR4, -1}},
    {{Id::Unit, Id::AllControls, -1}},
    {{Bd::Material, Bd::MatColor, Bd::Thickness, Bd::BrushDir, Bd::PrintWhite, Bd::PrintUPWhite, Bd::PrintFloodWhite,
      Bd::CustomerMat, -1}},
    {{Bd::MatColor, Bd::Thickness, Bd::PrintWhite, Bd::PrintUPWhite, Bd::PrintFloodWhite, -1}},
    {{Bd::System19Inch, Bd::HeightUnits, Bd::WidthUnits, Bd::Height, Bd::Width, -1}},
    {{Bd::HeightUnits, Bd::Height, -1}},
    {{Bd::WidthUnits, Bd::Width, -1}},
    {{Bd::DxfFile, Bd::Width, Bd::Height, Bd::RefPoint, Bd::HeightUnits, Bd::WidthUnits, Bd::System19Inch, -1}},
    {{Bd::RefPoint, Bd::Width, Bd::Height, Bd::HeightUnits, Bd::WidthUnits, Bd::System19Inch, -1}},
    {{Bd::Height, Bd::HeightUnits, Bd::WidthUnits, Bd::System19Inch, -1}},
    {{Bd::Width, Bd::HeightUnits, Bd::WidthUnits, Bd::System19Inch, -1}},
    {{Bd::Thickness, Bd::ThicknessInch, -1}},
    {{Bd::PrintWhite, Bd::PrintUPWhite, Bd::PrintFloodWhite, Bd::PrintWhite, -1}},
    {{Bd::PrintUPWhite, Bd::PrintFloodWhite, Bd::PrintWhite, -1}},
    {{Bd::PrintFloodWhite, Bd::PrintUPWhite, -1}},
    {{Bd::CustomerMat, Bd::PrintWhite, Bd::PrintUPWhite, Bd::PrintFloodWhite, -1}},
    {{Bd::RemarkUtf8, Bd::Remark, -1}},
    {{-1}},
};

// Each row names a window and then the control whose visibility it follows. Labels, the import
// button and the corner panel have no property of their own, so they borrow the id of the field
// they belong to: hiding DxfFile also takes away DxfFileLabel and ImportDxf. A control that stands
// twice in its row follows itself.
const VisibilityRow Visibility[] = {
    {{Bd::CornerPanel, Bd::CornerR, -1}},
    {{Bd::DxfFileLabel, Bd::DxfFile, -1}},
    {{Bd::DxfFile, Bd::DxfFile, -1}},
    {{Bd::ImportDxf, Bd::DxfFile, -1}},
    {{Bd::RefPointLabel, Bd::RefPoint, -1}},
    {{Bd::RefPoint, Bd::RefPoint, -1}},
    {{Bd::BrushDirLabel, Bd::BrushDir, -1}},
    {{Bd::BrushDir, Bd::BrushDir, -1}},
    {{Bd::GrindEdges, Bd::GrindEdges, -1}},
    // An empty frame would stand squeezed where the box is not offered.
    {{Bd::ExtraWork, Bd::GrindEdges, -1}},
    {{Bd::RemarkUtf8, Bd::RemarkUtf8, -1}},
    {{-1}},
};

// The rows of the shape grid above and below the DXF file: the shape, the
// reference point; each choice as wide as its column.
const ControlRow ShapeRows[] = {
    {TextPart(L"&Grundform:"), {ChoicePart(Bd::Shape)}},
};
// The label has an id because the visibility table hides it together with its choice. The label of
// the shape needs none, as it has no row there.
const ControlRow RefPointRows[] = {
    {TextPart(L"Bezugspunkt:", Bd::RefPointLabel), {ChoicePart(Bd::RefPoint)}},
};

// The rows of width and height, each with its unit.
const ControlRow SizeRows[] = {
    {TextPart(L"&Breite:"), {NumberPart(Bd::Width, 44), UnitsPart(Id::Unit)}},
    {TextPart(L"&H\u00f6he:"), {NumberPart(Bd::Height, 44), TextPart(L"Millimeter", Id::FirstUnitLabel)}},
};

// The rows of the material's colour and brush direction.
const ControlRow ColourRows[] = {
    {TextPart(L"&Farbe:"), {ChoicePart(Bd::MatColor)}},
    {TextPart(L"&B\u00fcrstrichtung:", Bd::BrushDirLabel), {ChoicePart(Bd::BrushDir)}},
};

// The corner radii.
const ControlRow CornerRows[] = {
    {TextPart(L"Ecken&radius 1:"), {NumberPart(Bd::CornerR, 35), TextPart(L"Millimeter", Id::FirstUnitLabel + 1)}},
    {TextPart(L"Eckenradius &2:"), {NumberPart(Bd::CornerR2, 35), TextPart(L"Millimeter", Id::FirstUnitLabel + 2)}},
    {TextPart(L"Eckenradius 3:"), {NumberPart(Bd::CornerR3, 35), TextPart(L"Millimeter", Id::FirstUnitLabel + 3)}},
    {TextPart(L"Eckenradius &4:"), {NumberPart(Bd::CornerR4, 35), TextPart(L"Millimeter", Id::FirstUnitLabel + 4)}},
};

// The grids of choices, whose choices take the width their column gets,
// and the grids of a label, a field and its unit in columns of their own.
const RowLayout ChoiceLayout = {.choiceProportion = 1};
// A row laid out this way fills three grid cells, so it belongs in a grid of three columns, as the
// size and corner grids are.
const RowLayout ColumnLayout = {.columns = true};

} // namespace

// The macro registers the class with the toolkit's run-time type information, which creates
// objects through the default constructor. An object made that way has no window yet and needs a
// call of Create.
wxIMPLEMENT_DYNAMIC_CLASS(hvnEditBorder, hvnEditElementDlg);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnEditBorder, hvnEditElementDlg)
    EVT_BUTTON(BorderDialogId::ImportDxf, hvnEditBorder::OnImportDxfClick)
    EVT_CHECKBOX(BorderDialogId::Units3, hvnEditBorder::OnHeightUnits3Click)
    EVT_CHECKBOX(BorderDialogId::Units6, hvnEditBorder::OnHeightUnits6Click)
wxEND_EVENT_TABLE()
// clang-format on

hvnEditBorder::hvnEditBorder()
{
    Init();
}

// Create runs in the constructor's body, so virtual calls made from the base's Create already
// reach the overrides of this class. Overrides of a class derived from this one would not be
// reached.
hvnEditBorder::hvnEditBorder(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                             const wxPoint& position, const wxSize& size, long style)
    : hvnEditElementDlg(host)
{
    Init();
    Create(parent, id, caption, position, size, style);
}

bool hvnEditBorder::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                           const wxSize& size, long style)
{
    // The pointers are cleared before the base's Create. OnValueChanged takes a null
    // heightUnitsCtrl_ as the sign that the controls do not exist yet and stops after the base's
    // part.
    heightUnitsCtrl_ = nullptr;
    units3Check_ = nullptr;
    units6Check_ = nullptr;
    // Command events that nobody handles here stop at the dialog instead of climbing to its parent
    // window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    // Fits the dialog to its contents and makes that its smallest size. This has to come after
    // CreateControls, which sets the sizer, and before Centre, which works with the final size.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    Layout();
    // The sizes are pinned only after Layout, when the preview and the note have their real
    // extent. Pinned earlier, they would keep the size they were created with, and later layouts
    // could squeeze them below the fitted one.
    for (const int kept : {Id::Preview, Bd::Remark})
        if (wxWindow* window = FindWindow(kept))
            window->SetMinSize(window->GetSize());
    return true;
}

void hvnEditBorder::CreateControls()
{
    const int flags = wxALIGN_CENTER_VERTICAL | wxALL;
    // Makes the field for 19-inch units, from 0 to 100 in steps of 1. The width is given in dialog
    // units and so grows with the font; the height of -1 leaves the choice to the toolkit.
    const auto units = [this](wxWindow* parent, int fieldId) {
        return new wxSpinCtrlDbl(parent, fieldId, "0", wxDefaultPosition,
                                 wxSize(ConvertDialogToPixels(wxSize(24, -1)).x, -1), wxSP_ARROW_KEYS, 0, 100, 0, 1,
                                 -1);
    };
    const auto check = [](wxWindow* parent, int checkId, const wxString& text) {
        return CheckBox(parent, checkId, text, wxString(), wxCHK_2STATE);
    };
    const wxSize gap = ConvertDialogToPixels(wxSize(5, 5));

    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    // The grid fills row by row, so the order of the six Add calls on it decides the places:
    // shape, material and preview above, 19-inch units, print options and note below.
    auto* cells = new wxFlexGridSizer(2, 3, 0, 0);
    top->Add(cells, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);

    // Row 1, column 1: shape, DXF file and reference point; dimensions.
    auto* shapeCell = new wxBoxSizer(wxVERTICAL);
    cells->Add(shapeCell, 0, wxGROW | wxALL, 3);
    shapeCell->Add(Label(this, wxString()), 0, wxALL, 3);
    // The five rows are the shape, the DXF file, a row of two gaps, a gap with the import button,
    // and the reference point. Each row must fill both cells, or everything after it shifts by one
    // column. The row count is fixed as well, so a further row needs a larger number here.
    auto* shapeGrid = new wxFlexGridSizer(5, 2, 0, 0);
    shapeGrid->AddGrowableCol(1);
    shapeCell->Add(shapeGrid, 0, wxGROW | wxALL, 0);
    AddControlRows(this, shapeGrid, ShapeRows, ChoiceLayout);
    shapeGrid->Add(Label(this, T(L"D&XF-Datei:"), Bd::DxfFileLabel), 0, flags, 3);
    auto* dxfRow = new wxBoxSizer(wxHORIZONTAL);
    dxfRow->Add(ChoiceBox(this, Bd::DxfFile), 1, wxGROW | wxALL, 3);
    shapeGrid->Add(dxfRow, 1, wxGROW, 0);
    shapeGrid->Add(gap.x, gap.y);
    shapeGrid->Add(gap.x, gap.y);
    shapeGrid->Add(gap.x, gap.y);
    shapeGrid->Add(
        new wxButton(this, Bd::ImportDxf, T(L"DXF-Datei einlesen"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 0,
        wxALL, 3);
    AddControlRows(this, shapeGrid, RefPointRows, ChoiceLayout);

    auto* sizes = new wxStaticBoxSizer(wxHORIZONTAL, this, T(L"Abmessungen"));
    shapeCell->Add(sizes, 0, wxGROW | wxALL, 3);
    wxStaticBox* sizeBox = sizes->GetStaticBox();
    auto* sizeGrid = new wxFlexGridSizer(3, 3, 0, 0);
    sizes->Add(sizeGrid, 0, wxALL, 0);
    // Each of the two rows fills three cells: label, field and unit. The thickness below fills the
    // last three by hand with its label, its list and the value in inches.
    AddControlRows(sizeBox, sizeGrid, SizeRows, ColumnLayout);
    sizeGrid->Add(Label(sizeBox, T(L"&Dicke:")), 0, flags, 3);
    wxArrayString thicknesses;
    thicknesses.Add(L"1,5 mm");
    thicknesses.Add(L"2,0 mm");
    // The list is read-only, so one of the two texts above can be chosen but nothing else typed.
    auto* thickness = new wxComboBox(sizeBox, Bd::Thickness, wxString(), wxDefaultPosition,
                                     wxSize(ConvertDialogToPixels(wxSize(55, -1)).x, -1), thicknesses, wxCB_READONLY);
    sizeGrid->Add(thickness, 0, flags, 3);
    auto* inch = new wxBoxSizer(wxHORIZONTAL);
    inch->Add(Label(sizeBox, "="), 0, flags, 3);
    // The text only lasts until the ThicknessInch property is shown here; the dependency table
    // ties it to the thickness.
    inch->Add(Label(sizeBox, T(L"Static text"), Bd::ThicknessInch), 0, flags, 3);
    sizeGrid->Add(inch, 0, wxGROW, 0);

    // Row 1, column 2: material; the corner radii.
    auto* materialCell = new wxBoxSizer(wxVERTICAL);
    cells->Add(materialCell, 0, wxGROW | wxALL, 3);
    auto* material = new wxStaticBoxSizer(wxVERTICAL, this, T(L"&Material"));
    materialCell->Add(material, 0, wxGROW | wxALL, 3);
    // Controls inside a frame are created as children of the static box, not of the dialog, so
    // that the toolkit stacks and draws them correctly.
    wxStaticBox* materialBox = material->GetStaticBox();
    material->Add(ChoiceBox(materialBox, Bd::Material), 0, wxGROW | wxALL, 3);
    auto* colourGrid = new wxFlexGridSizer(2, 2, 0, 0);
    colourGrid->AddGrowableCol(1);
    material->Add(colourGrid, 0, wxGROW, 0);
    AddControlRows(materialBox, colourGrid, ColourRows, ChoiceLayout);
    material->Add(check(materialBox, Bd::CustomerMat, T(L"Kundenmateria&l verwenden")), 0, wxALL, 3);

    // The corner radii sit on a panel of their own so that one visibility row, CornerPanel, hides
    // the frame, the four fields and the check box at once.
    auto* cornerPanel = new wxPanel(this, Bd::CornerPanel, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    materialCell->Add(cornerPanel, 0, wxGROW | wxALL, 0);
    auto* corners = new wxStaticBoxSizer(wxVERTICAL, cornerPanel, T(L"Eckenradien"));
    cornerPanel->SetSizer(corners);
    wxStaticBox* cornerBox = corners->GetStaticBox();
    auto* cornerGrid = new wxFlexGridSizer(4, 3, 0, 0);
    corners->Add(cornerGrid, 0, wxALL, 0);
    // The unit labels here use FirstUnitLabel + 1 to + 4, while the height above uses
    // FirstUnitLabel itself. A new unit label needs the next free offset, or two windows share an
    // id.
    AddControlRows(cornerBox, cornerGrid, CornerRows, ColumnLayout);
    corners->Add(check(cornerBox, Bd::CornerIdentical, T(L"Identis&che Werte")), 0, wxALL, 3);

    // Row 1, column 3: the preview.
    auto* previewCell = new wxBoxSizer(wxVERTICAL);
    cells->Add(previewCell, 1, wxGROW | wxALL, 3);
    previewCell->Add(Label(this, T(L"Vorschau:")), 0, wxALL, 3);
    auto* preview =
        new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition, wxSize(ConvertDialogToPixels(wxSize(140, -1)).x, -1),
                            wxSUNKEN_BORDER | wxTAB_TRAVERSAL, "panel");
    preview->SetBackgroundColour(*wxWHITE);
    previewCell->Add(preview, 1, wxGROW | wxALL, 3);

    // Row 2, column 1: the 19-inch dimensions and the extra work.
    auto* inchCell = new wxBoxSizer(wxVERTICAL);
    cells->Add(inchCell, 0, wxGROW | wxALL, 3);
    auto* inchSizer = new wxStaticBoxSizer(wxVERTICAL, this, T(L"Abmessungen in 19\" Einheiten"));
    inchCell->Add(inchSizer, 0, wxGROW | wxALL, 3);
    wxStaticBox* inchBox = inchSizer->GetStaticBox();
    auto* systemRow = new wxBoxSizer(wxHORIZONTAL);
    inchSizer->Add(systemRow, 0, wxGROW, 0);
    systemRow->Add(Label(inchBox, T(L"&System:")), 0, flags, 3);
    systemRow->Add(ChoiceBox(inchBox, Bd::System19Inch), 1, wxGROW | wxALL, 3);
    auto* unitGrid = new wxFlexGridSizer(2, 4, 0, 0);
    inchSizer->Add(unitGrid, 0, wxALL, 0);
    unitGrid->Add(Label(inchBox, T(L"H\u00f6he&neinheiten:")), 0, flags, 3);
    // Kept as a member because OnValueChanged and the presets read and set it. The field for the
    // width units is reached by its id alone.
    heightUnitsCtrl_ = units(inchBox, Bd::HeightUnits);
    unitGrid->Add(heightUnitsCtrl_, 0, flags, 3);
    units3Check_ = new wxCheckBox(inchBox, Bd::Units3, T(L"&3 HE"));
    unitGrid->Add(units3Check_, 0, flags, 3);
    units6Check_ = new wxCheckBox(inchBox, Bd::Units6, T(L"&6 HE"));
    unitGrid->Add(units6Check_, 0, flags, 3);
    unitGrid->Add(Label(inchBox, T(L"&Teilungseinheiten:")), 0, flags, 3);
    unitGrid->Add(units(inchBox, Bd::WidthUnits), 0, flags, 3);
    // Two spacers fill the third and fourth cell, which hold the presets in the row above.
    unitGrid->AddSpacer(1);
    unitGrid->AddSpacer(1);
    // The static box is built separately because the sizer's short constructor takes no id, and
    // the visibility table needs ExtraWork to hide the frame with its check box.
    auto* extra = new wxStaticBoxSizer(new wxStaticBox(this, Bd::ExtraWork, T(L"Zusatzarbeiten")), wxHORIZONTAL);
    inchCell->Add(extra, 0, wxGROW | wxALL, 3);
    extra->Add(check(extra->GetStaticBox(), Bd::GrindEdges, T(L"Kanten schleifen")), 0, wxALL, 3);

    // Row 2, column 2: edge processing, engravings, print options.
    auto* printCell = new wxBoxSizer(wxVERTICAL);
    cells->Add(printCell, 0, wxGROW | wxALL, 3);
    // This class has no event entry for the button, so its click goes on to the event table of the
    // base.
    printCell->Add(new wxButton(this, Id::EdgeMachining, T(L"Kantenbearbeitung >>>")), 0, wxGROW | wxALL, 3);
    auto* engravingRow = new wxBoxSizer(wxHORIZONTAL);
    printCell->Add(engravingRow, 0, wxGROW, 0);
    engravingRow->Add(Label(this, T(L"Gravuren:")), 0, flags, 3);
    engravingRow->Add(ChoiceBox(this, Bd::Engraving), 1, wxGROW | wxALL, 3);
    auto* print = new wxStaticBoxSizer(new wxStaticBox(this, Bd::PrintOptions, T(L"Druckoptionen")), wxHORIZONTAL);
    printCell->Add(print, 0, wxGROW | wxALL, 3);
    wxStaticBox* printBox = print->GetStaticBox();
    auto* printColumn = new wxBoxSizer(wxVERTICAL);
    print->Add(printColumn, 1, wxGROW, 0);
    printColumn->Add(check(printBox, Bd::PrintWhite, T(L"Wei\u00dfe Farbe bei Druck-Elementen verwenden")), 0, wxALL,
                     3);
    const wxString underprintTip = T(L"Eine Unterdruckoption wird empfohlen bei farbigen Blechen (au\u00dfer Natur)");
    // Each pair deduces to an int and a pointer to wide characters, which lets the two form one
    // list. The text goes through T inside the loop.
    for (const auto& [printId, text] :
         {std::pair{Bd::PrintUPWhite, L"Wei\u00dfe Farbe auf Tintenfl\u00e4chen unterdrucken"},
          std::pair{Bd::PrintFloodWhite, L"Wei\u00dfe Farbe auf Frontplattenfl\u00e4che unterdrucken"}}) {
        wxCheckBox* box = check(printBox, printId, T(text));
        box->SetToolTip(underprintTip);
        box->SetHelpText(underprintTip);
        printColumn->Add(box, 0, wxALL, 3);
    }

    // Row 2, column 3: the note.
    auto* noteCell = new wxBoxSizer(wxVERTICAL);
    cells->Add(noteCell, 1, wxGROW | wxALL, 3);
    noteCell->Add(Label(this, T(L"Anmerkung f\u00fcr die Fert&igung:")), 0, wxALL, 3);
    noteCell->Add(new wxTextCtrl(this, Bd::Remark, wxString(), wxDefaultPosition,
                                 wxSize(-1, ConvertDialogToPixels(wxSize(-1, 70)).y), wxTE_MULTILINE),
                  1, wxGROW | wxALL, 3);
    wxCheckBox* utf8 = check(this, Bd::RemarkUtf8, L"UTF-8");
    // Hidden from the start, the box takes no room in the sizer. Its visibility row decides
    // whether it appears later.
    utf8->Hide();
    noteCell->Add(utf8, 0, wxALL, 3);

    top->AddStretchSpacer();
    auto* bottom = new wxFlexGridSizer(1, 3, 0, 0);
    // The middle column takes the spare width and keeps the message at the left and the buttons at
    // the right.
    bottom->AddGrowableCol(1);
    top->Add(bottom, 0, wxGROW | wxALL, 0);
    // The two-line text makes the label two lines high when the dialog is fitted, which leaves
    // room for a message of that length.
    bottom->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxALL, 5);
    bottom->AddStretchSpacer();
    auto* buttons = CreateOkCancelHelpButtons(this);
    bottom->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
}

// The panel is handed over before the base runs, because the base fills the controls from the work
// copy. The base's result is kept and returned after the preview has been switched.
bool hvnEditBorder::TransferDataToWindow()
{
    auto* work = dynamic_cast<Border*>(workElement);
    if (element != nullptr && work != nullptr)
        work->SetEditedPanel(element->GetPanel());
    const bool result = hvnEditElementDlg::TransferDataToWindow();
    // The work copy is the preview panel's own outline: its first element
    // of type 2, in front of any borrowed one.
    if (previewPanel)
        previewPanel->BorrowOutline(nullptr);
    return result;
}

// Both elements must be outlines; otherwise nothing is stored, not even by the base.
void hvnEditBorder::StoreWorkCopy()
{
    const auto* edited = dynamic_cast<const Border*>(element);
    const auto* work = dynamic_cast<const Border*>(workElement);
    if (edited == nullptr || work == nullptr)
        return;
    // The notes are compared before the base stores the work copy, since afterwards both would be
    // equal. With "A" in the edited outline and "B" in the work copy this gives true; after the
    // store it would give false.
    const bool remarkChanged = edited->GetRemark() != work->GetRemark();
    const bool admin = edited->InAdminMode();
    hvnEditElementDlg::StoreWorkCopy();
    if (admin && remarkChanged)
        host_->RefreshOrderDataPane();
}

void hvnEditBorder::OnValueChanged(int id)
{
    // The base goes first, since its change flow may alter the height units or their enabled
    // state, which the lines below read.
    hvnEditElementDlg::OnValueChanged(id);
    if (heightUnitsCtrl_ == nullptr)
        return;
    // Fractions are cut off before the comparison: 3.5 counts as 3 and ticks the first box, 7
    // ticks neither.
    const int units = static_cast<int>(std::trunc(heightUnitsCtrl_->GetValue()));
    // SetValue on a check box sends no click event, so mirroring does not call the preset handlers
    // again.
    units3Check_->SetValue(units == 3);
    units6Check_->SetValue(units == 6);
    const bool enabled = heightUnitsCtrl_->IsEnabled();
    units3Check_->Enable(enabled);
    units6Check_->Enable(enabled);
}

// Ticking "&6 HE" while the field shows 3 sets it to 6, and OnValueChanged then clears "&3 HE".
// Unticking a box leaves the field alone, so as long as it still reads 3, the first box is ticked
// again: a preset is left by choosing another value, not by unticking.
void hvnEditBorder::PresetHeightUnits(wxCommandEvent& event, double units)
{
    if (event.IsChecked())
        heightUnitsCtrl_->SetValue(units);
    // Set by hand, along with the direct call below, so that the change counts whether or not the
    // field reports a value set from code.
    modified = true;
    OnValueChanged(Bd::HeightUnits);
    event.Skip();
}

void hvnEditBorder::OnHeightUnits3Click(wxCommandEvent& event)
{
    PresetHeightUnits(event, 3.0);
}

void hvnEditBorder::OnHeightUnits6Click(wxCommandEvent& event)
{
    PresetHeightUnits(event, 6.0);
}

void hvnEditBorder::OnImportDxfClick(wxCommandEvent& event)
{
    // The dialog passes itself, so the host works on this open dialog and its work copy.
    host_->ImportDxfOutline(*this);
    event.Skip();
}

// The three tables are constants of this source with static lifetime: the pointers stay valid
// after the dialog is gone, and the caller must not free them.
const PropertyControlRow* hvnEditBorder::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditBorder::GetDependencyTable() const
{
    return Dependencies;
}

const VisibilityRow* hvnEditBorder::GetVisibilityTable() const
{
    return Visibility;
}
