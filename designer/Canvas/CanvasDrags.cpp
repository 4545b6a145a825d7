// The canvas's rubber bands (a line, a rectangle or an ellipse from the
// press point to the mouse, with their constraints), the end of a box drag
// by its purpose, the rectangle a resize grip spans while it is dragged,
// and the move drags with their drop.
#include "Canvas/CanvasPlatte.h"

#include "Canvas/StatusHint.h"

#include "Canvas/CanvasHost.h"

#include "dlgOther/Panes/ElementErrorDlg.h"

#include "Display/GripList.h"
#include "Other/Hooks.h"
#include "Other/LengthUnits.h"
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

Halvorn::Point<long, 3u> AtDouble(double x, double y)
{
    return At(std::lround(x), std::lround(y));
}

// The side moved so that the reference point keeps its relative place: m
// + (h - m) / o, truncated toward zero; unmoved (side) for o of 0.
long KeepRelative(long side, long m, long h, double o, bool towardsLower)
{
    if (o == 0.0 || !std::isfinite(o))
        return side;
    const double value = towardsLower ? m - (m - h) / o : m + (h - m) / o;
    if (!std::isfinite(value))
        return side;
    return static_cast<long>(value);
}

} // namespace

Halvorn::Point<long, 3u> hvnCanvasPlatte::ConstrainBoxEnd(int shape, const Halvorn::Point<long, 3u>& start,
                                                          const Halvorn::Point<long, 3u>& end)
{
    const long dx = end.x - start.x;
    const long dy = end.y - start.y;
    if (shape != LineBox) {
        if (std::labs(dx) > std::labs(dy))
            return At(start.x - dy, end.y);
        return At(end.x, start.y - dx);
    }
    if (dx == 0 && dy == 0)
        return end;
    const double angle = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / M_PI;
    double remainder = std::fmod(angle + 7.5, 15.0);
    if (remainder < 0.0)
        remainder += 15.0;
    const double snapped = (angle - (remainder - 7.5)) * M_PI / 180.0;
    const double c = std::cos(snapped);
    const double s = std::sin(snapped);
    constexpr double Tiny = 1e-9;
    // The x distance kept, unless the y distance would grow beyond the
    // mouse's: then the y distance.
    if (std::fabs(c) > Tiny) {
        const double t = static_cast<double>(dx) / c;
        const double y = t * s;
        if (std::fabs(y) <= static_cast<double>(std::labs(dy)) + 0.5)
            return AtDouble(static_cast<double>(start.x) + dx, static_cast<double>(start.y) + y);
    }
    if (std::fabs(s) > Tiny) {
        const double t = static_cast<double>(dy) / s;
        return AtDouble(static_cast<double>(start.x) + t * c, static_cast<double>(start.y) + dy);
    }
    return At(start.x + dx, start.y);
}

void hvnCanvasPlatte::ComputeResizeRect(const ResizeDrag& drag, Halvorn::Point<long, 3u>& first,
                                        Halvorn::Point<long, 3u>& second)
{
    const long d = drag.gripBoxFirst.x;
    const long c = drag.gripBoxFirst.y;
    const long a = drag.gripBoxSecond.x;
    const long b = drag.gripBoxSecond.y;
    const Halvorn::Point<long, 3u>& g = drag.moved;
    const Halvorn::Point<long, 3u>& p = drag.constrained;
    const Halvorn::Point<long, 3u>& q = drag.proportional ? p : g;
    // Without height or width (an engraved line) the ratio is left alone.
    const bool hasRatio = a != d && b != c;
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
    default:
        first = At(d, c);
        second = At(a, b);
        return;
    }
    if (!drag.aboutReferencePoint)
        return;
    const Halvorn::Point<long, 3u>& h = drag.referencePoint;
    const double ox = a != d ? static_cast<double>(h.x - d) / static_cast<double>(a - d) : 0.0;
    const double oy = b != c ? static_cast<double>(h.y - c) / static_cast<double>(b - c) : 0.0;
    const auto set = [](std::int32_t& side, long value) { side = static_cast<std::int32_t>(value); };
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
    boxShape_ = shape;
    boxStart_ = start;
    boxEnd_ = start;
    boxDrawnFirst_ = start;
    boxStartPixel_ = startPixel;
    boxConstrained_ = constrain;
    boxActive_ = true;
    boxMoved_ = false;
    boxDrawn_ = false;
    boxKind_ = NoBox;
    boxRawEnd_ = start;
    boxPixel_ = startPixel;
}

