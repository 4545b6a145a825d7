// Small DXF drawings written as text by the import tests: a header stating
// the unit ($INSUNITS) and entities of lines, arcs, circles and light
// polylines, on layer "0" or a layer named.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace ImportTest {

struct Vertex {
    double x;
    double y;
    // The bulge of the segment that starts here: tan(sweep / 4), positive
    // counter-clockwise.
    double bulge = 0.0;
};

class DxfText {
public:
    // $INSUNITS: 1 inch, 4 millimetre, 5 centimetre; a negative unit writes
    // no header.
    explicit DxfText(std::int32_t unit = 4) : unit_(unit) { body_.precision(17); }

    // The layer of the entities that follow ("0" until set).
    DxfText& OnLayer(const std::string& layer)
    {
        layer_ = layer;
        return *this;
    }

    DxfText& Line(double x0, double y0, double x1, double y1)
    {
        body_ << "0\nLINE\n8\n"
              << layer_ << "\n10\n"
              << x0 << "\n20\n"
              << y0 << "\n11\n"
              << x1 << "\n21\n"
              << y1 << "\n";
        return *this;
    }
    DxfText& Circle(double cx, double cy, double r)
    {
        body_ << "0\nCIRCLE\n8\n" << layer_ << "\n10\n" << cx << "\n20\n" << cy << "\n40\n" << r << "\n";
        return *this;
    }
    // Angles in degrees, counter-clockwise from the start to the end angle.
    DxfText& Arc(double cx, double cy, double r, double start, double end)
    {
        body_ << "0\nARC\n8\n"
              << layer_ << "\n10\n"
              << cx << "\n20\n"
              << cy << "\n40\n"
              << r << "\n50\n"
              << start << "\n51\n"
              << end << "\n";
        return *this;
    }
    DxfText& Polyline(const std::vector<Vertex>& vertices, bool closed)
    {
        body_ << "0\nLWPOLYLINE\n8\n" << layer_ << "\n90\n" << vertices.size() << "\n70\n" << (closed ? 1 : 0) << "\n";
        for (const Vertex& v : vertices) {
            body_ << "10\n" << v.x << "\n20\n" << v.y << "\n";
            if (v.bulge != 0.0)
                body_ << "42\n" << v.bulge << "\n";
        }
        return *this;
    }

    std::string Text() const
    {
        std::ostringstream text;
        text.precision(17);
        if (unit_ >= 0)
            text << "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n" << unit_ << "\n0\nENDSEC\n";
        text << "0\nSECTION\n2\nENTITIES\n" << body_.str() << "0\nENDSEC\n0\nEOF\n";
        return text.str();
    }

private:
    std::int32_t unit_;
    std::string layer_ = "0";
    std::ostringstream body_;
};

// tan(22.5 degrees): the bulge of a quarter circle.
inline constexpr double QuarterBulge = 0.41421356237309503;

// The closed outline of the rectangle from (x, y) of the size with corner
// arcs of the radius.
inline std::vector<Vertex> RoundedRectangle(double x, double y, double w, double h, double r)
{
    return {{x + r, y},         {x + w - r, y, QuarterBulge}, {x + w, y + r}, {x + w, y + h - r, QuarterBulge},
            {x + w - r, y + h}, {x + r, y + h, QuarterBulge}, {x, y + h - r}, {x, y + r, QuarterBulge}};
}

} // namespace ImportTest
