#include "Display/DrawArea.h"

#include "Curves/Nurbs.h"
#include "Paths/PenPartList.h"
#include "Paths/PenSplineData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

long Rounded(double value)
{
    return static_cast<long>(std::round(value));
}

// Pieces of an arc for the box: one per 5 degrees at least.
int ArcPieces(double sweep)
{
    return std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (std::numbers::pi / 36.0))));
}

} // namespace

TDrawArea::TDrawArea() = default;
TDrawArea::~TDrawArea() = default;

void TDrawArea::SetScale(std::int32_t x, std::int32_t y)
{
    scaleX_ = x / 1000.0;
    scaleY_ = y / 1000.0;
    RebuildTransform();
}

void TDrawArea::SetRotation(std::int32_t millidegrees)
{
    rotation_ = millidegrees / 1000.0 * std::numbers::pi / 180.0;
    RebuildTransform();
}

void TDrawArea::SetShear(std::int32_t thousandths)
{
    shear_ = thousandths / 1000.0;
    RebuildTransform();
}

void TDrawArea::RebuildTransform()
{
    // rotation x shear x scale
    const double c = std::cos(rotation_);
    const double s = std::sin(rotation_);
    const double a = scaleX_;
    const double b = shear_ * scaleY_;
    const double d = scaleY_;
    matrix_[0] = c * a;
    matrix_[1] = c * b - s * d;
    matrix_[2] = s * a;
    matrix_[3] = s * b + c * d;
}

void TDrawArea::Track(double x, double y)
{
    const long tx = Rounded(matrix_[0] * x + matrix_[1] * y);
    const long ty = Rounded(matrix_[2] * x + matrix_[3] * y);
    upper_ = Point(std::max<long>(upper_.x, tx), std::max<long>(upper_.y, ty));
    lower_ = Point(std::min<long>(lower_.x, tx), std::min<long>(lower_.y, ty));
}

void TDrawArea::MoveTo(const Point& point)
{
    current_ = Point(point.x + offset_.x, point.y + offset_.y);
}

void TDrawArea::LineTo(const Point& point)
{
    const Point end(point.x + offset_.x, point.y + offset_.y);
    Track(current_.x, current_.y);
    Track(end.x, end.y);
    if (measuring_) {
        const double dx = end.x - current_.x;
        const double dy = end.y - current_.y;
        length_ += std::hypot(matrix_[0] * dx + matrix_[1] * dy, matrix_[2] * dx + matrix_[3] * dy);
    }
    current_ = end;
}

void TDrawArea::DrawArc(double cx, double cy, double radius, double startAngle, double sweep)
{
    const int pieces = ArcPieces(sweep);
    double px = current_.x;
    double py = current_.y;
    Track(px, py);
    for (int i = 1; i <= pieces; ++i) {
        const double angle = startAngle + sweep * i / pieces;
        const double x = cx + radius * std::cos(angle);
        const double y = cy + radius * std::sin(angle);
        Track(x, y);
        if (measuring_) {
            const double dx = x - px;
            const double dy = y - py;
            length_ += std::hypot(matrix_[0] * dx + matrix_[1] * dy, matrix_[2] * dx + matrix_[3] * dy);
        }
        px = x;
        py = y;
    }
    current_ = Point(Rounded(px), Rounded(py));
}

void TDrawArea::ArcTo(const Point& point, std::int32_t signedRadius)
{
    const Point end(point.x + offset_.x, point.y + offset_.y);
    const double dx = static_cast<double>(end.x - current_.x);
    const double dy = static_cast<double>(end.y - current_.y);
    const double chord = std::hypot(dx, dy);
    const double radius = std::fabs(static_cast<double>(signedRadius));
    if (signedRadius == 0 || chord == 0.0) {
        LineTo(point);
        return;
    }
    // The centre on the chord's perpendicular, left of the way for a
    // counter-clockwise (shorter) arc, right for a clockwise one.
    const double half = chord / 2.0;
    const double rise = radius > half ? std::sqrt(radius * radius - half * half) : 0.0;
    const double side = signedRadius > 0 ? 1.0 : -1.0;
    const double cx = current_.x + dx / 2.0 - side * dy / chord * rise;
    const double cy = current_.y + dy / 2.0 + side * dx / chord * rise;
    const double r = std::max(radius, half);
    const double a0 = std::atan2(current_.y - cy, current_.x - cx);
    double sweep = std::atan2(end.y - cy, end.x - cx) - a0;
    if (signedRadius > 0 && sweep < 0.0)
        sweep += 2.0 * std::numbers::pi;
    if (signedRadius < 0 && sweep > 0.0)
        sweep -= 2.0 * std::numbers::pi;
    DrawArc(cx, cy, r, a0, sweep);
    current_ = end;
}

