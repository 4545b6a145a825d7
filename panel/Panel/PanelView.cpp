// The panel's extents, grid snapping and the snap-point search.
#include "Panel/Platte.h"

#include "Panel/Elements/Border.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/PanelVisitors.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>

#include <wx/log.h>

namespace Halvorn::PWCore {

namespace {

using Position = Halvorn::Point<long, 3u>;

// Truncated toward zero, kept within 32 bits.
using Halvorn::Detail::TruncateToInt32;

// The element's unturned box in millimetres, added to the box.
void ExtendByElement(Halvorn::Box& box, const Element& element)
{
    // Position, reference offset and size are in thousandths of a millimetre, and the reference
    // offset separates the position from the lower left corner. Position 50000, offset 10000 and
    // size 30000 span 40 to 70 mm.
    const Position p = element.GetPosition();
    const Position r = element.GetRefOffset();
    const Position s = element.GetSize();
    const double left = p.x / 1000.0 - r.x / 1000.0;
    const double bottom = p.y / 1000.0 - r.y / 1000.0;
    box.first.x = std::min(box.first.x, left);
    box.first.y = std::min(box.first.y, bottom);
    box.second.x = std::max(box.second.x, left + s.x / 1000.0);
    box.second.y = std::max(box.second.y, bottom + s.y / 1000.0);
}

// A box without area at the element's position, in millimetres, from which the minima and maxima
// grow. Its point stays in the result even when the caller's filter then skips that element.
Halvorn::Box StartBox(const Element& element)
{
    const Halvorn::Point<double, 0u> p(element.GetPosition().x / 1000.0, element.GetPosition().y / 1000.0);
    return Halvorn::Box(p, p);
}

} // namespace

// Bit 4 keeps nothing but Border elements and overrides bit 1, which leaves out printed elements
// other than a Border. Bit 2 leaves out help elements, a Border among them, and also applies
// together with bit 4. A panel without elements gives a default box.
Halvorn::Box Platte::GetPanelExtents(std::int32_t flags) const
{
    if (!GetFirstElement())
        return Halvorn::Box();
    Halvorn::Box box = StartBox(*GetFirstElement());
    for (const Element* e = GetFirstElement(); e; e = e->GetNext()) {
        const bool outline = e->GetType() == ElementTypeNumber::Border;
        if ((flags & 4) && !outline)
            continue;
        if (!(flags & 4) && !outline && (flags & 1) && e->IsPrinted())
            continue;
        if ((flags & 2) && (e->GetFlags() & ElementFlags::HelpElement))
            continue;
        ExtendByElement(box, *e);
    }
    return box;
}

// Recomputes the extents from the elements, widens them by the extra box and stores them in the
// view. FitView comes last, after the new extents are set.
void Platte::UpdateExtents(bool skipPrinted, bool skipHelp, const Halvorn::Box& extra)
{
    Halvorn::Box extents = GetPanelExtents((skipPrinted ? 1 : 0) | (skipHelp ? 2 : 0));
    // An extra box without width or height is ignored. Both of its corners enter each minimum and
    // maximum, so their order does not matter: x from 120 to 90 widens extents of 0 to 100 to 0 to
    // 120.
    if (extra.second.x - extra.first.x != 0 && extra.second.y - extra.first.y != 0) {
        extents.first.x = std::min({extents.first.x, extra.first.x, extra.second.x});
        extents.first.y = std::min({extents.first.y, extra.first.y, extra.second.y});
        extents.second.x = std::max({extents.second.x, extra.first.x, extra.second.x});
        extents.second.y = std::max({extents.second.y, extra.first.y, extra.second.y});
    }
    view_.SetExtents(extents);
    MarkFilesInUse(false, false);
    view_.FitView();
}

Platte::ExtentsBatch::ExtentsBatch(Platte& panel) : panel_(panel)
{
    panel_.view_.OpenExtentsBatch();
}

// The recomputation runs here once, if closing the batch reports that it is due; otherwise the
// extents stay as they are. The batch keeps a reference, so the panel must outlive it.
Platte::ExtentsBatch::~ExtentsBatch()
{
    if (!panel_.view_.CloseExtentsBatch())
        return;
    try {
        panel_.UpdateExtents(false, false, Halvorn::Box());
    } catch (const Halvorn::Goof& error) {
        // A destructor must not throw: the failure is reported instead.
        wxLogError("%s", error.Message());
    }
}

// The view decides whether an insertion recomputes the extents at once; if it declines, they stay
// unchanged here.
void Platte::UpdateExtentsAfterInsertion()
{
    if (view_.RequestExtents())
        UpdateExtents(false, false, Halvorn::Box());
}

// Measures the extents stored in the view without recomputing them, so they must be up to date.
// With the outline, each side is at least twice the Border's: extents of 100.5 mm and a Border of
// 80000 give 160000.
Position Platte::GetPanelSize(bool withOutline) const
{
    const Halvorn::Box& extents = view_.GetExtents();
    // Rounded, because the difference of two doubles can fall just below the whole number and
    // truncation would lose a unit.
    Position size(std::lround(std::fabs(extents.second.x - extents.first.x) * 1000.0),
                  std::lround(std::fabs(extents.second.y - extents.first.y) * 1000.0));
    if (const Border* outline = withOutline ? GetBorder() : nullptr) {
        const Position outlineSize = outline->GetSize();
        size.x = std::max(size.x, 2 * outlineSize.x);
        size.y = std::max(size.y, 2 * outlineSize.y);
    }
    return size;
}

// Follows the chain from the given element and takes in each Border that is not a help element. If
// there is none, the box without area at the first element's position is returned.
Halvorn::Box Platte::GetOutlineExtents(const Element* first)
{
    if (!first)
        return Halvorn::Box();
    Halvorn::Box box = StartBox(*first);
    for (const Element* e = first; e; e = e->GetNext())
        if (e->GetType() == ElementTypeNumber::Border && !(e->GetFlags() & ElementFlags::HelpElement))
            ExtendByElement(box, *e);
    return box;
}

// Moves the point to the nearest grid line on both axes, with the grid starting at origin plus
// offset. A zero step on either axis leaves both unchanged, which also keeps the remainders below
// from dividing by zero.
void Platte::SnapToGrid(Position& point) const
{
    const Position& step = settings_.GridSize;
    if (step.x == 0 || step.y == 0)
        return;
    const Position& offset = settings_.GridOffset;
    const Position& origin = settings_.Origin;
    long halfX = std::lround(step.x * 0.5);
    long halfY = std::lround(step.y * 0.5);
    // Half a step is added away from the grid's start before the remainder is cut off. With step
    // 1000 and start 0, 1600 becomes 2100 and then 2000; -1600 needs -500 to reach -2000, as +500
    // would end at -1000.
    if (point.x - offset.x - origin.x < 0)
        halfX = -halfX;
    if (point.y - offset.y - origin.y < 0)
        halfY = -halfY;
    // The remainder takes the sign of the dividend, as C++'s % does.
    point.x = point.x + halfX - (point.x + halfX - offset.x - origin.x) % step.x;
    point.y = point.y + halfY - (point.y + halfY - offset.y - origin.y) % step.y;
}

// Modes 3 and 4 search the elements' snap points, mode 5 the outline's own points; other modes
// find nothing. The output parameters are written only on success.
bool Platte::FindSnapPoint(const Position& target, std::int32_t mode, Position& position, std::int32_t& kind,
                           Position& first, Position& second, std::int32_t& value) const
{
    SnapSearch search;
    if (mode == 3 || mode == 4) {
        // The catch distance grows with the view scale; mode 5 uses five times this factor.
        search.Init(target, TruncateToInt32(view_.GetViewScale() * 20));
        ForEachElement([&search](Element& element) { VisitSnapPoints(search, element); }, true);
    } else if (mode == 5) {
        search.Init(target, TruncateToInt32(view_.GetViewScale() * 100));
        // Only the first element is tried as the outline; an empty panel or another type there
        // ends the search.
        const auto* outline = dynamic_cast<const Border*>(GetFirstElement());
        if (!outline)
            return false;
        const long w = outline->GetWidth();
        const long h = outline->GetHeight();
        const Position p = outline->GetPosition();
        const Position boundsMin(p.x + outline->GetTurnedBoundsMin().x, p.y + outline->GetTurnedBoundsMin().y);
        const Position boundsMax(p.x + outline->GetTurnedBoundsMax().x, p.y + outline->GetTurnedBoundsMax().y);
        // Corners, edge midpoints and centre of a w by h rectangle from (0, 0). The halves are
        // integer divisions, so a width of 101 gives 50.
        for (const Position& candidate :
             {Position(0, 0), Position(w, 0), Position(w, h), Position(0, h), Position(0, h / 2), Position(w, h / 2),
              Position(w / 2, 0), Position(w / 2, h), Position(w / 2, h / 2)})
            search.Consider(candidate, 1, boundsMin, boundsMax, search.catchDistance, 2);
    } else {
        return false;
    }
    // A negative best distance means that no candidate was accepted.
    if (search.bestDistance < 0)
        return false;
    position = search.bestPoint;
    kind = search.bestKind;
    first = search.firstReference;
    second = search.secondReference;
    value = search.bestValue;
    return true;
}

} // namespace Halvorn::PWCore
