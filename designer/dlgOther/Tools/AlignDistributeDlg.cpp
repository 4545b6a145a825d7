// The align and distribute dialog: its controls, tables and the asking.
#include "dlgOther/Tools/AlignDistributeDlg.h"

#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Common/DialogControls.h"
#include "dlgOther/Tools/AlignElement.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace Ad = AlignDialogId;
namespace Id = ElementDialogId;

wxIMPLEMENT_DYNAMIC_CLASS(hvnAlignDistributeDlg, hvnEditElementDlg);

namespace {

// Links each control id to the property key it edits; the row with -1 ends the table. The keys
// must be spelled exactly as in TAlignElement, whose SetProperty ignores a key it does not know.
const PropertyControlRow PropertyControls[] = {
    {Ad::AlignHLeft, L"AlignHLeft"},     {Ad::AlignHCenter, L"AlignHCenter"}, {Ad::AlignHRight, L"AlignHRight"},
    {Ad::AlignHRef, L"AlignHRef"},       {Ad::AlignVTop, L"AlignVTop"},       {Ad::AlignVCenter, L"AlignVCenter"},
    {Ad::AlignVBottom, L"AlignVBottom"}, {Ad::AlignVRef, L"AlignVRef"},       {Ad::DistHLeft, L"DistHLeft"},
    {Ad::DistHCenter, L"DistHCenter"},   {Ad::DistHRight, L"DistHRight"},     {Ad::DistHRef, L"DistHRef"},
    {Ad::DistHWidth, L"DistHWidth"},     {Ad::DistVTop, L"DistVTop"},         {Ad::DistVCenter, L"DistVCenter"},
    {Ad::DistVBottom, L"DistVBottom"},   {Ad::DistVRef, L"DistVRef"},         {Ad::DistVHeight, L"DistVHeight"},
    {Ad::AlignRef, L"AlignRef"},         {Ad::DistRef, L"DistRef"},           {-1, nullptr},
};

// Each row names a control, then the controls to reload after it changes, and ends with -1.
// Ticking one mode can clear others in TAlignElement: with AlignHLeft ticked, ticking DistHCenter
// sets distH to 2 and alignH to 0, so the AlignHLeft box has to be reloaded to lose its tick.
// AlignRef and DistRef have no row because setting them changes no other property.
const DependencyRow Dependencies[] = {
    {{Ad::AlignHLeft, Id::AllControls, -1}},
    {{Ad::AlignHCenter, Id::AllControls, -1}},
    {{Ad::AlignHRight, Id::AllControls, -1}},
    {{Ad::AlignHRef, Id::AllControls, -1}},
    {{Ad::AlignVTop, Id::AllControls, -1}},
    {{Ad::AlignVCenter, Id::AllControls, -1}},
    {{Ad::AlignVBottom, Id::AllControls, -1}},
    {{Ad::AlignVRef, Id::AllControls, -1}},
    {{Ad::DistHLeft, Id::AllControls, -1}},
    {{Ad::DistHCenter, Id::AllControls, -1}},
    {{Ad::DistHRight, Id::AllControls, -1}},
    {{Ad::DistHRef, Id::AllControls, -1}},
    {{Ad::DistHWidth, Id::AllControls, -1}},
    {{Ad::DistVTop, Id::AllControls, -1}},
    {{Ad::DistVCenter, Id::AllControls, -1}},
    {{Ad::DistVBottom, Id::AllControls, -1}},
    {{Ad::DistVRef, Id::AllControls, -1}},
    {{Ad::DistVHeight, Id::AllControls, -1}},
    {{-1}},
};

// One check box for AddChecks: its control id and its label before translation, which is passed
// through T when the box is made.
struct Box {
    int id;
    const wchar_t* label;
};

// A heading with a line to its right.
void AddHeading(wxWindow* parent, wxSizer* into, const wxString& text)
{
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->Add(new wxStaticText(parent, wxID_STATIC, text), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    // Proportion 1 gives the line all the width that the text leaves.
    line->Add(new wxStaticLine(parent, wxID_STATIC), 1, wxALIGN_CENTER_VERTICAL);
    into->Add(line, 0, wxGROW | wxALL, 5);
}

// A box of check boxes, stacked or in one row.
wxStaticBoxSizer* AddChecks(wxWindow* parent, wxSizer* into, const wxString& label, std::initializer_list<Box> boxes,
                            int orientation)
{
    auto* group = new wxStaticBoxSizer(orientation, parent, label);
    // The check boxes are children of the static box and not of the surrounding window, the
    // parentage wxWidgets recommends for controls inside a wxStaticBoxSizer.
    for (const Box& box : boxes)
        group->Add(new wxCheckBox(group->GetStaticBox(), box.id, T(box.label)), 0, wxALL, 3);
    into->Add(group, 0, wxGROW | wxALL, 5);
    return group;
}

// Makes a single column of radio buttons in the order of the rows. That order has to agree with
// the value lists in AlignElement.cpp: for DistRef the rows selection, panel and panel with
// margins stand for 4, 2 and 3.
wxRadioBox* MakeRadios(wxWindow* parent, int id, const wxString& label, std::initializer_list<const wchar_t*> rows)
{
    wxArrayString labels;
    for (const wchar_t* row : rows)
        labels.Add(T(row));
    return new wxRadioBox(parent, id, label, wxDefaultPosition, wxDefaultSize, labels, 1, wxRA_SPECIFY_COLS);
}

} // namespace

hvnAlignDistributeDlg::hvnAlignDistributeDlg()
{
    // The window does not exist yet after this constructor; Create has to be called before the
    // dialog is asked for anything.
    Init();
}

hvnAlignDistributeDlg::hvnAlignDistributeDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& title,
                                             const wxPoint& pos, const wxSize& size, long style)
    : hvnEditElementDlg(host)
{
    Init();
    Create(parent, id, title, pos, size, style);
}

