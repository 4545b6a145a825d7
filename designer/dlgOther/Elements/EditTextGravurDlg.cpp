// The text engraving dialog: its controls, layout and tables.
#include "dlgOther/Elements/EditTextGravurDlg.h"

#include "dlgOther/Common/ControlRows.h"
#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Elements/EngravingControls.h"
#include "dlgOther/Elements/PreviewPanel.h"
#include "dlgOther/Elements/ProductionParts.h"

#include "Other/SpinCtrlDbl.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace Tg = TextGravurDialogId;
namespace Id = ElementDialogId;
namespace Ec = EngravingControlId;

// Builds the text engraving dialog, with the preview and the text field across the full width and
// two columns of controls below. The first two rows of the left column, whose fields are kept as
// members, are made by hand; the other rows come from tables. Create clears those members, runs
// the base's Create, builds and fits the controls and then prepares the serial field. Of the three
// tables given to the base only the visibility one varies, with the coating of the edited panel.
wxIMPLEMENT_DYNAMIC_CLASS(hvnEditTextGravurDlg, hvnEditElementDlg);

namespace {

// The font size goes by the property name FHeight and the engrave mode by ElemEngraving. The ids
// of MillAfterwards and ReverseSide come from the shared engraving ids, not from this dialog's
// own.
const PropertyControlRow PropertyControls[] = {
    {Tg::Text, L"Text"},
    {Tg::FontSize, L"FHeight"},
    {Tg::SerialInfo, L"SerialInfo"},
    {Tg::XScale, L"X-Scale"},
    {Tg::LineDist, L"LineDist"},
    {Tg::Slant, L"Slant"},
    {Tg::Font, L"Font"},
    {Tg::Color, L"Color"},
    {Tg::Align, L"Align"},
    {Tg::VAlign, L"VAlign"},
    {Tg::Angle, L"Angle"},
    {Id::Tool, L"Tool"},
    {Id::AutoTool, L"AutoTool"},
    {Ec::MillAfterwards, L"MillAfterwards"},
    {Ec::ReverseSide, L"ReverseSide"},
    {Tg::HelpElement, L"HelpElement"},
    {Tg::EngraveMode, L"ElemEngraving"},
    {-1, nullptr},
};

// Only the font size is listed under the unit: line spacing is a multiple of the font size, the
// slant a percentage and the rotation in degrees. MillAfterwards stands under the font size and
// again under the tool.
const DependencyRow Dependencies[] = {
    {{Id::AutoTool, Id::Tool, -1}},
    {{Id::Unit, Tg::FontSize, -1}},
    {{Tg::FontSize, Ec::MillAfterwards, -1}},
    {{Id::Tool, Tg::FontSize, Ec::MillAfterwards, -1}},
    {{-1}},
};

// Has no row for MillAfterwards, so with a coated panel this table does not hide that box. The
// label's row names the serial field as its second id, so label and field go together.
const VisibilityRow CoatedVisibility[] = {
    {{Tg::SerialInfo, Tg::SerialInfo, -1}},
    {{Tg::SerialLabel, Tg::SerialInfo, -1}},
    {{-1}},
};

const VisibilityRow UncoatedVisibility[] = {
    {{Ec::MillAfterwards, Ec::MillAfterwards, -1}},
    {{Tg::SerialInfo, Tg::SerialInfo, -1}},
    {{Tg::SerialLabel, Tg::SerialInfo, -1}},
    {{-1}},
};

// The rows of the left column below the serial number: the stretch, angle,
// line spacing and slant of the letters.
const ControlRow FormRows[] = {
    {TextPart(L"&X-Dehnung:"), {NumberPart(Tg::XScale, 35, {-1000000, 1000000})}},
    {TextPart(L"Dreh&winkel:"), {NumberPart(Tg::Angle, 35, {-360, 360, 15}), TextPart(L"Grad", Tg::AngleUnit)}},
    {TextPart(L"Zeilena&bstand:"),
     {NumberPart(Tg::LineDist, 35, {-1000, 1000}), TextPart(L"* Schriftgr\u00f6\u00dfe")}},
    {TextPart(L"Schr\u00e4&gstellung:"), {NumberPart(Tg::Slant, 35, {-1000, 1000, 5}), TextPart(L"%")}},
};

// The rows of the right column: font, colour, alignments, tool and engrave
// mode, each control as wide as the column.
const ControlRow ChoiceRows[] = {
    {TextPart(L"Zeichen&satz:"), {ChoicePart(Tg::Font)}},
    {TextPart(L"Ausleg&farbe:"), {ChoicePart(Tg::Color)}},
    {TextPart(L"horizontale Aus&richtung:"), {ChoicePart(Tg::Align)}},
    {TextPart(L"vertikale Ausrichtung:"), {ChoicePart(Tg::VAlign)}},
    {TextPart(L"Werk&zeug:"), {ChoicePart(Id::Tool)}},
    {NoPart(), {Placed(AutoToolPart(), wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 1)}},
    {MadePart(CreateEngraveModeLabel), {ChoicePart(Tg::EngraveMode, 110)}},
};

} // namespace

hvnEditTextGravurDlg::hvnEditTextGravurDlg()
{
    Init();
}

hvnEditTextGravurDlg::hvnEditTextGravurDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                           const wxPoint& position, const wxSize& size, long style)
    : hvnEditElementDlg(host)
{
    Init();
    Create(parent, id, caption, position, size, style);
}

