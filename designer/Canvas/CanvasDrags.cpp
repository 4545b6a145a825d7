// The canvas's rubber bands (a line, a rectangle or an ellipse from the
// press point to the mouse, with their constraints), the end of a box drag
// by its purpose, the rectangle a resize grip spans while it is dragged,
// and the move drags with their drop.
#include "Canvas/CanvasPlatte.h"

#include "Canvas/StatusHint.h"

#include "Canvas/CanvasHost.h"

#include "dlgOther/Panes/ElementErrorDlg.h"

#include "Display/GripList.h"
#include "Other/LengthUnits.h"
#include "Other/UserNotices.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

namespace {

Halvorn::Point<long, 3u> At(long x, long y)
{
    return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

// The side moved so that the reference point keeps its relative place: m
// + (h - m) / o, truncated toward zero; unmoved (side) for o of 0.
long KeepRelative(long side, long m, long h, double o, bool towardsLower)
{
    // An o of 0 means that the reference point lies on the first side or that the box has no
    // extent in this direction; no quotient exists then, and the side keeps its value.
    if (o == 0.0 || !std::isfinite(o))
        return side;
    // With towardsLower false, a box from 0 to 100 and its reference point at 25 give o = 0.25.
    // Dragging the first side to -10 puts the other at -10 + 35 / 0.25 = 130, and 25 is again a
    // quarter of the way from -10 to 130.
    const double value = towardsLower ? m - (m - h) / o : m + (h - m) / o;
    if (!std::isfinite(value))
        return side;
    return static_cast<long>(value);
}

} // namespace

Halvorn::Point<long, 3u> hvnCanvasPlatte::ConstrainBoxEnd(int shape, const Halvorn::Point<long, 3u>& start,
                                                          const Halvorn::Point<long, 3u>& end)
{
    return RubberBand::ConstrainEnd(shape, start, end);
}

void hvnCanvasPlatte::ComputeResizeRect(const ResizeDrag& drag, Halvorn::Point<long, 3u>& first,
                                        Halvorn::Point<long, 3u>& second)
{
    // The box before the drag: d and c are the x and y of its first corner, a and b those of its
    // second. The cases below replace only the sides their grip moves.
    const long d = drag.gripBoxFirst.x;
    const long c = drag.gripBoxFirst.y;
    const long a = drag.gripBoxSecond.x;
    const long b = drag.gripBoxSecond.y;
    const Halvorn::Point<long, 3u>& g = drag.moved;
    const Halvorn::Point<long, 3u>& p = drag.constrained;
    // Corner grips (1, 3, 5, 7) follow the free point q unless the drag is proportional; side
    // grips (2, 4, 6, 8) take the one coordinate they move from the constrained point p.
    const Halvorn::Point<long, 3u>& q = drag.proportional ? p : g;
    // Without height or width (an engraved line) the ratio is left alone.
    const bool hasRatio = a != d && b != c;
    // u is width over height. It is used only where correct is set, which needs hasRatio, so the
    // divisions by u below never meet a zero.
    const double u = hasRatio ? static_cast<double>(a - d) / static_cast<double>(b - c) : 0.0;
    const bool correct = drag.proportional && hasRatio;
    switch (drag.gripType) {
    case 1:
        first = q;
        second = At(a, b);
        break;
    case 2:
        first = At(p.x, c);
        second = At(a, b);
        // A side grip changes one dimension, and the other is derived from it. For a box of 200 by
        // 100, u is 2; pulling the left side to -100 makes it 300 wide, so first.y becomes 100 -
        // 150 = -50 and the height 150.
        if (correct)
            first.y = static_cast<std::int32_t>(b - std::lround((a - p.x) / u));
        break;
    case 3:
        first = At(q.x, c);
        second = At(a, q.y);
        break;
    case 4:
        first = At(d, c);
        second = At(a, p.y);
        // Here the height leads: with the same 200 by 100 box at the origin, raising p.y to 150
        // gives second.x = 0 + 150 * 2 = 300.
        if (correct)
            second.x = static_cast<std::int32_t>(d + std::lround((p.y - c) * u));
        break;
    case 5:
        first = At(d, c);
        second = q;
        break;
    case 6:
        first = At(d, c);
        second = At(p.x, b);
        if (correct)
            first.y = static_cast<std::int32_t>(b - std::lround((p.x - d) / u));
        break;
    case 7:
        first = At(d, q.y);
        second = At(q.x, b);
        break;
    case 8:
        first = At(d, p.y);
        second = At(a, b);
        if (correct)
            second.x = static_cast<std::int32_t>(d + std::lround((b - p.y) * u));
        break;
    // An unknown grip type gives back the unchanged box and skips the step about the reference
    // point as well.
    default:
        first = At(d, c);
        second = At(a, b);
        return;
    }
    if (!drag.aboutReferencePoint)
        return;
    const Halvorn::Point<long, 3u>& h = drag.referencePoint;
    // The reference point's place as a fraction of the original box, counted from the first
    // corner: x of 25 in a box from 0 to 100 gives 0.25. It is taken from the old sides, not from
    // those already moved above. A side without length gives 0, which KeepRelative answers with
    // the unmoved side.
    const double ox = a != d ? static_cast<double>(h.x - d) / static_cast<double>(a - d) : 0.0;
    const double oy = b != c ? static_cast<double>(h.y - c) / static_cast<double>(b - c) : 0.0;
    const auto set = [](std::int32_t& side, long value) { side = static_cast<std::int32_t>(value); };
    // This runs after the proportional correction, because the moved side it starts from may be
    // one that the correction has just set.
    switch (drag.gripType) {
    case 1:
    case 2:
        set(second.x, KeepRelative(second.x, first.x, h.x, ox, false));
        set(second.y, KeepRelative(second.y, first.y, h.y, oy, false));
        break;
    case 4:
    case 5:
        set(first.x, KeepRelative(first.x, second.x, h.x, ox, true));
        set(first.y, KeepRelative(first.y, second.y, h.y, oy, true));
        break;
    case 3:
        set(second.x, KeepRelative(second.x, q.x, h.x, ox, false));
        set(first.y, KeepRelative(first.y, q.y, h.y, oy, true));
        break;
    case 6:
    case 7:
    case 8: {
        // The sides that lead: for grip 6 first.y and for grip 8 second.x may hold the value from
        // the proportional correction, so they are read back from the result and not from the
        // mouse point.
        const long x = drag.gripType == 6 ? p.x : drag.gripType == 7 ? q.x : second.x;
        const long y = drag.gripType == 6 ? first.y : drag.gripType == 7 ? q.y : p.y;
        set(first.x, KeepRelative(first.x, x, h.x, ox, true));
        set(second.y, KeepRelative(second.y, y, h.y, oy, false));
        break;
    }
    default:
        break;
    }
}

void hvnCanvasPlatte::BeginBox(int shape, const Halvorn::Point<long, 3u>& start, const wxPoint& startPixel,
                               bool constrain)
{
    // A band of kind NoBox has no purpose of its own: FinishDrag would end it without selecting,
    // zooming or creating. The caller collects its corners with FinishBox.
    band_.Begin(NoBox, shape, start, startPixel, constrain);
}

void hvnCanvasPlatte::BeginBoxDrag(int kind, int shape, const Halvorn::Point<long, 3u>& start,
                                   const wxPoint& startPixel, bool constrain)
{
    band_.Begin(kind, shape, start, startPixel, constrain);
}

void hvnCanvasPlatte::FinishDrag(bool shift, bool ctrl, bool alt)
{
    if (!band_.IsActive())
        return;
    // Kind, start and pixel are copied while the band still runs, since FinishBox ends it and they
    // are needed afterwards.
    const int kind = band_.GetKind();
    const Halvorn::Point<long, 3u> start = band_.GetStart();
    const wxPoint pixel = band_.GetPixel();
    // The band is moved once more to its own raw end so that the keys held at the release decide
    // its final form. It has to be the raw end: the constraint would otherwise be applied to a
    // point already constrained. Shift does not centre a selection box.
    DoBox(band_.GetRawEnd(), pixel, shift && kind != SelectBox, ctrl);
    Halvorn::Point<long, 3u> first;
    Halvorn::Point<long, 3u> second;
    const bool moved = FinishBox(first, second);
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    // Makes a newly created element the only selected one. The help rule comes last, because it
    // may change which elements are displayed and bring up a hint. Null, when nothing was created,
    // leaves the selection as it was.
    const auto select = [&](Halvorn::PWCore::Element* created, bool helpRule) {
        if (created == nullptr)
            return;
        panel->ClearSelection(0);
        panel->SelectElement(created, false, true, false);
        UpdateSelectionFrame(false);
        PanelChanged(false);
        if (helpRule)
            ApplyHelpElementRule(*created);
    };
    if (moved) {
        switch (kind) {
        case SelectBox:
            // The last argument is true only while the panel shows its help elements and Alt is
            // not held.
            panel->SelectInRect(first, second, !alt && panel->GetSettings().ShowHelpElements);
            UpdatePropertyPane(true);
            break;
        case ZoomBox: {
            // The corners are panel coordinates, whereas the zoom takes pixels, so both are
            // converted with the scale still in force.
            const Halvorn::Point<long, 3u> a = panel->ToScreen(first);
            const Halvorn::Point<long, 3u> b = panel->ToScreen(second);
            ZoomToPixelRect(wxPoint(static_cast<int>(a.x), static_cast<int>(a.y)),
                            wxPoint(static_cast<int>(b.x), static_cast<int>(b.y)));
            break;
        }
        case PlaceElement:
            select(panel->CreateElementByDrag(static_cast<std::uint32_t>(GetToolParameter()), GetEngravingShape(),
                                              first, second, panel->GetSettings().Units),
                   true);
            break;
        default:
            break;
        }
        UpdateSelectionFrame(false);
        UpdateStatusText();
        if (host_ != nullptr)
            host_->UpdateCommandStates();
        return;
    }
    // From here on the press was a click without a drag. The point caught by the snap search goes
    // before the press point.
    const Halvorn::Point<long, 3u> point = snap_.CaughtOr(start);
    switch (kind) {
    case ZoomBox:
        ZoomAt(pixel.x, pixel.y, 2.0, true);
        break;
    case PlaceElement:
        SetStatusHint(host_, wxString(), *wxBLACK);
        select(panel->CreateElement(static_cast<std::uint32_t>(GetToolParameter()), GetEngravingShape(), point, true),
               false);
        break;
    case SelectBox:
        UpdatePropertyPane(true);
        break;
    default:
        break;
    }
}

void hvnCanvasPlatte::BeginDrag(int kind, int shape, bool constrain)
{
    // The band's present start is the default; it survives only for a measuring line that is
    // already running, or for a kind not handled below.
    Halvorn::Point<long, 3u> start = band_.GetStart();
    switch (kind) {
    case SelectBox:
    case ZoomBox:
        start = mouse_.GetPanelPoint();
        break;
    case PlaceElement:
        start = mouse_.GetSnapped();
        break;
    case MeasureLine:
        // Beginning again while a measuring line runs keeps its start and makes no new snap
        // search, so the line stays anchored where it began. A first call anchors it at the snap
        // point found, or else at the mouse.
        if (!(band_.IsActive() && band_.GetKind() == MeasureLine)) {
            RunSnapSearch(mouse_.GetPanelPoint());
            start = snap_.IsFound() ? snap_.GetPoint() : mouse_.GetPanelPoint();
        }
        break;
    default:
        break;
    }
    BeginBoxDrag(kind, shape, start, mouse_.GetVirtual(), constrain);
    if (kind == MeasureLine)
        measuring_.LineStarted(start);
}

void hvnCanvasPlatte::DoBox(bool centred, bool constrain)
{
    if (!band_.IsActive())
        return;
    // An element being placed follows the snapped mouse point; selection and zoom boxes follow the
    // mouse itself.
    if (band_.GetKind() != MeasureLine) {
        DoBox(band_.GetKind() == PlaceElement ? mouse_.GetSnapped() : mouse_.GetPanelPoint(), mouse_.GetVirtual(),
              centred, constrain);
        return;
    }
    // The line ends at the snap point found at the mouse.
    RunSnapSearch(mouse_.GetPanelPoint());
    const Halvorn::Point<long, 3u> end = snap_.IsFound() ? snap_.GetPoint() : mouse_.GetPanelPoint();
    // While the snap point holds the end in place, mouse moves change nothing, and the repaint and
    // the status text are spared. The first call goes through even so, as nothing is drawn yet.
    if (band_.IsDrawn() && end == band_.GetEnd())
        return;
    // A measuring line is neither centred nor constrained, so its end is the point found above,
    // which the comparison before relies on.
    DoBox(end, mouse_.GetVirtual(), false, false);
    measuring_.LineMoved(end);
    UpdateStatusText();
}

// Keeps a new element from being created out of sight: it switches the display of help elements on
// for a help element, and ends the display of help elements alone for a regular one. When the
// element is visible already, nothing changes and no hint comes up.
void hvnCanvasPlatte::ApplyHelpElementRule(const Halvorn::PWCore::Element& created)
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    const bool help = (created.GetFlags() & Halvorn::PWCore::ElementFlags::HelpElement) != 0;
    if (help && !panel->GetShowHelpElements()) {
        panel->SetShowHelpElements(true);
        RecalcAndRefresh();
        ShowHintMessage(ProgramSettings(), 10002, false, this);
    } else if (!help && panel->GetShowOnlyHelpElements()) {
        panel->SetShowOnlyHelpElements(false);
        RecalcAndRefresh();
        ShowHintMessage(ProgramSettings(), 10004, false, this);
    }
}

