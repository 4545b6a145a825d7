// The canvas's mouse: the dispatch of every mouse event to the current
// tool, the choice among overlapping elements, what the tools ask of the
// snap catch and the selection, and the positions typed into the
// coordinate dialog.
#include "Canvas/CanvasPlatte.h"

#include "Canvas/CanvasHost.h"

#include "dlgOther/Common/SelectElementDlg.h"
#include "dlgOther/Tools/EditKoordDlg.h"

#include "Display/GripList.h"
#include "Other/LengthUnits.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementNames.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

namespace {

using Pt = Halvorn::Point<long, 3u>;

constexpr int CoordinateDialogId = 10092;

// The sum and the difference carry x and y alone; the third coordinate is not taken over.
Pt Sum(const Pt& a, const Pt& b)
{
    return {static_cast<std::int32_t>(a.x + b.x), static_cast<std::int32_t>(a.y + b.y)};
}

Pt Difference(const Pt& a, const Pt& b)
{
    return {static_cast<std::int32_t>(a.x - b.x), static_cast<std::int32_t>(a.y - b.y)};
}

void ShowInStatusField(CanvasHost* host, const wxString& text, int field)
{
    if (host != nullptr)
        host->ShowStatusText(text, field);
}

} // namespace

// Passes an event through stages in a fixed order, several of which can end it: wheel, a running
// candidate choice, an ignored release, panning. What is left reaches the current tool. The mouse
// position is updated first because the stages after it read it from mouse_.
void hvnCanvasPlatte::OnMouseEvent(wxMouseEvent& event)
{
    // Skipped so that the toolkit's own handling, such as giving the focus on a click, still takes
    // place.
    event.Skip();
    if (updatesSuppressed_)
        return;
    UpdateMousePosition(event.GetX(), event.GetY());
    if (event.GetEventType() == wxEVT_MOUSEWHEEL && event.GetWheelRotation() != 0) {
        HandleWheel(event);
        return;
    }
    const Halvorn::PWCore::Platte& panel = *view_->panel;
    const int unit = panel.GetSettings().Units;
    // Positions are shown relative to the panel's origin: a snapped x of 12000 with the origin at
    // 2000 shows the length 10000 in the panel's unit.
    const Pt shown = Difference(mouse_.GetSnapped(), panel.GetSettings().Origin);
    ShowInStatusField(host_,
                      "X(" + FormatLength(unit, static_cast<std::int32_t>(shown.x), false) + "), Y(" +
                          FormatLength(unit, static_cast<std::int32_t>(shown.y), false) + ")",
                      0);
    if (snap_.IsActive() && !panning_.IsRunning())
        RunSnapSearch(mouse_.GetPanelPoint());
    if (move_.IsActive()) {
        // The modifiers are taken from the mouse event as well, since a key pressed or released
        // while another window had the focus sent this canvas no key event.
        keys_.Follow(event.ControlDown(), event.ShiftDown());
        // The move goes on while a button is held. A release drops the macro, and so does a later
        // event that finds the left button up, which covers a release that happened outside the
        // canvas. The event then continues to the stages below.
        if (event.Dragging() || (!event.ButtonUp() && wxGetMouseState().LeftIsDown()))
            UpdateDragFeedback();
        else
            DropMacro();
    }
    // While a choice is open a left press takes the highlighted candidate and a right press moves
    // to the next; other events end here too, so the tool sees none of them. A quick second right
    // press arrives as a double click and therefore counts as well.
    if (choice_.IsActive()) {
        if (event.LeftDown())
            EndHighlight(false);
        else if (event.RightDown() || event.RightDClick())
            HighlightNextCandidate();
        return;
    }
    // The press that ended a choice returned above without reaching the tool, so its release must
    // not reach the tool alone.
    const bool ignored = choice_.TakeIgnoredRelease(event.LeftUp());
    if (ignored)
        return;
    if (!panning_.IsRunning())
        DoBox(event.ShiftDown(), event.ControlDown());
    if (HandlePanning(event))
        return;

    if (event.LeftDown())
        current_->Press(event);
    else
        current_->Handle(event);
}

// True tells the caller to stop: the snap catch is on but has found nothing, and the user has been
// told. With the snap catch off the answer is false.
bool hvnCanvasPlatte::RefuseMissingSnapPoint() const
{
    if (!snap_.IsActive() || snap_.IsFound())
        return false;
    wxMessageBox(wxGetTranslation(wxString::FromUTF8("Konnte keine gültige Position fangen!")),
                 wxGetTranslation("Keine Position gefunden"), wxOK | wxICON_ERROR);
    return true;
}

bool hvnCanvasPlatte::TypesFromSnapPoint() const
{
    return snap_.IsActive() && snap_.IsFound() && tool_.GetInputMode() == RelativeToSnapPointInput;
}

// Also true on a grip, which can lie outside the selection box. The box is tested in panel
// coordinates and the grips in virtual ones; HitTest gives an index, so 0 is already a hit.
bool hvnCanvasPlatte::IsMouseOnSelection() const
{
    const Halvorn::PWCore::Platte& panel = *view_->panel;
    return panel.IsInSelectionBox(mouse_.GetPanelPoint()) ||
           (selection_.GetGrips() != nullptr &&
            selection_.GetGrips()->HitTest(panel, Pt{mouse_.GetVirtual().x, mouse_.GetVirtual().y}) >= 0);
}