bool hvnEditTextGravurDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                  const wxSize& size, long style)
{
    // Cleared before the base's Create, so that code running during it finds null and not pointers
    // from an earlier state.
    previewWindow_ = nullptr;
    fontSize_ = nullptr;
    serialRow_ = nullptr;
    serialField_ = nullptr;
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    if (serialField_ != nullptr) {
        serialField_->Show();
        serialField_->Enable();
        serialField_->SetEditable(true);
        // The hint is the three characters \%d, as the C++ literal doubles the backslash. It shows
        // only while the field is empty and is not part of its value.
        serialField_->SetHint("\\%d");
    }
    return true;
}

void hvnEditTextGravurDlg::CreateControls()
{
    // Sizer borders are in pixels; converting 3 dialog units makes the spacing follow the dialog
    // font.
    const int border = ConvertDialogToPixels(wxSize(3, 0)).x;
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    top->Add(Label(this, T(L"Vorschau:")), 0, wxLEFT | wxRIGHT | wxTOP, ConvertDialogToPixels(wxSize(6, 0)).x);
    // The preview and the text field start low enough for the dialog to fit
    // a screen of 768 pixels with a desktop panel; the preview takes what
    // a larger window gives.
    previewWindow_ = new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition,
                                         wxSize(-1, ConvertDialogToPixels(wxSize(0, 50)).y), wxSUNKEN_BORDER, "panel");
    previewWindow_->SetBackgroundColour(*wxWHITE);
    auto* previewRow = new wxBoxSizer(wxHORIZONTAL);
    previewRow->AddStretchSpacer();
    previewRow->AddStretchSpacer();
    previewWindow_->SetSizer(previewRow);
    previewWindow_->SetMinSize(ConvertDialogToPixels(wxSize(80, 50)));
    top->Add(previewWindow_, 1, wxGROW | wxALL, border);

    top->Add(Label(this, T(L"&Text:")), 0, wxLEFT | wxRIGHT | wxTOP, border);
    top->Add(new wxTextCtrl(this, Tg::Text, wxString(), wxDefaultPosition,
                            wxSize(-1, ConvertDialogToPixels(wxSize(0, 40)).y), wxTE_MULTILINE),
             0, wxGROW | wxALL, border);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    top->Add(columns, 0, wxGROW | wxALL, 0);

    auto* left = new wxBoxSizer(wxVERTICAL);
    columns->Add(left, 0, wxALIGN_TOP | wxALL, 0);
    // Zero rows lets the grid grow with its content, so new FormRows entries need no change here.
    auto* leftGrid = new wxFlexGridSizer(0, 2, 0, 0);
    left->Add(leftGrid, 0, wxALL, 0);
    // Fills the two grid cells of one row: the label, then a horizontal sizer with the given
    // windows. Returns that sizer, which the serial row keeps as a member.
    const auto row = [&](wxWindow* label, std::initializer_list<wxWindow*> windows) {
        leftGrid->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
        auto* cell = new wxBoxSizer(wxHORIZONTAL);
        for (wxWindow* window : windows)
            cell->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
        leftGrid->Add(cell, 0, wxALIGN_CENTER_VERTICAL | wxALL, 0);
        return cell;
    };
    // The label is made in a statement of its own before the field: creation order sets the tab
    // order, and the label's mnemonic moves the focus to the next control. Made inside the call to
    // row, their order would be unspecified.
    wxStaticText* fontSizeLabel = Label(this, T(L"Schrift&gr\u00f6\u00dfe:"));
    fontSize_ = NumberField(this, Tg::FontSize, 35, {0, 1000000});
    wxArrayString units = LengthUnitNames();
    // The combo box below starts with units[2]. With Millimeter at 0 and Zoll at 1 the appended
    // Punkt is 2; a further length unit would move it to 3.
    units.Add(T(L"Punkt"));
    row(fontSizeLabel,
        {fontSize_, new wxComboBox(this, Id::Unit, units[2], wxDefaultPosition, wxDefaultSize, units, wxCB_READONLY)});
    wxStaticText* serialLabel = Label(this, T(L"Seriennummer:"), Tg::SerialLabel);
    serialField_ = new wxTextCtrl(this, Tg::SerialInfo, wxString(), wxDefaultPosition,
                                  wxSize(ConvertDialogToPixels(wxSize(86, 0)).x, -1));
    serialRow_ = row(serialLabel, {serialField_});
    // Goes into the same grid as the two rows above, so the label column lines up.
    AddControlRows(this, leftGrid, FormRows,
                   {.border = border, .rowFlags = wxALIGN_CENTER_VERTICAL | wxALL, .partsInRow = true});
    left->Add(CreateMillAfterwardsBox(this), 0, wxALL, border);
    left->Add(CreateReverseSideBox(this), 0, wxALL, border);
    left->Add(CreateHelpElementBox(this, Tg::HelpElement), 0, wxALL, border);

    columns->AddSpacer(border);

    auto* rightGrid = new wxFlexGridSizer(0, 2, 0, 0);
    // Column 1 takes the spare width; with wxGROW and proportion 1 the choice boxes widen with it,
    // while the left column keeps its size.
    rightGrid->AddGrowableCol(1);
    columns->Add(rightGrid, 1, wxALIGN_TOP | wxALL, 0);
    AddControlRows(this, rightGrid, ChoiceRows,
                   {.border = border, .choiceFlags = wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, .choiceProportion = 1});

    top->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxALL, border);
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxALL, border);
}

const PropertyControlRow* hvnEditTextGravurDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditTextGravurDlg::GetDependencyTable() const
{
    return Dependencies;
}

const VisibilityRow* hvnEditTextGravurDlg::GetVisibilityTable() const
{
    // The coating is looked up on each call, from the element and not from the work copy. Both
    // arrays are static, so either pointer stays valid.
    return EditedPanelHasCoating(element) ? CoatedVisibility : UncoatedVisibility;
}
