// The drill-hole dialog: its controls, layout and tables.
#include "dlgOther/Elements/EditHoleDlg.h"

#include "dlgOther/Common/ControlRows.h"
#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Elements/PreviewPanel.h"
#include "dlgOther/Elements/ProductionParts.h"

#include "Other/SpinCtrlDbl.h"
#include "Panel/Platte.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace Hd = HoleDialogId;
namespace Id = ElementDialogId;

// Registers the class with the wx run-time type system, which builds an object by class name
// through the default constructor. That constructor therefore has to stay, and an object made this
// way has no window until Create is called.
wxIMPLEMENT_DYNAMIC_CLASS(hvnEditHoleDlg, hvnEditElementDlg);

namespace {

// Ties each control to the name of the element property it edits. The getter hands out a bare
// pointer without a length, so the closing row with -1 and a null name is the only mark of the end
// and has to stay last. The unit choice has no row here because it belongs to the dialog and is no
// property in this table; it appears only among the dependencies.
const PropertyControlRow PropertyControls[] = {
    {Hd::Diameter, L"Diameter"},
    {Hd::Countersink, L"Countersunk"},
    {Hd::CountersinkSize, L"SunkSize"},
    {Hd::Thread, L"Thread"},
    {Hd::ThreadSize, L"ThreadSize"},
    {Hd::BlindHole, L"BlindHole"},
    {Hd::Depth, L"Depth"},
    {Hd::FreeCountersink, L"FreeSunk"},
    {Hd::FreeThread, L"FreeThread"},
    {Hd::ConeDiameter, L"ConeDia"},
    {Hd::HoleDiameter, L"HoleDia"},
    {Hd::SinkDepth, L"SinkDepth"},
    {Hd::ConeAngle, L"ConeAngle"},
    {Hd::Pitch, L"Pitch"},
    {Hd::ReverseSide, L"ReverseSide"},
    {Hd::MillAfterwards, L"MillAfterwards"},
    {Hd::HelpElement, L"HelpElement"},
    {-1, nullptr},
};

// Each row names a control first and then the controls affected by it, closed by -1; a row that
// begins with -1 ends the table. Some links run both ways: Diameter lists ThreadSize, and
// ThreadSize lists Diameter and Pitch. Following the rows from control to control would therefore
// go round in circles. The kinds of countersink and thread and the unit reach so far that they
// name AllControls instead of single ids.
const DependencyRow Dependencies[] = {
    {{Hd::Diameter, Hd::CountersinkSize, Hd::ThreadSize, Hd::ConeDiameter, Hd::HoleDiameter, Hd::SinkDepth,
      Hd::ConeAngle, -1}},
    {{Hd::Countersink, Id::AllControls, -1}},
    {{Hd::CountersinkSize, Hd::Diameter, Hd::ConeDiameter, Hd::HoleDiameter, Hd::SinkDepth, Hd::ConeAngle, -1}},
    {{Hd::Thread, Id::AllControls, -1}},
    {{Hd::ThreadSize, Hd::Pitch, Hd::Diameter, -1}},
    {{Hd::BlindHole, Hd::Depth, Hd::ReverseSide, -1}},
    {{Hd::FreeCountersink, Hd::CountersinkSize, Hd::ConeDiameter, Hd::HoleDiameter, Hd::SinkDepth, Hd::ConeAngle, -1}},
    {{Hd::FreeThread, Hd::ThreadSize, Hd::Pitch, Hd::Diameter, -1}},
    {{Id::Unit, Id::AllControls, -1}},
    {{-1}},
};

// The first id of a row is the window to show or hide, the ids after it are the controls whose
// enabled state decides. Both groups depend on a check box that lies inside the group itself, so
// it has to be the enabled state that counts: if the tick decided, a hidden group could never be
// opened again. MillAfterwards names itself and so vanishes while it is disabled.
const VisibilityRow Visibility[] = {
    {{Hd::CountersinkGroup, Hd::FreeCountersink, -1}},
    {{Hd::ThreadGroup, Hd::FreeThread, -1}},
    {{Hd::MillAfterwards, Hd::MillAfterwards, -1}},
    {{-1}},
};

// The rows of the countersink and the thread, each with its size.
const ControlRow ChoiceRows[] = {
    {TextPart(L"&Senkung:"), {ChoicePart(Hd::Countersink), ChoicePart(Hd::CountersinkSize)}},
    {TextPart(L"&Gewinde:"), {ChoicePart(Hd::Thread), ChoicePart(Hd::ThreadSize, 0, L"M2,5")}},
};

// The rows of the flags below the blind hole.
const ControlRow FlagRows[] = {
    {NoPart(), {ReverseSidePart(Hd::ReverseSide), NoPart()}},
    {NoPart(), {MillAfterwardsPart(Hd::MillAfterwards), NoPart()}},
    {NoPart(), {NotMadePart(Hd::HelpElement), NoPart()}},
};

// The countersink's sizes.
const ControlRow CountersinkRows[] = {
    {TextPart(L"&Kegeldurchmesser:"), {NumberPart(Hd::ConeDiameter), TextPart(L"Millimeter", 20103)}},
    {TextPart(L"&Bohrdurchmesser:"), {NumberPart(Hd::HoleDiameter), TextPart(L"Millimeter", 20104)}},
    {TextPart(L"Flachse&nktiefe:"), {NumberPart(Hd::SinkDepth), TextPart(L"Millimeter", 20105)}},
    {TextPart(L"Kegel&winkel:"), {NumberPart(Hd::ConeAngle), TextPart(L"Grad")}},
};

// The thread's pitch.
const ControlRow ThreadRows[] = {
    {TextPart(L"St&eigung:"), {NumberPart(Hd::Pitch), TextPart(L"Millimeter", 20102)}},
};

// Every grid of the dialog: the label, then each part in a column of its
// own.
const RowLayout GridLayout = {.columns = true};

} // namespace

