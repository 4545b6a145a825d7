// The group dialog: its controls, the member picked in the preview or
// stepped to, and the frame around it.
#include "dlgOther/Elements/EditGroupDlg.h"

#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Common/DialogControls.h"
#include "dlgOther/Elements/PreviewPanel.h"
#include "dlgOther/Elements/RefPointBox.h"

#include "Other/SpinCtrlDbl.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Platte.h"

#include <wx/button.h>
#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace Gd = GroupDialogId;
namespace Id = ElementDialogId;
using Halvorn::PWCore::Group;
using Halvorn::PWCore::GroupReferenceKind::FromMember;

// Edits a group's angle and reference point on a work copy and lets the user pick the member that
// supplies the reference point. A click in the preview or a step button writes RefPoint or
// RefObjNo to the work group, updates it and runs OnValueChanged, which also sets the step
// buttons; StoreWorkCopy finally carries the result into the edited group. RefObjNo counts from 0
// in the order of ForEachDirectMember, and picking, stepping and framing all rely on that
// numbering. The handlers here use it only while RefPoint is FromMember.
wxIMPLEMENT_DYNAMIC_CLASS(hvnEditGroupDlg, hvnEditElementDlg);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnEditGroupDlg, hvnEditElementDlg)
    EVT_BUTTON(GroupDialogId::Previous, hvnEditGroupDlg::OnPreviousMember)
    EVT_BUTTON(GroupDialogId::Next, hvnEditGroupDlg::OnNextMember)
    EVT_RADIOBUTTON(GroupDialogId::MemberReference, hvnEditGroupDlg::OnMemberReference)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

// RefObjNo has no row because no control holds it; the handlers below write it to the work group
// directly.
const PropertyControlRow PropertyControls[] = {
    {Gd::Angle, L"Angle"},
    {Gd::RefPoint, L"RefPoint"},
    {-1, nullptr},
};

} // namespace

hvnEditGroupDlg::hvnEditGroupDlg()
{
    Init();
}

hvnEditGroupDlg::hvnEditGroupDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                 const wxPoint& position, const wxSize& size, long style)
    : hvnEditElementDlg(host)
{
    Init();
    // This constructor runs Create before a deriving class could set the flag, so it builds the
    // controls of this class. A dialog with its own controls takes the protected constructor and
    // calls Create itself.
    ownControlsSuppressed = false;
    Create(parent, id, caption, position, size, style);
}