void hvnCanvasPlatte::DoBox(const Halvorn::Point<long, 3u>& end, const wxPoint& pixel, bool centred, bool constrain)
{
    if (!band_.IsActive())
        return;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    // The pixel area spanned by two panel points. The corners are sorted because a drag may run in
    // any direction; two pixels are added on each side for the outline. Pixels (10, 40) and (30,
    // 20) give 10 to 30 by 20 to 40, widened to 8 to 32 by 18 to 42.
    const auto areaOf = [&panel](const Halvorn::Point<long, 3u>& p1, const Halvorn::Point<long, 3u>& p2) {
        const Halvorn::Point<long, 3u> a = panel->ToScreen(p1);
        const Halvorn::Point<long, 3u> b = panel->ToScreen(p2);
        return wxRect(wxPoint(static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y))),
                      wxPoint(static_cast<int>(std::max(a.x, b.x)), static_cast<int>(std::max(a.y, b.y))))
            .Inflate(2, 2);
    };
    const bool wasDrawn = band_.IsDrawn();
    // The old area must be invalidated before MoveEnd, which replaces the corners it is computed
    // from; otherwise remains of the former band would stay on the canvas.
    if (wasDrawn)
        RefreshVirtual(areaOf(band_.GetDrawnFirst(), band_.GetEnd()));
    band_.MoveEnd(end, pixel, centred, constrain);
    if (!band_.IsDrawn())
        return;
    // The drawn first corner is used and not the press point, since the two can differ when the
    // band is centred.
    const Halvorn::Point<long, 3u> from = band_.GetDrawnFirst();
    const Halvorn::Point<long, 3u> last = band_.GetEnd();
    RefreshVirtual(areaOf(from, last));
    // The first box of a selection drag brings its hint.
    if (!wasDrawn)
        UpdateStatusText();
    // The differences keep their sign: a band from x 500 to x 300 is shown with a DX of -200 in
    // panel units, formatted in the panel's unit.
    ShowDragSize(At(last.x - from.x, last.y - from.y));
}

