// The panel's view mapping, its extents, grid snapping and the snap-point
// search.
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

Halvorn::Box StartBox(const Element& element)
{
    const Halvorn::Point<double, 0u> p(element.GetPosition().x / 1000.0, element.GetPosition().y / 1000.0);
    return Halvorn::Box(p, p);
}

} // namespace

Position Platte::ToScreen(const Position& point) const
{
    return {Halvorn::Detail::RoundToInt32(point.x / viewScale_ + viewOffsetX_),
            Halvorn::Detail::RoundToInt32(windowSize_.y - point.y / viewScale_ - viewOffsetY_)};
}

Position Platte::ToPanel(const Position& pixel) const
{
    const long dx = pixel.x - viewOffsetX_;
    const long dy = windowSize_.y - pixel.y - viewOffsetY_;
    return {Halvorn::Detail::RoundToInt32(dx * viewScale_), Halvorn::Detail::RoundToInt32(dy * viewScale_)};
}

void Platte::SetViewSize(const Position& size, const Position& margin)
{
    windowSize_ = size;
    viewMargin_ = margin;
    fixedScale_ = false;
    FitView();
}

void Platte::SetViewScale(const Position& size, std::int32_t offsetX, std::int32_t offsetY, double scale)
{
    windowSize_ = size;
    viewOffsetX_ = offsetX;
    viewOffsetY_ = offsetY;
    if (scale > 0)
        viewScale_ = scale;
    viewMargin_ = Position();
    fixedScale_ = true;
    FitView();
}

void Platte::FitView()
{
    const double x0 = extents_.first.x;
    const double y0 = extents_.first.y;
    const double x1 = extents_.second.x;
    const double y1 = extents_.second.y;
    if (x0 == x1)
        return;
    const double w = static_cast<double>(windowSize_.x);
    const double h = static_cast<double>(windowSize_.y);
    const double width = std::fabs(x1 - x0) * 1000.0;
    const double height = std::fabs(y1 - y0) * 1000.0;
    if (fixedScale_) {
        if (viewOffsetX_ == -1 && viewOffsetY_ == -1) {
            viewOffsetX_ = TruncateToInt32((w - width / viewScale_) * 0.5) -
                           TruncateToInt32(std::min(x0, x1) * 1000.0 / viewScale_);
            viewOffsetY_ = TruncateToInt32((h - height / viewScale_) * 0.5) -
                           TruncateToInt32(std::min(y0, y1) * 1000.0 / viewScale_);
        }
        return;
    }
    const long marginX = std::max<long>(std::min(TruncateToInt32(w * 0.05 * 0.5), 10), viewMargin_.x / 2);
    const long marginY = std::max<long>(std::min(TruncateToInt32(h * 0.05 * 0.5), 10), viewMargin_.y / 2);
    const double usableW = w - 2.0 * marginX;
    const double usableH = h - 2.0 * marginY;
    // A window no larger than its margins has no room to map into.
    if (usableW <= 0 || usableH <= 0)
        return;
    const double rx = width / usableW;
    const double ry = height / usableH;
    double offsetX = 0;
    double offsetY = 0;
    if (rx > ry) {
        viewScale_ = rx == 0 ? 1.0 : rx;
        offsetX = static_cast<double>(marginX);
        offsetY = marginY + TruncateToInt32((usableH - height / viewScale_) * 0.5);
    } else {
        viewScale_ = ry == 0 ? 1.0 : ry;
        offsetY = static_cast<double>(marginY);
        offsetX = marginX + TruncateToInt32((usableW - width / viewScale_) * 0.5);
    }
    viewOffsetX_ = TruncateToInt32(offsetX) - TruncateToInt32(std::min(x0, x1) * 1000.0 / viewScale_);
    viewOffsetY_ = TruncateToInt32(offsetY) - TruncateToInt32(std::min(y0, y1) * 1000.0 / viewScale_);
}

