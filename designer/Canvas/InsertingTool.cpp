/*
 * Turns a left press or a typed coordinate into a new element on the panel. A press opens the
 * coordinate dialog, starts a size drag that the left release finishes, or inserts at once. The
 * dialog and the immediate insertion both end in InsertElement, which passes macros and DXF
 * contours on to the canvas or its host and creates other types in the panel.
 */
#include "Canvas/InsertingTool.h"

#include "Canvas/CanvasHost.h"
#include "Canvas/CanvasPlatte.h"
#include "Canvas/StatusHint.h"

#include "dlgOther/Tools/EditKoordDlg.h"

#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/event.h>
#include <wx/intl.h>

namespace {

namespace Types = Halvorn::PWCore::ElementTypeNumber;

} // namespace

void InsertingTool::Press(const wxMouseEvent&)
{
    if (canvas_.RefuseMissingSnapPoint())
        return;
    if (canvas_.TypesFromSnapPoint()) {
        PlaceAt(&canvas_.GetSnapPoint());
        return;
    }
    const int type = insertion_.GetElementType();
    // -1 stands for no size drag. Engraving shapes 3, 4 and 5 drag a line, a rectangle and an
    // ellipse; an engraving of shape 2 keeps -1 and is inserted by the press itself.
    int shape = -1;
    if (type == static_cast<int>(Types::Hole))
        shape = hvnCanvasPlatte::EllipseBox;
    else if (type == static_cast<int>(Types::RectHole))
        shape = hvnCanvasPlatte::RectangleBox;
    else if (type == static_cast<int>(Types::GravurItem) && insertion_.GetEngravingShape() >= 3 &&
             insertion_.GetEngravingShape() <= 5)
        shape = insertion_.GetEngravingShape() == 3   ? hvnCanvasPlatte::LineBox
                : insertion_.GetEngravingShape() == 4 ? hvnCanvasPlatte::RectangleBox
                                                      : hvnCanvasPlatte::EllipseBox;
    // While the capture is active even a hole skips the size drag and goes straight to the
    // insertion below.
    if (shape >= 0 && !canvas_.IsCaptureActive()) {
        canvas_.BeginBoxDrag(hvnCanvasPlatte::PlaceElement, shape, canvas_.GetGridSnappedPosition(),
                             canvas_.GetMouseVirtualPosition(), type == static_cast<int>(Types::Hole));
        return;
    }
    InsertElement(canvas_.CaughtSnapPointOr(canvas_.GetGridSnappedPosition()), true);
}

void InsertingTool::Handle(const wxMouseEvent& event)
{
    if (event.LeftUp() && canvas_.IsBoxDragActive())
        canvas_.FinishDrag(event.ShiftDown(), event.ControlDown(), false);
}

void InsertingTool::PlaceAt(const Halvorn::Point<long, 3u>* point)
{
    Halvorn::Point<long, 3u> position = point != nullptr ? *point : insertion_.GetLastTypedPosition();
    if (!canvas_.AskPosition(hvnEditKoordDlg::InsertPosition, position, nullptr, nullptr))
        return;
    // Reached only after the dialog was confirmed, so a cancelled entry keeps the earlier typed
    // position as the next start.
    insertion_.SetLastTypedPosition(position);
    InsertElement(position, false);
}

wxString InsertingTool::Hint() const
{
    return wxString::Format(
        wxGetTranslation(wxString::FromUTF8("%s einfügen: Bezugspunkt bestimmen ('M': manuelle Koordinateneingabe)")),
        insertion_.GetName());
}

void InsertingTool::InsertElement(const Halvorn::Point<long, 3u>& point, bool select)
{
    const int type = insertion_.GetElementType();
    if (type == static_cast<int>(Types::MacroObject)) {
        canvas_.InsertSelectedMacro(point);
        return;
    }
    if (type == static_cast<int>(Types::DXFContour)) {
        if (canvas_.Host() != nullptr)
            canvas_.Host()->ImportFreeContour(point);
        return;
    }
    SetStatusHint(canvas_.Host(), wxString(), *wxBLACK);
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = canvas_.GetPanel();
    // This copy must be taken before CreateElement, which changes the selection; it is what the
    // branch without select puts back.
    const std::vector<Halvorn::PWCore::Element*> before = panel->GetSelection();
    Halvorn::PWCore::Element* created =
        panel->CreateElement(static_cast<std::uint32_t>(type), insertion_.GetEngravingShape(), point, true);
    // Without a new element the function ends before the selection is touched or the canvas is
    // told of a change.
    if (created == nullptr)
        return;
    if (select) {
        panel->ClearSelection(0);
        panel->SelectElement(created, false, true, false);
    } else {
        // The panel's insertion selects the new element: a typed position
        // leaves the selection as it was.
        panel->SetSelection(before);
    }
    canvas_.PanelChanged(false);
    if (select)
        canvas_.ApplyHelpElementRule(*created);
}