bool hvnCanvasPlatte::FinishBox(Halvorn::Point<long, 3u>& first, Halvorn::Point<long, 3u>& second)
{
    if (!band_.IsActive())
        return false;
    // The band's area is invalidated while its corners can still be asked for; Finish comes after
    // that.
    if (band_.IsDrawn()) {
        const Halvorn::Point<long, 3u> a = view_->panel->ToScreen(band_.GetDrawnFirst());
        const Halvorn::Point<long, 3u> b = view_->panel->ToScreen(band_.GetEnd());
        RefreshVirtual(wxRect(wxPoint(static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y))),
                              wxPoint(static_cast<int>(std::max(a.x, b.x)), static_cast<int>(std::max(a.y, b.y))))
                           .Inflate(2, 2));
    }
    const bool moved = band_.Finish(first, second);
    // Empties the status field that ShowDragSize filled during the drag.
    if (host_ != nullptr)
        host_->ShowStatusText(wxString(), 2);
    return moved;
}

void hvnCanvasPlatte::ShowDragSize(const Halvorn::Point<long, 3u>& size)
{
    const int unit = view_->panel->GetSettings().Units;
    const wxString text = "DX(" + FormatLength(unit, static_cast<std::int32_t>(size.x), false) + "), DY(" +
                          FormatLength(unit, static_cast<std::int32_t>(size.y), false) + ")";
    if (host_ != nullptr)
        host_->ShowStatusText(text, 2);
}

