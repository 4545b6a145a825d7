/*
 * Breaks arcs, curves, splines and rectangles down into native pen parts or short LineTo steps and
 * collects them in the current sub-path. Drawing starts from userCurrent_ in the caller's
 * coordinates, while deviceCurrent_ holds the same point transformed, and the parts store
 * transformed points. TakesNative picks between the two routes. The boxes and lengths grow through
 * LineTo, with GrowArcExtent adding the outermost points of flattened arcs, so native parts leave
 * them alone. Offsets and transform must be set before drawing, as recorded points are not
 * transformed again. BaseFlush computes the areas if asked, then drops the sub-paths.
 */
#include "Display/DrawArea.h"

#include "Curves/Nurbs.h"
#include "Figures/BezierTemplate.h"
#include "Figures/EngineSpline.h"
#include "Figures/SplineChainPoints.h"
#include "Paths/Path.h"
#include "Paths/PenSplineData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Point = TDrawArea::Point;
using Halvorn::Detail::RoundToInt32;

constexpr double TwoPi = 2.0 * std::numbers::pi;

long Rounded(double value)
{
    return RoundToInt32(value);
}

// Cuts towards zero, 2.7 to 2 and -2.7 to -2. Arc centres and arc steps use this, transformed
// points use Rounded.
long Truncated(double value)
{
    return static_cast<long>(value);
}

double Distance(const Point& a, const Point& b)
{
    // The casts make the subtraction run in double, so far-apart points cannot overflow it.
    return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

// Whether the angle, turned by whole circles, lies in [start, end].
bool AngleInRange(double angle, double start, double end)
{
    // Lifts the angle to start or above, then brings it down to within one turn of start. For the
    // range 3pi/2 to 5pi/2, angle 0 becomes 2pi and lies inside, while pi becomes 3pi, is turned
    // back to pi and fails the end test or stays below start.
    while (angle < start)
        angle += TwoPi;
    while (angle > start + TwoPi)
        angle -= TwoPi;
    return angle <= end;
}

Halvorn::Mirel::FigurePoint Figure(const Point& p)
{
    Halvorn::Mirel::FigurePoint f;
    f.x = static_cast<std::int32_t>(p.x);
    f.y = static_cast<std::int32_t>(p.y);
    return f;
}

} // namespace

TDrawArea::TDrawArea() = default;

TDrawArea::~TDrawArea()
{
    // By now the derived part of the object is gone and a virtual FlushPath could not reach it, so
    // the base version is called directly. An area that outputs its path on flushing has to do so
    // in its own destructor.
    if (pathOpen_ && !suspended_)
        BaseFlush();
}

void TDrawArea::Reset()
{
    // Comes first so that a derived area can still output the collected path with the old colours
    // and widths. While output is suspended the base flush does nothing and the path stays open.
    if (pathOpen_)
        FlushPath();
    preOffset_ = Point();
    postOffset_ = Point();
    outlineWidth_ = -1;
    lineColour_ = {0, 0, 0, 0};
    fillColour_ = defaultFillColour_;
    lineStyle_ = defaultLineStyle_;
    dashes_ = defaultDashes_;
    fillStyle_ = StyleSolid;
    lineWidth_ = 100;
    rotation_ = 0;
    scaleX_ = scaleY_ = 1000;
    shear_ = 0;
    // The rotation, scale and shear were written directly, so the matrix and its two flags must be
    // derived anew.
    RecomputeTransform();
}

void TDrawArea::ResetExtents()
{
    // The maximum starts at the low end and the minimum at the high end, so the first point drawn
    // sets both. A box whose maximum lies below its minimum is empty.
    extentMax_ = strokeMax_ = Point(-2147483647, -2147483647);
    extentMin_ = strokeMin_ = Point(2147483647, 2147483647);
}

void TDrawArea::SetOffsets(const Point& pre, const Point& post)
{
    // No recomputing is needed: the offsets are not part of the matrix, and identity_ says nothing
    // about them.
    preOffset_ = pre;
    postOffset_ = post;
}

void TDrawArea::SetRotation(std::int32_t millidegrees)
{
    rotation_ = millidegrees;
    RecomputeTransform();
}

