// The drill-hole dialog: its controls, layout and tables.
#include "dlgOther/Elements/EditHoleDlg.h"

#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Elements/PreviewPanel.h"

#include "Other/SpinCtrlDbl.h"
#include "Panel/Platte.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace Hd = HoleDialogId;
namespace Id = ElementDialogId;

wxIMPLEMENT_DYNAMIC_CLASS(hvnEditHoleDlg, hvnEditElementDlg);

namespace {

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

const VisibilityRow Visibility[] = {
    {{Hd::CountersinkGroup, Hd::FreeCountersink, -1}},
    {{Hd::ThreadGroup, Hd::FreeThread, -1}},
    {{Hd::MillAfterwards, Hd::MillAfterwards, -1}},
    {{-1}},
};

wxString T(const wchar_t* text)
{
    return wxGetTranslation(text);
}

// A number field as every field of the dialog starts: empty text, 0 to
// 1000000, value 0, the adaptive step, 2 digits.
wxSpinCtrlDbl* NumberField(wxWindow* parent, int id)
{
    return new wxSpinCtrlDbl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER, 0, 1000000,
                             0, -1.0, 2);
}

wxComboBox* ChoiceBox(wxWindow* parent, int id, const wxArrayString& items = {})
{
    return new wxComboBox(parent, id, items.empty() ? wxString() : items[0], wxDefaultPosition, wxDefaultSize, items,
                          wxCB_READONLY);
}

wxStaticText* Label(wxWindow* parent, const wxString& text, int id = wxID_STATIC)
{
    return new wxStaticText(parent, id, text);
}

} // namespace

hvnEditHoleDlg::hvnEditHoleDlg()
{
    Init();
    previewWindow = nullptr;
}

hvnEditHoleDlg::hvnEditHoleDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                               const wxSize& size, long style)
{
    Init();
    previewWindow = nullptr;
    Create(parent, id, caption, position, size, style);
}

