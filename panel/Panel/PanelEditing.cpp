// The geometric edits of the selection: moving (also as copies), turning,
// mirroring, snapping, scaling by the grips, dragging an element's node,
// resizing the panel and repeating the last action; each one undo step.
#include "Panel/Platte.h"

#include "Display/GripList.h"
#include "Display/NodeElement.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Model/Element.h"
#include "Panel/UndoStep.h"

#include <cmath>

#include <wx/intl.h>
#include <wx/log.h>

namespace Halvorn::PWCore {

namespace {

using Position = Halvorn::Point<long, 3u>;

} // namespace

void Platte::MoveSelection(const Position& point, bool copy, bool withUndo)
{
    if (GetSelection().empty())
        return;
    const Position reference = GetSelectionRefPoint(false);
    // The point is the target of the selection's reference point, not a distance: reference (100,
    // 50) and point (130, 40) give the offset (30, -10). A zero offset ends the method unless
    // copies are wanted.
    const Position offset(point.x - reference.x, point.y - reference.y);
    if (offset.x == 0 && offset.y == 0 && !copy)
        return;
    auto step = std::make_unique<UndoStep>(GetSelection(), weak_from_this());
    // The step carries out the move itself and must do so before it is given away to the undo
    // list. Without withUndo it is dropped at the end of the method and leaves no undo entry.
    step->Move(offset, copy);
    if (withUndo)
        AddUndo(std::move(step));
    LastAction& last = selection_.GetLastAction();
    // Keeps the offset rather than the target, so that RepeatLastAction can apply it from wherever
    // the selection is then. Value holds the copy flag for this kind; RotateSelection stores the
    // angle there and the copy flag in Flag.
    last.Kind = 2;
    last.Point = offset;
    last.Value = copy ? 1 : 0;
    UpdateSelection();
    UpdateExtents(false, false, Halvorn::Box());
}

void Platte::RotateSelection(const Position& centre, std::int32_t angle, bool copy)
{
    if (GetSelection().empty())
        return;
    auto step = std::make_unique<UndoStep>(GetSelection(), weak_from_this());
    step->Rotate(centre, angle, copy);
    AddUndo(std::move(step));
    LastAction& last = selection_.GetLastAction();
    last.Kind = 3;
    last.Value = angle;
    last.Point = centre;
    last.Flag = copy ? 1 : 0;
    UpdateSelection();
    UpdateExtents(false, false, Halvorn::Box());
}

void Platte::MirrorSelection(std::int32_t axis, bool verticalAxis, bool copy)
{
    if (GetSelection().empty() || !SelectionCanMirror())
        return;
    auto step = std::make_unique<UndoStep>(GetSelection(), weak_from_this());
    step->Mirror(axis, verticalAxis, copy);
    AddUndo(std::move(step));
    UpdateSelection();
    UpdateExtents(false, false, Halvorn::Box());
}

void Platte::SnapSelectionToGrid()
{
    if (GetSelection().empty())
        return;
    auto step = std::make_unique<UndoStep>(GetSelection(), weak_from_this());
    step->SnapToGrid();
    AddUndo(std::move(step));
    UpdateSelection();
    UpdateExtents(false, false, Halvorn::Box());
}

MessageList Platte::RescaleSelection(const Position& first, const Position& second)
{
    if (GetSelection().empty())
        return MessageList();
    Position oldMin;
    Position oldMax;
    GetSelectionBounds(oldMin, oldMax, false);
    // A second corner smaller than the first in x or y would turn the elements over: first (0, 0)
    // with second (-50, 20) is refused unless the selection can be mirrored. The refusal is
    // reported through the log, and the returned list is empty.
    if ((second.x < first.x || second.y < first.y) && !SelectionCanMirror()) {
        wxLogError(wxGetTranslation(L"Dieses Skalieren würde die Elemente spiegeln. Die Auswahl kann aber nicht "
                                    L"vollständig gespiegelt werden."));
        return MessageList();
    }
    auto step = std::make_unique<UndoStep>(GetSelection(), weak_from_this());
    step->Rescale(oldMin, oldMax, first, second);
    const ToolTable& tools = GetDefaultToolTable(GetProgramSettings());
    MessageList messages;
    // Validation needs the new sizes, so the elements are rescaled first and tested afterwards. On
    // a blocking message the step takes its own change back and is not added to the undo list; the
    // messages are returned in both cases.
    for (Element* element : step->GetElements())
        messages.Append(element->Validate(tools, false, false));
    if (HasBlockingMessages(messages)) {
        step->Undo();
    } else {
        AddUndo(std::move(step));
        UpdateSelection();
        UpdateExtents(false, false, Halvorn::Box());
    }
    messages.RemoveMinor();
    messages.SortByPrecedence();
    return messages;
}

void Platte::MoveElementNode(const Position& point, const hvnNode& node)
{
    if (GetSelection().size() != 1 || node.Direction != hvnNode::ElementPoint)
        return;
    auto* shape = dynamic_cast<GravurItem*>(GetSelection().front());
    const auto* own = dynamic_cast<const hvnNodeElement*>(&node);
    if (!shape || !own)
        return;
    auto step = std::make_unique<UndoStep>(shape, weak_from_this());
    // The shape is changed directly here instead of through the step, so the snapshot has to come
    // before MoveNode and SetFlags.
    step->Snapshot();
    shape->MoveNode(point, *own);
    shape->SetFlags(ElementFlags::Changed, ElementFlags::Changed);
    AddUndo(std::move(step));
    UpdateSelection();
    UpdateExtents(false, false, Halvorn::Box());
}

GripList Platte::GetSelectionGrips() const
{
    GripList grips;
    if (GetSelection().empty())
        return grips;
    if (GetSelection().size() == 1)
        if (const auto* shape = dynamic_cast<const GravurItem*>(GetSelection().front()))
            if (const std::unique_ptr<std::vector<hvnNodeElement>> nodes = shape->GetNodes();
                nodes && !nodes->empty()) {
                // Each node is copied because the vector belongs to the local pointer and is gone
                // after the return. These grips replace the box grips.
                for (const hvnNodeElement& node : *nodes)
                    grips.Add(std::make_unique<hvnNodeElement>(node));
                return grips;
            }
    if (!selection_.IsScalable())
        return grips;
    Position low;
    Position high;
    GetSelectionBounds(low, high, false);
    return MakeBoxGrips(low, high, selection_.IsFreelyScalable());
}

MessageList Platte::ResizePanel(const Position& first, const Position& second)
{
    // Without outline there is no panel size to change.
    Border* outline = GetBorder();
    if (!outline || outline->GetBorderShape() == BorderShape::Contour)
        return MessageList();
    auto step = std::make_unique<UndoStep>(outline, weak_from_this());
    step->Snapshot();
    step->SetKind(UndoKind::Rescaled);
    const std::int32_t oldWidth = outline->GetWidth();
    const std::int32_t oldHeight = outline->GetHeight();
    // The corners give the size by difference: (10, 20) and (510, 320) make 500 by 300. Validation
    // reads the outline in its new size, so the old one is kept for putting back.
    outline->SetSize(static_cast<std::int32_t>(second.x - first.x), static_cast<std::int32_t>(second.y - first.y));
    outline->Update();
    MessageList messages = outline->Validate(GetDefaultToolTable(GetProgramSettings()), false, false);
    if (HasBlockingMessages(messages)) {
        outline->SetSize(oldWidth, oldHeight);
        outline->Update();
        return messages;
    }
    std::vector<Element*> others;
    for (Element* e = GetFirstElement(); e; e = e->GetNext())
        if (e != outline)
            others.push_back(e);
    // The first corner becomes the origin, so with (10, 20) the other top-level elements shift by
    // (-10, -20). Added as a trailing step, the shift joins the resize in one undo entry.
    if (!others.empty()) {
        auto move = std::make_unique<UndoStep>(others, weak_from_this());
        move->Move(Position(-first.x, -first.y), false);
        step->AddTrailingStep(std::move(move));
    }
    AddUndo(std::move(step));
    UpdateExtents(false, false, Halvorn::Box());
    return messages;
}

void Platte::RepeatLastAction()
{
    const LastAction& last = selection_.GetLastAction();
    switch (last.Kind) {
    case 1:
        CreateElement(static_cast<std::uint32_t>(last.Value), 0, last.Point, false);
        break;
    case 2:
        if (!GetSelection().empty()) {
            // MoveSelection expects a target and subtracts the reference point again, so the
            // stored offset is added to the current one: offset (30, -10) from (130, 40) aims at
            // (160, 30).
            const Position reference = GetSelectionRefPoint(false);
            MoveSelection(Position(last.Point.x + reference.x, last.Point.y + reference.y), last.Value != 0, true);
        }
        break;
    case 3:
        // The centre is absolute, so a repeat turns about the same point even when the selection
        // has moved.
        RotateSelection(last.Point, last.Value, last.Flag != 0);
        break;
    default:
        break;
    }
}

} // namespace Halvorn::PWCore
