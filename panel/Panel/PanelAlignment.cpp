// Aligning and distributing the selected elements: each call one undo step
// of kind 7 that moves whole elements, never turning or resizing them.
#include "Panel/AlignMode.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"
#include "Panel/UndoStep.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Halvorn::PWCore {

namespace {

using Position = Halvorn::Point<long, 3u>;

// Left and bottom are the corner with the smallest coordinates; position is the element's own
// reference point, which may lie elsewhere in the box and is what Reference alignment uses.
struct ElementBox {
    long left = 0, bottom = 0, width = 0, height = 0;
    Position position;
};

// The reference offset is the distance from the box's corner to the position. Position x 500 with
// offset 200 and width 600 gives a box from 300 to 900.
ElementBox BoxOf(const Element& element)
{
    const Position position = element.GetPosition();
    const Position offset = element.GetRefOffset();
    const Position size = element.GetSize();
    return {position.x - offset.x, position.y - offset.y, size.x, size.y, position};
}

bool IsOutline(const Element& element)
{
    return element.GetType() == 2;
}

// The outline's width and height; (0, 0) without outline.
Position OutlineSize(const Platte& panel)
{
    const Border* border = panel.GetBorder();
    return border ? Position(border->GetWidth(), border->GetHeight()) : Position();
}

} // namespace

// The point of an element that DistributeSelection spreads out. Vertically Low is the edge with
// the larger y: bottom 100 and height 40 give 140 for Low, 120 for Centre and 100 for High.
// EqualGaps takes the smaller coordinate on both axes, because sizes are then added upwards from
// it. An axis whose mode has no case keeps 0.
Position GetAlignAnchor(const Element& element, std::int32_t horizontal, std::int32_t vertical)
{
    const ElementBox box = BoxOf(element);
    Position anchor;
    switch (horizontal) {
    case AlignMode::Low:
    case AlignMode::EqualGaps:
        anchor.x = box.left;
        break;
    case AlignMode::Centre:
        anchor.x = box.left + box.width / 2;
        break;
    case AlignMode::High:
        anchor.x = box.left + box.width;
        break;
    case AlignMode::Reference:
        anchor.x = box.position.x;
        break;
    }
    switch (vertical) {
    case AlignMode::Low:
        anchor.y = box.bottom + box.height;
        break;
    case AlignMode::Centre:
        anchor.y = box.bottom + box.height / 2;
        break;
    case AlignMode::High:
    case AlignMode::EqualGaps:
        anchor.y = box.bottom;
        break;
    case AlignMode::Reference:
        anchor.y = box.position.y;
        break;
    }
    return anchor;
}

void UndoStep::Align(const std::vector<Position>& offsets)
{
    MoveEach(offsets);
}

void UndoStep::Distribute(const std::vector<Position>& offsets)
{
    MoveEach(offsets);
}

// Offsets belong to entries by index, so the caller has to list them in the order of the elements
// the step was made from, zeros included.
void UndoStep::MoveEach(const std::vector<Position>& offsets)
{
    KeepGroupsAround();
    // Has to run before the loop: afterwards the elements' old positions are gone and undoing
    // could not bring them back.
    SavePositions();
    for (std::size_t i = 0; i < entries_.size() && i < offsets.size(); ++i) {
        // An element that stays where it is gets neither a new position nor the Changed flag.
        if (offsets[i].x == 0 && offsets[i].y == 0)
            continue;
        Element& element = *entries_[i].element;
        const Position position = element.GetPosition();
        element.SetPosition(Position(position.x + offsets[i].x, position.y + offsets[i].y));
        element.SetFlags(ElementFlags::Changed, ElementFlags::Changed);
    }
    kind_ = UndoKind::Repositioned;
}

