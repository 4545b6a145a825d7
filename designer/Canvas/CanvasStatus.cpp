// The canvas's hints in the status bar and its mouse cursors: what the
// current gesture expects, and a cursor for the mode, the tool and whether
// a move copies.
#include "Canvas/CanvasPlatte.h"

#include "Canvas/CanvasHost.h"
#include "Canvas/StatusHint.h"
#include "Canvas/ToolCursors.h"

#include "Other/LengthUnits.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementNames.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"

#include <cmath>

#include <wx/utils.h>

namespace {

// The first slot of each element tool's pair (Normal; Wire is the next).
int ToolSlot(int type, int parameter)
{
    switch (type) {
    case 3:
        return 7;
    case 4:
        return 9;
    case 9:
        return 11;
    case 11:
        return 13;
    case 5:
        return 15;
    case 13:
        return 17;
    case 7:
        return 19;
    case 6:
        return 21;
    case 8:
        return 23;
    case 10:
        // Type 10 is the one case that reads the parameter, and its slots do not follow the
        // parameter's order: 3 gives 25, 5 gives 27, 4 gives 29, and other values give -1.
        return parameter == 3 ? 25 : parameter == 5 ? 27 : parameter == 4 ? 29 : -1;
    case 14:
        return 31;
    case 12:
        return 33;
    case 15:
        return 35;
    default:
        return -1;
    }
}

} // namespace

// Gives the slot to ask the host's cursors for, or -1 for none. Slots come in pairs with the wire
// variant second, so inserting type 9 gives 11, and 12 with the cross wire.
int hvnCanvasPlatte::CursorIndex(int tool, int toolType, int toolParameter, bool wire, bool copying)
{
    const int variant = wire ? 1 : 0;
    // Copying is tested before the tool, so slots 0 and 1 win whatever tool is passed.
    if (copying)
        return variant;
    switch (tool) {
    case SelectionTool:
        // Selection has a slot for the wire variant only; without the wire, -1 leads UpdateCursor
        // to the standard cursor.
        return wire ? 2 : -1;
    case InsertionTool: {
        const int slot = ToolSlot(toolType, toolParameter);
        // A missing slot must be caught before the variant is added: -1 + 1 would be 0, the copy
        // cursor.
        return slot < 0 ? -1 : slot + variant;
    }
    case ZoomTool:
        return 3 + variant;
    case OriginTool:
        return 5 + variant;
    case MeasureTool:
        return 37 + variant;
    default:
        return -1;
    }
}

// Any nonzero argument sets the cursor for the whole application through wxSetCursor, 0 for this
// window alone.
void hvnCanvasPlatte::UpdateCursor(int global)
{
    const bool wire = view_->panel->GetSettings().CrossWire;
    // A move drag shows the selection's cursor, or the copy cursor with Ctrl.
    const int tool = move_.IsActive() ? SelectionTool : tool_.GetTool();
    // Ctrl counts only during a move. The key is read at this moment, so pressing or releasing it
    // shows once this method runs again.
    const int index = CursorIndex(tool, GetToolParameter(), GetEngravingShape(), wire,
                                  move_.IsActive() && wxGetKeyState(WXK_CONTROL));
    // The tool's own cursor is the host's; a canvas of no host, or of one
    // without cursors, shows the toolkit's.
    const ToolCursors* cursors = host_ != nullptr ? host_->Cursors() : nullptr;
    // The index is tested before the cast, since -1 would become a huge unsigned position.
    const wxCursor* toolCursor =
        cursors != nullptr && index >= 0 ? cursors->Get(static_cast<std::size_t>(index)) : nullptr;
    wxCursor cursor;
    // Without a cursor from the host, selection without the wire gets the standard one, all other
    // cases a cross, or a blank cursor when the cross wire is on.
    if (toolCursor != nullptr)
        cursor = *toolCursor;
    else if (tool == SelectionTool && !wire)
        cursor = *wxSTANDARD_CURSOR;
    else
        cursor = wxCursor(wire ? wxCURSOR_BLANK : wxCURSOR_CROSS);
    if (global != 0)
        wxSetCursor(cursor);
    else
        SetCursor(cursor);
}

// Gives the direction from start to end in degrees, by the sign of the coordinates as they stand.
// From (0, 0) to (0, -10) atan2 yields -90, which becomes 270; two equal points give 0.
double hvnCanvasPlatte::MeasureAngle(const Halvorn::Point<long, 3u>& start, const Halvorn::Point<long, 3u>& end)
{
    double angle =
        std::atan2(static_cast<double>(end.y - start.y), static_cast<double>(end.x - start.x)) * 180.0 / M_PI;
    if (angle < 0.0)
        angle += 360.0;
    return angle;
}

