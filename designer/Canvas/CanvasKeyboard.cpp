// The canvas's keyboard while it has the focus: the modifier keys, the
// arrows that nudge the selection, "M" for typed coordinates, the keypad
// for the origin (and the order positions in administrator mode), Enter,
// Esc, "<" and ">", F5, Ctrl+Tab between documents and the administrator's
// closing keys; the keys the menus show without Ctrl or Alt; and the loss
// of the focus.
#include "Canvas/CanvasPlatte.h"

#include "Canvas/CanvasHost.h"

#include "IO/Orders/OrderInfo.h"
#include "IO/Orders/OrderLine.h"
#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Objects/Contour.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"

#include <cmath>

#include <wx/accel.h>
#include <wx/event.h>

namespace {

// The keypad digit of the key (with or without Num Lock), -1 for another
// key.
int KeypadDigit(int code)
{
    // With Num Lock off the keypad sends its own navigation codes, distinct from those of the
    // cursor block. Keypad 4 is therefore a digit here in both states, while WXK_LEFT of the
    // cursor block nudges the selection.
    switch (code) {
    case WXK_NUMPAD0:
    case WXK_NUMPAD_INSERT:
        return 0;
    case WXK_NUMPAD1:
    case WXK_NUMPAD_END:
        return 1;
    case WXK_NUMPAD2:
    case WXK_NUMPAD_DOWN:
        return 2;
    case WXK_NUMPAD3:
    case WXK_NUMPAD_PAGEDOWN:
        return 3;
    case WXK_NUMPAD4:
    case WXK_NUMPAD_LEFT:
        return 4;
    case WXK_NUMPAD5:
    case WXK_NUMPAD_BEGIN:
        return 5;
    case WXK_NUMPAD6:
    case WXK_NUMPAD_RIGHT:
        return 6;
    case WXK_NUMPAD7:
    case WXK_NUMPAD_HOME:
        return 7;
    case WXK_NUMPAD8:
    case WXK_NUMPAD_UP:
        return 8;
    case WXK_NUMPAD9:
    case WXK_NUMPAD_PAGEUP:
        return 9;
    default:
        return -1;
    }
}

} // namespace

// The nine digits stand for the corners, edge middles and centre of the width by height rectangle,
// laid out as on the keypad: 1 is the zero corner, 9 the opposite one. Digits outside 1 to 9 give
// a default point.
Halvorn::Point<long, 3u> hvnCanvasPlatte::KeypadOrigin(int digit, long width, long height)
{
    if (digit < 1 || digit > 9)
        return {};
    // The remainder gives the column and the integer division the row, both 0 to 2, halved to 0,
    // 0.5 or 1. Digit 6 with width 100000 and height 50001: column 2 and row 1 give (100000,
    // 25001), the half rounded away from zero.
    const double fx = ((digit - 1) % 3) * 0.5;
    const double fy = ((digit - 1) / 3) * 0.5;
    return {static_cast<std::int32_t>(std::lround(width * fx)), static_cast<std::int32_t>(std::lround(height * fy))};
}

// Handles a key in a fixed order: document switching, "M", the modifier and command keys, then
// keypad digits and the menus' plain keys. Modifier presses go into keys_, which OnKeyUp takes
// back.
void hvnCanvasPlatte::OnKeyDown(wxKeyEvent& event)
{
    // Skipped from the start because wxWidgets sends no character event for a key-down that was
    // consumed, and OnChar needs those for Enter, Esc, "<" and ">". Branches that use a key up
    // call Skip(false).
    event.Skip();
    const int code = event.GetKeyCode();
    const bool admin = IsAdminMode(ProgramSettings().AdminFlags);
    Halvorn::PWCore::Platte& panel = *view_->panel;
    // A modifier can change in the middle of a move while the mouse stands still, so no mouse
    // event would bring the cursor and the drag picture up to date.
    const auto refreshMoveDrag = [this] {
        if (move_.IsActive()) {
            UpdateCursor(0);
            UpdateDragFeedback();
        }
    };
    if (code == WXK_TAB && event.ControlDown()) {
        event.Skip(false);
        if (host_ != nullptr) {
            if (event.ShiftDown())
                host_->SelectPreviousPage();
            else
                host_->SelectNextPage();
        }
        return;
    }
    // Shift and Ctrl leave the letter to the code further down. The host is asked for its active
    // canvas after ManualKey returns, so the focus goes to the canvas that is active then.
    if ((code == 'M' || code == 'm') && !event.ShiftDown() && !event.ControlDown()) {
        current_->ManualKey();
        if (host_ != nullptr && host_->ActiveCanvas() != nullptr)
            host_->ActiveCanvas()->SetFocus();
        return;
    }
    switch (code) {
    // A held key repeats its key-down event; the result of Press decides whether the drag is
    // refreshed. Shift, unlike Alt and Ctrl, leaves the status text alone.
    case WXK_SHIFT:
        if (keys_.Press(WXK_SHIFT))
            refreshMoveDrag();
        return;
    case WXK_ALT:
        keys_.Press(WXK_ALT);
        UpdateStatusText();
        return;
    case WXK_CONTROL:
        if (keys_.Press(WXK_CONTROL)) {
            UpdateStatusText();
            refreshMoveDrag();
        }
        return;
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_UP:
    case WXK_DOWN: {
        // With Ctrl, or with nothing selected, the arrow stays skipped and goes on to whoever else
        // handles it.
        if (event.ControlDown() || panel.GetSelectionCount() == 0)
            return;
        // The step is 1, or 5 with Shift, and y grows upwards: Shift+Down gives (0, -5), Left
        // alone (-1, 0).
        const int step = event.ShiftDown() ? 5 : 1;
        const int x = code == WXK_LEFT ? -step : code == WXK_RIGHT ? step : 0;
        const int y = code == WXK_UP ? step : code == WXK_DOWN ? -step : 0;
        NudgeSelection(x, y);
        event.Skip(false);
        return;
    }
    case WXK_F5:
        RecalcAndRefresh();
        return;
    case WXK_NUMPAD_ADD:
        if (admin && identity_.GetOrderNumber() >= 1)
            OpenNextFreeRevision();
        return;
    case WXK_NUMPAD_SUBTRACT:
        if (admin) {
            event.Skip(false);
            // Queued instead of closed at once: closing the page here could destroy this canvas
            // while its own key handler is still running. wxQueueEvent takes ownership of the
            // event.
            if (host_ != nullptr)
                wxQueueEvent(host_->HostWindow(), new wxCommandEvent(wxEVT_MENU, wxID_CLOSE));
        }
        return;
    case WXK_BACK:
        if (admin) {
            event.Skip(false);
            if (host_ != nullptr) {
                auto* command = new wxCommandEvent(wxEVT_MENU, wxID_CLOSE_ALL);
                // With Ctrl the command carries this canvas as its client data, by which the
                // receiver can tell the two forms apart.
                if (event.ControlDown())
                    command->SetClientData(this);
                wxQueueEvent(host_->HostWindow(), command);
            }
        }
        return;
    default:
        break;
    }
    const int digit = KeypadDigit(code);
    if (digit < 0) {
        // The window's input method takes letters before the menus' own
        // accelerators see them: the keys the menus show without Ctrl or
        // Alt run their command from here.
        if (!event.ControlDown() && !event.AltDown() && !event.MetaDown() && host_ != nullptr &&
            host_->RunPlainKeyShortcut(code, event.ShiftDown() ? wxACCEL_SHIFT : 0))
            event.Skip(false);
        return;
    }
    // The current tool has the first claim on digits 1 to 9; a digit it takes opens no order
    // position. Zero is not offered to it.
    if (digit >= 1 && current_->TakeKeypadDigit(digit))
        return;
    if (admin && host_ != nullptr)
        host_->OpenPositionByKey(digit == 0 ? 10 : digit);
}