void TDrawArea::SetShear(std::int32_t thousandths)
{
    shear_ = thousandths;
    RecomputeTransform();
}

void TDrawArea::SetScale(std::int32_t x, std::int32_t y)
{
    scaleX_ = x;
    scaleY_ = y;
    RecomputeTransform();
}

void TDrawArea::RecomputeTransform()
{
    // Shear or unequal scales turn a circle into an ellipse, which a centre and an end point
    // cannot describe. Scales of 2000 and 2000 still count as uniform.
    nonUniform_ = shear_ != 0 || scaleX_ != scaleY_;
    identity_ = rotation_ == 0 && scaleX_ == 1000 && scaleY_ == 1000 && shear_ == 0;
    // Scale, then shear x by the scaled y, then rotate counter-clockwise.
    const double r = rotation_ / 1000.0 * std::numbers::pi / 180.0;
    const double sx = scaleX_ / 1000.0;
    const double sy = scaleY_ / 1000.0;
    const double s = shear_ / 1000.0;
    // The columns are the images of the x and y axes. A rotation of 90000 alone gives m12 = -1 and
    // m21 = 1, so (1000, 0) goes to (0, 1000). A shear of 500 alone gives m12 = 0.5, so (0, 1000)
    // goes to (500, 1000).
    m11_ = sx * std::cos(r);
    m12_ = sy * (s * std::cos(r) - std::sin(r));
    m21_ = sx * std::sin(r);
    m22_ = sy * (std::cos(r) + s * std::sin(r));
}

Point TDrawArea::TransformPoint(const Point& point) const
{
    // The offsets add with the points' own wrap-around: the sizes of damaged
    // data reach past 32 bits.
    using Halvorn::Detail::WrapAdd;
    Point p(WrapAdd(point.x, preOffset_.x), WrapAdd(point.y, preOffset_.y));
    // The device applies such a transform itself, so the point leaves with the pre-offset alone,
    // without matrix or post-offset.
    if (nonUniform_ && deviceTransforms_)
        return p;
    if (!identity_) {
        const double x = static_cast<double>(p.x);
        const double y = static_cast<double>(p.y);
        p = Point(Rounded(m11_ * x + m12_ * y), Rounded(m21_ * x + m22_ * y));
    }
    // The post-offset is added after scaling and so is not scaled itself. With pre-offset (100,
    // 0), scales 2000 and post-offset (0, 50), the point (400, 300) becomes (500, 300), (1000,
    // 600) and then (1000, 650).
    return Point(WrapAdd(p.x, postOffset_.x), WrapAdd(p.y, postOffset_.y));
}

void TDrawArea::GrowExtent(const Point& p)
{
    extentMax_ = Point(std::max<long>(extentMax_.x, p.x), std::max<long>(extentMax_.y, p.y));
    extentMin_ = Point(std::min<long>(extentMin_.x, p.x), std::min<long>(extentMin_.y, p.y));
}

void TDrawArea::AppendPart(const Halvorn::PenPart& part)
{
    // The first part fixes the start of the sub-path at deviceCurrent_, so callers must append
    // before they move that point to the end of the part.
    if (current_->parts.empty())
        current_->start = deviceCurrent_;
    current_->parts.push_back(part);
}

void TDrawArea::BeginPath(bool fill)
{
    if (pathOpen_) {
        // A filled contour is closed before the next one begins; if it has no parts yet, it stays
        // in use and nothing is added.
        if (fillMode_) {
            ClosePath();
            if (current_ && current_->parts.empty())
                return;
        }
        if (fill != fillMode_)
            FlushPath();
    }
    // The empty test must come first, since current_ is null when there are no sub-paths.
    if (subPaths_.empty() || !current_->parts.empty()) {
        subPaths_.emplace_back();
        // The sub-paths live in a std::list, so this pointer stays valid when more are added.
        current_ = &subPaths_.back();
    }
    // The mode is taken over when no path is open, which includes the case where the flush above
    // has just closed one.
    if (!pathOpen_) {
        fillMode_ = fill;
        pathOpen_ = true;
    }
}