// Works on the hits collected before the call. None clears the selection, one is taken at once,
// and several start a choice that EndHighlight finishes.
void hvnCanvasPlatte::BeginCandidateChoice()
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    if (choice_.GetCount() <= 0) {
        // With Shift the user is extending the selection, so a click that hits nothing leaves it
        // as it is.
        if (!choice_.WasShiftHeld()) {
            panel->ClearSelection(0);
            UpdateSelectionFrame(false);
            if (host_ != nullptr)
                host_->UpdateCommandStates();
            UpdateStatusText();
        }
        return;
    }
    // Must come before the single-hit case: EndHighlight does nothing unless a choice is active.
    choice_.Begin();
    if (choice_.GetCount() == 1) {
        EndHighlight(false);
        return;
    }
    UpdateHighlight(false);
    hvnSelectElementDlg* picker = ElementPickerOf(this);
    if (picker == nullptr)
        return;
    // Marks the picker as working for this canvas; HighlightNextCandidate and EndHighlight touch
    // it only while that holds.
    picker->SetChooser(this);
    const wxSize size = picker->GetSize();
    // The picker opens a third of its size right of and below the mouse. If it would pass the
    // screen's edge it moves back by 5/3 of its size, to the other side with the same gap: width
    // 300, mouse at 1800 and right edge 1919 give 1900, then 1400, so it ends at 1700.
    wxPoint place = wxGetMousePosition() + wxPoint(size.GetWidth() / 3, size.GetHeight() / 3);
    const int display = wxDisplay::GetFromPoint(wxGetMousePosition());
    // Display 0 stands in when the mouse position belongs to no display.
    const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    if (place.x + size.GetWidth() > screen.GetRight())
        place.x -= 5 * size.GetWidth() / 3;
    if (place.y + size.GetHeight() > screen.GetBottom())
        place.y -= 5 * size.GetHeight() / 3;
    picker->Move(place);
    picker->Show();
    // The keyboard stays with the main window.
    if (wxTheApp != nullptr && wxTheApp->GetTopWindow() != nullptr)
        wxTheApp->GetTopWindow()->Raise();
}

wxArrayString hvnCanvasPlatte::CandidateNames() const
{
    wxArrayString names;
    // One name per hit in the order of the hit list, with an empty one for a null entry, so that a
    // row number is also the candidate's index.
    for (const Halvorn::PWCore::Element* element : view_->panel->GetHitList())
        names.Add(element == nullptr
                      ? wxString()
                      : Halvorn::PWCore::GetElementTypeName(static_cast<std::int32_t>(element->GetType())));
    return names;
}

void hvnCanvasPlatte::HighlightNextCandidate()
{
    if (!choice_.HighlightNext())
        return;
    hvnSelectElementDlg* picker = ElementPickerOf(this);
    if (picker != nullptr && picker->GetChooser() == this)
        picker->SelectRow(choice_.GetHighlighted());
    UpdateHighlight(false);
}

// Finishes the choice, taking the highlighted candidate or, with cancel, leaving the selection
// unchanged. Frame, status text, commands and property pane are refreshed in both cases.
void hvnCanvasPlatte::EndHighlight(bool cancel)
{
    if (!choice_.IsActive())
        return;
    const int index = choice_.End();
    hvnSelectElementDlg* picker = ElementPickerOf(this);
    if (picker != nullptr && picker->GetChooser() == this) {
        picker->Hide();
        picker->SetChooser(nullptr);
    }
    UpdateHighlight(false);
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    const std::vector<Halvorn::PWCore::Element*>& candidates = panel->GetHitList();
    // The index comes from the choice and the list from the panel, so the range is checked, and a
    // null entry selects nothing.
    if (!cancel && index >= 0 && index < static_cast<int>(candidates.size()) && candidates[index] != nullptr) {
        Halvorn::PWCore::Element* candidate = candidates[static_cast<std::size_t>(index)];
        // With Shift the candidate joins the selection. Its members and ancestors are deselected
        // first, so that no element is selected both by itself and through its group.
        if (choice_.WasShiftHeld()) {
            panel->DeselectMembers(candidate);
            panel->DeselectAncestors(candidate);
            panel->SelectElement(candidate, true, true, false);
        } else {
            panel->ClearSelection(0);
            panel->SelectElement(candidate, false, true, false);
        }
    }
    UpdateSelectionFrame(false);
    UpdateStatusText();
    if (host_ != nullptr)
        host_->UpdateCommandStates();
    UpdatePropertyPane(true);
}

void hvnCanvasPlatte::PlaceAtManualPosition(const Halvorn::Point<long, 3u>* point)
{
    current_->PlaceAt(point);
}

void hvnCanvasPlatte::ManualCoordinateEntry()
{
    // No point is known yet, so the tool is given null in place of one.
    PlaceAtManualPosition(nullptr);
}

bool hvnCanvasPlatte::AskPosition(int mode, Halvorn::Point<long, 3u>& position, bool* copy, int* angle)
{
    const Halvorn::PWCore::Platte& panel = *view_->panel;
    const Pt origin = panel.GetSettings().Origin;
    hvnEditKoordDlg dialog(dialogs_, nullptr, CoordinateDialogId, wxGetTranslation("Bezugspunkt festlegen"),
                           wxDefaultPosition, wxSize(266, 184), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    // The dialog works relative to the panel's origin: x 12000 with the origin at 2000 appears as
    // 10000, and a typed 15000 comes back as 17000.
    Pt relative = Difference(position, origin);
    // The dialog writes to the relative copy, so a cancelled entry leaves the caller's position
    // untouched. The copy and angle pointers go straight to the dialog.
    if (!dialog.AskNewPosition(mode, relative, relative, panel.GetSettings().Units, copy, angle))
        return false;
    position = Sum(relative, origin);
    return true;
}
