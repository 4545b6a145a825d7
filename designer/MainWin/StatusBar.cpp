/*
 * Runs a status bar in which two fields act as drop-down buttons. Mouse moves and clicks from the
 * bar and from the two arrow bitmaps meet in HitTest, which raises a field through HighlightField;
 * a click then opens the raised field's menu through a replaceable opener. Choices in the grid
 * menu are applied here to the active canvas's panel settings, after which the frame refreshes its
 * command states. UpdateGridAndUnit carries the settings the other way, into field texts and check
 * marks, and switches inactive_, which the mouse handlers check first.
 */
#include "MainWin/StatusBar.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/Actions/ActionLayouts.h"
#include "MainWin/Actions/ActionMenus.h"
#include "MainWin/Actions/GridPresets.h"
#include "MainWin/MainWin.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/ResourceBitmaps.h"

#include "Other/LengthUnits.h"
#include "Panel/Model/PanelSettings.h"
#include "Panel/Platte.h"

#include <algorithm>
#include <array>
#include <utility>

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

void PopUpOnBar(StatusBar& bar, wxMenu& menu, const wxPoint& where)
{
    bar.PopupMenu(&menu, where);
}

} // namespace

StatusBar::StatusBar(MainFrame& frame, wxWindowID id)
    : wxStatusBar(&frame, id, wxSTB_DEFAULT_STYLE, "statusBar"), frame_(frame), opener_(&PopUpOnBar)
{
    SetFieldsCount(5);
    // Must come before the measuring below, because the grid field is sized by the entries of this
    // menu.
    CreateGridMenu();
    arrow_ = LoadResourceBitmap(frame.Settings(), "Images/DropDownArrow.png");
    const int arrowWidth = arrow_.IsOk() ? arrow_.GetWidth() : 0;

    wxClientDC dc(this);
    dc.SetFont(GetFont());
    const auto width = [&dc](const wxString& text) { return dc.GetTextExtent(text).GetWidth(); };
    // The grid field as it shows in the program's language: "Gitter: " with
    // the widest entry of its menu.
    int gridWidth = width(wxString("Gitter: Benutzer..."));
    for (const wxMenuItem* item : gridMenu_->GetMenuItems())
        gridWidth = std::max(gridWidth, width(_("Gitter: ") + item->GetItemLabelText()));
    // Texts of 140, 20, 150 and 110 pixels with an arrow of 12 give widths of 150, 42, 160 and
    // 132; -1 lets the last field take what remains. hintPosition_ is then 484 + 45 = 529.
    const int widths[5] = {
        width("X(9999,99), Y(9999,99)") + 10,
        width("mm") + arrowWidth + 10,
        width("DX(9999,99), DY(9999,99)") + 10,
        gridWidth + arrowWidth + 10,
        -1,
    };
    SetStatusWidths(5, widths);
    hintPosition_ = widths[0] + widths[1] + widths[2] + widths[3] + 45;

    unitsMenu_ = BuildActionMenu(UnitsMenuLayout());

    // The arrows are child windows and receive the mouse events over them, so the bar's handlers
    // are bound to them as well.
    for (const int arrowId : {GridArrowId, UnitArrowId}) {
        auto* arrow = new wxStaticBitmap(this, arrowId, arrow_, wxDefaultPosition, wxDefaultSize, 0, "staticBitmap");
        arrow->Bind(wxEVT_MOTION, &StatusBar::OnMouseMotion, this);
        arrow->Bind(wxEVT_LEFT_DOWN, &StatusBar::OnLeftDown, this);
        arrow->Bind(wxEVT_ENTER_WINDOW, &StatusBar::OnArrowEnter, this);
    }
    PlaceArrows();

    pointerOnArrow_ = false;
    const int heightOfM = dc.GetTextExtent("M").GetHeight();
    // A hint wider than its field ends in an ellipsis, the whole hint in the
    // label's tip.
    hint_ = new wxStaticText(this, wxID_ANY, wxString(), wxPoint(hintPosition_, (GetClientSize().y - heightOfM) / 2),
                             wxDefaultSize, wxST_ELLIPSIZE_END | wxST_NO_AUTORESIZE, "staticText");
    hint_->Show();
    PlaceHint();

    Bind(wxEVT_MOTION, &StatusBar::OnMouseMotion, this);
    Bind(wxEVT_LEFT_DOWN, &StatusBar::OnLeftDown, this);
    Bind(wxEVT_LEAVE_WINDOW, &StatusBar::OnMouseLeave, this);
    Bind(wxEVT_SIZE, &StatusBar::OnSize, this);
}