// Works in two passes: first the target line on each axis is taken from the anchor's box, then
// each element's offset is the distance from its own matching line to that target. A mode without
// a case leaves its axis unmoved.
void Platte::AlignSelection(std::int32_t horizontal, std::int32_t vertical, std::int32_t reference)
{
    if (GetSelection().empty())
        return;
    Element* anchor = nullptr;
    // A single element would have only itself to align to, so it goes to the outline whatever
    // reference was asked for.
    if (GetSelection().size() == 1 || reference == AlignReference::Panel)
        anchor = GetBorder();
    else if (reference == AlignReference::LastSelected)
        anchor = GetSelection().back();
    else
        anchor = GetSelection().front();
    if (!anchor)
        return;
    const ElementBox r = BoxOf(*anchor);
    const bool outline = IsOutline(*anchor);
    long targetX = 0, targetY = 0;
    switch (horizontal) {
    case AlignMode::Low:
        targetX = r.left;
        break;
    case AlignMode::Centre:
        targetX = r.left + r.width / 2;
        break;
    case AlignMode::High:
        targetX = r.left + r.width;
        break;
    case AlignMode::Reference:
        // For the outline, Reference means its middle: position 0 and width 3000 give 1500. Other
        // anchors give their position as it is.
        targetX = r.position.x + (outline ? r.width / 2 : 0);
        break;
    }
    switch (vertical) {
    case AlignMode::Low:
        targetY = r.bottom + r.height;
        break;
    case AlignMode::Centre:
        targetY = r.bottom + r.height / 2;
        break;
    case AlignMode::High:
        targetY = r.bottom;
        break;
    case AlignMode::Reference:
        targetY = r.position.y + (outline ? r.height / 2 : 0);
        break;
    }

    std::vector<Position> offsets;
    for (const Element* element : GetSelection()) {
        Position offset;
        // The anchor keeps a zero offset. Without this test an outline in the selection would
        // shift by half its size under Reference, since its target is its middle but its offset
        // counts from its position.
        if (element != anchor) {
            const ElementBox e = BoxOf(*element);
            switch (horizontal) {
            case AlignMode::Low:
                offset.x = targetX - e.left;
                break;
            case AlignMode::Centre:
                // Both halves are cut to whole units separately. Target 500 with an element at
                // left 10 and width 301 gives 500 - 10 - 150 = 340.
                offset.x = targetX - e.left - e.width / 2;
                break;
            case AlignMode::High:
                offset.x = targetX - e.left - e.width;
                break;
            case AlignMode::Reference:
                offset.x = targetX - e.position.x;
                break;
            }
            switch (vertical) {
            case AlignMode::Low:
                offset.y = targetY - e.bottom - e.height;
                break;
            case AlignMode::Centre:
                offset.y = targetY - e.bottom - e.height / 2;
                break;
            case AlignMode::High:
                offset.y = targetY - e.bottom;
                break;
            case AlignMode::Reference:
                offset.y = targetY - e.position.y;
                break;
            }
        }
        // Pushed for the anchor too, so that the list stays in step with the selection.
        offsets.push_back(offset);
    }
    auto step = std::make_unique<UndoStep>(GetSelection(), weak_from_this());
    // This already moves the elements; AddUndo receives a step that has been carried out.
    step->Align(offsets);
    AddUndo(std::move(step));
    UpdateSelection();
    UpdateExtents(Halvorn::Box());
}