bool hvnAlignDistributeDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    // Keeps command events from the controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, title, pos, size, style, "dialogBox");
    CreateControls();
    // Has to come after CreateControls, because the least size is computed from the controls in
    // the sizer. Centring follows once that size is known.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

// Fills alignReference_ and distributePanel_, which AskAlignDistribute uses without a null test,
// so Create must have run before it.
void hvnAlignDistributeDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    AddHeading(this, top, T(L"Ausrichten"));
    auto* align = new wxBoxSizer(wxHORIZONTAL);
    top->Add(align, 0, wxGROW, 0);
    AddChecks(this, align, T(L"Horizontal"),
              {{Ad::AlignHLeft, L"&Links"},
               {Ad::AlignHCenter, L"&Zentrieren"},
               {Ad::AlignHRight, L"&Rechts"},
               {Ad::AlignHRef, L"&Bezugspunkte"}},
              wxVERTICAL);
    AddChecks(this, align, T(L"Vertikal"),
              {{Ad::AlignVTop, L"Obe&n"},
               {Ad::AlignVCenter, L"&Mitte"},
               {Ad::AlignVBottom, L"&Unten"},
               {Ad::AlignVRef, L"Bezugs&punkte"}},
              wxVERTICAL);
    // Kept as a member because it is switched on and off separately from the other controls; the
    // radio box for distribution needs no pointer, as it is hidden together with its panel.
    alignReference_ =
        MakeRadios(this, Ad::AlignRef, T(L"Ausrichten an"),
                   {L"Zuerst ausgew\u00e4hltem &Element", L"Zule&tzt ausgew\u00e4hltem Element", L"&Frontplatte"});
    align->Add(alignReference_, 0, wxALIGN_BOTTOM | wxALL, 5);

    // All distribution controls sit on a panel of their own, so one Show call hides or shows the
    // whole section.
    distributePanel_ = new wxPanel(this, Ad::DistributePanel);
    auto* distribute = new wxBoxSizer(wxVERTICAL);
    distributePanel_->SetSizer(distribute);
    AddHeading(distributePanel_, distribute, T(L"Verteilen"));
    AddChecks(distributePanel_, distribute, T(L"Horizontal"),
              {{Ad::DistHLeft, L"&Linker Rand"},
               {Ad::DistHCenter, L"&Mitte"},
               {Ad::DistHRight, L"&Rechter Rand"},
               {Ad::DistHWidth, L"Obje&ktbreite"},
               {Ad::DistHRef, L"&Bezugspunkte"}},
              wxHORIZONTAL);
    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    distribute->Add(lower, 0, wxGROW, 0);
    AddChecks(distributePanel_, lower, T(L"Vertikal"),
              {{Ad::DistVTop, L"Ob&erer Rand"},
               {Ad::DistVCenter, L"Mi&tte"},
               {Ad::DistVBottom, L"&Unterer Rand"},
               {Ad::DistVHeight, L"Objekth&\u00f6he"},
               {Ad::DistVRef, L"Bezugs&punkte"}},
              wxVERTICAL);
    lower->Add(MakeRadios(distributePanel_, Ad::DistRef, T(L"Verteilen \u00fcber die"),
                          {L"&Gr\u00f6\u00dfe der Auswahl", L"ge&samte Frontplatte", L"gesamte &Frontplatte mit Rand"}),
               0, wxALIGN_BOTTOM | wxALL, 5);
    top->Add(distributePanel_, 0, wxGROW, 0);
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxALL, 5);
}

