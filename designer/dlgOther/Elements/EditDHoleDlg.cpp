// The D-hole dialog: its controls, layout and tables.
#include "dlgOther/Elements/EditDHoleDlg.h"

#include "dlgOther/Common/ControlRows.h"
#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Elements/PreviewPanel.h"
#include "dlgOther/Elements/ProductionParts.h"

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace Dh = DHoleDialogId;
namespace Id = ElementDialogId;

// Registers the class for creation by the toolkit through the default constructor; such an object
// still needs Create before it has a window.
wxIMPLEMENT_DYNAMIC_CLASS(hvnEditDHoleDlg, hvnEditElementDlg);

namespace {

// Ties the controls to property names. Tool and AutoTool use ids from the element dialogs' common
// range, the others are the D-hole's own. The row with -1 marks the end for readers that hold only
// a pointer.
const PropertyControlRow PropertyControls[] = {
    {Dh::Diameter, L"Diameter"},
    {Dh::Shape, L"Shape"},
    {Dh::Width, L"Width"},
    {Dh::Height, L"Height"},
    {Dh::Angle, L"Angle"},
    {Id::Tool, L"Tool"},
    {Id::AutoTool, L"AutoTool"},
    {Dh::MillAfterwards, L"MillAfterwards"},
    {Dh::HelpElement, L"HelpElement"},
    {-1, nullptr},
};

// The first id of a row is the control that changes, the rest depend on it. A new unit touches the
// diameter, width and height but not the angle, which is in degrees.
const DependencyRow Dependencies[] = {
    {{Id::AutoTool, Id::Tool, -1}},
    {{Id::Unit, Dh::Diameter, Dh::Width, Dh::Height, -1}},
    {{Dh::Shape, Dh::Height, -1}},
    {{-1}},
};

// Label, field and unit of the height all follow the height field, so the whole line disappears
// together. That is why its label and unit have ids of their own.
const VisibilityRow Visibility[] = {
    {{Dh::Height, Dh::Height, -1}},
    {{Dh::HeightLabel, Dh::Height, -1}},
    {{Dh::HeightUnit, Dh::Height, -1}},
    {{Dh::MillAfterwards, Dh::MillAfterwards, -1}},
    {{-1}},
};

// The rows below the shape: sizes, angle, tool and production.
const ControlRow Rows[] = {
    {TextPart(L"&Durchmesser:"), {NumberPart(Dh::Diameter), UnitsPart(Id::Unit)}},
    {TextPart(L"&Breite:"), {NumberPart(Dh::Width), TextPart(L"Millimeter", Id::FirstUnitLabel)}},
    {TextPart(L"H\u00f6he:", Dh::HeightLabel), {NumberPart(Dh::Height), TextPart(L"Millimeter", Dh::HeightUnit)}},
    {TextPart(L"Dreh&winkel:"), {NumberPart(Dh::Angle, 0, {-360, 360, 15}), TextPart(L"Grad", Dh::AngleUnit)}},
    {TextPart(L"&Werkzeug:"), {ChoicePart(Id::Tool)}},
    {NoPart(), {AutoToolPart()}},
    {NoPart(), {MillAfterwardsPart(Dh::MillAfterwards)}},
    {NoPart(), {NotMadePart(Dh::HelpElement)}},
};

} // namespace

hvnEditDHoleDlg::hvnEditDHoleDlg()
{
    Init();
    previewWindow = nullptr;
}

// Init has to run before Create, which builds the controls and sets previewWindow.
hvnEditDHoleDlg::hvnEditDHoleDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                 const wxPoint& position, const wxSize& size, long style)
    : hvnEditElementDlg(host)
{
    Init();
    previewWindow = nullptr;
    Create(parent, id, caption, position, size, style);
}

bool hvnEditDHoleDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                             const wxSize& size, long style)
{
    previewWindow = nullptr;
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    // Must follow CreateControls, which sets the sizer, and precede Centre, which needs the fitted
    // size.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    Layout();
    return true;
}

void hvnEditDHoleDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* left = new wxBoxSizer(wxVERTICAL);
    row->Add(left, 0, wxALIGN_TOP | wxALL, 0);

    // The order of the texts fixes the selection index: 0, 1 and 2. Reordering them would change
    // which shape an index stands for.
    const wxString shapes[] = {T(L"&Einfach"), T(L"Do&ppelt"), T(L"Vierfach")};
    auto* shape =
        new wxRadioBox(this, Dh::Shape, T(L"Form"), wxDefaultPosition, wxDefaultSize, 3, shapes, 1, wxRA_SPECIFY_ROWS);
    shape->SetSelection(0);
    left->Add(shape, 0, wxGROW | wxALL, 3);

    // Eight rows for the eight entries of Rows, two cells each: the label, then the field with its
    // unit. Entries without a label still take up the first cell. A new entry needs a larger row
    // count here.
    auto* grid = new wxFlexGridSizer(8, 2, 0, 0);
    left->Add(grid, 0, wxALIGN_LEFT | wxALL, 0);
    AddControlRows(this, grid, Rows);

    left->Add(new wxButton(this, Id::EdgeMachining, T(L"Kantenbearbeitung >>>")), 0, wxGROW | wxALL, 3);

    auto* previewColumn = new wxBoxSizer(wxVERTICAL);
    // wxSHAPED keeps the ratio of width to height when the column grows.
    row->Add(previewColumn, 1, wxGROW | wxSHAPED | wxALL, 3);
    previewColumn->Add(Label(this, T(L"Vorschau:")), 0, wxALIGN_LEFT | wxALL, 3);
    previewWindow = new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition, ConvertDialogToPixels(wxSize(120, 120)),
                                        wxSUNKEN_BORDER, "panel");
    previewWindow->SetBackgroundColour(*wxWHITE);
    auto* previewRow = new wxBoxSizer(wxHORIZONTAL);
    // Window and spacers share the width equally, but the window never drops below its minimum.
    // With 300 pixels and a minimum of 120, a third would be 100, so the window takes 120 and each
    // spacer 90, which keeps it centred.
    previewRow->AddStretchSpacer();
    previewRow->Add(previewWindow, 1, wxGROW, 0);
    previewRow->AddStretchSpacer();
    previewColumn->Add(previewRow, 1, wxGROW | wxALL, 3);

    // Two lines of text give the message line its height when the dialog is fitted.
    top->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    top->AddStretchSpacer();
    auto* buttons = CreateOkCancelHelpButtons(this);
    top->Add(buttons, 0, wxGROW | wxALL, 5);

    // The minimum is set before Create takes the size hints, so the fitted dialog has room for the
    // full square.
    previewWindow->SetMinSize(ConvertDialogToPixels(wxSize(120, 120)));
    previewWindow->Layout();
}

const PropertyControlRow* hvnEditDHoleDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditDHoleDlg::GetDependencyTable() const
{
    return Dependencies;
}

const VisibilityRow* hvnEditDHoleDlg::GetVisibilityTable() const
{
    return Visibility;
}
