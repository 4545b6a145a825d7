// An SHX shape font drawn glyph by glyph into a contour repair: every pen
// stroke becomes a loose line of the repair's input lines (each straight
// segment a chain of its own), every arc an arc record of the repair's
// source points with its arc line, and the arc's polyline a chain of the
// working copy's arc lines, so that the repair can join the strokes into
// chains afterwards.
//
// Units: position and lastPoint in thousandths of a shape unit; what
// reaches the repair is in engine units (1/1000 mm), scaled so that a
// capital letter (the font's reference height) is `height` tall.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Engraving/ShapeGlyphTable.h"

namespace Halvorn::Mirel {

class ContourRepair;

class ShapeFont {
public:
    // Reads the glyph table of the file at path. When it cannot be read,
    // error is "could not load " followed by the path; otherwise error is
    // empty and the space is drawn into target to set spaceAdvance (as
    // Prepare does). target is not owned and may be changed later.
    ShapeFont(std::string path, ContourRepair* target);

    // Position (0, 0), then spaceAdvance becomes the advance of the space
    // glyph (32) drawn at the current height (-1 when the font has none).
    void Prepare();

    // Empties the target's input lines and draws glyph code into it. The
    // glyph's advance in engine units; -1 with nothing drawn when the font
    // holds no such glyph, has no usable reference height, or the glyph's
    // coordinates leave +-10^9 engine units. The advance is also written to
    // advance when given.
    std::int32_t DrawGlyph(std::int32_t code, std::int32_t* advance = nullptr);

    struct Point2 {
        double x = 0.0;
        double y = 0.0;
    };

    std::string path;
    std::string error;
    ShapeGlyphTable glyphs;
    ContourRepair* target = nullptr;
    std::int32_t height = 10000;
    double widthFactor = 1.0;
    double wordSpacing = 1.0;
    std::int32_t spaceAdvance = 0;
    double scale = 0.0;
    Point2 lastPoint;
    Point2 position;
    bool penDown = false;
    // The arc in progress: radius in thousandths of a shape unit, angles in
    // radians, direction +1 clockwise, -1 counter-clockwise.
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    std::int32_t direction = -1;

private:
    // The interpretation of one glyph's bytes; false when it had to stop.
    bool Run(const ShapeGlyph& glyph, std::int32_t depth);
    // Moves the pen by (dx, dy) and draws with the pen down; false when the
    // new position lies out of range.
    bool Move(double dx, double dy);
    // The segment from lastPoint to position with the pen down.
    void DrawToPosition();
    // Draws the arc in progress from lastPoint; end the end point for a
    // bulge arc, none for an arc given by its angles. False when out of
    // range.
    bool DrawArc(const Point2* end);
    // The bulge arc of one command 12 or triple of 13.
    bool BulgeArc(std::int32_t dx, std::int32_t dy, std::int32_t b);
    // Whether a point in shape thousandths lies within range once scaled.
    bool InRange(const Point2& p) const;

    double factor_ = 1000.0;
    std::vector<Point2> stack_;
    std::vector<std::uint16_t> active_;
};

} // namespace Halvorn::Mirel