void TDrawArea::ArcByAngles(double startAngle, double endAngle, std::int32_t radius, std::int32_t)
{
    const double cx = current_.x - radius * std::cos(startAngle);
    const double cy = current_.y - radius * std::sin(startAngle);
    DrawArc(cx, cy, radius, startAngle, endAngle - startAngle);
    current_ = Point(Rounded(cx + radius * std::cos(endAngle)), Rounded(cy + radius * std::sin(endAngle)));
}

void TDrawArea::FlushPath()
{
}

void TDrawArea::SetColorIndex(bool measure)
{
    measuring_ = measure;
    length_ = 0.0;
}

void DrawPenParts(const Halvorn::PenPartList& drawing, TDrawArea& area, double scale)
{
    const auto scaled = [scale](double x, double y) {
        return TDrawArea::Point(Rounded(x * scale), Rounded(y * scale));
    };
    for (const Halvorn::PenStroke& stroke : drawing.strokes) {
        TDrawArea::Point current(stroke.start.x, stroke.start.y);
        area.MoveTo(scaled(current.x, current.y));
        for (const Halvorn::PenPart& part : stroke.parts) {
            const TDrawArea::Point target = scaled(part.point.x, part.point.y);
            const auto& p = part.params;
            switch (part.type) {
            case Halvorn::PenArcRadius:
                area.ArcTo(target, static_cast<std::int32_t>(Rounded(p[0] * scale)));
                break;
            case Halvorn::PenArcCentre: {
                const double a0 = std::atan2(current.y - p[1], current.x - p[0]);
                double a1 = std::atan2(part.point.y - p[1], part.point.x - p[0]);
                if (p[2] > 0 && a1 <= a0)
                    a1 += 2.0 * std::numbers::pi;
                if (p[2] <= 0 && a1 >= a0)
                    a1 -= 2.0 * std::numbers::pi;
                const double radius = std::hypot(current.x - p[0], current.y - p[1]) * scale;
                area.ArcByAngles(a0, a1, static_cast<std::int32_t>(Rounded(radius)), p[2] > 0 ? 1 : -1);
                area.MoveTo(target);
                break;
            }
            case Halvorn::PenBezier2:
            case Halvorn::PenBezier3: {
                // Sampled: 16 pieces.
                const double x0 = current.x, y0 = current.y;
                for (int i = 1; i <= 16; ++i) {
                    const double t = i / 16.0, u = 1.0 - t;
                    double x, y;
                    if (part.type == Halvorn::PenBezier2) {
                        x = u * u * x0 + 2 * u * t * p[0] + t * t * part.point.x;
                        y = u * u * y0 + 2 * u * t * p[1] + t * t * part.point.y;
                    } else {
                        x = u * u * u * x0 + 3 * u * u * t * p[0] + 3 * u * t * t * p[2] + t * t * t * part.point.x;
                        y = u * u * u * y0 + 3 * u * u * t * p[1] + 3 * u * t * t * p[3] + t * t * t * part.point.y;
                    }
                    area.LineTo(scaled(x, y));
                }
                break;
            }
            case Halvorn::PenSpline:
                if (part.data) {
                    const Halvorn::Nurbs curve = part.data->ToNurbs();
                    const double t0 = curve.StartParameter(), t1 = curve.EndParameter();
                    for (int i = 1; i <= 32; ++i) {
                        const Halvorn::Point<double, 0u> q = curve.PointAt(t0 + (t1 - t0) * i / 32.0);
                        area.LineTo(scaled(q.x * 1000.0, q.y * 1000.0));
                    }
                }
                area.LineTo(target);
                break;
            default:
                area.LineTo(target);
                break;
            }
            current = TDrawArea::Point(part.point.x, part.point.y);
        }
    }
    area.FlushPath();
}