void hvnCanvasPlatte::BeginBoxDrag(int kind, int shape, const Halvorn::Point<long, 3u>& start,
                                   const wxPoint& startPixel, bool constrain)
{
    BeginBox(shape, start, startPixel, constrain);
    boxKind_ = kind;
}

void hvnCanvasPlatte::FinishDrag(bool shift, bool ctrl, bool alt)
{
    if (!boxActive_)
        return;
    const int kind = boxKind_;
    const Halvorn::Point<long, 3u> start = boxStart_;
    const wxPoint pixel = boxPixel_;
    DoBox(boxRawEnd_, pixel, shift && kind != SelectBox, ctrl);
    Halvorn::Point<long, 3u> first;
    Halvorn::Point<long, 3u> second;
    const bool moved = FinishBox(first, second);
    boxKind_ = NoBox;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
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
            panel->SelectInRect(first, second, !alt && panel->GetSettings().ShowHelpElements);
            UpdatePropertyPane(true);
            break;
        case ZoomBox: {
            const Halvorn::Point<long, 3u> a = panel->ToScreen(first);
            const Halvorn::Point<long, 3u> b = panel->ToScreen(second);
            ZoomToPixelRect(wxPoint(static_cast<int>(a.x), static_cast<int>(a.y)),
                            wxPoint(static_cast<int>(b.x), static_cast<int>(b.y)));
            break;
        }
        case PlaceElement:
            select(panel->CreateElementByDrag(static_cast<std::uint32_t>(toolParameter_), engravingShape_, first,
                                              second, panel->GetSettings().Units),
                   true);
            break;
        default:
            break;
        }
        UpdateSelectionFrame(false);
        UpdateStatusText();
        if (TheCanvasHost() != nullptr)
            TheCanvasHost()->UpdateCommandStates();
        return;
    }
    const Halvorn::Point<long, 3u> point = captureActive_ && snapFound_ ? snapPoint_ : start;
    switch (kind) {
    case ZoomBox:
        ZoomAt(pixel.x, pixel.y, 2.0, true);
        break;
    case PlaceElement:
        SetStatusHint(wxString(), *wxBLACK);
        select(panel->CreateElement(static_cast<std::uint32_t>(toolParameter_), engravingShape_, point, true), false);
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
    Halvorn::Point<long, 3u> start = boxStart_;
    switch (kind) {
    case SelectBox:
    case ZoomBox:
        start = mousePanel_;
        break;
    case PlaceElement:
        start = mouseSnapped_;
        break;
    case MeasureLine:
        if (!(boxActive_ && boxKind_ == MeasureLine)) {
            RunSnapSearch(mousePanel_);
            start = snapFound_ ? snapPoint_ : mousePanel_;
        }
        break;
    default:
        break;
    }
    BeginBoxDrag(kind, shape, start, mouseVirtual_, constrain);
    if (kind == MeasureLine) {
        measured_[0] = start;
        measured_[1] = start;
    }
}

void hvnCanvasPlatte::DoBox(bool centred, bool constrain)
{
    if (!boxActive_)
        return;
    if (boxKind_ != MeasureLine) {
        DoBox(boxKind_ == PlaceElement ? mouseSnapped_ : mousePanel_, mouseVirtual_, centred, constrain);
        return;
    }
    // The line ends at the snap point found at the mouse.
    RunSnapSearch(mousePanel_);
    const Halvorn::Point<long, 3u> end = snapFound_ ? snapPoint_ : mousePanel_;
    if (boxDrawn_ && end == boxEnd_)
        return;
    DoBox(end, mouseVirtual_, false, false);
    measured_[1] = end;
    UpdateStatusText();
}