StatusBar::~StatusBar()
{
    // Both menus are only popped up and never attached to a menu bar, so nothing else deletes
    // them.
    delete gridMenu_;
    delete unitsMenu_;
}

void StatusBar::CreateGridMenu()
{
    gridMenu_ = new wxMenu;
    // Preset n gets the id 20000 + n, so n = 3 is 20003. The ids must stay below GridUser, where
    // the check-mark loop in UpdateGridAndUnit ends.
    for (std::size_t n = 0; n < GridPresets().size(); ++n)
        gridMenu_->AppendCheckItem(
            GridPresetFirst + static_cast<int>(n),
            FormatLength(GridPresets()[n].unit, static_cast<std::int32_t>(GridPresets()[n].spacing), true), wxString());
    AppendActionRows(gridMenu_, GridMenuLayout());
    // The range includes both ends, so one handler serves the presets, GridUser and GridOff.
    gridMenu_->Bind(wxEVT_MENU, &StatusBar::OnGridMenu, this, GridPresetFirst, GridOff);
}

void StatusBar::PlaceArrows()
{
    wxWindow* gridArrow = FindWindow(GridArrowId);
    wxWindow* unitArrow = FindWindow(UnitArrowId);
    if (gridArrow == nullptr || unitArrow == nullptr)
        return;
    const wxSize arrowSize = arrow_.IsOk() ? arrow_.GetSize() : wxSize(0, 0);
    wxRect field;
    GetFieldRect(GridField, field);
    const int y = arrow_.IsOk() ? field.y + (field.height - arrowSize.y) / 2 : field.y + field.height / 2;
    // Sits at the right end of the field: x 300, width 132 and an arrow of 12 give 300 + 132 - 1 -
    // 12 = 419. Without a loaded picture the arrow size counts as 0.
    gridArrow->Move(field.x + field.width - 1 - arrowSize.x, y);
    GetFieldRect(UnitField, field);
    unitArrow->Move(field.x + field.width - 1 - arrowSize.x, y);
}

void StatusBar::OnSize(wxSizeEvent&)
{
    PlaceArrows();
    PlaceHint();
}

void StatusBar::PlaceHint()
{
    if (hint_ == nullptr)
        return;
    wxRect field;
    if (!GetFieldRect(HintField, field))
        return;
    const int height = hint_->GetBestSize().y;
    // Starts 4 pixels into the field or at hintPosition_, whichever is further right. With x at
    // 529 and the field's right edge at 800 the label is 267 wide; a field too narrow gives 0, not
    // a negative width.
    const int x = std::max(field.x + 4, hintPosition_);
    hint_->SetSize(x, field.y + (field.height - height) / 2, std::max(field.GetRight() - 4 - x, 0), height);
}

void StatusBar::ShowHint(const wxString& text, const wxColour& colour)
{
    hint_->SetForegroundColour(colour);
    // A label takes "&" as a mnemonic mark, so "A&B" is passed as "A&&B"; the tip below gets the
    // plain text.
    hint_->SetLabel(wxControl::EscapeMnemonics(text));
    if (text.empty())
        hint_->UnsetToolTip();
    else
        hint_->SetToolTip(text);
    PlaceHint();
}

void StatusBar::HighlightField(int field)
{
    const int target = field == UnitField || field == GridField ? field : -1;
    // Keeps a stream of motion events within one field from setting the styles again each time.
    if (target == highlighted_)
        return;
    int styles[5];
    for (int i = 0; i < 5; ++i)
        styles[i] = i == target ? wxSB_RAISED : wxSB_NORMAL;
    SetStatusStyles(5, styles);
    highlighted_ = target;
}

void StatusBar::HitTest(wxMouseEvent& event)
{
    if (inactive_) {
        HighlightField(-1);
        return;
    }
    // Arrows are told by their id, because their event positions are relative to the arrow and not
    // to the bar.
    if (event.GetId() == GridArrowId) {
        HighlightField(GridField);
        return;
    }
    if (event.GetId() == UnitArrowId) {
        HighlightField(UnitField);
        return;
    }
    pointerOnArrow_ = false;
    for (int i = 0; i < 5; ++i) {
        wxRect field;
        if (GetFieldRect(i, field) && field.Contains(event.GetPosition())) {
            HighlightField(i);
            return;
        }
    }
}