void TDrawArea::MoveTo(const Point& point)
{
    if (pathOpen_) {
        if (fillMode_) {
            if (current_ && !current_->parts.empty()) {
                // Joins the contour with a line instead of breaking it; a separate filled contour
                // needs its own BeginPath.
                LineTo(point);
                return;
            }
        } else {
            // Passing false keeps the mode, so nothing is flushed. Several moves in a row share
            // one empty sub-path, whose start is set by its first part.
            BeginPath(false);
        }
    }
    userCurrent_ = point;
    deviceCurrent_ = TransformPoint(point);
}

void TDrawArea::MoveRelative(const Point& offset)
{
    MoveTo(Point(userCurrent_.x + offset.x, userCurrent_.y + offset.y));
}

void TDrawArea::LineTo(const Point& point)
{
    userCurrent_ = point;
    const Point q = TransformPoint(point);
    const Point o = deviceCurrent_;
    GrowExtent(o);
    GrowExtent(q);
    // The half width is added after the transform and is not scaled by it. Width 100 widens the
    // box by 50 around both ends; width 101 also gives 50.
    const long half = lineWidth_ / 2;
    for (const Point& p : {o, q}) {
        strokeMax_ = Point(std::max<long>(strokeMax_.x, p.x + half), std::max<long>(strokeMax_.y, p.y + half));
        strokeMin_ = Point(std::min<long>(strokeMin_.x, p.x - half), std::min<long>(strokeMin_.y, p.y - half));
    }
    const double length = Distance(o, q);
    if (measureLength_)
        measuredLength_ += length;
    if (pathOpen_ && current_) {
        if (current_->parts.empty()) {
            current_->start = o;
            if (measureLength_)
                cumulative_.push_back(0);
        }
        current_->parts.emplace_back(Halvorn::PenLine, q);
        // Each length is cut to whole micrometres before it is added. Two lines of 10.6 on a fresh
        // path store 0, 10 and 20, while measuredLength_ reaches 21.2.
        if (measureLength_) {
            const std::uint32_t last = cumulative_.empty() ? 0u : cumulative_.back();
            cumulative_.push_back(last + static_cast<std::uint32_t>(length));
        }
    }
    deviceCurrent_ = q;
}

void TDrawArea::LineRelative(const Point& offset)
{
    LineTo(Point(userCurrent_.x + offset.x, userCurrent_.y + offset.y));
}

void TDrawArea::ClosePath()
{
    // The start is already a transformed point, so the part is added directly; LineTo would
    // transform it a second time. The current points, boxes and lengths stay as they are.
    if (pathOpen_ && current_ && !current_->parts.empty() && deviceCurrent_ != current_->start)
        current_->parts.emplace_back(Halvorn::PenLine, current_->start);
}

void TDrawArea::BaseFlush()
{
    if (computeAreas_) {
        areas_.assign(subPaths_.size(), 0.0);
        std::size_t i = 0;
        for (const Halvorn::PenStroke& path : subPaths_) {
            double sum = 0.0;
            Point a = path.start;
            const auto add = [&](const Point& b) {
                // Twice the signed area between the line and the y axis, in mm². A square of 1000
                // micrometres run counter-clockwise from (0, 0) gets 2 from its right side and 0
                // from the others, and the halving below gives 1 mm². Native arcs and curves count
                // as their chords, since just the end points are read.
                sum += (static_cast<double>(a.x) + b.x) / 1000.0 * ((static_cast<double>(b.y) - a.y) / 1000.0);
                a = b;
            };
            for (const Halvorn::PenPart& part : path.parts)
                add(part.point);
            // Closes the contour for the sum; it adds 0 when the last part already ends at the
            // start.
            add(path.start);
            areas_[i++] = sum / 2.0;
        }
    }
    // The areas outlive the paths, so GetSubpathArea can be asked after the flush.
    ClearPaths();
    pathOpen_ = false;
}

void TDrawArea::FlushPath()
{
    if (pathOpen_ && !suspended_)
        BaseFlush();
}

void TDrawArea::ClearPaths()
{
    subPaths_.clear();
    current_ = nullptr;
    cumulative_.clear();
}

