// The base drawing area: it draws nothing itself but keeps the current
// point, the box of what was drawn and the length drawn, so that fonts and
// text engravings can measure a drawing on it. Points are integer
// micrometres; the origin offset (the "clip minimum") is added to every
// point, and the area's transform (scale, rotation, shear) maps the points
// before the box and the length take them.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>

namespace Halvorn {
struct PenPartList;
}

class TDrawArea {
public:
    using Point = Halvorn::Point<long, 3u>;

    // Empty box, identity transform, no origin offset, no measuring.
    TDrawArea();
    virtual ~TDrawArea();

    // The transform: scales in thousandths, the rotation in thousandths of a
    // degree, the shear in thousandths.
    void SetScale(std::int32_t x, std::int32_t y);
    void SetRotation(std::int32_t millidegrees);
    void SetShear(std::int32_t thousandths);

    // Starts a new sub-path at the point.
    virtual void MoveTo(const Point& point);
    // A line from the current point: the box takes both ends, the length
    // (while measuring) the line's length.
    virtual void LineTo(const Point& point);
    // The shorter arc from the current point to the point with the radius's
    // magnitude, counter-clockwise for a positive radius and clockwise for a
    // negative one. Radius 0 draws a line; a radius below half the chord is
    // taken as half the chord (a half circle).
    virtual void ArcTo(const Point& point, std::int32_t signedRadius);
    // An arc from the current point: centre = current point - radius (cos
    // start, sin start); it ends at centre + radius (cos end, sin end),
    // turning counter-clockwise for a positive direction (angles in
    // radians, the end angle as given).
    virtual void ArcByAngles(double startAngle, double endAngle, std::int32_t radius, std::int32_t direction);
    // Passes the collected path on and clears it; nothing here.
    virtual void FlushPath();

    // The current point, origin offset included.
    Point GetCurrentPoint() const { return current_; }
    // The upper corner of the drawn box (the one LineTo grows with the
    // maximum); the empty box has it at (-2147483647, -2147483647).
    Point GetExtentMin() const { return upper_; }
    void SetExtentMin(const Point& corner) { upper_ = corner; }
    // The lower corner of the drawn box; (2147483647, 2147483647) when empty.
    Point GetExtentMax() const { return lower_; }
    void SetExtentMax(const Point& corner) { lower_ = corner; }
    // The origin offset added to every point.
    Point GetClipMin() const { return offset_; }
    void SetClipMin(const Point& offset) { offset_ = offset; }
    // Switches length measuring on or off; the length starts again at 0.
    void SetColorIndex(bool measure);
    // The length drawn while measuring, micrometres.
    double GetColorValue() const { return length_; }

private:
    void RebuildTransform();
    // The box takes the point (area coordinates) after the transform.
    void Track(double x, double y);
    // The arc around the centre from the current point over the sweep.
    void DrawArc(double cx, double cy, double radius, double startAngle, double sweep);

    Point current_;
    Point upper_{-2147483647, -2147483647};
    Point lower_{2147483647, 2147483647};
    Point offset_;
    bool measuring_ = false;
    double length_ = 0.0;
    double scaleX_ = 1.0;
    double scaleY_ = 1.0;
    double rotation_ = 0.0;
    double shear_ = 0.0;
    double matrix_[4] = {1.0, 0.0, 0.0, 1.0};
};

// Draws each stroke of the drawing: a move to its start and its pen parts as
// lines, arcs and (sampled) curves, every coordinate times the scale and
// rounded; then FlushPath.
void DrawPenParts(const Halvorn::PenPartList& drawing, TDrawArea& area, double scale);