void StatusBar::OnMouseMotion(wxMouseEvent& event)
{
    event.Skip();
    HitTest(event);
}

void StatusBar::OnLeftDown(wxMouseEvent& event)
{
    if (inactive_)
        return;
    event.Skip();
    // Brings highlighted_ up to date for a click inside a field, even when no motion came before
    // it.
    HitTest(event);
    pointerOnArrow_ = false;
    ClickField(highlighted_);
}

void StatusBar::ClickField(int field)
{
    if (inactive_ || (field != GridField && field != UnitField))
        return;
    wxRect rect;
    GetFieldRect(field, rect);
    opener_(*this, field == GridField ? *gridMenu_ : *unitsMenu_, rect.GetTopLeft());
    // The toolkit's popup returns only once the menu is closed, so the field stays raised while
    // its menu is open.
    HighlightField(-1);
}

void StatusBar::SetMenuOpener(MenuOpener opener)
{
    // Calling an empty std::function would throw, so opener_ is kept non-empty.
    opener_ = opener ? std::move(opener) : MenuOpener(&PopUpOnBar);
}

void StatusBar::OnMouseLeave(wxMouseEvent&)
{
    // The pointer went onto an arrow: the highlight stays.
    if (!pointerOnArrow_ && highlighted_ != -1) {
        const int styles[5] = {wxSB_NORMAL, wxSB_NORMAL, wxSB_NORMAL, wxSB_NORMAL, wxSB_NORMAL};
        SetStatusStyles(5, styles);
        highlighted_ = -1;
    }
    pointerOnArrow_ = false;
}

void StatusBar::OnArrowEnter(wxMouseEvent& event)
{
    if (inactive_) {
        HighlightField(-1);
        return;
    }
    HighlightField(event.GetId() == GridArrowId ? GridField : UnitField);
    event.Skip();
    // OnMouseLeave reads this flag and then clears it, so it holds the highlight for one leave
    // only.
    pointerOnArrow_ = true;
}

void StatusBar::OnGridMenu(wxCommandEvent& event)
{
    ApplyGridCommand(event.GetId());
    event.Skip();
}

void StatusBar::ApplyGridCommand(int id)
{
    if (frame_.ActiveCanvas() == nullptr)
        return;
    Halvorn::PWCore::PanelSettings& settings = frame_.ActiveCanvas()->GetPanel()->GetSettings();
    // The id maps back to its preset by subtraction: 20002 is index 2.
    if (id >= GridPresetFirst && id < GridPresetFirst + static_cast<int>(GridPresets().size())) {
        const long spacing = GridPresets()[static_cast<std::size_t>(id - GridPresetFirst)].spacing;
        settings.GridSize.x = spacing;
        settings.GridSize.y = spacing;
        settings.GridOffset.x = 0;
        settings.GridOffset.y = 0;
        settings.GridOn = true;
        frame_.ActiveCanvas()->RecalcAndRefresh();
    } else if (id == GridOff) {
        settings.GridOn = !settings.GridOn;
    } else if (id == GridUser) {
        wxCommandEvent options(wxEVT_MENU, Cmd::Options);
        // Handled before the call returns, so the command states are refreshed after the options
        // command has run.
        frame_.ProcessWindowEvent(options);
    }
    frame_.UpdateCommandStates();
}

void StatusBar::UpdateGridAndUnit(const Halvorn::PWCore::PanelSettings* settings)
{
    // Since inactive_ starts out true, null before the first document writes nothing. After a
    // document the first null resets both texts, and further ones change nothing.
    if (settings == nullptr) {
        // Before the first document the fields stay empty.
        if (!inactive_) {
            SetStatusText(_("Gitter: "), GridField);
            SetStatusText(wxString(), UnitField);
        }
        inactive_ = true;
        return;
    }
    inactive_ = false;
    // An id of the grid menu. When it is GridUser or GridOff, the loop below unchecks every
    // preset.
    const int chosen = ShownGridEntry(*settings);
    SetStatusText(_("Gitter: ") + wxMenuItem::GetLabelText(gridMenu_->GetLabel(chosen)), GridField);
    // The presets are no commands; "Benutzer...", "Aus" and the units menu
    // follow their actions' conditions.
    for (int id = GridPresetFirst; id < GridUser; ++id)
        gridMenu_->Check(id, id == chosen);
    // Any value of Units other than 0 shows the inch mark.
    SetStatusText(settings->Units == 0 ? wxString("mm") : wxString(" \""), UnitField);
}