void hvnCanvasPlatte::BeginMoveDrag(const Halvorn::Point<long, 3u>& start)
{
    // A running move is left alone, so a second press cannot shift its start.
    if (move_.IsActive())
        return;
    const Halvorn::Point<long, 3u> pixel = view_->panel->ToScreen(start);
    move_.Begin(start, wxPoint(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
}

void hvnCanvasPlatte::BeginMoveDrag()
{
    if (move_.IsActive())
        return;
    BeginMoveDrag(mouse_.GetSnapped());
    // The call above derived the start pixel from the snapped point. It is replaced by the mouse's
    // own pixel, because Follow is later given the mouse pixel as well and the two must be
    // comparable.
    move_.SetStartPixel(mouse_.GetVirtual());
    const GripList* grips = selection_.GetGrips();
    if (grips == nullptr)
        return;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    // The grips are tested at the virtual pixel, which includes the scroll offset. Without grips,
    // or with none under the mouse, the drag remains the plain move begun above.
    const int gripIndex = grips->HitTest(*panel, At(mouse_.GetVirtual().x, mouse_.GetVirtual().y));
    if (gripIndex < 0)
        return;
    const hvnNode& grip = grips->At(static_cast<std::size_t>(gripIndex));
    if (grip.Direction == hvnNode::ElementPoint) {
        move_.BecomeNodeMove(gripIndex);
        return;
    }
    // For a resize, the selection's bounds, the grip's position and the reference point are taken
    // once, at the press; the later steps add the mouse offset to these values. The grip's
    // direction becomes the grip type of ComputeResizeRect.
    ResizeDrag drag;
    panel->GetSelectionBounds(drag.gripBoxFirst, drag.gripBoxSecond, false);
    drag.gripType = grip.Direction;
    drag.moved = grip.Position;
    drag.constrained = grip.Position;
    drag.referencePoint = panel->GetSelectionRefPoint(false);
    move_.BecomeResize(drag, gripIndex);
}

void hvnCanvasPlatte::BeginGripDrag(const ResizeDrag& drag, int gripIndex)
{
    if (move_.IsActive())
        return;
    // The move has to begin first, at the grip's position, before it can be turned into a resize.
    BeginMoveDrag(drag.moved);
    move_.BecomeResize(drag, gripIndex);
}

void hvnCanvasPlatte::UpdateDragFeedback(const Halvorn::Point<long, 3u>& position)
{
    const Halvorn::Point<long, 3u> pixel = view_->panel->ToScreen(position);
    const wxPoint virtualPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    // The position is recorded both as the mouse's panel point and as the snapped point, so a
    // given position is followed exactly, without snapping.
    mouse_.Record(CalcScrolledPosition(virtualPixel), virtualPixel, position, position);
    UpdateDragFeedback();
}

void hvnCanvasPlatte::UpdateDragFeedback()
{
    if (!move_.IsActive())
        return;
    // Follow decides whether this mouse position calls for new feedback; on false the drawing
    // stays as it is.
    if (!move_.Follow(mouse_.GetVirtual(), mouse_.GetSnapped()))
        return;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    const Halvorn::Point<long, 3u>& offset = move_.GetOffset();
    if (move_.TakeCursorRefresh()) {
        // Copy or move shows at once: the pointer is set where it is, so
        // that the system draws the new cursor without waiting for a move.
        UpdateCursor(0);
        const wxPoint pointer = ScreenToClient(wxGetMousePosition());
        WarpPointer(pointer.x, pointer.y);
    }
    // The feedback is repainted in two halves: the area of the old box here, before the switch
    // replaces it, and that of the new box at the end.
    if (move_.IsDrawn())
        RefreshVirtual(DragFeedbackArea());
    const auto pixelOf = [&panel](long x, long y) {
        const Halvorn::Point<long, 3u> p = panel->ToScreen(At(x, y));
        return wxPoint(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    switch (move_.GetKind()) {
    case PlaceMacro:
        if (const Halvorn::PWCore::Element* placed = move_.GetPlacedElement(); placed != nullptr) {
            const Halvorn::Point<long, 3u> p = placed->GetPosition();
            const Halvorn::Point<long, 3u> r = placed->GetRefOffset();
            const Halvorn::Point<long, 3u> s = placed->GetSize();
            // The position is that of the reference point, so the reference offset is subtracted
            // to reach the element's corner. Position 100, reference offset 20, size 50 and a
            // mouse offset of 10 give a box from 90 to 140.
            const long x = p.x - r.x + offset.x;
            const long y = p.y - r.y + offset.y;
            move_.SetBox(pixelOf(x, y), pixelOf(x + s.x, y + s.y));
        }
        break;
    case SelectionMove: {
        Halvorn::Point<long, 3u> first;
        Halvorn::Point<long, 3u> second;
        // The selection itself does not move during the drag, so its bounds stay the original ones
        // and the whole offset is added at each step.
        panel->GetSelectionBounds(first, second, false);
        move_.SetBox(pixelOf(first.x + offset.x, first.y + offset.y),
                     pixelOf(second.x + offset.x, second.y + offset.y));
        ShowDragSize(offset);
        break;
    }
    case GripResize: {
        const ResizeDrag& resize = move_.GetResizeDrag();
        const int gripIndex = move_.GetGrip();
        // A working copy: the stored drag keeps the grip's original position. A grip at 100 with
        // offsets of 30 and then 40 goes to 130 and then 140; changing the stored value would add
        // the offsets up to 170.
        ResizeDrag drag = resize;
        drag.moved = At(resize.moved.x + offset.x, resize.moved.y + offset.y);
        drag.constrained = drag.moved;
        if (const hvnNode* grip = selection_.GripAt(gripIndex); grip != nullptr)
            drag.constrained = grip->ConstrainPoint(drag.moved);
        // The keys are read at each step, so pressing or releasing Ctrl or Shift takes effect
        // during the drag. A selection that cannot be scaled freely stays proportional whatever
        // the keys.
        drag.proportional = resize.proportional || wxGetKeyState(WXK_CONTROL) || !panel->IsSelectionFreelyScalable();
        drag.aboutReferencePoint = resize.aboutReferencePoint || wxGetKeyState(WXK_SHIFT);
        Halvorn::Point<long, 3u> first;
        Halvorn::Point<long, 3u> second;
        ComputeResizeRect(drag, first, second);
        move_.SetResizeRect(first, second);
        move_.SetBox(pixelOf(first.x, first.y), pixelOf(second.x, second.y));
        break;
    }
    case NodeMove:
        move_.SetNodeTarget(mouse_.GetSnapped());
        break;
    default:
        break;
    }
    move_.SetDrawn(true);
    RefreshVirtual(DragFeedbackArea());
}

void hvnCanvasPlatte::BeginMacroPlacement(Halvorn::PWCore::Element* element)
{
    if (move_.IsActive())
        return;
    // Without an element the placement starts at a default point, and UpdateDragFeedback sets no
    // box for it.
    BeginMoveDrag(element != nullptr ? element->GetPosition() : Halvorn::Point<long, 3u>());
    move_.BecomePlacement(element);
}

void hvnCanvasPlatte::EndMacroPlacement()
{
    // The area is invalidated before End, while the move still counts as drawn. Nothing is
    // inserted; this is the way out without a drop.
    if (move_.IsDrawn())
        RefreshVirtual(DragFeedbackArea());
    move_.End();
}

// Carries out the drop for each kind of move drag, not for macros alone.
void hvnCanvasPlatte::DropMacro()
{
    if (!move_.IsActive())
        return;
    // A press that never became a move ends here, without touching the panel.
    if (!move_.IsMoved()) {
        move_.End();
        return;
    }
    // One last step brings offset and rectangle up to the mouse position and the keys at the drop,
    // after which the feedback is wiped.
    UpdateDragFeedback();
    if (move_.IsDrawn())
        RefreshVirtual(DragFeedbackArea());
    // The kind is read before End; offset, grip and rectangle are read after it, so End must leave
    // those three intact.
    const int kind = move_.GetKind();
    move_.End();
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    const Halvorn::Point<long, 3u>& moveOffset = move_.GetOffset();
    const int gripIndex = move_.GetGrip();
    // A drag that came back to its start has no offset, and the selection is then neither moved
    // nor rescaled.
    const bool offset = moveOffset.x != 0 || moveOffset.y != 0;
    switch (kind) {
    case PlaceMacro:
        InsertSelectedMacro(mouse_.GetSnapped());
        break;
    case NodeMove:
        if (const hvnNode* grip = selection_.GripAt(gripIndex); grip != nullptr)
            panel->MoveElementNode(move_.GetResizeFirst(), *grip);
        break;
    case SelectionMove:
        if (offset) {
            const Halvorn::Point<long, 3u> reference = panel->GetSelectionRefPoint(false);
            // MoveSelection takes the new place of the reference point, not a distance: a
            // reference at 100 and an offset of 30 are passed as 130.
            panel->MoveSelection(At(reference.x + moveOffset.x, reference.y + moveOffset.y), wxGetKeyState(WXK_CONTROL),
                                 true);
        }
        break;
    case GripResize:
        if (offset) {
            // The rescaling returns a message for what was refused; the dialog comes up only when
            // there is at least one.
            Halvorn::PWCore::MessageList refused =
                panel->RescaleSelection(move_.GetResizeFirst(), move_.GetResizeSecond());
            if (!refused.empty()) {
                ElementErrorDlg dialog(dialogs_, this, 10238,
                                       wxGetTranslation(wxString::FromUTF8("Fehler bei Eigenschafts-Änderungen")),
                                       wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
                dialog.ShowErrors(refused, *panel, false, false);
            }
        }
        break;
    default:
        break;
    }
    // Reached for every drop that had moved, even one without an offset, so that the display and
    // the status field are brought back in order.
    PanelChanged(false);
    if (host_ != nullptr)
        host_->ShowStatusText(wxString(), 2);
}
