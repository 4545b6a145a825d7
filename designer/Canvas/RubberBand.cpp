/*
 * Tracks one drag from press to release: Begin puts the whole band on the press point, MoveEnd
 * works out both corners for a mouse position, and Finish hands them over and ends the band.
 * Corners are in panel coordinates, while virtual pixels decide whether the drag is more than a
 * click. The constraint depends on nothing but the shape and the two points given.
 */
#include "Canvas/RubberBand.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

Halvorn::Point<long, 3u> At(long x, long y)
{
    return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

Halvorn::Point<long, 3u> AtDouble(double x, double y)
{
    return At(std::lround(x), std::lround(y));
}

} // namespace

Halvorn::Point<long, 3u> RubberBand::ConstrainEnd(int shape, const Halvorn::Point<long, 3u>& start,
                                                  const Halvorn::Point<long, 3u>& end)
{
    const long dx = end.x - start.x;
    const long dy = end.y - start.y;
    if (shape != LineBox) {
        // The shorter side sets the size: from (0, 0) the end (100, -40) becomes (40, -40).
        if (std::labs(dx) > std::labs(dy))
            return At(start.x - dy, end.y);
        return At(end.x, start.y - dx);
    }
    if (dx == 0 && dy == 0)
        return end;
    const double angle = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / M_PI;
    // The remainder less 7.5 is the distance from the nearest multiple of 15: 20 degrees give
    // 12.5, so 5 is taken off. A negative fmod result is first lifted by 15.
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
        // For an end 100 across and 20 up, the 15-degree line would reach y = 27, beyond 20.5, so
        // y is kept instead and the end is (75, 20).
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

void RubberBand::Begin(int kind, int shape, const Halvorn::Point<long, 3u>& start, const wxPoint& startPixel,
                       bool constrain)
{
    shape_ = shape;
    start_ = start;
    end_ = start;
    drawnFirst_ = start;
    startPixel_ = startPixel;
    constrained_ = constrain;
    active_ = true;
    moved_ = false;
    drawn_ = false;
    kind_ = kind;
    rawEnd_ = start;
    pixel_ = startPixel;
}

void RubberBand::MoveEnd(const Halvorn::Point<long, 3u>& end, const wxPoint& pixel, bool centred, bool constrain)
{
    rawEnd_ = end;
    pixel_ = pixel;
    Halvorn::Point<long, 3u> last = end;
    if (constrain || constrained_)
        last = ConstrainEnd(shape_, start_, last);
    Halvorn::Point<long, 3u> from = start_;
    if (centred)
        from = At(2L * start_.x - last.x, 2L * start_.y - last.y);
    const double moved = std::hypot(pixel.x - startPixel_.x, pixel.y - startPixel_.y);
    // The flag is not taken back during the drag, so a mouse that returns to the start still ends
    // a drag, not a click.
    if (moved > 4.0 && (last.x != from.x || last.y != from.y))
        moved_ = true;
    end_ = last;
    drawnFirst_ = from;
    drawn_ = moved_;
}

bool RubberBand::Finish(Halvorn::Point<long, 3u>& first, Halvorn::Point<long, 3u>& second)
{
    first = drawnFirst_;
    second = end_;
    const bool moved = moved_;
    active_ = false;
    drawn_ = false;
    moved_ = false;
    kind_ = NoBox;
    return moved;
}
