// The curved slot dialog: its controls, layout and tables.
#include "dlgOther/Elements/EditSlotCircleDlg.h"

#include "dlgOther/Common/ControlRows.h"
#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Elements/PreviewPanel.h"
#include "dlgOther/Elements/ProductionParts.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace Sc = SlotCircleDialogId;
namespace Id = ElementDialogId;

// Builds the curved slot dialog and supplies the base with its tables; it has no change handler or
// drawing of its own, so value changes and the preview stay with the base. Create lays out the
// controls, then fits and centres the window. The tables reach the base through virtual getters as
// bare pointers to static arrays, ended by -1 entries.
wxIMPLEMENT_DYNAMIC_CLASS(hvnEditSlotCircleDlg, hvnEditElementDlg);

namespace {

const PropertyControlRow PropertyControls[] = {
    {Sc::InnerR, L"InnerR"},
    {Sc::Width, L"Width"},
    {Sc::ArcLength, L"ArcLength"},
    {Sc::CornerR, L"CornerR"},
    {Sc::Angle, L"Angle"},
    {Id::Tool, L"Tool"},
    {Id::AutoTool, L"AutoTool"},
    {Sc::MillAfterwards, L"MillAfterwards"},
    {Sc::HelpElement, L"HelpElement"},
    {-1, nullptr},
};

// Despite its name ArcLength is an angle of 0 to 360 degrees, so it is not among the lengths of
// the unit row.
const DependencyRow Dependencies[] = {
    {{Id::AutoTool, Id::Tool, -1}},
    {{Id::Unit, Sc::Width, Sc::InnerR, Sc::CornerR, -1}},
    {{-1}},
};

// The one row names MillAfterwards twice, so the box's own state decides whether it is shown.
const VisibilityRow Visibility[] = {
    {{Sc::MillAfterwards, Sc::MillAfterwards, -1}},
    {{-1}},
};

// The rows of the slot: sizes, angle, tool and production.
const ControlRow Rows[] = {
    {TextPart(L"&Innenradius:"), {NumberPart(Sc::InnerR), UnitsPart(Id::Unit)}},
    {TextPart(L"&Breite:"), {NumberPart(Sc::Width), TextPart(L"Millimeter", Id::FirstUnitLabel)}},
    {TextPart(L"Bogen&l\u00e4nge:"),
     {NumberPart(Sc::ArcLength, 0, {0, 360, 15}), TextPart(L"Grad", Sc::ArcLengthUnit)}},
    {TextPart(L"&Eckenradius:"), {NumberPart(Sc::CornerR), TextPart(L"Millimeter", 20102)}},
    {TextPart(L"Dreh&winkel:"), {NumberPart(Sc::Angle, 0, {-360, 360, 15}), TextPart(L"Grad", Sc::AngleUnit)}},
    {TextPart(L"Werk&zeug:"), {ChoicePart(Id::Tool)}},
    {NoPart(), {AutoToolPart()}},
    {NoPart(), {MillAfterwardsPart(Sc::MillAfterwards)}},
    {NoPart(), {NotMadePart(Sc::HelpElement)}},
};

} // namespace

// Needed by wxWidgets to create the class by name; whoever uses it has to call Create afterwards.
hvnEditSlotCircleDlg::hvnEditSlotCircleDlg()
{
    Init();
    previewWindow = nullptr;
}

// Create runs here, so a caller must not run it a second time.
hvnEditSlotCircleDlg::hvnEditSlotCircleDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                           const wxPoint& position, const wxSize& size, long style)
    : hvnEditElementDlg(host)
{
    Init();
    previewWindow = nullptr;
    Create(parent, id, caption, position, size, style);
}

bool hvnEditSlotCircleDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                  const wxSize& size, long style)
{
    // Keeps the controls' command events from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    // SetSizeHints fits the window to the sizers and makes that its minimum, so it needs the
    // finished controls and comes before the centring, which uses the final size.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void hvnEditSlotCircleDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxGROW | wxALL, 3);
    auto* left = new wxBoxSizer(wxVERTICAL);
    row->Add(left, 0, wxALIGN_TOP | wxALL, 0);
    // Nine rows by two columns match the nine entries of Rows; a tenth entry needs a larger row
    // count here.
    auto* grid = new wxFlexGridSizer(9, 2, 0, 0);
    left->Add(grid, 0, wxALIGN_LEFT | wxALL, 0);
    AddControlRows(this, grid, Rows);
    left->Add(new wxButton(this, Id::EdgeMachining, T(L"Kantenbearbeitung >>>")), 0, wxGROW | wxALL, 3);

    auto* previewColumn = new wxBoxSizer(wxVERTICAL);
    row->Add(previewColumn, 1, wxGROW | wxSHAPED | wxALL, 3);
    previewColumn->Add(Label(this, T(L"Vorschau:")), 0, wxALIGN_LEFT | wxALL, 3);
    previewWindow = new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER, "panel");
    previewWindow->SetBackgroundColour(*wxWHITE);
    auto* previewRow = new wxBoxSizer(wxHORIZONTAL);
    previewRow->AddStretchSpacer();
    previewRow->AddStretchSpacer();
    previewWindow->SetSizer(previewRow);
    previewColumn->Add(previewWindow, 1, wxGROW | wxALL, 3);

    top->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxALL, 5);
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxALL, 5);

    // The panel was made with the default size, so this minimum is what gives the preview its room
    // when Create fits the dialog.
    previewWindow->SetMinSize(ConvertDialogToPixels(wxSize(120, 120)));
    Layout();
}

const PropertyControlRow* hvnEditSlotCircleDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditSlotCircleDlg::GetDependencyTable() const
{
    return Dependencies;
}

const VisibilityRow* hvnEditSlotCircleDlg::GetVisibilityTable() const
{
    return Visibility;
}
