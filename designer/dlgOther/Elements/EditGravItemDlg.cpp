// The engraved shape dialog: its controls, layout and tables.
#include "dlgOther/Elements/EditGravItemDlg.h"

#include "dlgOther/Common/ControlRows.h"
#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Elements/EngravingControls.h"
#include "dlgOther/Elements/PreviewPanel.h"
#include "dlgOther/Elements/ProductionParts.h"

#include "Other/SpinCtrlDbl.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace Gv = GravItemDialogId;
namespace Id = ElementDialogId;
namespace Ec = EngravingControlId;

// Builds the window for editing an engraved shape and supplies the base class with static tables
// that link control ids to property names, controls to the controls depending on them, and rows to
// the properties that decide whether they show. The constructor taking a host goes straight on to
// Create, which lets the base create the window, adds the controls and then fits and centres it;
// the sizer has to exist before the fitting. The tables are handed out as plain pointers to
// constant arrays, so no caller owns or frees them. Only the visibility table is chosen at run
// time.
wxIMPLEMENT_DYNAMIC_CLASS(hvnEditGravItemDlg, hvnEditElementDlg);

namespace {

// The table is passed on without a length, so the row with -1 and a null name is what ends it and
// new rows go before it. The names are plain strings, so the compiler does not notice a misspelt
// one.
const PropertyControlRow PropertyControls[] = {
    {Gv::Shape, L"Shape"},
    {Gv::Fill, L"Fill"},
    {Gv::Width, L"Width"},
    {Gv::Height, L"Height"},
    {Gv::Length, L"Length"},
    {Gv::CornerR, L"CornerR"},
    {Gv::Angle, L"Angle"},
    {Gv::Color, L"Color"},
    {Gv::LineWidth, L"LineWidth"},
    {Gv::LineWidthTool, L"LineWTool"},
    {Id::Tool, L"Tool"},
    {Id::AutoTool, L"AutoTool"},
    {Ec::MillAfterwards, L"MillAfterwards"},
    {Ec::ReverseSide, L"ReverseSide"},
    {Gv::HelpElement, L"HelpElement"},
    {Gv::EngraveMode, L"ElemEngraving"},
    {-1, nullptr},
};

// Each row begins with one control, lists the controls that depend on it and ends with -1. A
// change of LineWidth, for example, reaches Tool and MillAfterwards, while LineWidthTool also
// reaches AutoTool and LineWidth. Shape and Unit name AllControls instead of a list, so a new
// control needs no entry in those two rows.
const DependencyRow Dependencies[] = {
    {{Id::AutoTool, Id::Tool, Gv::LineWidthTool, Gv::LineWidth, Ec::MillAfterwards, -1}},
    {{Id::Tool, Gv::LineWidth, Ec::MillAfterwards, -1}},
    {{Gv::LineWidthTool, Id::Tool, Id::AutoTool, Gv::LineWidth, Ec::MillAfterwards, -1}},
    {{Gv::LineWidth, Id::Tool, Ec::MillAfterwards, -1}},
    {{Gv::Shape, Id::AllControls, -1}},
    {{Id::Unit, Id::AllControls, -1}},
    {{-1}},
};

// The size rows follow their properties; on uncoated material a disabled
// "Nach der Oberflächenveredelung fräsen" is hidden too.
const VisibilityRow CoatedVisibility[] = {
    {{Gv::Fill, Gv::Width, -1}},           {{Gv::Length, Gv::Length, -1}},       {{Gv::LengthLabel, Gv::Length, -1}},
    {{Gv::Width, Gv::Width, -1}},          {{Gv::WidthLabel, Gv::Width, -1}},    {{Gv::Height, Gv::Height, -1}},
    {{Gv::HeightLabel, Gv::Height, -1}},   {{Gv::HeightUnit, Gv::Height, -1}},   {{Gv::CornerR, Gv::CornerR, -1}},
    {{Gv::CornerRLabel, Gv::CornerR, -1}}, {{Gv::CornerRUnit, Gv::CornerR, -1}}, {{-1}},
};

// The same size rows as in the coated table, plus MillAfterwards with itself as its condition; a
// size row added to one table belongs in the other too. Fill has Width as its condition, not its
// own property.
const VisibilityRow UncoatedVisibility[] = {
    {{Gv::Fill, Gv::Width, -1}},
    {{Gv::Length, Gv::Length, -1}},
    {{Gv::LengthLabel, Gv::Length, -1}},
    {{Gv::Width, Gv::Width, -1}},
    {{Gv::WidthLabel, Gv::Width, -1}},
    {{Gv::Height, Gv::Height, -1}},
    {{Gv::HeightLabel, Gv::Height, -1}},
    {{Gv::HeightUnit, Gv::Height, -1}},
    {{Gv::CornerR, Gv::CornerR, -1}},
    {{Gv::CornerRLabel, Gv::CornerR, -1}},
    {{Gv::CornerRUnit, Gv::CornerR, -1}},
    {{Ec::MillAfterwards, Ec::MillAfterwards, -1}},
    {{-1}},
};

// The rows below the width: sizes, angle, line width, colour, tool and
// production, each part with its dialog-unit border.
const ControlRow Rows[] = {
    {TextPart(L"H&\u00f6he:", Gv::HeightLabel), {NumberPart(Gv::Height, 35), TextPart(L"Millimeter", Gv::HeightUnit)}},
    {TextPart(L"&Eckenradius:", Gv::CornerRLabel),
     {NumberPart(Gv::CornerR, 35), TextPart(L"Millimeter", Gv::CornerRUnit)}},
    {TextPart(L"Dreh&winkel:"), {NumberPart(Gv::Angle, 35, {-360, 360, 15}), TextPart(L"Grad", Gv::AngleUnit)}},
    {TextPart(L"&Linienbreite:", Gv::LineWidthLabel),
     {NumberPart(Gv::LineWidth, 35), TextPart(L"Millimeter", Gv::LineWidthUnit)}},
    {NoPart(), {CheckPart(Gv::LineWidthTool, L"Werkzeugdurchmesser")}},
    {TextPart(L"Ausleg&farbe:"), {ChoicePart(Gv::Color)}},
    {TextPart(L"Werk&zeug:"), {ChoicePart(Id::Tool)}},
    {NoPart(), {AutoToolPart()}},
    {NoPart(), {MadePart(CreateMillAfterwardsBox)}},
    {NoPart(), {MadePart(CreateReverseSideBox)}},
    {NoPart(), {MadePart([](wxWindow* parent) { return CreateHelpElementBox(parent, Gv::HelpElement); })}},
    {MadePart(CreateEngraveModeLabel), {ChoicePart(Gv::EngraveMode)}},
};

} // namespace

