// The view mapping between panel micrometres and window pixels, fitted to
// the extents.
#include "Panel/ViewMapping.h"

#include <algorithm>
#include <cmath>

namespace Halvorn::PWCore {

namespace {

using Position = Halvorn::Point<long, 3u>;

// Truncated toward zero, kept within 32 bits.
using Halvorn::Detail::TruncateToInt32;

} // namespace

// Dividing by the scale turns micrometres into pixels, and subtracting from the window height
// flips y. With scale 100, offsets (5, 5) and a window 600 high, point (2000, 10000) gives pixel
// (25, 495), and ToPanel leads back from there to the same point.
Position ViewMapping::ToScreen(const Position& point) const
{
    return {Halvorn::Detail::RoundToInt32(point.x / viewScale_ + viewOffsetX_),
            Halvorn::Detail::RoundToInt32(windowSize_.y - point.y / viewScale_ - viewOffsetY_)};
}

Position ViewMapping::ToPanel(const Position& pixel) const
{
    const long dx = pixel.x - viewOffsetX_;
    const long dy = windowSize_.y - pixel.y - viewOffsetY_;
    return {Halvorn::Detail::RoundToInt32(dx * viewScale_), Halvorn::Detail::RoundToInt32(dy * viewScale_)};
}

void ViewMapping::SetViewSize(const Position& size, const Position& margin)
{
    windowSize_ = size;
    viewMargin_ = margin;
    fixedScale_ = false;
    FitView();
}

void ViewMapping::SetViewScale(const Position& size, std::int32_t offsetX, std::int32_t offsetY, double scale)
{
    windowSize_ = size;
    viewOffsetX_ = offsetX;
    viewOffsetY_ = offsetY;
    // The test keeps zero, negative and NaN scales out of viewScale_, which the mapping divides
    // by.
    if (scale > 0)
        viewScale_ = scale;
    viewMargin_ = Position();
    fixedScale_ = true;
    FitView();
}

void ViewMapping::FitView()
{
    const double x0 = extents_.first.x;
    const double y0 = extents_.first.y;
    const double x1 = extents_.second.x;
    const double y1 = extents_.second.y;
    // Extents without width leave the scale and offsets of the last fit in force.
    if (x0 == x1)
        return;
    const double w = static_cast<double>(windowSize_.x);
    const double h = static_cast<double>(windowSize_.y);
    // Extents are in millimetres and the scale in micrometres per pixel, hence the factor 1000.
    const double width = std::fabs(x1 - x0) * 1000.0;
    const double height = std::fabs(y1 - y0) * 1000.0;
    if (fixedScale_) {
        // Only the pair (-1, -1) asks for centring; a single -1 is an ordinary offset. For a
        // window 800 wide, scale 100 and x from 10 to 50 mm, the drawing takes 400 pixels, so the
        // offset is 200 - 100 = 100 and the left edge lands on pixel 200.
        if (viewOffsetX_ == -1 && viewOffsetY_ == -1) {
            viewOffsetX_ = TruncateToInt32((w - width / viewScale_) * 0.5) -
                           TruncateToInt32(std::min(x0, x1) * 1000.0 / viewScale_);
            viewOffsetY_ = TruncateToInt32((h - height / viewScale_) * 0.5) -
                           TruncateToInt32(std::min(y0, y1) * 1000.0 / viewScale_);
        }
        return;
    }
    // Each side gets 2.5% of the window, at most 10 pixels, unless half the stored margin is more:
    // width 300 gives 7, width 800 gives 10, and a stored margin of 50 raises either to 25.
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
    // The larger ratio is the scale at which both directions fit. Usable 780 x 580 pixels and
    // extents of 1560 x 580 mm give ratios 2000 and 1000; at 2000 the height needs 290 pixels, and
    // half of the 290 left over is added to marginY.
    if (rx > ry) {
        viewScale_ = rx == 0 ? 1.0 : rx;
        offsetX = static_cast<double>(marginX);
        offsetY = marginY + TruncateToInt32((usableH - height / viewScale_) * 0.5);
    } else {
        viewScale_ = ry == 0 ? 1.0 : ry;
        offsetY = static_cast<double>(marginY);
        offsetX = marginX + TruncateToInt32((usableW - width / viewScale_) * 0.5);
    }
    // Taking off the scaled lower corner puts that corner, rather than the panel's origin, at the
    // computed distance from the window's left and bottom edges.
    viewOffsetX_ = TruncateToInt32(offsetX) - TruncateToInt32(std::min(x0, x1) * 1000.0 / viewScale_);
    viewOffsetY_ = TruncateToInt32(offsetY) - TruncateToInt32(std::min(y0, y1) * 1000.0 / viewScale_);
}

bool ViewMapping::CloseExtentsBatch()
{
    // The decrement stands first so that each close is counted, pending request or not. After two
    // opens and a request, the first close returns false and the second true.
    if (--extentsBatches_ > 0 || !extentsPending_)
        return false;
    extentsPending_ = false;
    return true;
}

bool ViewMapping::RequestExtents()
{
    if (extentsBatches_ == 0)
        return true;
    // Several requests within a batch set the same flag, so they cost one recomputation at its
    // end.
    extentsPending_ = true;
    return false;
}

} // namespace Halvorn::PWCore
