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
    if (selection_.empty())
        return;
    const Position reference = GetSelectionRefPoint(false);
    const Position offset(point.x - reference.x, point.y - reference.y);
    if (offset.x == 0 && offset.y == 0 && !copy)
        return;
    auto step = std::make_unique<UndoStep>(selection_, weak_from_this());
    step->Move(offset, copy);
    if (withUndo)
        AddUndo(std::move(step));
    lastAction_.Kind = 2;
    lastAction_.Point = offset;
    lastAction_.Value = copy ? 1 : 0;
    UpdateSelection();
    UpdateExtents(false, false, Halvorn::Box());
}

void Platte::RotateSelection(const Position& centre, std::int32_t angle, bool copy)
{
    if (selection_.empty())
        return;
    auto step = std::make_unique<UndoStep>(selection_, weak_from_this());
    step->Rotate(centre, angle, copy);
    AddUndo(std::move(step));
    lastAction_.Kind = 3;
    lastAction_.Value = angle;
    lastAction_.Point = centre;
    lastAction_.Flag = copy ? 1 : 0;
    UpdateSelection();
    UpdateExtents(false, false, Halvorn::Box());
}

void Platte::MirrorSelection(std::int32_t axis, bool verticalAxis, bool copy)
{
    if (selection_.empty() || !SelectionCanMirror())
        return;
    auto step = std::make_unique<UndoStep>(selection_, weak_from_this());
    step->Mirror(axis, verticalAxis, copy);
    AddUndo(std::move(step));
    UpdateSelection();
    UpdateExtents(false, false, Halvorn::Box());
}

void Platte::SnapSelectionToGrid()
{
    if (selection_.empty())
        return;
    auto step = std::make_unique<UndoStep>(selection_, weak_from_this());
    step->SnapToGrid();
    AddUndo(std::move(step));
    UpdateSelection();
    UpdateExtents(false, false, Halvorn::Box());
}

MessageList Platte::RescaleSelection(const Position& first, const Position& second)
{
    if (selection_.empty())
        return MessageList();
    Position oldMin;
    Position oldMax;
    GetSelectionBounds(oldMin, oldMax, false);
    if ((second.x < first.x || second.y < first.y) && !SelectionCanMirror()) {
        wxLogError(wxGetTranslation(L"Dieses Skalieren würde die Elemente spiegeln. Die Auswahl kann aber nicht "
                                    L"vollständig gespiegelt werden."));
        return MessageList();
    }
    auto step = std::make_unique<UndoStep>(selection_, weak_from_this());
    step->Rescale(oldMin, oldMax, first, second);
    const ToolTable& tools = GetDefaultToolTable();
    MessageList messages;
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
    if (selection_.size() != 1 || node.Direction != hvnNode::ElementPoint)
        return;
    auto* shape = dynamic_cast<GravurItem*>(selection_.front());
    const auto* own = dynamic_cast<const hvnNodeElement*>(&node);
    if (!shape || !own)
        return;
    auto step = std::make_unique<UndoStep>(shape, weak_from_this());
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
    if (selection_.empty())
        return grips;
    if (selection_.size() == 1)
        if (const auto* shape = dynamic_cast<const GravurItem*>(selection_.front()))
            if (const std::unique_ptr<std::vector<hvnNodeElement>> nodes = shape->GetNodes();
                nodes && !nodes->empty()) {
                for (const hvnNodeElement& node : *nodes)
                    grips.Add(std::make_unique<hvnNodeElement>(node));
                return grips;
            }
    if (!selectionScalable_)
        return grips;
    Position low;
    Position high;
    GetSelectionBounds(low, high, false);
    return MakeBoxGrips(low, high, selectionFreelyScalable_);
}

MessageList Platte::ResizePanel(const Position& first, const Position& second)
{
    // Without outline there is no panel size to change.
    Border* outline = GetBorder();
    if (!outline || outline->Shape == BorderShape::Contour)
        return MessageList();
    auto step = std::make_unique<UndoStep>(outline, weak_from_this());
    step->Snapshot();
    step->SetKind(UndoKind::Rescaled);
    const std::int32_t oldWidth = outline->Width;
    const std::int32_t oldHeight = outline->Height;
    outline->Width = static_cast<std::int32_t>(second.x - first.x);
    outline->Height = static_cast<std::int32_t>(second.y - first.y);
    outline->Update();
    MessageList messages = outline->Validate(GetDefaultToolTable(), false, false);
    if (HasBlockingMessages(messages)) {
        outline->Width = oldWidth;
        outline->Height = oldHeight;
        outline->Update();
        return messages;
    }
    std::vector<Element*> others;
    for (Element* e = first_; e; e = e->GetNext())
        if (e != outline)
            others.push_back(e);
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
    switch (lastAction_.Kind) {
    case 1:
        CreateElement(static_cast<std::uint32_t>(lastAction_.Value), 0, lastAction_.Point, false);
        break;
    case 2:
        if (!selection_.empty()) {
            const Position reference = GetSelectionRefPoint(false);
            MoveSelection(Position(lastAction_.Point.x + reference.x, lastAction_.Point.y + reference.y),
                          lastAction_.Value != 0, true);
        }
        break;
    case 3:
        RotateSelection(lastAction_.Point, lastAction_.Value, lastAction_.Flag != 0);
        break;
    default:
        break;
    }
}

} // namespace Halvorn::PWCore