// The dynamic class macros need a constructor without arguments. No window exists until the caller
// runs Create.
hvnEditGravItemDlg::hvnEditGravItemDlg()
{
    Init();
}

hvnEditGravItemDlg::hvnEditGravItemDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxPoint& position, const wxSize& size, long style)
    : hvnEditElementDlg(host)
{
    Init();
    // Inside a constructor, virtual calls reach the overrides of this class at most, so a class
    // deriving from this one would not have its own tables or handlers used during this Create.
    Create(parent, id, caption, position, size, style);
}

bool hvnEditGravItemDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                const wxSize& size, long style)
{
    // Command events of the controls stop at this dialog instead of climbing on to the parent
    // window's handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    // Takes the smallest size from the sizer CreateControls has set, fits the window to it and
    // keeps the user from shrinking it further. Centring comes afterwards because the fitting
    // changes the size.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // A message of two lines never changes the layout.
    if (wxWindow* line = FindWindow(Id::MessageLine))
        line->SetMinSize(line->GetSize());
    return true;
}

void hvnEditGravItemDlg::CreateControls()
{
    // Dialog units follow the dialog font: with characters 8 pixels wide on average, 3 units are 3
    // * 8 / 4 = 6 pixels.
    const int border = ConvertDialogToPixels(wxSize(3, 0)).x;
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    top->Add(columns, 1, wxGROW | wxALL, 0);

    // The type row and the width row below, with the twelve entries of Rows, fill these 14 rows.
    // wxWidgets objects to more children than rows times columns, so another entry in Rows means
    // raising the count.
    auto* grid = new wxFlexGridSizer(14, 2, 0, 0);
    grid->AddGrowableCol(1);
    columns->Add(grid, 0, wxALIGN_TOP | wxALL, 0);

    grid->Add(Label(this, T(L"&Typ:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    auto* shapeRow = new wxBoxSizer(wxHORIZONTAL);
    shapeRow->Add(ChoiceBox(this, Gv::Shape), 1, wxALIGN_CENTER_VERTICAL | wxALL, border);
    shapeRow->Add(CheckBox(this, Gv::Fill, T(L"Fl\u00e4che f\u00fcllen")), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    grid->Add(shapeRow, 0, wxGROW | wxALL, 0);
    // The length of a line and the width of the other shapes share a row:
    // only one of them is shown.
    auto* labels = new wxBoxSizer(wxHORIZONTAL);
    wxStaticText* lengthLabel = Label(this, T(L"L\u00e4nge:"), Gv::LengthLabel);
    // Sizers leave hidden windows out, so the dialog is first laid out for a shape with a width.
    lengthLabel->Hide();
    labels->Add(lengthLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    labels->Add(Label(this, T(L"&Breite:"), Gv::WidthLabel), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    grid->Add(labels, 0, wxALIGN_CENTER_VERTICAL | wxALL, 0);
    // Created before the width field and therefore ahead of it in the tab order, though it stands
    // behind it in the row; with one of the two shown, the user does not notice.
    wxSpinCtrlDbl* length = NumberField(this, Gv::Length, 46);
    length->Hide();
    auto* widthRow = new wxBoxSizer(wxHORIZONTAL);
    widthRow->Add(NumberField(this, Gv::Width, 35), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    widthRow->Add(length, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    widthRow->Add(UnitChoice(this, Id::Unit), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    grid->Add(widthRow, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 0);
    // Continues in the same grid, so the order of the entries in Rows is the order on the screen.
    AddControlRows(this, grid, Rows,
                   {.border = border,
                    .rowFlags = wxGROW | wxALIGN_CENTER_VERTICAL | wxALL,
                    .partsInRow = true,
                    .choiceProportion = 1});

    auto* right = new wxBoxSizer(wxVERTICAL);
    columns->Add(right, 1, wxGROW | wxALL, border);
    right->Add(Label(this, T(L"Vorschau:")), 0, wxALIGN_LEFT | wxALL, border);
    // Width and height are converted separately, so the result need not be square: characters of 6
    // by 16 pixels give 225 by 300.
    const wxSize previewSize = ConvertDialogToPixels(wxSize(150, 150));
    auto* preview = new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition, previewSize, wxSUNKEN_BORDER, "panel");
    preview->SetBackgroundColour(*wxWHITE);
    preview->SetMinSize(previewSize);
    // wxSHAPED keeps the preview's proportions while it takes up the extra room of an enlarged
    // dialog.
    right->Add(preview, 1, wxSHAPED | wxALIGN_CENTER_HORIZONTAL | wxALL, border);

    // The two-line placeholder makes the label two lines high when the dialog is measured; Create
    // then pins that size as its minimum.
    top->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxALL, border);
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxALL, border);
}

const PropertyControlRow* hvnEditGravItemDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditGravItemDlg::GetDependencyTable() const
{
    return Dependencies;
}

const VisibilityRow* hvnEditGravItemDlg::GetVisibilityTable() const
{
    // Decided on each call from the edited element, not from the work copy. With a coating the
    // chosen table has no MillAfterwards row, so the box stays visible even while disabled.
    return EditedPanelHasCoating(element) ? CoatedVisibility : UncoatedVisibility;
}