void TDrawArea::DropEmptyLastSubPath()
{
    if (current_ && current_->parts.empty()) {
        // Removing the last entry destroys what current_ points to, so the pointer is set anew, to
        // null when the list is empty.
        subPaths_.pop_back();
        current_ = subPaths_.empty() ? nullptr : &subPaths_.back();
    }
}

void TDrawArea::ResumeOutput()
{
    // Must be cleared before the flush, which does nothing while output is suspended.
    suspended_ = false;
    FlushPath();
}

void TDrawArea::SetMeasureLength(bool on)
{
    measureLength_ = on;
    measuredLength_ = 0.0;
}

double TDrawArea::GetSubpathArea(std::int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= areas_.size())
        return 0.0;
    return areas_[static_cast<std::size_t>(index)];
}

void TDrawArea::DrawPrintableForward(const std::vector<Halvorn::Path>& paths,
                                     const Halvorn::DeformationInfo& deformation, const std::vector<std::wstring>&,
                                     bool fill)
{
    DrawPrintable(paths, deformation, fill);
}

void TDrawArea::PDFPutForward(const Halvorn::PWCore::DecorationGraphic& picture,
                              const Halvorn::Transformation& placement, std::int32_t flags, std::int32_t mode)
{
    PDFPut(picture, placement, flags, mode);
}

void TDrawArea::ConvertColor(const Color& source, Color& target) const
{
    // The converter is tested too, because calling an empty std::function throws.
    if (convertEnabled_ && convertActive_ && converter_) {
        converter_(source, target, colourKey_);
        return;
    }
    target[0] = source[0];
    target[1] = source[1];
    target[2] = source[2];
}

Point TDrawArea::PointAtLength(std::uint32_t length) const
{
    // The lengths run over every sub-path since the flush, the vertices are
    // the current sub-path's: the index never goes past its vertices.
    if (!current_ || cumulative_.empty())
        return deviceCurrent_;
    // Vertex 0 is the start of the sub-path and vertex k the end of part k - 1, so there is one
    // vertex more than there are parts.
    const auto vertex = [this](std::size_t k) { return k == 0 ? current_->start : current_->parts[k - 1].point; };
    const std::size_t vertices = current_->parts.size() + 1;
    const std::size_t count = std::min(cumulative_.size(), vertices);
    for (std::size_t i = 1; i < count; ++i) {
        // The first stored length above the one asked for ends the wanted line, which skips lines
        // of stored length 0 and keeps the divisor above 0. For lengths 0, 100 and 300, asking for
        // 150 stops at 300 with t = 50 / 200 = 0.25.
        if (cumulative_[i] > length) {
            const Point a = vertex(i - 1);
            const Point b = vertex(i);
            const double t = static_cast<double>(length - std::min(length, cumulative_[i - 1])) /
                             static_cast<double>(cumulative_[i] - cumulative_[i - 1]);
            return Point(a.x + Rounded(t * static_cast<double>(b.x - a.x)),
                         a.y + Rounded(t * static_cast<double>(b.y - a.y)));
        }
    }
    return vertex(count - 1);
}

bool TDrawArea::IsClockwise() const
{
    if (!current_ || current_->parts.size() < 2)
        return false;
    const auto& parts = current_->parts;
    double sum = 0.0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Point& a = parts[i].point;
        // The modulo joins the last target to the first. The start of the sub-path is not read,
        // and curves count by their end points.
        const Point& b = parts[(i + 1) % parts.size()].point;
        sum +=
            static_cast<double>(a.x) * static_cast<double>(b.y) - static_cast<double>(b.x) * static_cast<double>(a.y);
    }
    // With y up, a negative sum means clockwise: the targets (0, 1000), (1000, 1000), (1000, 0),
    // (0, 0) give -2000000. Two targets cancel out to 0 and give false.
    return sum < 0.0;
}