bool hvnEditGroupDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                             const wxSize& size, long style)
{
    // Cleared before the base creates the window, so that a change reported before the controls
    // exist meets null pointers, which OnValueChanged tests for. A derived dialog must store its
    // own controls after this point, or they are lost here.
    previewWindow = nullptr;
    angleControl = nullptr;
    previousButton = nullptr;
    nextButton = nullptr;
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    if (!ownControlsSuppressed)
        CreateControls();
    // With the controls suppressed no sizer has been set here, hence the test for null.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void hvnEditGroupDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    top->Add(new wxStaticText(this, wxID_STATIC, T(L"Vorschau:")), 0, wxALIGN_LEFT | wxLEFT | wxRIGHT | wxTOP, 5);
    previewWindow =
        new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition, wxSize(-1, 243), wxSUNKEN_BORDER, "panel");
    previewWindow->SetBackgroundColour(*wxWHITE);
    top->Add(previewWindow, 1, wxGROW | wxALL, 5);

    auto* angleRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(angleRow, 0, wxALIGN_LEFT | wxALL, 0);
    angleRow->Add(new wxStaticText(this, wxID_STATIC, T(L"Dreh&winkel: ")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    angleControl = new wxSpinCtrlDbl(this, Gd::Angle, wxString(), wxDefaultPosition, wxSize(46, -1),
                                     wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER, -360, 360, 0, 15, 2, "DegSpinctrl");
    angleRow->Add(angleControl, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxStaticBoxSizer* refPoint = CreateRefPointBox(this, T(L"&Bezugspunkt"));
    // The controls below get the static box as parent, not the dialog, as wxWidgets expects of
    // windows placed in a static box sizer.
    wxStaticBox* box = refPoint->GetStaticBox();
    refPoint->Add(new wxStaticLine(box, wxID_STATIC, wxDefaultPosition, wxSize(-1, 30), wxLI_VERTICAL), 0,
                  wxGROW | wxALL, 5);
    auto* memberColumn = new wxBoxSizer(wxVERTICAL);
    refPoint->Add(memberColumn, 1, wxGROW | wxALL, 0);
    // Without wxRB_GROUP the button joins the radio group begun before it in the same box, so
    // choosing it clears the others. It must therefore be created after them and with the same
    // parent.
    memberColumn->Add(new wxRadioButton(box, Gd::MemberReference, T(L"Bezugspunkt von einem &Element")), 0,
                      wxALIGN_LEFT | wxALL, 5);
    memberColumn->AddStretchSpacer();
    auto* steps = new wxBoxSizer(wxHORIZONTAL);
    memberColumn->Add(steps, 0, wxGROW | wxALL, 0);
    previousButton = new wxButton(box, Gd::Previous, T(L"<< &Voheriges"));
    nextButton = new wxButton(box, Gd::Next, T(L"&N\u00e4chstes >>"));
    steps->Add(previousButton, 1, wxALL, 5);
    steps->Add(nextButton, 1, wxALL, 5);
    top->Add(refPoint, 0, wxGROW | wxALL, 5);

    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxALL, 5);

    // Replaces the 243 pixels given above by a height that follows the font: with characters 16
    // pixels high, 150 units are 150 * 16 / 8 = 300 pixels. This has to happen before Create takes
    // the size hints.
    previewWindow->SetMinSize(wxSize(previewWindow->GetMinSize().x, ConvertDialogToPixels(wxSize(0, 150)).y));
    previewWindow->Layout();
    // Overrides the step of 15 given to the constructor, so one arrow press takes 30 to 31 and not
    // to 45.
    angleControl->SetIncrement(1.0);
    angleControl->SetFormat("%.2f");
}

const PropertyControlRow* hvnEditGroupDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

Group* hvnEditGroupDlg::WorkGroup() const
{
    // Gives null both without a work copy and for an element that is no group, so one test covers
    // both cases in the callers.
    return dynamic_cast<Group*>(workElement);
}

void hvnEditGroupDlg::OnValueChanged(int id)
{
    // The base goes first, so the buttons are set from the values its change flow leaves in the
    // work group.
    hvnEditElementDlg::OnValueChanged(id);
    const Group* group = WorkGroup();
    if (group == nullptr)
        return;
    // With three members, number 0 enables only the next button, 1 enables both and 2 only the
    // previous one, as 2 + 1 is not below 3. Any other kind of reference point disables both.
    const bool fromMember = GetPropertyInt(*group, "RefPoint") == FromMember;
    const std::int32_t number = GetPropertyInt(*group, "RefObjNo");
    if (previousButton != nullptr)
        previousButton->Enable(fromMember && number > 0);
    if (nextButton != nullptr)
        nextButton->Enable(fromMember && number + 1 < group->GetMemberCount());
}

// Checks neither the group nor the index: both step handlers have done so before they call. The -1
// stands in place of a control id, since no control holds this value.
void hvnEditGroupDlg::ChooseMember(std::int32_t index)
{
    Group* group = WorkGroup();
    group->SetPropertyInt("RefObjNo", index);
    group->Update();
    OnValueChanged(-1);
    modified = true;
}

void hvnEditGroupDlg::OnPreviousMember(wxCommandEvent&)
{
    const Group* group = WorkGroup();
    // Tested again here, so the handler does not depend on the button's enabled state being up to
    // date.
    if (group == nullptr || GetPropertyInt(*group, "RefPoint") != FromMember)
        return;
    const std::int32_t number = GetPropertyInt(*group, "RefObjNo");
    if (number > 0)
        ChooseMember(number - 1);
}

void hvnEditGroupDlg::OnNextMember(wxCommandEvent&)
{
    const Group* group = WorkGroup();
    if (group == nullptr || GetPropertyInt(*group, "RefPoint") != FromMember)
        return;
    const std::int32_t number = GetPropertyInt(*group, "RefObjNo");
    // The last member is the end: of three members, 1 leads to 2, and 2 stays.
    if (number + 1 < group->GetMemberCount())
        ChooseMember(number + 1);
}

// Writes RefObjNo back with its own value, so that the group's setter runs for it once RefPoint is
// FromMember. That holds only because the base has stored the radio group beforehand.
void hvnEditGroupDlg::OnMemberReference(wxCommandEvent& event)
{
    // The base's handler, bound to the radio button, has stored the group.
    if (Group* group = WorkGroup(); group != nullptr && GetPropertyInt(*group, "RefPoint") == FromMember)
        group->SetPropertyInt("RefObjNo", GetPropertyInt(*group, "RefObjNo"));
    event.Skip();
}

void hvnEditGroupDlg::OnPreviewMouse(wxMouseEvent& event)
{
    // True for the press alone, so moving with the button held or letting it go picks nothing.
    if (!event.LeftDown())
        return;
    Group* group = WorkGroup();
    if (group == nullptr || !previewPanel)
        return;
    // The event gives window pixels, whereas members are hit-tested in panel coordinates.
    const Halvorn::PWCore::Element::Position point =
        previewPanel->ToPanel(Halvorn::PWCore::Element::Position(event.GetX(), event.GetY()));
    std::int32_t index = 0;
    std::int32_t picked = -1;
    // The callback cannot end the walk, so the test for picked below 0 keeps the first hit: with
    // members 1 and 3 under the pointer, 1 stays. The index advances for hits and misses alike,
    // which keeps it equal to RefObjNo.
    group->ForEachDirectMember([&](Halvorn::PWCore::Element& member) {
        if (picked < 0 && member.HitTest(point))
            picked = index;
        ++index;
    });
    if (picked >= 0) {
        group->SetPropertyInt("RefPoint", FromMember);
        group->SetPropertyInt("RefObjNo", picked);
        group->Update();
        // The click changed the property without touching the radio buttons, so they are brought
        // into line here. The step buttons need no such call, as RefPoint is already FromMember
        // there.
        PropertyToControl(Gd::RefPoint, -1);
        OnValueChanged(-1);
        modified = true;
    }
    if (wxWindow* preview = FindWindow(Id::Preview))
        preview->Refresh(true);
}

void hvnEditGroupDlg::StoreWorkCopy()
{
    if (auto* group = dynamic_cast<Group*>(element); group != nullptr && workElement != nullptr) {
        // Copies into the existing group instead of replacing it, so pointers to the edited
        // element stay valid.
        group->CopyFrom(*workElement);
        group->Update();
    }
}

wxRect hvnEditGroupDlg::GetReferenceFrame() const
{
    const Group* group = WorkGroup();
    if (group == nullptr || !previewPanel || GetPropertyInt(*group, "RefPoint") != FromMember)
        return wxRect();
    const std::int32_t number = GetPropertyInt(*group, "RefObjNo");
    const Halvorn::PWCore::Element* member = nullptr;
    std::int32_t index = 0;
    // Numbers the members as the click handler does. A negative number or one past the last member
    // matches none, and the frame stays empty.
    group->ForEachDirectMember([&](const Halvorn::PWCore::Element& candidate) {
        if (index++ == number)
            member = &candidate;
    });
    if (member == nullptr)
        return wxRect();
    using Position = Halvorn::PWCore::Element::Position;
    const Position position = member->GetPosition();
    const Position offset = member->GetRefOffset();
    const Position size = member->GetSize();
    // The position is that of the member's reference point, so the offset leads back to the
    // corner: position (50, 40), offset (10, 5) and size (30, 20) give corners (40, 35) and (70,
    // 55).
    const Position lowerLeft(position.x - offset.x, position.y - offset.y);
    const Position upperRight(lowerLeft.x + size.x, lowerLeft.y + size.y);
    const Position one = previewPanel->ToScreen(lowerLeft);
    const Position two = previewPanel->ToScreen(upperRight);
    const long x1 = one.x;
    const long y1 = one.y;
    const long x2 = two.x;
    const long y2 = two.y;
    // Origin (x1 - 1, y1 + 3), size (x2 - x1 + 4) x (y2 - y1 - 4): the
    // screen's y grows down, so the height is negative; normalised.
    wxRect frame(static_cast<int>(x1 - 1), static_cast<int>(y1 + 3), static_cast<int>(x2 - x1 + 4),
                 static_cast<int>(y2 - y1 - 4));
    if (frame.width < 0) {
        frame.x += frame.width;
        frame.width = -frame.width;
    }
    // Corners at screen (100, 200) and (160, 150) give y 203 and height -54, turned here into y
    // 149 and height 54. Without this step IsEmpty would hold for such a frame and DrawPreview
    // would skip it.
    if (frame.height < 0) {
        frame.y += frame.height;
        frame.height = -frame.height;
    }
    return frame;
}

void hvnEditGroupDlg::DrawPreview(wxDC& dc)
{
    // The base paints first, so the frame lies on top of the elements.
    hvnEditElementDlg::DrawPreview(dc);
    const wxRect frame = GetReferenceFrame();
    if (frame.IsEmpty())
        return;
    dc.SetPen(wxPen(wxColour(255, 0, 0), 2, wxPENSTYLE_SOLID));
    // DrawRectangle fills with the current brush; a solid one would cover the framed member.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(frame);
}