std::unique_ptr<Halvorn::PWCore::Element> hvnAlignDistributeDlg::CreateWorkElement()
{
    return std::make_unique<TAlignElement>();
}

const PropertyControlRow* hvnAlignDistributeDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnAlignDistributeDlg::GetDependencyTable() const
{
    return Dependencies;
}

void hvnAlignDistributeDlg::PropertyToControl(int id, int exceptId)
{
    // The base goes first, so that the disabling below has the last word over any state the base
    // gives the control.
    hvnEditElementDlg::PropertyToControl(id, exceptId);
    // The pointer is null until CreateControls has made the radio box.
    if (alignReference_ != nullptr && !distribute_)
        alignReference_->Disable();
}

bool hvnAlignDistributeDlg::AskAlignDistribute(int& alignH, int& alignV, int& alignRef, int* distH, int* distV,
                                               int* distRef)
{
    // The work element has to be the TAlignElement that CreateWorkElement makes; with none or
    // another type the answer is false and no dialog appears.
    auto* memory = dynamic_cast<TAlignElement*>(workElement);
    if (memory == nullptr)
        return false;
    // Passing only one or two of the three pointers counts as passing none: the section is hidden
    // and nothing is written through them.
    const bool distribute = distH != nullptr && distV != nullptr && distRef != nullptr;
    memory->alignH = alignH;
    memory->alignV = alignV;
    memory->alignRef = alignRef;
    // Set before the dialog is shown, because PropertyToControl reads it at every load to decide
    // whether the alignment reference stays disabled.
    distribute_ = distribute;
    distributePanel_->Show(distribute);
    alignReference_->Enable(distribute);
    if (distribute) {
        memory->distH = *distH;
        memory->distV = *distV;
        memory->distRef = *distRef;
    } else {
        // Replaces the caller's reference. A caller that passes 0 without distribution values gets
        // 2 back after OK, since the disabled radio box offers no way to change it.
        memory->alignRef = 2;
    }
    // Sizers leave hidden windows out, so the least size differs with and without the distribute
    // section and is computed anew for each call.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Layout();
    if (ShowModal() != wxID_OK)
        return false;
    // The results come from the work element and not from the controls. After a cancel it may hold
    // edited values, but the caller's variables are untouched and the next call loads the
    // alignment values afresh.
    alignH = memory->alignH;
    alignV = memory->alignV;
    alignRef = memory->alignRef;
    if (distribute) {
        *distH = memory->distH;
        *distV = memory->distV;
        *distRef = memory->distRef;
    }
    return true;
}