void TDrawArea::GrowArcExtent(const Point& centre, double radius, double a0, double a1, std::int32_t direction,
                              bool whole)
{
    long rx = Truncated(radius);
    long ry = rx;
    // Arc calls this for uniform transforms, under which the scaled circle is still a circle.
    if (!identity_) {
        rx = Rounded(rx * (scaleX_ / 1000.0));
        ry = Rounded(ry * (scaleY_ / 1000.0));
    }
    const Point c = TransformPoint(centre);
    if (whole) {
        GrowExtent(Point(c.x + rx, c.y + ry));
        GrowExtent(Point(c.x - rx, c.y - ry));
        return;
    }
    const double r = rotation_ / 1000.0 * std::numbers::pi / 180.0;
    double start = a0 + r;
    double end = a1 + r;
    // A clockwise arc covers the same angles as the counter-clockwise one with its ends exchanged,
    // so the range test needs one direction.
    if (direction < 0)
        std::swap(start, end);
    if (start > end)
        end += TwoPi;
    if (start > TwoPi && end > TwoPi) {
        start -= TwoPi;
        end -= TwoPi;
    }
    const struct {
        double angle;
        long dx, dy;
    } extremes[] = {
        {0.0, rx, 0}, {std::numbers::pi, -rx, 0}, {std::numbers::pi / 2, 0, ry}, {-std::numbers::pi / 2, 0, -ry}};
    // The chords of a flattened arc run inside the true curve and can miss its outermost points.
    // An arc from 45 to 135 degrees adds just the top point, ry above the centre; the ends come
    // from LineTo.
    for (const auto& e : extremes)
        if (AngleInRange(e.angle, start, end))
            GrowExtent(Point(c.x + e.dx, c.y + e.dy));
}

void TDrawArea::Arc(const Point& target, const Point& centre, std::int32_t direction)
{
    const Point p = userCurrent_;
    // Measured from the target, not from the current point. With whole coordinates, a radius this
    // small means that the target is the centre.
    const double radius = Distance(centre, target);
    if (radius < 1e-6) {
        LineTo(target);
        return;
    }
    if (TakesNative()) {
        userCurrent_ = target;
        const Point e = TransformPoint(target);
        const Point c = TransformPoint(centre);
        // Appended before deviceCurrent_ moves, since a first part takes its start from there. The
        // centre is transformed like the end point, and the direction goes along unchanged.
        AppendPart(Halvorn::PenPart(Halvorn::PenArcCentre, e,
                                    {static_cast<std::int32_t>(c.x), static_cast<std::int32_t>(c.y), direction, 0}));
        deviceCurrent_ = e;
        return;
    }
    double a0 = std::atan2(static_cast<double>(p.y - centre.y), static_cast<double>(p.x - centre.x));
    double a1 = std::atan2(static_cast<double>(target.y - centre.y), static_cast<double>(target.x - centre.x));
    if (!nonUniform_)
        GrowArcExtent(centre, radius, a0, a1, direction, target == p);
    // Both angles are equal here, so a full turn is added. With direction 1 or -1 the sweep stays
    // 0 and the LineTo at the end is all that is drawn.
    if (target == p && direction == 0)
        a1 += TwoPi;
    // Sets the largest angle step, at most 6 / 40 = 0.15. At device scale 84 a radius of 1000
    // gives 11 and is lifted to 40, while a radius of 84000 gives 1000 steps and an angle of
    // 0.006.
    const double steps = std::max(40.0, std::floor(radius / deviceScale_));
    const double beta0 = 6.0 / steps;
    while (a0 > a1)
        a1 += TwoPi;
    const double sweep = std::fabs(a1 - a0);
    // Rounds the number of steps up so that they divide the sweep evenly: a quarter circle at 0.15
    // gives 10.47 + 1, cut to 11 steps of about 0.143.
    const double n = std::floor(sweep / beta0 + 1.0);
    const double beta = sweep / n;
    if (sweep > 0.0) {
        const bool ccw = direction == 0 || direction == 1;
        // The sweep is measured counter-clockwise, so a clockwise arc runs through the rest of the
        // circle. From 90 degrees to 0 the sweep is 3pi/2 in 32 steps of about 0.147, and the
        // remaining pi/2 takes 10 of them.
        const long k =
            ccw ? static_cast<long>(std::floor(sweep / beta)) : static_cast<long>(std::floor((TwoPi - sweep) / beta));
        const double step = ccw ? beta : direction * beta;
        const double cs = std::cos(step), sn = std::sin(step);
        double ox = static_cast<double>(p.x - centre.x);
        double oy = static_cast<double>(p.y - centre.y);
        // Turns the offset from the centre by a fixed angle each time, without new sines. The
        // offset stays in double, so cutting the drawn points to whole numbers does not build up.
        for (long i = 0; i < k; ++i) {
            const double x = ox * cs - oy * sn;
            oy = ox * sn + oy * cs;
            ox = x;
            LineTo(Point(Truncated(centre.x + ox), Truncated(centre.y + oy)));
        }
    }
    // Ends exactly on the target, whatever the steps have lost to rounding.
    LineTo(target);
}