// Leaves an object without a window; Create has to follow before any control is used.
hvnEditHoleDlg::hvnEditHoleDlg()
{
    Init();
    previewWindow = nullptr;
}

// Does both steps at once. Create runs inside the constructor, so virtual calls made during it end
// at this class: a table overridden in a further subclass would not be seen yet.
hvnEditHoleDlg::hvnEditHoleDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                               const wxPoint& position, const wxSize& size, long style)
    : hvnEditElementDlg(host)
{
    Init();
    previewWindow = nullptr;
    Create(parent, id, caption, position, size, style);
}

bool hvnEditHoleDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                            const wxSize& size, long style)
{
    // Keeps the pointer null until CreateControls has made the panel, also when Create is called
    // on a default-constructed object.
    previewWindow = nullptr;
    // Stops command events of the controls from travelling on to the dialog's parent window. The
    // call replaces the whole set of extra styles, so a further one has to be combined with this
    // flag.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // The dialog window has to exist before CreateControls, which makes its controls as children
    // of it.
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    // Fits the dialog to its sizer and makes that size the smallest allowed. Centring comes
    // afterwards because it needs the final size.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

// Builds the window from the top down: a row with the fields on the left and the preview on the
// right, then the message line and the buttons. Nothing is deleted here, since windows belong to
// their parent and sizers to the window or sizer they are added to. Run it once per dialog; a
// second run would add a second set of children.
void hvnEditHoleDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxALL, 5);
    auto* left = new wxBoxSizer(wxVERTICAL);
    row->Add(left, 0, wxALIGN_TOP | wxALL, 0);

    // Cells are filled in the order of the Add calls, so each of the 8 rows has to supply exactly
    // 3 cells, 24 in all. Where a row has nothing to show, a spacer takes the cell; leaving one
    // out would shift everything after it by a column.
    auto* grid = new wxFlexGridSizer(8, 3, 0, 0);
    left->Add(grid, 0, wxALIGN_LEFT | wxALL, 0);
    // (1) empty
    grid->AddSpacer(1);
    grid->AddSpacer(1);
    grid->AddSpacer(1);
    // (2) diameter with the unit combo
    grid->Add(Label(this, T(L"&Durchmesser:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    auto* diameterRow = new wxBoxSizer(wxHORIZONTAL);
    diameterRow->Add(NumberField(this, Hd::Diameter), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    diameterRow->Add(UnitChoice(this, Id::Unit), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    grid->Add(diameterRow, 0, wxALIGN_CENTER_VERTICAL, 0);
    grid->AddSpacer(1);
    // (3) and (4) countersink and thread
    AddControlRows(this, grid, ChoiceRows, GridLayout);
    // (5) blind hole and depth
    grid->AddSpacer(1);
    auto* blindRow = new wxBoxSizer(wxHORIZONTAL);
    blindRow->Add(CheckBox(this, Hd::BlindHole, T(L"Sa&ckloch")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    // Pushes the depth to the right edge of the cell. This works only because the row is added
    // with wxGROW and so gets the full column width.
    blindRow->AddStretchSpacer();
    blindRow->Add(Label(this, T(L"&Tiefe:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    blindRow->Add(NumberField(this, Hd::Depth), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    grid->Add(blindRow, 0, wxGROW, 0);
    grid->Add(Label(this, T(L"Millimeter"), Id::FirstUnitLabel), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    // (6) to (8) the flags
    AddControlRows(this, grid, FlagRows, GridLayout);

    // The countersink group.
    auto* sinkPanel = new wxPanel(this, Hd::CountersinkGroup, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    // The group sits on a panel of its own, so a single row of the visibility table shows or hides
    // the box, the check box and the fields together.
    left->Add(sinkPanel, 0, wxGROW | wxALL, 0);
    auto* sinkBox = new wxStaticBoxSizer(new wxStaticBox(sinkPanel, wxID_ANY, T(L"Senkungsparameter")), wxVERTICAL);
    sinkPanel->SetSizer(sinkBox);
    sinkBox->Add(CheckBox(sinkPanel, Hd::FreeCountersink, T(L"&Freie Senkungs Parameter")), 0, wxALL, 3);
    auto* sinkGrid = new wxFlexGridSizer(4, 3, 0, 0);
    sinkBox->Add(sinkGrid, 0, wxALL, 0);
    AddControlRows(sinkPanel, sinkGrid, CountersinkRows, GridLayout);

    // The thread group, hidden until the visibility table shows it.
    auto* threadPanel = new wxPanel(this, Hd::ThreadGroup, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    // Sizers give hidden windows no room, so the first fit in Create does not count this group. It
    // needs a new layout once it is shown.
    threadPanel->Hide();
    left->Add(threadPanel, 0, wxGROW | wxALL, 0);
    auto* threadBox = new wxStaticBoxSizer(new wxStaticBox(threadPanel, wxID_ANY, T(L"Gewindeparameter")), wxVERTICAL);
    threadPanel->SetSizer(threadBox);
    threadBox->Add(CheckBox(threadPanel, Hd::FreeThread, T(L"&Freie Gewinde Parameter")), 0, wxALL, 3);
    auto* threadGrid = new wxFlexGridSizer(1, 3, 0, 0);
    threadBox->Add(threadGrid, 0, wxALL, 0);
    AddControlRows(threadPanel, threadGrid, ThreadRows, GridLayout);

    left->Add(new wxButton(this, Id::EdgeMachining, T(L"Kantenbearbeitung >>>")), 0, wxGROW | wxALL, 3);

    // The preview column.
    auto* previewColumn = new wxBoxSizer(wxVERTICAL);
    // wxSHAPED keeps the proportions of the column when it is resized, so the preview is not
    // stretched in one direction.
    row->Add(previewColumn, 1, wxGROW | wxSHAPED | wxALL, 3);
    previewColumn->Add(Label(this, T(L"Vorschau:")), 0, wxALIGN_LEFT | wxALL, 3);
    previewWindow = new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition, ConvertDialogToPixels(wxSize(150, 130)),
                                        wxSUNKEN_BORDER, "panel");
    previewWindow->SetBackgroundColour(*wxWHITE);
    previewColumn->Add(previewWindow, 1, wxGROW | wxALL, 3);

    top->AddStretchSpacer();
    // The two lines of text make the label two lines high while the dialog is fitted, which leaves
    // room for a message of that length.
    top->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxALL, 5);
    auto* buttons = CreateOkCancelHelpButtons(this);
    top->Add(buttons, 0, wxGROW | wxALL, 5);

    // Replaces the 150 by 130 dialog units given at construction as the least size, making the
    // preview square in dialog units. It has to happen before Create fits the dialog, or the fit
    // would use the smaller height.
    previewWindow->SetMinSize(ConvertDialogToPixels(wxSize(150, 150)));
    previewWindow->Layout();
}

// The three getters return tables with static lifetime, shared by all instances: callers neither
// free nor change them and read up to the end row.
const PropertyControlRow* hvnEditHoleDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditHoleDlg::GetDependencyTable() const
{
    return Dependencies;
}

const VisibilityRow* hvnEditHoleDlg::GetVisibilityTable() const
{
    return Visibility;
}

// Falls back to the default thickness in two cases: no element is being edited, or the element
// lies on no panel. An element on a 3 mm panel gives 3000.
std::int32_t hvnEditHoleDlg::EditedPanelThickness() const
{
    // The null test has to come first because PanelOf takes the element by reference. The shared
    // pointer keeps the panel alive while its thickness is read.
    if (element != nullptr)
        if (const std::shared_ptr<Halvorn::PWCore::Platte> panel = Halvorn::PWCore::PanelOf(*element))
            return panel->GetThickness();
    return Halvorn::PWCore::Platte::DefaultThickness;
}