void hvnCanvasPlatte::ApplyHelpElementRule(const Halvorn::PWCore::Element& created)
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    const bool help = (created.GetFlags() & Halvorn::PWCore::ElementFlags::HelpElement) != 0;
    if (help && !panel->GetShowHelpElements()) {
        panel->SetShowHelpElements(true);
        RecalcAndRefresh();
        ShowHintMessage(10002, false, this);
    } else if (!help && panel->GetShowOnlyHelpElements()) {
        panel->SetShowOnlyHelpElements(false);
        RecalcAndRefresh();
        ShowHintMessage(10004, false, this);
    }
}

void hvnCanvasPlatte::DoBox(const Halvorn::Point<long, 3u>& end, const wxPoint& pixel, bool centred, bool constrain)
{
    if (!boxActive_)
        return;
    boxRawEnd_ = end;
    boxPixel_ = pixel;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    const auto areaOf = [&panel](const Halvorn::Point<long, 3u>& p1, const Halvorn::Point<long, 3u>& p2) {
        const Halvorn::Point<long, 3u> a = panel->ToScreen(p1);
        const Halvorn::Point<long, 3u> b = panel->ToScreen(p2);
        return wxRect(wxPoint(static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y))),
                      wxPoint(static_cast<int>(std::max(a.x, b.x)), static_cast<int>(std::max(a.y, b.y))))
            .Inflate(2, 2);
    };
    if (boxDrawn_)
        RefreshVirtual(areaOf(boxDrawnFirst_, boxEnd_));
    Halvorn::Point<long, 3u> last = end;
    if (constrain || boxConstrained_)
        last = ConstrainBoxEnd(boxShape_, boxStart_, last);
    Halvorn::Point<long, 3u> from = boxStart_;
    if (centred)
        from = At(2L * boxStart_.x - last.x, 2L * boxStart_.y - last.y);
    const double moved = std::hypot(pixel.x - boxStartPixel_.x, pixel.y - boxStartPixel_.y);
    if (moved > 4.0 && (last.x != from.x || last.y != from.y))
        boxMoved_ = true;
    boxEnd_ = last;
    boxDrawnFirst_ = from;
    const bool firstBox = !boxDrawn_ && boxMoved_;
    boxDrawn_ = boxMoved_;
    if (!boxDrawn_)
        return;
    RefreshVirtual(areaOf(from, last));
    // The first box of a selection drag brings its hint.
    if (firstBox)
        UpdateStatusText();
    ShowDragSize(At(last.x - from.x, last.y - from.y));
}

bool hvnCanvasPlatte::FinishBox(Halvorn::Point<long, 3u>& first, Halvorn::Point<long, 3u>& second)
{
    if (!boxActive_)
        return false;
    if (boxDrawn_) {
        const Halvorn::Point<long, 3u> a = view_->panel->ToScreen(boxDrawnFirst_);
        const Halvorn::Point<long, 3u> b = view_->panel->ToScreen(boxEnd_);
        RefreshVirtual(wxRect(wxPoint(static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y))),
                              wxPoint(static_cast<int>(std::max(a.x, b.x)), static_cast<int>(std::max(a.y, b.y))))
                           .Inflate(2, 2));
    }
    first = boxDrawnFirst_;
    second = boxEnd_;
    const bool moved = boxMoved_;
    boxActive_ = false;
    boxDrawn_ = false;
    boxMoved_ = false;
    if (TheCanvasHost() != nullptr)
        TheCanvasHost()->ShowStatusText(wxString(), 2);
    return moved;
}

void hvnCanvasPlatte::ShowDragSize(const Halvorn::Point<long, 3u>& size)
{
    const int unit = view_->panel->GetSettings().Units;
    const wxString text = "DX(" + FormatLength(unit, static_cast<std::int32_t>(size.x), false) + "), DY(" +
                          FormatLength(unit, static_cast<std::int32_t>(size.y), false) + ")";
    if (TheCanvasHost() != nullptr)
        TheCanvasHost()->ShowStatusText(text, 2);
}

