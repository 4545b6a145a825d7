/*
 * Rasterises strokes in two passes. The first walks the lines of all polylines and keeps for each
 * pixel the largest coverage found; the second blends the colour once per covered pixel and clears
 * the coverage for the next stroke. Because colour is applied only in the second pass, overlapping
 * lines of a translucent stroke do not darken each other. Colours stay premultiplied until ToImage
 * divides the alpha out again.
 */
#include "Display/StrokeRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Halvorn {

namespace {

// Narrows [from, to] to the x for which low <= x * k + c <= high holds.
void Narrow(double k, double c, double low, double high, double& from, double& to)
{
    // Without a slope the condition does not depend on x: it either holds for the whole row or
    // empties the interval. The pair 1 and 0 stays empty through later calls, as from can only
    // grow and to only shrink.
    if (k == 0.0) {
        if (c < low || c > high) {
            from = 1.0;
            to = 0.0;
        }
        return;
    }
    double a = (low - c) / k;
    double b = (high - c) / k;
    // Dividing by a negative k exchanges the two bounds.
    if (a > b)
        std::swap(a, b);
    from = std::max(from, a);
    to = std::min(to, b);
}

// One line of a stroke, from a to b, with what its pixels need.
struct Line {
    Line(const wxPoint2DDouble& start, const wxPoint2DDouble& end, double reachOfPen)
        : a(start), dx(end.m_x - start.m_x), dy(end.m_y - start.m_y), reach(reachOfPen)
    {
        length2 = dx * dx + dy * dy;
        length = std::sqrt(length2);
        // A zero-length line gets 0 here instead of a division by zero; Distance2 then measures
        // from the point a.
        inverse = length2 > 0.0 ? 1.0 / length2 : 0.0;
    }
    // The square of the distance of the point from the line.
    double Distance2(double px, double py) const
    {
        // t is the foot of the perpendicular as a fraction of the line, clamped so that beyond the
        // ends the distance to the end point counts, which gives the round caps.
        const double t = std::clamp(((px - a.m_x) * dx + (py - a.m_y) * dy) * inverse, 0.0, 1.0);
        const double ex = px - (a.m_x + t * dx);
        const double ey = py - (a.m_y + t * dy);
        return ex * ex + ey * ey;
    }
    // The x interval of the row's centre line y within reach of the line;
    // empty (from > to) when none is.
    void RowSpan(double y, double& from, double& to) const
    {
        // The inverted infinities mean an empty span, which the minima and maxima below widen. The
        // area within reach of a line is convex, so a row cuts it in a single interval, and the
        // smallest and largest x of its parts describe it exactly.
        from = std::numeric_limits<double>::infinity();
        to = -std::numeric_limits<double>::infinity();
        for (const wxPoint2DDouble end : {a, wxPoint2DDouble(a.m_x + dx, a.m_y + dy)}) {
            // Half the chord that the row cuts from the circle around this end, squared; negative
            // when the row passes the circle by. With reach 2 and a row 1 above the end, the chord
            // goes about 1.73 to either side.
            const double h = reach * reach - (y - end.m_y) * (y - end.m_y);
            if (h >= 0.0) {
                const double s = std::sqrt(h);
                from = std::min(from, end.m_x - s);
                to = std::max(to, end.m_x + s);
            }
        }
        if (length == 0.0)
            return;
        // Between the ends: 0 <= (p - a) . d <= |d|^2 and |(p - a) x d| <= reach |d|.
        double lo = -std::numeric_limits<double>::infinity();
        double hi = std::numeric_limits<double>::infinity();
        // The first condition keeps the foot of the perpendicular between the ends, the second
        // keeps the distance within reach. Both are linear in x and multiplied by the length, so
        // no division by it is needed.
        Narrow(dx, (y - a.m_y) * dy - a.m_x * dx, 0.0, length2, lo, hi);
        Narrow(dy, -(y - a.m_y) * dx - a.m_x * dy, -reach * length, reach * length, lo, hi);
        if (lo <= hi) {
            from = std::min(from, lo);
            to = std::max(to, hi);
        }
    }

    wxPoint2DDouble a;
    double dx;
    double dy;
    double reach;
    double length2 = 0.0;
    double length = 0.0;
    double inverse = 0.0;
};

} // namespace

StrokePicture::StrokePicture(const wxRect& area) : area_(area)
{
    // A negative side would turn into a huge count in the casts below.
    if (area_.width <= 0 || area_.height <= 0)
        area_ = wxRect();
    const std::size_t count = static_cast<std::size_t>(area_.width) * static_cast<std::size_t>(area_.height);
    pixels_.assign(4 * count, 0.0f);
    coverage_.assign(count, 0.0f);
}