void TDrawArea::ArcTo(const Point& target, std::int32_t signedRadius)
{
    if (signedRadius == 0) {
        LineTo(target);
        return;
    }
    const Point p = userCurrent_;
    const double dx = static_cast<double>(target.x - p.x);
    const double dy = static_cast<double>(target.y - p.y);
    if (dx == 0.0 && dy == 0.0)
        return;
    const double r = static_cast<double>(signedRadius);
    const double h = std::hypot(dx, dy) / 2.0;
    const double a = std::min(std::fabs(r), h);
    // The distance of the centre from the middle of the chord, by Pythagoras. A chord from (0, 0)
    // to (2000, 0) with radius 1250 gives a = 1000 and m = 750, so the centre is (1000, 750), or
    // (1000, -750) for radius -1250.
    const double m = std::sqrt(std::max(0.0, r * r - a * a));
    const double angle = std::atan2(dy, dx);
    const double ux = std::cos(angle), uy = std::sin(angle);
    const double nx = -uy, ny = ux;
    const double side = signedRadius > 0 ? 1.0 : -1.0;
    const Point centre(Truncated(p.x + a * ux + side * m * nx), Truncated(p.y + a * uy + side * m * ny));
    Arc(target, centre, signedRadius > 0 ? 1 : -1);
}

void TDrawArea::ArcToRelative(const Point& offset, std::int32_t signedRadius)
{
    ArcTo(Point(userCurrent_.x + offset.x, userCurrent_.y + offset.y), signedRadius);
}

void TDrawArea::ArcByAngles(double a1, double a2, std::int32_t radius, std::int32_t direction)
{
    // Steps back from the current point along angle a1, so the centre follows from where the pen
    // is and need not be passed in.
    const double cx = userCurrent_.x - radius * std::cos(a1);
    const double cy = userCurrent_.y - radius * std::sin(a1);
    const Point centre(Truncated(cx), Truncated(cy));
    const Point end(Truncated(cx + radius * std::cos(a2)), Truncated(cy + radius * std::sin(a2)));
    Arc(end, centre, direction);
}

void TDrawArea::ArcAround(const Point& centre, std::int32_t radius, double a1, double a2)
{
    // On an open filled path that has parts, this move draws a line to the start of the arc.
    MoveTo(Point(centre.x + Truncated(radius * std::cos(a1)), centre.y + Truncated(radius * std::sin(a1))));
    ArcByAngles(a1, a2, radius, 1);
}

void TDrawArea::Circle(const Point& centre, std::int32_t radius)
{
    const Point start(centre.x - radius, centre.y);
    MoveTo(start);
    // Target and current point coincide and the direction is 0, which Arc takes as a full turn.
    Arc(start, centre, 0);
}

void TDrawArea::Rectangle(const Point& a, const Point& b, std::int32_t radius)
{
    // Sorting the corners keeps the outline clockwise, which the negative radii below rely on.
    const Point hi(std::max(a.x, b.x), std::max(a.y, b.y));
    const Point lo(std::min(a.x, b.x), std::min(a.y, b.y));
    const long w = hi.x - lo.x;
    const long h = hi.y - lo.y;
    const long r = radius;
    MoveTo(Point(hi.x, hi.y - r));
    // The straight sides are shortened by both corners: height 1000 and radius 100 run from 900
    // down to 100 above the lower edge. With radius 0 each corner becomes a line of length 0.
    LineRelative(Point(0, 2 * r - h));
    ArcToRelative(Point(-r, -r), -radius);
    LineRelative(Point(2 * r - w, 0));
    ArcToRelative(Point(-r, r), -radius);
    LineRelative(Point(0, h - 2 * r));
    ArcToRelative(Point(r, r), -radius);
    LineRelative(Point(w - 2 * r, 0));
    // The last corner names its target outright, the same point as the first MoveTo, so the
    // outline closes exactly.
    ArcTo(Point(hi.x, hi.y - r), -radius);
}

