// The pocket dialog: its controls, layout and tables.
#include "dlgOther/Elements/EditPlaneDlg.h"

#include "dlgOther/Common/ControlRows.h"
#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Elements/PreviewPanel.h"
#include "dlgOther/Elements/ProductionParts.h"

#include "Other/SpinCtrlDbl.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace Pl = PlaneDialogId;
namespace Id = ElementDialogId;

// Creation by class name goes through the default constructor, so the object still needs a call to
// Create.
wxIMPLEMENT_DYNAMIC_CLASS(hvnEditPlaneDlg, hvnEditElementDlg);

namespace {

// Width and Diameter have a row each although they share a place in the dialog, and so do InnerH
// and InnerD: which of a pair is visible is decided by the visibility table, not here. The row
// with -1 and a null name ends the table and has to stay last.
const PropertyControlRow PropertyControls[] = {
    {Pl::Shape, L"Shape"},
    {Pl::ReverseSide, L"ReverseSide"},
    {Pl::Width, L"Width"},
    {Pl::Height, L"Height"},
    {Pl::Diameter, L"Diameter"},
    {Pl::Depth, L"Depth"},
    {Pl::CornerR, L"CornerR"},
    {Pl::Angle, L"Angle"},
    {Id::Tool, L"Tool"},
    {Id::AutoTool, L"AutoTool"},
    {Pl::InnerH, L"InnerH"},
    {Pl::InnerW, L"InnerW"},
    {Pl::InnerD, L"InnerD"},
    {Pl::InnerR, L"InnerR"},
    {Pl::InnerX, L"InnerX"},
    {Pl::InnerY, L"InnerY"},
    {Pl::MillAfterwards, L"MillAfterwards"},
    {Pl::HelpElement, L"HelpElement"},
    {-1, nullptr},
};

// The control that changes comes first, the ones affected follow up to -1. A new depth touches
// only the tool, while the shape and the unit concern all controls.
const DependencyRow Dependencies[] = {
    {{Id::AutoTool, Id::Tool, -1}},
    {{Pl::Shape, Id::AllControls, -1}},
    {{Id::Unit, Id::AllControls, -1}},
    {{Pl::Depth, Id::Tool, -1}},
    {{-1}},
};

// Labels and unit texts follow the enabled state of their field, so a new field that can vanish
// needs a row for each of its companions, or they stay behind alone. The island panel names two
// fields and either is enough: with InnerD enabled and InnerH disabled, the panel, InnerD and its
// label show while InnerH and its label are hidden. Width, Diameter, InnerD and InnerH have no
// unit row, because the unit beside each pair serves whichever field is shown.
const VisibilityRow Visibility[] = {
    {{Pl::IslandPanel, Pl::InnerD, Pl::InnerH, -1}},
    {{Pl::InnerD, Pl::InnerD, -1}},
    {{Pl::InnerDLabel, Pl::InnerD, -1}},
    {{Pl::InnerH, Pl::InnerH, -1}},
    {{Pl::InnerHLabel, Pl::InnerH, -1}},
    {{Pl::Width, Pl::Width, -1}},
    {{Pl::WidthLabel, Pl::Width, -1}},
    {{Pl::Diameter, Pl::Diameter, -1}},
    {{Pl::DiameterLabel, Pl::Diameter, -1}},
    {{Pl::Height, Pl::Height, -1}},
    {{Pl::HeightLabel, Pl::Height, -1}},
    {{Pl::HeightUnit, Pl::Height, -1}},
    {{Pl::InnerW, Pl::InnerW, -1}},
    {{Pl::InnerWLabel, Pl::InnerW, -1}},
    {{Pl::InnerWUnit, Pl::InnerW, -1}},
    {{Pl::InnerR, Pl::InnerR, -1}},
    {{Pl::InnerRLabel, Pl::InnerR, -1}},
    {{Pl::InnerRUnit, Pl::InnerR, -1}},
    {{Pl::CornerR, Pl::CornerR, -1}},
    {{Pl::CornerRLabel, Pl::CornerR, -1}},
    {{Pl::CornerRUnit, Pl::CornerR, -1}},
    {{Pl::MillAfterwards, Pl::MillAfterwards, -1}},
    {{-1}},
};

// The rows above the width: the shape and the side.
const ControlRow ShapeRows[] = {
    {TextPart(L"&Fl\u00e4chenform:"), {ChoicePart(Pl::Shape)}},
    {NoPart(), {ReverseSidePart(Pl::ReverseSide)}},
};

// The rows below the width: sizes, angle, tool and production.
const ControlRow SizeRows[] = {
    {TextPart(L"H&\u00f6he:", Pl::HeightLabel), {NumberPart(Pl::Height, 35), TextPart(L"Millimeter", Pl::HeightUnit)}},
    {TextPart(L"&Tiefe:"), {NumberPart(Pl::Depth, 35), TextPart(L"Millimeter", 20102)}},
    {TextPart(L"&Eckenradius:", Pl::CornerRLabel),
     {NumberPart(Pl::CornerR, 35), TextPart(L"Millimeter", Pl::CornerRUnit)}},
    {TextPart(L"Dreh&winkel:"), {NumberPart(Pl::Angle, 35, {-360, 360, 15}), TextPart(L"Grad", Pl::AngleUnit)}},
    {TextPart(L"Werk&zeug:"), {ChoicePart(Id::Tool)}},
    {NoPart(), {AutoToolPart()}},
    {NoPart(), {MillAfterwardsPart(Pl::MillAfterwards)}},
    {NoPart(), {NotMadePart(Pl::HelpElement)}},
};

// The island's width, and its radius below its height.
const ControlRow IslandWidthRows[] = {
    {TextPart(L"Bre&ite:", Pl::InnerWLabel), {NumberPart(Pl::InnerW, 35), TextPart(L"Millimeter", Pl::InnerWUnit)}},
};
// Kept apart from the width's row because the shared row of height and diameter, built by hand in
// CreateControls, has to be added between the two.
const ControlRow IslandRadiusRows[] = {
    {TextPart(L"&Radius:", Pl::InnerRLabel), {NumberPart(Pl::InnerR, 35), TextPart(L"Millimeter", Pl::InnerRUnit)}},
};

// The island's offset.
const ControlRow IslandOffsetRows[] = {
    {TextPart(L"Versatz &X:"), {NumberPart(Pl::InnerX, 35, {-1000000}), TextPart(L"Millimeter", 20107)}},
    {TextPart(L"Versatz &Y:"), {NumberPart(Pl::InnerY, 35, {-1000000}), TextPart(L"Millimeter", 20108)}},
};

// The island's rows: each label in a row of its own, as beside the hidden
// diameter's.
const RowLayout IslandLayout = {.labelInRow = true};

} // namespace