void StrokePicture::Stroke(std::span<const std::vector<wxPoint2DDouble>> polylines, double width,
                           const wxColour& colour, const std::atomic<bool>* stop)
{
    if (area_.IsEmpty())
        return;
    // A pen thinner than one pixel is painted one pixel wide. A width of 3 gives radius 1.5 and
    // reach 2: a pixel centre 1 away is covered fully, one 1.25 away by 0.75.
    const double radius = std::max(width, 1.0) / 2.0;
    // Coverage falls from 1 to 0 between radius - 0.5 and radius + 0.5.
    const double reach = radius + 0.5;
    const double reach2 = reach * reach;
    // Inverted bounds of the touched pixels; if they stay inverted, nothing was covered and the
    // blending is left out.
    int top = area_.height;
    int bottom = -1;
    int first = area_.width;
    int last = -1;
    // Adds one line to the coverage, shifted so that the area's corner is the origin.
    const auto line = [&](const wxPoint2DDouble& from, const wxPoint2DDouble& to) {
        const Line segment(wxPoint2DDouble(from.m_x - area_.x, from.m_y - area_.y),
                           wxPoint2DDouble(to.m_x - area_.x, to.m_y - area_.y), reach);
        const double ys[] = {segment.a.m_y, segment.a.m_y + segment.dy};
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(ys[0], ys[1]) - reach)));
        const int y1 = std::min(area_.height - 1, static_cast<int>(std::ceil(std::max(ys[0], ys[1]) + reach)));
        for (int y = y0; y <= y1; ++y) {
            const double cy = y + 0.5;
            double spanFrom = 0.0;
            double spanTo = 0.0;
            segment.RowSpan(cy, spanFrom, spanTo);
            if (spanFrom > spanTo)
                continue;
            // The centre of pixel x lies at x + 0.5, hence the shift by a half. Rounding outward
            // may take in a pixel too many at either end, which the distance test below drops.
            const int x0 = std::max(0, static_cast<int>(std::floor(spanFrom - 0.5)));
            const int x1 = std::min(area_.width - 1, static_cast<int>(std::ceil(spanTo - 0.5)));
            if (x0 > x1)
                continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            first = std::min(first, x0);
            last = std::max(last, x1);
            float* row = coverage_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(area_.width);
            for (int x = x0; x <= x1; ++x) {
                const double d2 = segment.Distance2(x + 0.5, cy);
                if (d2 >= reach2)
                    continue;
                // The larger coverage wins instead of being added, so the joint of two lines is
                // not covered twice.
                const float c = static_cast<float>(std::min(reach - std::sqrt(d2), 1.0));
                if (c > row[x])
                    row[x] = c;
            }
        }
    };
    for (const std::vector<wxPoint2DDouble>& polyline : polylines) {
        if (polyline.empty())
            continue;
        wxPoint2DDouble from = polyline.front();
        bool drawn = false;
        for (std::size_t i = 1; i < polyline.size(); ++i) {
            if (stop != nullptr && i % 4096 == 0 && stop->load())
                return;
            const wxPoint2DDouble& to = polyline[i];
            const bool last = i + 1 == polyline.size();
            // The distance is taken from the last point drawn, not from the previous one, so short
            // steps add up: at steps of 0.1 the points 0.1 and 0.2 are passed over and a line goes
            // from 0 to 0.3. The last point is not passed over, so a polyline keeps its end.
            if (!last && std::fabs(to.m_x - from.m_x) < 0.25 && std::fabs(to.m_y - from.m_y) < 0.25)
                continue;
            line(from, to);
            from = to;
            drawn = true;
        }
        if (!drawn)
            line(from, from);
    }
    if (top > bottom)
        return;
    // The colour is premultiplied once here, as the picture stores it.
    const float alpha = colour.Alpha() / 255.0f;
    const float red = colour.Red() / 255.0f * alpha;
    const float green = colour.Green() / 255.0f * alpha;
    const float blue = colour.Blue() / 255.0f * alpha;
    for (int y = top; y <= bottom; ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * static_cast<std::size_t>(area_.width);
        for (std::size_t i = start + static_cast<std::size_t>(first); i <= start + static_cast<std::size_t>(last);
             ++i) {
            const float c = coverage_[i];
            if (c <= 0.0f)
                continue;
            // Cleared while blending, so only the touched rectangle is visited and the next stroke
            // starts from zero.
            coverage_[i] = 0.0f;
            float* p = pixels_.data() + 4 * i;
            // The usual painting of a source over a picture: an opaque colour at coverage 0.75
            // keeps a quarter of what was there and adds three quarters of itself.
            const float keep = 1.0f - c * alpha;
            p[0] = p[0] * keep + red * c;
            p[1] = p[1] * keep + green * c;
            p[2] = p[2] * keep + blue * c;
            p[3] = p[3] * keep + alpha * c;
        }
    }
}

wxImage StrokePicture::ToImage() const
{
    // The image gets at least one pixel even for an empty area.
    wxImage image(std::max(area_.width, 1), std::max(area_.height, 1), false);
    image.InitAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const std::size_t count = static_cast<std::size_t>(area_.width) * static_cast<std::size_t>(area_.height);
    const auto byte = [](float v) {
        return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < count; ++i) {
        const float* p = pixels_.data() + 4 * i;
        const float a = p[3];
        alpha[i] = byte(a);
        // wxImage holds colours without the alpha multiplied in, so it is divided out; a
        // transparent pixel has no colour to recover and gets black.
        rgb[3 * i] = a > 0.0f ? byte(p[0] / a) : 0;
        rgb[3 * i + 1] = a > 0.0f ? byte(p[1] / a) : 0;
        rgb[3 * i + 2] = a > 0.0f ? byte(p[2] / a) : 0;
    }
    // The loop did not run, so the single pixel of the substitute image is made transparent here.
    if (count == 0)
        alpha[0] = 0;
    return image;
}

} // namespace Halvorn