void TDrawArea::DrawPolyline(const Halvorn::Mirel::BezierTemplate& points)
{
    for (std::int32_t i = 0; i < points.count; ++i) {
        const Halvorn::Mirel::FigurePoint f = points.GetPoint(i);
        const Point p(f.x, f.y);
        if (i == 0 && p == userCurrent_)
            continue;
        LineTo(p);
    }
}

void TDrawArea::QuadraticBezier(const Point& target, const Point& control)
{
    if (TakesNative()) {
        userCurrent_ = target;
        const Point e = TransformPoint(target);
        const Point k = TransformPoint(control);
        AppendPart(Halvorn::PenPart(Halvorn::PenBezier2, e,
                                    {static_cast<std::int32_t>(k.x), static_cast<std::int32_t>(k.y), 0, 0}));
        deviceCurrent_ = e;
        return;
    }
    Halvorn::Mirel::BezierTemplate curve;
    // The template works in the caller's coordinates; LineTo transforms its points one by one, so
    // the curve must not be transformed here.
    curve.InitQuadratic(Figure(userCurrent_), Figure(control), Figure(target), Rounded(deviceScale_));
    DrawPolyline(curve);
}

void TDrawArea::CubicBezier(const Point& target, const Point& control1, const Point& control2)
{
    if (TakesNative()) {
        userCurrent_ = target;
        const Point e = TransformPoint(target);
        const Point k1 = TransformPoint(control1);
        const Point k2 = TransformPoint(control2);
        AppendPart(Halvorn::PenPart(Halvorn::PenBezier3, e,
                                    {static_cast<std::int32_t>(k1.x), static_cast<std::int32_t>(k1.y),
                                     static_cast<std::int32_t>(k2.x), static_cast<std::int32_t>(k2.y)}));
        deviceCurrent_ = e;
        return;
    }
    Halvorn::Mirel::BezierTemplate curve;
    curve.InitCubic(Figure(userCurrent_), Figure(control1), Figure(control2), Figure(target), 1);
    // If the template gives no points, a straight line still brings the current point to the
    // target.
    if (curve.count > 0)
        DrawPolyline(curve);
    else
        LineTo(target);
}

void TDrawArea::PathAddCurve(const Point& target, const std::shared_ptr<Halvorn::PenSplineData>& spline)
{
    if (TakesNative() && nativeSplines_ && spline) {
        userCurrent_ = target;
        Halvorn::PenPart part(Halvorn::PenSpline, target);
        part.AttachData(spline);
        // Must come before the loop below, which overwrites the control points in place through
        // part.data.
        part.Detach();
        part.point = TransformPoint(part.point);
        if (part.data)
            for (Halvorn::PenSplineControl& c : part.data->controls)
                c.point = TransformPoint(c.point);
        AppendPart(part);
        deviceCurrent_ = part.point;
        return;
    }
    if (spline) {
        std::vector<Halvorn::Mirel::ChainPoint> knots, controls;
        // The curve holds this spline alone.
        Halvorn::ToChainPoints(*spline, Halvorn::SplineIds().Next(), knots, controls);
        Halvorn::Mirel::EngineSpline curve;
        for (const auto& k : knots)
            curve.AddKnot(k);
        for (const auto& c : controls)
            curve.AddControlPoint(c);
        // The flattened points are still in the caller's coordinates and are transformed by
        // LineTo.
        curve.Linearize(static_cast<std::int32_t>(std::floor(deviceScale_)));
        for (std::int32_t i = 0; i < curve.outputCount; ++i) {
            const Halvorn::Mirel::FigurePoint f = curve.GetOutputPoint(i);
            LineTo(Point(f.x, f.y));
        }
    }
    // Closes the gap when the flattened spline stops short of the target. Without a spline this is
    // a straight line to it.
    if (target != userCurrent_)
        LineTo(target);
}
