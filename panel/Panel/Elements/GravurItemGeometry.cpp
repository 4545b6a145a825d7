// What the engraved shape computes from its fields: its surfaces, the
// estimated path length, its decoration, the drag nodes of a line, scaling
// and mirroring.
#include "Panel/Elements/GravurItem.h"

#include "Geometry/Deformation.h"
#include "Geometry/LinearizeOptions.h"
#include "Geometry/Transformation.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementPanel.h"
#include "Paths/Path.h"
#include "Paths/PathTransformation.h"
#include "Paths/RoundedRect.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/SurfaceOffsetting.h"
#include "Surfaces/SurfaceTransformation.h"
#include "Surfaces/TrackSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace Halvorn::PWCore {

namespace {

// Turns the shape's stored size, line width, tool and angle into what is drawn, priced and
// dragged. Update caches the estimated path length in pathLength_, so a field changed by a plain
// setter does not affect it until Update runs. GetSurfaces works afresh from the fields, in
// millimetres and centred on the origin without the angle. GetNodes and MoveNode are a pair: the
// first gives out the ends of a line, the second rebuilds length, angle and centre from a dragged
// end. Scale and MirrorX change fields without calling Update themselves.
constexpr double QuarterPi = 0.7853981633974483;
constexpr std::int32_t QuarterTurn = 90000;
constexpr std::int32_t HalfTurn = 180000;

// Halves away from zero.
std::int64_t Rnd(double value)
{
    return std::llround(value);
}

// The value rounded, when it is finite and fits 32 bits.
std::optional<std::int32_t> Fitting(double value)
{
    // NaN compares false with both limits below, so without this test it would reach the cast,
    // whose result is then undefined.
    if (!std::isfinite(value))
        return std::nullopt;
    // Rounded before the range test: 2147483647.6 becomes 2147483648 and is refused.
    const double r = std::round(value);
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

Halvorn::TrackSurface Track(const Halvorn::Path& path, std::int32_t width)
{
    // A negative width would wrap to a huge unsigned number, so it counts as 0.
    return Halvorn::TrackSurface(path, static_cast<std::uint64_t>(std::max(width, 0)), true);
}

} // namespace

double GravurItem::EstimatePathLength(std::int32_t tool, std::int32_t lineWidth, std::int32_t width,
                                      std::int32_t height, std::int32_t shape, bool fill, std::int32_t style)
{
    const std::int64_t t = tool, l = lineWidth, w = width, h = height;
    const double s = (style & 4) ? 0.8 : 1.3333;
    // Half the tool diameter times the factor: a 400 um tool gives 266.66, or 160 with bit 4 of
    // the style.
    const double step = t * s * 0.5;
    const bool ellipse = shape == GravurShape::Ellipse;
    // A line width within 9 um of the tool takes one pass: the length of a line, or the outline.
    // An ellipse takes its box outline times pi / 4, which is right for a circle: 10000 by 10000
    // gives 40000, then 31416.
    if (t >= 0 && std::llabs(t - l) <= 9 && !fill) {
        if (shape == GravurShape::Line)
            return static_cast<double>(w);
        const double outline = 2.0 * static_cast<double>(w + h);
        return ellipse ? static_cast<double>(Rnd(outline * QuarterPi)) : outline;
    }
    std::int64_t a = 0, b = 0, m = 0;
    bool reduce = true;
    if (shape == GravurShape::Line) {
        a = w;
        b = l - t;
    } else if (fill) {
        a = w + l - t;
        b = h + l - t;
    } else {
        // The innermost pass of an unfilled outline: with a 1000 um line and a 400 um tool, a
        // 10000 square gives a = b = 9400 and m = 600, the band left to cover.
        a = w - (l - t);
        b = h - (l - t);
        m = l - t;
        reduce = false;
    }
    if (reduce) {
        // Shrinks the area to its innermost pass; m becomes the distance from there to the
        // outermost one.
        std::int64_t e = Rnd(static_cast<double>(std::min(a, b)) - step) / 2;
        if (e < 0)
            e = 0;
        a -= 2 * e;
        b -= 2 * e;
        m = e;
    }
    m = std::max<std::int64_t>(m, 0);
    // A tool too small for a step (none, or below 1 um) counts as one pass.
    const std::int64_t z = Rnd(step);
    const std::int64_t n = z < 1 ? 0 : m / z;
    const std::int64_t d = n + 1;
    const std::int64_t k = m / d;
    // Adds up n + 2 nested outlines, k apart. With a = b = 9400, m = 600 and z = 267: n = 2, d =
    // 3, k = 200, so (18800 + 1200) * 8 = 160000, the same as squares of 9400, 9800, 10200 and
    // 10600. With k below 10 a single outline counts.
    const double result = k >= 10 ? static_cast<double>(a + b + 2 * k * d) * static_cast<double>(2 * n + 4)
                                  : static_cast<double>(a + b) * 2.0;
    return ellipse ? static_cast<double>(Rnd(result * QuarterPi)) : result;
}

void GravurItem::Update()
{
    Element::Update();
    pathLength_ = EstimatePathLength(toolDiameter_, lineWidth_, width_, height_, shape_, fill_, engraveStyle_);
    UpdateForMaterial(false);
}

std::vector<Halvorn::SurfaceUnion> GravurItem::GetSurfaces() const
{
    // A zero side becomes 2 um, which also keeps h / w of the ellipse from dividing by zero; the
    // sign of a side is ignored.
    const std::int32_t w = width_ == 0 ? 2 : std::abs(width_);
    const std::int32_t h = height_ == 0 ? 2 : std::abs(height_);
    const std::int32_t l = lineWidth_;
    const std::int32_t t = toolDiameter_;
    switch (shape_) {
    case GravurShape::Rectangle: {
        if (fill_) {
            const double x = (static_cast<double>(w) + l) / 2000.0;
            const double y = (static_cast<double>(h) + l) / 2000.0;
            // A filled area's corners are at least as round as the tool: with a 400 um tool,
            // radius 1000 gives 1.2 mm and radius 0 gives 0.2 mm.
            const double radius = std::max(cornerR_ + t / 2, t / 2) / 1000.0;
            return {
                Halvorn::BoundedSurface(Halvorn::RoundedRectToPath(Halvorn::RoundedRect({-x, -y}, {x, y}, radius)))};
        }
        const double x = w / 2000.0;
        const double y = h / 2000.0;
        return {Track(Halvorn::RoundedRectToPath(Halvorn::RoundedRect({-x, -y}, {x, y}, cornerR_ / 1000.0)), l)};
    }
    case GravurShape::Ellipse: {
        // The ellipse starts as a circle of the full width and is squeezed by h / w: 10000 by 5000
        // gives radius 5 mm and factor 0.5.
        const double r = (w / 2) / 1000.0;
        Halvorn::Path circle(Halvorn::Point<double, 0u>(-r, 0.0));
        circle.AppendSegment(
            Halvorn::Path::SeqCircle({0.0, 0.0}, Halvorn::Point<double, 0u>(-r, 0.0), Halvorn::Direction::Positive));
        const Halvorn::Transformation squeeze(
            Halvorn::DeformationInfo(1e-10, 0.0, 1.0, static_cast<double>(h) / w, 0.0), {0.0, 0.0});
        if (fill_) {
            const Halvorn::MonoSurfaceVar squeezed =
                Halvorn::TransformMonoSurface(squeeze, Halvorn::MonoSurfaceVar(Halvorn::BoundedSurface(circle)));
            std::vector<Halvorn::SurfaceUnion> grown = Halvorn::OffsetSurfaces(
                squeezed, (l / 2) / 1000.0, Halvorn::StandardLinearizeOptions, Halvorn::EqualAngleMethod, false);
            // An offset that vanishes leaves the shape without surface.
            if (grown.empty())
                return {};
            return {grown.front()};
        }
        return {Track(Halvorn::TransformPath(squeeze, circle), l)};
    }
    case GravurShape::Line: {
        const double x = (w / 2) / 1000.0;
        Halvorn::Path line(Halvorn::Point<double, 0u>(-x, 0.0));
        line.LineTo({x, 0.0});
        return {Track(line, l)};
    }
    default:
        return {};
    }
}

ElementDecoration GravurItem::GetDecoration() const
{
    const std::vector<std::uint64_t> own{colorValue_};
    if (engraveMode_ == EngravePrint)
        return own;
    if (flags_ & ElementFlags::DefaultEngraveColors)
        return GetDefaultColorSet();
    // The panel is held weakly; without one the shape keeps its own colour.
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (engraveMode_ == EngraveAutomatic && panel && panel->GetEngravingColor() == 0)
        return GetDefaultColorSet();
    return own;
}

std::unique_ptr<std::vector<hvnNodeElement>> GravurItem::GetNodes() const
{
    if (shape_ != GravurShape::Line)
        return nullptr;
    const double a = width_ / 2;
    const double theta = angle_ / 1000.0 * std::numbers::pi / 180.0;
    // Truncating towards zero keeps both ends symmetrical about the reference point. Width 10000
    // at 90000 gives (0, -5000) and (0, 5000) from it.
    const long dx = static_cast<long>(std::trunc(a * std::cos(theta)));
    const long dy = static_cast<long>(std::trunc(a * std::sin(theta)));
    const long mx = static_cast<long>(std::trunc(-a * std::cos(theta)));
    const long my = static_cast<long>(std::trunc(-a * std::sin(theta)));
    const Position start(position_.x + mx, position_.y + my);
    const Position end(position_.x + dx, position_.y + dy);
    auto nodes = std::make_unique<std::vector<hvnNodeElement>>();
    nodes->push_back({start, end, 1, hvnNodeElement::PlainGrip});
    nodes->push_back({end, start, 2, hvnNodeElement::PlainGrip});
    return nodes;
}

void GravurItem::MoveNode(const Position& point, const hvnNodeElement& node)
{
    if (shape_ != GravurShape::Line)
        return;
    // The far end stays put. A point dropped at (0, 0) with the anchor at (3000, 4000) gives
    // length 5000, angle 53130 and centre (1500, 2000). Dropped on the anchor itself, the line
    // gets length 0 and angle 0.
    const Position& anchor = node.Anchor;
    const double ux = static_cast<double>(anchor.x) - point.x;
    const double uy = static_cast<double>(anchor.y) - point.y;
    if (const auto length = Fitting(std::hypot(ux, uy)))
        width_ = *length;
    std::int32_t angle = 0;
    if (ux != 0.0 || uy != 0.0) {
        double radians = std::atan2(uy, ux);
        if (radians < 0)
            radians += 2.0 * std::numbers::pi;
        angle = static_cast<std::int32_t>(Rnd(radians * 180000.0 / std::numbers::pi));
    }
    SetAngle(angle);
    position_ = Position(static_cast<long>(Rnd((static_cast<double>(point.x) + anchor.x) / 2.0)),
                         static_cast<long>(Rnd((static_cast<double>(point.y) + anchor.y) / 2.0)));
    Update();
}

bool GravurItem::IsFreelyScalable() const
{
    return angle_ % QuarterTurn == 0 || shape_ == GravurShape::Line;
}

void GravurItem::Scale(double xFactor, double yFactor)
{
    if (shape_ == GravurShape::Line) {
        const double dx = std::fabs(static_cast<double>(turnedMax_.x) - turnedMin_.x) * xFactor;
        const double dy = std::fabs(static_cast<double>(turnedMax_.y) - turnedMin_.y) * yFactor;
        const auto length = Fitting(std::hypot(dx, dy));
        // Leaves before any field is changed, so length and angle stay a matching pair.
        if (!length)
            return;
        width_ = *length;
        std::int64_t alpha = Rnd(std::atan2(dy, dx) * 180000.0 / std::numbers::pi);
        const std::int32_t phi = angle_;
        // alpha is measured from the x axis, so odd quadrants subtract it from the next even
        // quarter turn. For 120000 and alpha 60000: q = 1, 2 * 90000 - 60000 = 120000. Negative
        // angles mirror this with sigma = -1.
        const std::int64_t q = phi / QuarterTurn;
        const std::int64_t sigma = phi >= 0 ? 1 : -1;
        if (phi < 0)
            alpha = -alpha;
        const std::int64_t angle = (q % 2 != 0) ? (q + sigma) * QuarterTurn - alpha : q * QuarterTurn + alpha;
        SetAngle(static_cast<std::int32_t>(angle));
        return;
    }
    double fx = xFactor, fy = yFactor;
    if (angle_ % QuarterTurn != 0)
        fx = fy = (xFactor + yFactor) / 2.0;
    else if ((angle_ / QuarterTurn) % 2 != 0)
        std::swap(fx, fy);
    // The outer size scales; the line width stays.
    const auto scaled = [this](std::int32_t side, double factor) {
        // Width 10000 with a 400 um line and factor 2: 10400 becomes 20800, less 400 gives 20400.
        const auto outer = Fitting((static_cast<double>(side) + lineWidth_) * factor);
        return outer ? Fitting(static_cast<double>(*outer) - lineWidth_).value_or(side) : side;
    };
    width_ = scaled(width_, fx);
    height_ = scaled(height_, fy);
}

void GravurItem::MirrorX()
{
    // 30000 becomes 150000; the figures are symmetrical, so no other field changes.
    SetAngle(HalfTurn - angle_);
}

} // namespace Halvorn::PWCore