Halvorn::Box Platte::GetPanelExtents(std::int32_t flags) const
{
    if (!first_)
        return Halvorn::Box();
    Halvorn::Box box = StartBox(*first_);
    for (const Element* e = first_; e; e = e->GetNext()) {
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

void Platte::UpdateExtents(bool skipPrinted, bool skipHelp, const Halvorn::Box& extra)
{
    extents_ = GetPanelExtents((skipPrinted ? 1 : 0) | (skipHelp ? 2 : 0));
    if (extra.second.x - extra.first.x != 0 && extra.second.y - extra.first.y != 0) {
        extents_.first.x = std::min({extents_.first.x, extra.first.x, extra.second.x});
        extents_.first.y = std::min({extents_.first.y, extra.first.y, extra.second.y});
        extents_.second.x = std::max({extents_.second.x, extra.first.x, extra.second.x});
        extents_.second.y = std::max({extents_.second.y, extra.first.y, extra.second.y});
    }
    MarkFilesInUse(false, false);
    FitView();
}

Platte::ExtentsBatch::ExtentsBatch(Platte& panel) : panel_(panel)
{
    ++panel_.extentsBatches_;
}

Platte::ExtentsBatch::~ExtentsBatch()
{
    if (--panel_.extentsBatches_ > 0 || !panel_.extentsPending_)
        return;
    panel_.extentsPending_ = false;
    try {
        panel_.UpdateExtents(false, false, Halvorn::Box());
    } catch (const Halvorn::Goof& error) {
        // A destructor must not throw: the failure is reported instead.
        wxLogError("%s", error.Message());
    }
}

void Platte::UpdateExtentsAfterInsertion()
{
    if (extentsBatches_ > 0)
        extentsPending_ = true;
    else
        UpdateExtents(false, false, Halvorn::Box());
}

Position Platte::GetPanelSize(bool withOutline) const
{
    Position size(std::lround(std::fabs(extents_.second.x - extents_.first.x) * 1000.0),
                  std::lround(std::fabs(extents_.second.y - extents_.first.y) * 1000.0));
    if (const Border* outline = withOutline ? GetBorder() : nullptr) {
        const Position outlineSize = outline->GetSize();
        size.x = std::max(size.x, 2 * outlineSize.x);
        size.y = std::max(size.y, 2 * outlineSize.y);
    }
    return size;
}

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

void Platte::SnapToGrid(Position& point) const
{
    const Position& step = settings_.GridSize;
    if (step.x == 0 || step.y == 0)
        return;
    const Position& offset = settings_.GridOffset;
    const Position& origin = settings_.Origin;
    long halfX = std::lround(step.x * 0.5);
    long halfY = std::lround(step.y * 0.5);
    if (point.x - offset.x - origin.x < 0)
        halfX = -halfX;
    if (point.y - offset.y - origin.y < 0)
        halfY = -halfY;
    // The remainder takes the sign of the dividend, as C++'s % does.
    point.x = point.x + halfX - (point.x + halfX - offset.x - origin.x) % step.x;
    point.y = point.y + halfY - (point.y + halfY - offset.y - origin.y) % step.y;
}

bool Platte::FindSnapPoint(const Position& target, std::int32_t mode, Position& position, std::int32_t& kind,
                           Position& first, Position& second, std::int32_t& value) const
{
    SnapSearch search;
    if (mode == 3 || mode == 4) {
        search.Init(target, TruncateToInt32(viewScale_ * 20));
        ForEachElement([&search](Element& element) { VisitSnapPoints(search, element); }, true);
    } else if (mode == 5) {
        search.Init(target, TruncateToInt32(viewScale_ * 100));
        const auto* outline = dynamic_cast<const Border*>(first_);
        if (!outline)
            return false;
        const long w = outline->Width;
        const long h = outline->Height;
        const Position p = outline->GetPosition();
        const Position boundsMin(p.x + outline->GetTurnedBoundsMin().x, p.y + outline->GetTurnedBoundsMin().y);
        const Position boundsMax(p.x + outline->GetTurnedBoundsMax().x, p.y + outline->GetTurnedBoundsMax().y);
        for (const Position& candidate :
             {Position(0, 0), Position(w, 0), Position(w, h), Position(0, h), Position(0, h / 2), Position(w, h / 2),
              Position(w / 2, 0), Position(w / 2, h), Position(w / 2, h / 2)})
            search.Consider(candidate, 1, boundsMin, boundsMax, search.catchDistance, 2);
    } else {
        return false;
    }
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