bool hvnEditHoleDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                            const wxSize& size, long style)
{
    previewWindow = nullptr;
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void hvnEditHoleDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxALL, 5);
    auto* left = new wxBoxSizer(wxVERTICAL);
    row->Add(left, 0, wxALIGN_TOP | wxALL, 0);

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
    wxArrayString units;
    units.Add(T(L"Millimeter"));
    units.Add(T(L"Zoll"));
    diameterRow->Add(ChoiceBox(this, Id::Unit, units), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    grid->Add(diameterRow, 0, wxALIGN_CENTER_VERTICAL, 0);
    grid->AddSpacer(1);
    // (3) countersink
    grid->Add(Label(this, T(L"&Senkung:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    grid->Add(ChoiceBox(this, Hd::Countersink), 0, wxGROW | wxALL, 3);
    grid->Add(ChoiceBox(this, Hd::CountersinkSize), 0, wxGROW | wxALL, 3);
    // (4) thread
    grid->Add(Label(this, T(L"&Gewinde:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    grid->Add(ChoiceBox(this, Hd::Thread), 0, wxGROW | wxALL, 3);
    wxArrayString threadSizes;
    threadSizes.Add(L"M2,5");
    grid->Add(ChoiceBox(this, Hd::ThreadSize, threadSizes), 0, wxGROW | wxALL, 3);
    // (5) blind hole and depth
    grid->AddSpacer(1);
    auto* blindRow = new wxBoxSizer(wxHORIZONTAL);
    blindRow->Add(new wxCheckBox(this, Hd::BlindHole, T(L"Sa&ckloch")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    blindRow->AddStretchSpacer();
    blindRow->Add(Label(this, T(L"&Tiefe:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    blindRow->Add(NumberField(this, Hd::Depth), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    grid->Add(blindRow, 0, wxGROW, 0);
    grid->Add(Label(this, T(L"Millimeter"), Id::FirstUnitLabel), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    // (6) to (8) the flags
    grid->AddSpacer(1);
    grid->Add(new wxCheckBox(this, Hd::ReverseSide, T(L"Auf der R\u00fcckseite &platzieren")), 0, wxALL, 3);
    grid->AddSpacer(1);
    grid->AddSpacer(1);
    auto* millAfterwards =
        new wxCheckBox(this, Hd::MillAfterwards, T(L"Nach der Oberfl\u00e4chenveredelung fr\u00e4sen"));
    millAfterwards->SetToolTip(
        T(L"Dieses Element wird in einem weiteren Arbeitsgang nach dem Pulverbeschichten gefertigt"));
    grid->Add(millAfterwards, 0, wxALL, 3);
    grid->AddSpacer(1);
    grid->AddSpacer(1);
    auto* help = new wxCheckBox(this, Hd::HelpElement, T(L"Element nicht fertigen"));
    help->SetToolTip(T(L"Dieses Element wird in der Fertigung nicht ber\u00fccksichtigt."));
    grid->Add(help, 0, wxALL, 3);
    grid->AddSpacer(1);

    // The countersink group.
    auto* sinkPanel = new wxPanel(this, Hd::CountersinkGroup, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    left->Add(sinkPanel, 0, wxGROW | wxALL, 0);
    auto* sinkBox = new wxStaticBoxSizer(new wxStaticBox(sinkPanel, wxID_ANY, T(L"Senkungsparameter")), wxVERTICAL);
    sinkPanel->SetSizer(sinkBox);
    sinkBox->Add(new wxCheckBox(sinkPanel, Hd::FreeCountersink, T(L"&Freie Senkungs Parameter")), 0, wxALL, 3);
    auto* sinkGrid = new wxFlexGridSizer(4, 3, 0, 0);
    sinkBox->Add(sinkGrid, 0, wxALL, 0);
    const struct {
        const wchar_t* label;
        int field;
        int unit;
    } sinkRows[] = {{L"&Kegeldurchmesser:", Hd::ConeDiameter, 20103},
                    {L"&Bohrdurchmesser:", Hd::HoleDiameter, 20104},
                    {L"Flachse&nktiefe:", Hd::SinkDepth, 20105},
                    {L"Kegel&winkel:", Hd::ConeAngle, wxID_STATIC}};
    for (const auto& sinkRow : sinkRows) {
        sinkGrid->Add(Label(sinkPanel, T(sinkRow.label)), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        sinkGrid->Add(NumberField(sinkPanel, sinkRow.field), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        sinkGrid->Add(Label(sinkPanel, sinkRow.unit == wxID_STATIC ? T(L"Grad") : T(L"Millimeter"), sinkRow.unit), 0,
                      wxALIGN_CENTER_VERTICAL | wxALL, 3);
    }

    // The thread group, hidden until the visibility table shows it.
    auto* threadPanel = new wxPanel(this, Hd::ThreadGroup, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    threadPanel->Hide();
    left->Add(threadPanel, 0, wxGROW | wxALL, 0);
    auto* threadBox = new wxStaticBoxSizer(new wxStaticBox(threadPanel, wxID_ANY, T(L"Gewindeparameter")), wxVERTICAL);
    threadPanel->SetSizer(threadBox);
    threadBox->Add(new wxCheckBox(threadPanel, Hd::FreeThread, T(L"&Freie Gewinde Parameter")), 0, wxALL, 3);
    auto* threadGrid = new wxFlexGridSizer(1, 3, 0, 0);
    threadBox->Add(threadGrid, 0, wxALL, 0);
    threadGrid->Add(Label(threadPanel, T(L"St&eigung:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    threadGrid->Add(NumberField(threadPanel, Hd::Pitch), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    threadGrid->Add(Label(threadPanel, T(L"Millimeter"), 20102), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    left->Add(new wxButton(this, Id::EdgeMachining, T(L"Kantenbearbeitung >>>")), 0, wxGROW | wxALL, 3);

    // The preview column.
    auto* previewColumn = new wxBoxSizer(wxVERTICAL);
    row->Add(previewColumn, 1, wxGROW | wxSHAPED | wxALL, 3);
    previewColumn->Add(Label(this, T(L"Vorschau:")), 0, wxALIGN_LEFT | wxALL, 3);
    previewWindow = new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition, ConvertDialogToPixels(wxSize(150, 130)),
                                        wxSUNKEN_BORDER, "panel");
    previewWindow->SetBackgroundColour(*wxWHITE);
    previewColumn->Add(previewWindow, 1, wxGROW | wxALL, 3);

    top->AddStretchSpacer();
    top->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxALL, 5);
    auto* buttons = CreateOkCancelHelpButtons(this);
    top->Add(buttons, 0, wxGROW | wxALL, 5);

    previewWindow->SetMinSize(ConvertDialogToPixels(wxSize(150, 150)));
    previewWindow->Layout();
}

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

std::int32_t hvnEditHoleDlg::EditedPanelThickness() const
{
    if (element != nullptr)
        if (const std::shared_ptr<Halvorn::PWCore::Platte> panel = Halvorn::PWCore::PanelOf(*element))
            return panel->GetThickness();
    return Halvorn::PWCore::Platte::DefaultThickness;
}