// Sets up the members only; there is no window and no preview until Create has run.
hvnEditPlaneDlg::hvnEditPlaneDlg()
{
    Init();
    previewWindow = nullptr;
}

// The host goes to the base, then the window is built at once. Since this happens during
// construction, virtual calls reach the overrides of this class but not those of a class derived
// from it.
hvnEditPlaneDlg::hvnEditPlaneDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                 const wxPoint& position, const wxSize& size, long style)
    : hvnEditElementDlg(host)
{
    Init();
    previewWindow = nullptr;
    Create(parent, id, caption, position, size, style);
}

// The order is fixed: extra style, window, controls, fit, centring. Each step relies on the one
// before it.
bool hvnEditPlaneDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                             const wxSize& size, long style)
{
    // Keeps command events of the controls inside the dialog instead of passing them to the parent
    // window. Other extra styles would be overwritten by this call.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    // The fitted size also becomes the smallest size the user can give the dialog.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

// Stacks four parts: the fields beside the preview, the island group across the full width, the
// message line and the buttons. The windows are owned by their parents and the sizers by what they
// are added to, so nothing is freed here. The dialog window has to exist already, and the function
// is meant to run once per dialog.
void hvnEditPlaneDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxGROW | wxALL, 3);
    auto* left = new wxBoxSizer(wxVERTICAL);
    row->Add(left, 0, wxALIGN_TOP | wxALL, 0);
    left->AddSpacer(ConvertDialogToPixels(wxSize(0, 6)).y);
    // The 11 rows are the 2 of ShapeRows, the shared row of width and diameter, and the 8 of
    // SizeRows. Each fills two cells, the label and a cell with all its parts. A row added to one
    // of the tables has to be counted here too.
    auto* grid = new wxFlexGridSizer(11, 2, 0, 0);
    left->Add(grid, 0, wxALIGN_LEFT | wxALL, 0);
    AddControlRows(this, grid, ShapeRows);

    // The width of the rectangular shapes and the diameter of the round
    // ones share a row: only one of them is shown.
    auto* widthLabels = new wxBoxSizer(wxHORIZONTAL);
    auto* diameterLabel = Label(this, T(L"&Durchmesser:"), Pl::DiameterLabel);
    // The dialog starts with the width visible. Without hiding the diameter's label and field
    // here, both would stand side by side until the visibility table is applied, and the first fit
    // would be too wide.
    diameterLabel->Hide();
    widthLabels->Add(diameterLabel, 0, wxALIGN_CENTER_VERTICAL, 0);
    widthLabels->Add(Label(this, T(L"&Breite:"), Pl::WidthLabel), 0, wxALIGN_CENTER_VERTICAL, 0);
    grid->Add(widthLabels, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    auto* diameter = NumberField(this, Pl::Diameter, 46);
    diameter->Hide();
    auto* widthCell = new wxBoxSizer(wxHORIZONTAL);
    widthCell->Add(NumberField(this, Pl::Width, 46), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    widthCell->Add(diameter, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    // Stands after both fields, so it follows whichever of them is shown and itself never needs
    // hiding.
    widthCell->Add(UnitChoice(this, Id::Unit), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    grid->Add(widthCell, 0, wxALIGN_CENTER_VERTICAL, 0);

    // Has to come after the shared row: the grid fills up in the order of the calls, and the
    // height belongs below the width.
    AddControlRows(this, grid, SizeRows);
    left->Add(new wxButton(this, Id::EdgeMachining, T(L"Kantenbearbeitung >>>")), 0, wxGROW | wxALL, 3);

    auto* previewColumn = new wxBoxSizer(wxVERTICAL);
    // The column takes the spare width of the row but keeps its proportions because of wxSHAPED.
    row->Add(previewColumn, 1, wxGROW | wxSHAPED | wxALL, 3);
    previewColumn->Add(Label(this, T(L"Vorschau:")), 0, wxALIGN_LEFT | wxALL, 3);
    // Made without a size of its own; the least size set near the end of the function gives the
    // preview its room.
    previewWindow = new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER, "panel");
    previewWindow->SetBackgroundColour(*wxWHITE);
    auto* previewRow = new wxBoxSizer(wxHORIZONTAL);
    previewRow->AddStretchSpacer();
    previewRow->AddStretchSpacer();
    previewWindow->SetSizer(previewRow);
    previewColumn->Add(previewWindow, 1, wxGROW | wxALL, 3);

    // The island: its sizes and its offset, in a group on a panel of its
    // own, which is shown only for the shapes with an island.
    auto* islandPanel = new wxPanel(this, Pl::IslandPanel, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    // Added to the outermost sizer rather than to the left column, so the group runs below both
    // the fields and the preview. Unlike the diameter fields it is not hidden here, so the first
    // fit in Create includes its height.
    top->Add(islandPanel, 0, wxGROW | wxLEFT | wxRIGHT, 3);
    auto* islandPanelSizer = new wxBoxSizer(wxVERTICAL);
    islandPanel->SetSizer(islandPanelSizer);
    // The controls of the group are children of the box itself, not of the panel around it, so the
    // box is the parent to pass for any new one. Hiding the panel hides them all.
    auto* islandBox = new wxStaticBox(islandPanel, wxID_ANY, T(L"Innenfl\u00e4che"));
    auto* island = new wxStaticBoxSizer(islandBox, wxHORIZONTAL);
    islandPanelSizer->Add(island, 0, wxGROW | wxALL, 3);
    // Three rows of two cells: the width, the shared row of height and diameter, the radius. They
    // are filled by three separate steps that have to keep this order.
    auto* sizes = new wxFlexGridSizer(3, 2, 0, 0);
    island->Add(sizes, 0, wxALIGN_TOP | wxALL, 0);
    AddControlRows(islandBox, sizes, IslandWidthRows, IslandLayout);
    // The height of the rectangular islands and the diameter of the round
    // ones share a row: only one of them is shown.
    auto* heightLabels = new wxBoxSizer(wxHORIZONTAL);
    auto* innerDLabel = Label(islandBox, T(L"Durchmesser:"), Pl::InnerDLabel);
    // As with the outer shape, the rectangular form is the starting state and the round one is
    // hidden.
    innerDLabel->Hide();
    heightLabels->Add(innerDLabel, 0, wxALIGN_CENTER_VERTICAL, 0);
    heightLabels->Add(Label(islandBox, T(L"H\u00f6h&e:"), Pl::InnerHLabel), 0, wxALIGN_CENTER_VERTICAL, 0);
    sizes->Add(heightLabels, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    auto* heightCell = new wxBoxSizer(wxHORIZONTAL);
    auto* innerD = NumberField(islandBox, Pl::InnerD, 46);
    innerD->Hide();
    heightCell->Add(innerD, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    heightCell->Add(NumberField(islandBox, Pl::InnerH, 35), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    // One unit text for both fields of the cell, which is why the visibility table has no row for
    // it.
    heightCell->Add(Label(islandBox, T(L"Millimeter"), 20104), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    sizes->Add(heightCell, 0, wxALIGN_CENTER_VERTICAL, 0);
    AddControlRows(islandBox, sizes, IslandRadiusRows, IslandLayout);
    auto* offsets = new wxFlexGridSizer(2, 2, 0, 0);
    island->Add(offsets, 0, wxALIGN_TOP | wxALL, 0);
    AddControlRows(islandBox, offsets, IslandOffsetRows, IslandLayout);

    // Takes up extra height when the dialog is enlarged, so the message line and the buttons stay
    // at the bottom edge.
    top->AddStretchSpacer();
    // Two lines of text give the label the height of two lines during the fit.
    top->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxTOP | wxBOTTOM | wxRIGHT, 5);

    // Set before Create fits the dialog, so that the fitted size has room for the whole preview.
    previewWindow->SetMinSize(ConvertDialogToPixels(wxSize(150, 150)));
    previewWindow->Layout();
    // Places all children once the sizer tree is complete; the call on the preview before it
    // arranges only the inside of that panel.
    Layout();
}

// Like the two getters after it, returns a table that lives as long as the program and is the same
// for all dialogs of this class.
const PropertyControlRow* hvnEditPlaneDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditPlaneDlg::GetDependencyTable() const
{
    return Dependencies;
}

// The table does not depend on the edited element. Which shape is chosen matters only through the
// fields that are enabled for it.
const VisibilityRow* hvnEditPlaneDlg::GetVisibilityTable() const
{
    return Visibility;
}