// Finds the range to fill on each axis, then hands out evenly spaced targets in the order of the
// anchors, separately for x and y. Without EqualGaps and with neither panel reference, the
// outermost elements set the range and so stay in place.
void Platte::DistributeSelection(std::int32_t horizontal, std::int32_t vertical, std::int32_t reference)
{
    const std::size_t n = GetSelection().size();
    // Also keeps the divisor n - 1 below from being zero.
    if (n < 2)
        return;
    std::vector<Position> anchors;
    long minX = 0, minY = 0, maxX = 0, maxY = 0, totalWidth = 0, totalHeight = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Element& element = *GetSelection()[i];
        const Position anchor = GetAlignAnchor(element, horizontal, vertical);
        const Position size = element.GetSize();
        // Only EqualGaps has to reach the far edge of the last element; the other modes space the
        // anchor points alone.
        const long farX = anchor.x + (horizontal == AlignMode::EqualGaps ? size.x : 0);
        const long farY = anchor.y + (vertical == AlignMode::EqualGaps ? size.y : 0);
        minX = i == 0 ? anchor.x : std::min<long>(minX, anchor.x);
        minY = i == 0 ? anchor.y : std::min<long>(minY, anchor.y);
        maxX = i == 0 ? farX : std::max(maxX, farX);
        maxY = i == 0 ? farY : std::max(maxY, farY);
        totalWidth += size.x;
        totalHeight += size.y;
        anchors.push_back(anchor);
    }
    const Position outline = OutlineSize(*this);
    if (reference == AlignReference::Panel) {
        // The range counts from 0, not from the outline's position.
        minX = minY = 0;
        maxX = outline.x;
        maxY = outline.y;
    } else if (reference == AlignReference::PanelWithMargins) {
        // The margin at each end is half the distance between neighbouring anchors when sizes play
        // no part. Three elements on a width of 800 have a share of 1/8, so anchors at 100, 400
        // and 700.
        const double share = 1.0 / (2.0 * double(n) + 2.0);
        minX = std::lround(double(outline.x) * share);
        minY = std::lround(double(outline.y) * share);
        maxX = outline.x - minX;
        maxY = outline.y - minY;
    }
    // With EqualGaps the span is what remains for the gaps together. It turns negative when the
    // elements are longer than the range, and they then overlap by equal amounts.
    long spanX = maxX - minX - (horizontal == AlignMode::EqualGaps ? totalWidth : 0);
    long spanY = maxY - minY - (vertical == AlignMode::EqualGaps ? totalHeight : 0);
    // GetAlignAnchor gives 0 for this mode, so a target of 0 makes every offset on the axis 0.
    if (horizontal == AlignMode::None)
        spanX = minX = 0;
    if (vertical == AlignMode::None)
        spanY = minY = 0;

    std::vector<Position> offsets(n);
    // Tracked per axis, since the leftmost element need not be the lowest one.
    std::vector<bool> placedX(n, false), placedY(n, false);
    const double step = 1.0 / double(n - 1);
    long widthsPlaced = 0, heightsPlaced = 0;
    // The unplaced element with the smallest anchor on the axis, the first
    // in selection order on equal anchors.
    const auto next = [&](const std::vector<bool>& placed, bool horizontalAxis) {
        const auto on = [horizontalAxis](const Position& p) -> long { return horizontalAxis ? p.x : p.y; };
        // n stands for "none found yet"; each pass places one element per axis, so a free one is
        // always left.
        std::size_t best = n;
        for (std::size_t i = 0; i < n; ++i)
            if (!placed[i] && (best == n || on(anchors[i]) < on(anchors[best])))
                best = i;
        return best;
    };
    for (std::size_t j = 0; j < n; ++j) {
        // Each target is rounded from the start of the range, so rounding errors do not add up.
        // With EqualGaps, widths 100, 200 and 100 in a range of 0 to 1000 leave a span of 600 and
        // give the targets 0, 300 + 100 = 400 and 600 + 300 = 900.
        const long targetX = minX + std::lround(double(long(j) * spanX) * step) + widthsPlaced;
        const long targetY = minY + std::lround(double(long(j) * spanY) * step) + heightsPlaced;
        const std::size_t x = next(placedX, true);
        offsets[x].x = targetX - anchors[x].x;
        placedX[x] = true;
        // Added only after this element's target was computed, so its width pushes just the ones
        // after it.
        if (horizontal == AlignMode::EqualGaps)
            widthsPlaced += GetSelection()[x]->GetSize().x;
        const std::size_t y = next(placedY, false);
        offsets[y].y = targetY - anchors[y].y;
        placedY[y] = true;
        if (vertical == AlignMode::EqualGaps)
            heightsPlaced += GetSelection()[y]->GetSize().y;
    }
    auto undo = std::make_unique<UndoStep>(GetSelection(), weak_from_this());
    undo->Distribute(offsets);
    AddUndo(std::move(undo));
    UpdateSelection();
    UpdateExtents(Halvorn::Box());
}

} // namespace Halvorn::PWCore