void hvnCanvasPlatte::BeginMoveDrag(const Halvorn::Point<long, 3u>& start)
{
    if (moveActive_)
        return;
    moveActive_ = true;
    moveMoved_ = false;
    moveDrawn_ = false;
    cursorRefreshed_ = false;
    moveKind_ = SelectionMove;
    gripIndex_ = -1;
    placedElement_ = nullptr;
    moveStart_ = start;
    resizeFirst_ = start;
    const Halvorn::Point<long, 3u> pixel = view_->panel->ToScreen(start);
    moveStartPixel_ = wxPoint(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    moveOffset_ = Halvorn::Point<long, 3u>();
}

void hvnCanvasPlatte::BeginMoveDrag()
{
    if (moveActive_)
        return;
    BeginMoveDrag(mouseSnapped_);
    moveStartPixel_ = mouseVirtual_;
    if (!grips_)
        return;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    gripIndex_ = grips_->HitTest(*panel, At(mouseVirtual_.x, mouseVirtual_.y));
    if (gripIndex_ < 0)
        return;
    const hvnNode& grip = grips_->At(static_cast<std::size_t>(gripIndex_));
    if (grip.Direction == hvnNode::ElementPoint) {
        moveKind_ = NodeMove;
        return;
    }
    moveKind_ = GripResize;
    ResizeDrag drag;
    panel->GetSelectionBounds(drag.gripBoxFirst, drag.gripBoxSecond, false);
    drag.gripType = grip.Direction;
    drag.moved = grip.Position;
    drag.constrained = grip.Position;
    drag.referencePoint = panel->GetSelectionRefPoint(false);
    resizeDrag_ = drag;
    resizeFirst_ = drag.gripBoxFirst;
    resizeSecond_ = drag.gripBoxSecond;
}

void hvnCanvasPlatte::BeginGripDrag(const ResizeDrag& drag, int gripIndex)
{
    if (moveActive_)
        return;
    BeginMoveDrag(drag.moved);
    moveKind_ = GripResize;
    gripIndex_ = gripIndex;
    resizeDrag_ = drag;
    resizeFirst_ = drag.gripBoxFirst;
    resizeSecond_ = drag.gripBoxSecond;
}

void hvnCanvasPlatte::UpdateDragFeedback(const Halvorn::Point<long, 3u>& position)
{
    const Halvorn::Point<long, 3u> pixel = view_->panel->ToScreen(position);
    mouseVirtual_ = wxPoint(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    mouseClient_ = CalcScrolledPosition(mouseVirtual_);
    mousePanel_ = position;
    mouseSnapped_ = position;
    UpdateDragFeedback();
}

void hvnCanvasPlatte::UpdateDragFeedback()
{
    if (!moveActive_)
        return;
    if (std::hypot(mouseVirtual_.x - moveStartPixel_.x, mouseVirtual_.y - moveStartPixel_.y) > 4.0)
        moveMoved_ = true;
    if (!moveMoved_)
        return;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    moveOffset_ = At(mouseSnapped_.x - moveStart_.x, mouseSnapped_.y - moveStart_.y);
    if (!cursorRefreshed_ && (moveOffset_.x != 0 || moveOffset_.y != 0)) {
        // Copy or move shows at once: the pointer is set where it is, so
        // that the system draws the new cursor without waiting for a move.
        UpdateCursor(0);
        const wxPoint pointer = ScreenToClient(wxGetMousePosition());
        WarpPointer(pointer.x, pointer.y);
        cursorRefreshed_ = true;
    }
    if (moveDrawn_)
        RefreshVirtual(DragFeedbackArea());
    const auto pixelOf = [&panel](long x, long y) {
        const Halvorn::Point<long, 3u> p = panel->ToScreen(At(x, y));
        return wxPoint(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    switch (moveKind_) {
    case PlaceMacro:
        if (placedElement_ != nullptr) {
            const Halvorn::Point<long, 3u> p = placedElement_->GetPosition();
            const Halvorn::Point<long, 3u> r = placedElement_->GetRefOffset();
            const Halvorn::Point<long, 3u> s = placedElement_->GetSize();
            const long x = p.x - r.x + moveOffset_.x;
            const long y = p.y - r.y + moveOffset_.y;
            placementFirst_ = pixelOf(x, y);
            placementSecond_ = pixelOf(x + s.x, y + s.y);
        }
        break;
    case SelectionMove: {
        Halvorn::Point<long, 3u> first;
        Halvorn::Point<long, 3u> second;
        panel->GetSelectionBounds(first, second, false);
        placementFirst_ = pixelOf(first.x + moveOffset_.x, first.y + moveOffset_.y);
        placementSecond_ = pixelOf(second.x + moveOffset_.x, second.y + moveOffset_.y);
        ShowDragSize(moveOffset_);
        break;
    }
    case GripResize: {
        ResizeDrag drag = resizeDrag_;
        drag.moved = At(resizeDrag_.moved.x + moveOffset_.x, resizeDrag_.moved.y + moveOffset_.y);
        drag.constrained = drag.moved;
        if (grips_ && gripIndex_ >= 0 && gripIndex_ < static_cast<int>(grips_->Size()))
            drag.constrained = grips_->At(static_cast<std::size_t>(gripIndex_)).ConstrainPoint(drag.moved);
        drag.proportional =
            resizeDrag_.proportional || wxGetKeyState(WXK_CONTROL) || !panel->IsSelectionFreelyScalable();
        drag.aboutReferencePoint = resizeDrag_.aboutReferencePoint || wxGetKeyState(WXK_SHIFT);
        ComputeResizeRect(drag, resizeFirst_, resizeSecond_);
        placementFirst_ = pixelOf(resizeFirst_.x, resizeFirst_.y);
        placementSecond_ = pixelOf(resizeSecond_.x, resizeSecond_.y);
        break;
    }
    case NodeMove:
        resizeFirst_ = mouseSnapped_;
        break;
    default:
        break;
    }
    moveDrawn_ = true;
    RefreshVirtual(DragFeedbackArea());
}

void hvnCanvasPlatte::BeginMacroPlacement(Halvorn::PWCore::Element* element)
{
    if (moveActive_)
        return;
    BeginMoveDrag(element != nullptr ? element->GetPosition() : Halvorn::Point<long, 3u>());
    placedElement_ = element;
    moveKind_ = PlaceMacro;
    moveMoved_ = true;
}

void hvnCanvasPlatte::EndMacroPlacement()
{
    if (moveDrawn_)
        RefreshVirtual(DragFeedbackArea());
    moveDrawn_ = false;
    moveActive_ = false;
    moveMoved_ = false;
    placedElement_ = nullptr;
}

void hvnCanvasPlatte::DropMacro()
{
    if (!moveActive_)
        return;
    if (!moveMoved_) {
        moveActive_ = false;
        placedElement_ = nullptr;
        return;
    }
    UpdateDragFeedback();
    if (moveDrawn_)
        RefreshVirtual(DragFeedbackArea());
    moveDrawn_ = false;
    const int kind = moveKind_;
    moveActive_ = false;
    moveMoved_ = false;
    placedElement_ = nullptr;
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    const bool offset = moveOffset_.x != 0 || moveOffset_.y != 0;
    switch (kind) {
    case PlaceMacro:
        InsertSelectedMacro(mouseSnapped_);
        break;
    case NodeMove:
        if (grips_ && gripIndex_ >= 0 && gripIndex_ < static_cast<int>(grips_->Size()))
            panel->MoveElementNode(resizeFirst_, grips_->At(static_cast<std::size_t>(gripIndex_)));
        break;
    case SelectionMove:
        if (offset) {
            const Halvorn::Point<long, 3u> reference = panel->GetSelectionRefPoint(false);
            panel->MoveSelection(At(reference.x + moveOffset_.x, reference.y + moveOffset_.y),
                                 wxGetKeyState(WXK_CONTROL), true);
        }
        break;
    case GripResize:
        if (offset) {
            Halvorn::PWCore::MessageList refused = panel->RescaleSelection(resizeFirst_, resizeSecond_);
            if (!refused.empty()) {
                ElementErrorDlg dialog(this, 10238,
                                       wxGetTranslation(wxString::FromUTF8("Fehler bei Eigenschafts-Änderungen")),
                                       wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
                dialog.ShowErrors(refused, *panel, false, false);
            }
        }
        break;
    default:
        break;
    }
    PanelChanged(false);
    if (TheCanvasHost() != nullptr)
        TheCanvasHost()->ShowStatusText(wxString(), 2);
}