// Input modes other than mouse and relative to the snap point give an empty text.
wxString hvnCanvasPlatte::MeasureHint(int unit, const Halvorn::Point<long, 3u>& start,
                                      const Halvorn::Point<long, 3u>& end, int inputMode)
{
    const char* format = nullptr;
    if (inputMode == RelativeToSnapPointInput)
        format = "Abstand: %s   Winkel: %.1f°  Einrasten an Fangpunkten (Umschalten: Rechtsklick)";
    else if (inputMode == MouseInput)
        format = "Abstand: %s   Winkel: %.1f°  Kein Einrasten (Umschalten: Rechtsklick)";
    else
        return {};
    // Only x and y count. Differences of 3000 and 4000 give 5000; the result is rounded to a whole
    // number for FormatLength.
    const double distance = std::hypot(static_cast<double>(end.x - start.x), static_cast<double>(end.y - start.y));
    const wxString length = FormatLength(unit, static_cast<std::int32_t>(std::lround(distance)), true);
    // The German text is the lookup key for the translation, so changing it loses existing
    // translations; a translation must keep %s before %.1f to match the arguments.
    return wxString::Format(wxGetTranslation(wxString::FromUTF8(format)), length, MeasureAngle(start, end));
}

// The first hint that applies wins: the tool's own, then the selection, the held keys, the
// selection band and last the warning about help elements. The order of the tests is therefore the
// order of priority.
wxString hvnCanvasPlatte::StatusHintText(wxColour& colour) const
{
    // Set before any return, so that each path leaves a defined colour; only the warning replaces
    // it.
    colour = *wxBLACK;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    const wxString toolHint = current_->Hint();
    if (!toolHint.empty())
        return toolHint;
    const std::int32_t count = panel->GetSelectionCount();
    if (count > 1)
        return wxString::Format(wxGetTranslation(wxString::FromUTF8("%d Objekte ausgewählt")), count);
    if (count == 1) {
        // The count of 1 guarantees that there is a front element, and the type test below is what
        // permits the cast to Group.
        const Halvorn::PWCore::Element& element = *panel->GetSelection().front();
        if (element.GetType() == Halvorn::PWCore::ElementTypeNumber::Group)
            return wxString::Format(
                wxGetTranslation(wxString::FromUTF8("Gruppe von %ld Objekten ausgewählt")),
                static_cast<long>(static_cast<const Halvorn::PWCore::Group&>(element).GetMemberCount()));
        return wxString::Format(wxGetTranslation(wxString::FromUTF8("%s ausgewählt")),
                                Halvorn::PWCore::GetElementTypeName(static_cast<std::int32_t>(element.GetType())));
    }
    // Reached only with nothing selected, so the key hints never hide the selection's text.
    if (wxGetKeyState(WXK_CONTROL))
        return wxGetTranslation(wxString::FromUTF8("Strg + Linksklick: Element innerhalb von Gruppe direkt auswählen"));
    if (wxGetKeyState(WXK_ALT))
        return wxGetTranslation(wxString::FromUTF8("Alt + Linksklick: Kleinstes Element direkt auswählen"));
    if (band_.IsDrawn() && band_.GetShape() == RectangleBox && tool_.GetTool() == SelectionTool)
        return wxGetTranslation(wxString::FromUTF8(
            "Zum Auswählen Elemente von links vollständig umschließen / von rechts teilweise umschließen"));
    // This test walks the panel's elements; standing last, it runs only when no other hint
    // applies.
    if (ContainsHelpElement()) {
        colour = *wxRED;
        return wxGetTranslation(
            wxString::FromUTF8("Achtung: Diese Frontplatte enthält Elemente, die nicht gefertigt werden"));
    }
    return {};
}

// The visit does not stop at a hit. The callback can set the result but never clear it, so later
// elements do no harm.
bool hvnCanvasPlatte::ContainsHelpElement() const
{
    bool found = false;
    view_->panel->ForEachElement(
        [&found](Halvorn::PWCore::Element& element) {
            // Group members are visited on their own.
            if ((element.GetFlags() & Halvorn::PWCore::ElementFlags::HelpElement) != 0)
                found = true;
        },
        true);
    return found;
}

void hvnCanvasPlatte::UpdateStatusText()
{
    // While the host window is being destroyed, neither cursor nor status text is touched.
    if (host_ != nullptr && host_->HostWindow()->IsBeingDeleted())
        return;
    UpdateCursor(0);
    wxColour colour;
    const wxString text = StatusHintText(colour);
    // An empty text is passed on too, so that an earlier hint does not stay when none applies.
    SetStatusHint(host_, text, colour);
}