// Works from the lines the host holds at the moment and does nothing when they belong to another
// order than this document or lack its line.
void hvnCanvasPlatte::OpenNextFreeRevision()
{
    const OrderInfo* info = host_ != nullptr ? host_->OrderLines() : nullptr;
    if (info == nullptr || info->OrderNumber() != identity_.GetOrderNumber())
        return;
    const OrderLine* line = info->FindLine(identity_.GetOrderLine());
    if (line == nullptr)
        return;
    // The search starts from the line's "max_rev". The host needs no check here, since info came
    // from it. A result of zero or less opens nothing.
    const int revision =
        host_->FindFreeRevision(identity_.GetOrderNumber(), identity_.GetOrderLine(), line->GetInt("max_rev"));
    if (revision > 0)
        host_->OpenOrderPosition(identity_.GetOrderLine(), identity_.GetOrderTestLevel(), revision);
}

// The counterpart of OnKeyDown for the modifiers: a release in the middle of a move refreshes the
// cursor and the drag just as the press did. Keys without a case are skipped and travel on.
void hvnCanvasPlatte::OnKeyUp(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    switch (code) {
    case 'M':
    case 'm':
        return;
    case WXK_SHIFT:
        if (keys_.Release(WXK_SHIFT)) {
            if (move_.IsActive()) {
                UpdateCursor(0);
                UpdateDragFeedback();
            }
        }
        return;
    case WXK_ALT:
        keys_.Release(WXK_ALT);
        UpdateStatusText();
        return;
    case WXK_CONTROL:
        if (keys_.Release(WXK_CONTROL)) {
            UpdateStatusText();
            if (move_.IsActive()) {
                UpdateCursor(0);
                UpdateDragFeedback();
            }
        }
        return;
    default:
        event.Skip();
        return;
    }
}

// Gets the keys that OnKeyDown let pass as skipped. Enter with a modifier is passed on, without
// one it edits the selection.
void hvnCanvasPlatte::OnChar(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER) {
        if (event.ShiftDown() || event.ControlDown() || event.AltDown() || event.MetaDown()) {
            event.Skip();
            return;
        }
        EditSelection();
        return;
    }
    switch (code) {
    case WXK_ESCAPE:
        // Cancels a pending choice among overlapping elements; without one EndHighlight returns at
        // once.
        EndHighlight(true);
        return;
    case '$':
        if (!IsAdminMode(ProgramSettings().AdminFlags)) {
            event.Skip();
            return;
        }
        {
            hvnContourFiles& files = view_->panel->GetContourFiles();
            // The cast gives null for files that are not contours, and these are passed over. The
            // recalculation after the loop comes once for all cleared contours.
            for (std::int32_t i = 0; i < files.GetCount(); ++i)
                if (auto* contour = dynamic_cast<hvnContour*>(files.GetFile(i)))
                    contour->ClearDerivedContours();
        }
        RecalcAndRefresh();
        return;
    // Both keys zoom at the mouse position with reciprocal factors, 2.0 here and 0.5 for ">".
    case '<':
        ZoomAt(mouse_.GetVirtual().x, mouse_.GetVirtual().y, 2.0, true);
        return;
    case '>':
        ZoomAt(mouse_.GetVirtual().x, mouse_.GetVirtual().y, 0.5, true);
        return;
    default:
        event.Skip();
        return;
    }
}
