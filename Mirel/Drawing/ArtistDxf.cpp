/*
 * Collects paths while drawing goes on and writes the whole DXF text in one go at the end.
 * DrawPath derives a layer from the path's colour and stores the path; nothing reaches the stream
 * before Finish, because the layer table stands ahead of the entities and must list the layers
 * they use. Finish then writes header, entities and tail in that order, drawing handles from one
 * rising counter. The entity writers share a text buffer that each of them sends and empties
 * before the next one starts.
 */
#include "Drawing/ArtistDxf.h"

#include "Curves/Arc.h"
#include "Curves/EllipticalArc.h"
#include "Curves/Nurbs.h"
#include "Drawing/DxfTemplates.h"
#include "Drawing/NumberText.h"
#include "Paths/PathTransformation.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include <wx/log.h>
#include <wx/stream.h>

namespace Halvorn {

namespace {

struct PaletteEntry {
    std::int32_t index;
    std::uint8_t red, green, blue;
};

// Rounds a share of 0 to 1 to the nearest byte: 0.65 gives 165.75 and so 166.
std::uint8_t Byte(double value)
{
    return static_cast<std::uint8_t>(std::floor(255.0 * value + 0.5));
}

// Indices 1 to 7, the 24 hues of ten shades each (10 to 249) and six greys.
std::vector<PaletteEntry> MakePalette()
{
    // The order matters to the colour search, which keeps the first of equally near entries: pure
    // red is both index 1 and index 10, and 1 wins.
    std::vector<PaletteEntry> palette = {{1, 255, 0, 0}, {2, 255, 255, 0}, {3, 0, 255, 0}, {4, 0, 255, 255},
                                         {5, 0, 0, 255}, {6, 255, 0, 255}, {7, 0, 0, 0}};
    static const double hues[24][3] = {{1, 0, 0},   {1, 0.25, 0}, {1, 0.5, 0}, {1, 0.75, 0}, {1, 1, 0},   {0.75, 1, 0},
                                       {0.5, 1, 0}, {0.25, 1, 0}, {0, 1, 0},   {0, 1, 0.25}, {0, 1, 0.5}, {0, 1, 0.75},
                                       {0, 1, 1},   {0, 0.75, 1}, {0, 0.5, 1}, {0, 0.25, 1}, {0, 0, 1},   {0.25, 0, 1},
                                       {0.5, 0, 1}, {0.75, 0, 1}, {1, 0, 1},   {1, 0, 0.75}, {1, 0, 0.5}, {1, 0, 0.25}};
    static const double brightness[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
    for (int h = 0; h < 24; ++h)
        for (int k = 0; k < 10; ++k) {
            double c[3];
            for (int i = 0; i < 3; ++i) {
                // Odd shades are mixed halfway with white before they are darkened; each
                // brightness serves two neighbouring shades. For h = 0 and k = 3 the hue (1, 0, 0)
                // becomes (1, 0.5, 0.5), times 0.65, which is stored as index 13 with 166, 83, 83.
                c[i] = k % 2 == 1 ? (hues[h][i] + 1.0) / 2.0 : hues[h][i];
                c[i] *= brightness[k / 2];
            }
            palette.push_back({10 + 10 * h + k, Byte(c[0]), Byte(c[1]), Byte(c[2])});
        }
    const double greys[6] = {0.33, 0.464, 0.598, 0.732, 0.866, 1.0};
    for (int i = 0; i < 6; ++i)
        palette.push_back({250 + i, Byte(greys[i]), Byte(greys[i]), Byte(greys[i])});
    return palette;
}

const std::vector<PaletteEntry>& Palette()
{
    static const std::vector<PaletteEntry> palette = MakePalette();
    return palette;
}

std::u16string Utf16(const wxString& text)
{
    std::u16string units;
    for (wxUniChar c : text) {
        const std::uint32_t v = c.GetValue();
        // Characters beyond the 16-bit range become a surrogate pair: U+1F600 leaves 0xF600 after
        // the subtraction and gives 0xD83D and 0xDE00.
        if (v >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((v - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((v - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(v));
        }
    }
    return units;
}

std::string Handle(std::uint32_t handle)
{
    // Eight digits and the closing null fit well within 16 characters; the value 157 becomes
    // 0000009d.
    char text[16];
    std::snprintf(text, sizeof text, "%08x", handle);
    return text;
}

std::string Number(double value)
{
    return FixedText(value, 12);
}

// The seventh decimal counts: a weight within 1e-6 (relative) of 1 is 1.
bool IsUnitWeight(double w)
{
    // For weights up to 1 the bound works out at 0.000002, so 0.9999985 still counts as 1 and
    // 0.999997 does not.
    return std::fabs(1.0 - w) < 0.000001 * (1.0 + std::max(std::fabs(w), 1.0));
}

// In radians, a little less than a whole turn of about 6.283185, so a sweep that rounding left
// slightly short is still taken as closed.
const double FullTurnLimit = 6.276902121872407;

} // namespace

bool Utf16Less::operator()(const wxString& a, const wxString& b) const
{
    // Compares by UTF-16 units and not by code points: U+1F600 sorts before U+FFFD because its
    // first unit is 0xD83D.
    return Utf16(a) < Utf16(b);
}

// The stream is used until Finish has run, at the latest in the destructor, so it must outlive the
// artist.
ArtistDxf::ArtistDxf(wxOutputStream* out, const wxString& name, const Point<double, 0u>& size)
    : Artist(Point<double, 0u>(0.0, 0.0)), out_(out), name_(name), size_(size)
{
    if (out == nullptr)
        throw IOError("Null pointer output stream in ArtistDxf constructor.");
    if (!out->IsOk())
        throw IOError("Invalid output stream in ArtistDxf constructor.");
    // Layer 0 is registered up front, so the layer table holds it even when nothing is drawn.
    AddLayer("0", "CONTINUOUS", defaultColourIndex_, -3.0);
}

ArtistDxf::~ArtistDxf()
{
    if (finished_)
        return;
    // An exception leaving a destructor would end the program, so failures are only logged here. A
    // caller that has to know about them must call Finish itself.
    try {
        Finish();
    } catch (const Goof& error) {
        wxLogError("ArtistDxf: the DXF file could not be finished: %s", error.Message());
    } catch (const std::exception& error) {
        wxLogError("ArtistDxf: the DXF file could not be finished: %s", error.what());
    }
}

void ArtistDxf::Finish()
{
    if (finished_)
        return;
    // Set before the writing starts: if a step throws, the destructor does not run Finish again
    // and append a second header to the partial output.
    finished_ = true;
    handle_ = 156;
    WriteHeader();
    WriteEntities();
    WriteTail();
    // Write does not check its result, so stream errors from all the steps surface here.
    if (out_->GetLastError() != wxSTREAM_NO_ERROR)
        throw IOError("ArtistDxf: the DXF file could not be written completely.");
}

void ArtistDxf::DrawPath(const FancyPath& path, const Placement& drawingDeformation,
                         const DrawingAttributes& attributes)
{
    const std::int32_t index = NearestColourIndex(path.style.LineColor);
    wxString base = AttributeValue(attributes, "layer");
    if (base.empty())
        base = "LayerContour";
    // The colour index is part of the name, padded to three digits: a pure red path without a
    // layer attribute goes to LayerContour001. Paths of different indices therefore never share a
    // layer.
    const wxString layer = base + wxString::Format("%03d", index);
    // An existing layer keeps the line type of the path that created it; a later path with another
    // style carries its own line type in its entities.
    if (!SelectLayer(layer)) {
        lineWidth_ = defaultLineWidth_;
        AddLayer(layer, LineTypeName(path.style.LineStyle), index, lineWidth_);
        SelectLayer(layer);
    }
    paths_.push_back({layer, path, drawingDeformation});
}

void ArtistDxf::AddLayer(const wxString& name, const wxString& lineTypeName, std::int32_t colourIndex, double width)
{
    layers_[name] = DxfLayer{name, lineTypeName, colourIndex, width};
}

std::int32_t ArtistDxf::NearestColourIndex(std::uint32_t colour)
{
    // Red sits in the lowest byte of the colour, then green, then blue.
    const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    std::int32_t best = 0;
    int bestDistance = 1 << 30;
    for (const PaletteEntry& entry : Palette()) {
        const int distance = std::abs(r - entry.red) + std::abs(g - entry.green) + std::abs(b - entry.blue);
        // The strict comparison keeps the earliest entry on a tie. The distance is the sum of the
        // three channel differences.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = entry.index;
        }
    }
    return best;
}

wxString ArtistDxf::LineTypeName(std::int32_t lineStyle)
{
    return lineStyle == 1 ? "DASHED" : "CONTINUOUS";
}

bool ArtistDxf::SelectLayer(const wxString& name)
{
    const auto found = layers_.find(name);
    if (found == layers_.end())
        return false;
    // An unknown name returns before this, leaving the current layer as it was.
    currentLayer_ = found->second;
    return true;
}

void ArtistDxf::Write(const std::string& text)
{
    out_->Write(text.data(), text.size());
}

void ArtistDxf::WriteText(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // Goes to the buffer and not to the stream, so the text keeps its place among the parts
    // appended around it.
    buffer_.append(utf8.data(), utf8.length());
}

void ArtistDxf::WriteHeader()
{
    Write(DxfTemplates::HeaderStart);
    WriteLineTypes();
    WriteLayerTable();
    Write(DxfTemplates::HeaderEnd);
}

void ArtistDxf::WriteLineTypes()
{
    std::string text = DxfTemplates::LineTypes;
    // Each placeholder in the template takes the next handle. The search can resume at the same
    // position because a handle holds hex digits only and never matches again.
    for (std::size_t at = text.find("%08x"); at != std::string::npos; at = text.find("%08x", at))
        text.replace(at, 4, Handle(++handle_));
    Write(text);
}

void ArtistDxf::WriteLayerTable()
{
    // This text and every layer record end with the group code 0, so the next piece starts
    // directly with its value, LAYER or ENDTAB.
    buffer_ = "TABLE\n2\nLAYER\n5\n10\n330\n0\n100\nAcDbSymbolTable\n70\n1\n0\n";
    for (const auto& [name, layer] : layers_) {
        buffer_ += "LAYER\n5\n " + Handle(++handle_) + "\n330\n 2\n100\n";
        buffer_ += "AcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n2\n";
        WriteText(layer.name);
        buffer_ += "\n70\n0\n62\n" + std::to_string(layer.colourIndex) + "\n6\n";
        WriteText(layer.lineTypeName);
        buffer_ += "\n370\n " + FixedText(layer.width, 1) + "\n390\nF\n0\n";
    }
    buffer_ += "ENDTAB\n0\n";
    Write(buffer_);
    buffer_.clear();
}

void ArtistDxf::WriteEntities()
{
    for (const DxfPathRecord& record : paths_) {
        entityColourIndex_ = NearestColourIndex(record.path.style.LineColor);
        entityLineType_ = LineTypeName(record.path.style.LineStyle);
        lineWidth_ = defaultLineWidth_;
        // DrawPath registered the layer before it stored the record, so a miss means that the
        // layer map and the records no longer agree.
        if (!SelectLayer(record.layerName))
            throw Bug("Layer not registered!");
        // The second argument is applied first: the path's own placement, then that of the
        // drawing.
        const Placement placement = Transformation::Compose(record.drawingDeformation, record.path.transformation);
        for (const Path& path : record.path.paths)
            WritePath(path, placement);
    }
}

void ArtistDxf::WritePath(const Path& path, const Placement& placement)
{
    // Checked ahead of the output, so a path with an empty segment fails before any of its
    // entities is written.
    for (const Path::Segment& segment : path.Segments())
        if (Path::KindOf(segment) == Path::Kind::Empty)
            throw Error("Unsupported Unipath-Type");
    // Page transformation and artist deformation are read now and not when the path was drawn, so
    // the values in force at Finish apply to all stored paths.
    const Placement toPage =
        Transformation::Compose(Transformation::Compose(pageTransformation_, artistDeformation_), placement);
    Path p = TransformPath(toPage, path);
    // A path that has shrunk to a point gets a line of 0.001 to the right, which gives it some
    // extent in the output.
    if (p.LengthWithOptions(0.001) < 0.001)
        p.LineTo(p.Start() + Point<double, 0u>(0.001, 0.0));
    // Most segments store no start point; it is the end of the segment before. Each case must
    // therefore move this on, or the next entity would start in the wrong place.
    Point<double, 0u> current = p.Start();
    for (const Path::Segment& segment : p.Segments()) {
        switch (Path::KindOf(segment)) {
        case Path::Kind::Polyline: {
            const auto& polyline = std::get<Path::SeqPolyline>(segment);
            if (polyline.points.size() == 1) {
                WriteLine(polyline.points.front(), current);
                current = polyline.points.front();
            } else {
                WriteLwPolyline(current, polyline);
                current = polyline.EndPoint();
            }
            break;
        }
        case Path::Kind::Arc: {
            const auto& arc = std::get<Path::SeqArc>(segment);
            WriteArc(arc, current);
            current = arc.end;
            break;
        }
        case Path::Kind::Circle: {
            const auto& circle = std::get<Path::SeqCircle>(segment);
            WriteCircle(circle);
            current = circle.point;
            break;
        }
        case Path::Kind::Bezier2: {
            const auto& bezier = std::get<Path::SeqBezier2>(segment);
            // By the rule in WriteSpline, six knots and three points give degree 2; the cubic
            // below has eight and four, hence 3. The repeated end knots make the curve begin and
            // end on its outer control points.
            WriteSpline({{current, 1.0}, {bezier.control, 1.0}, {bezier.end, 1.0}}, {0, 0, 0, 1, 1, 1});
            current = bezier.end;
            break;
        }
        case Path::Kind::Bezier3: {
            const auto& bezier = std::get<Path::SeqBezier3>(segment);
            WriteSpline({{current, 1.0}, {bezier.control1, 1.0}, {bezier.control2, 1.0}, {bezier.end, 1.0}},
                        {0, 0, 0, 0, 1, 1, 1, 1});
            current = bezier.end;
            break;
        }
        case Path::Kind::Ellipse: {
            const auto& ellipse = std::get<Path::SeqEllipse>(segment);
            WriteEllipse(ellipse, current);
            current = ellipse.EndPoint();
            break;
        }
        case Path::Kind::Nurbs: {
            const auto& nurbs = std::get<Path::SeqNurbs>(segment);
            const Nurbs curve(nurbs.controlPoints, nurbs.knots);
            // The spline takes its start from its own control points, so the current point is not
            // passed.
            WriteSpline(curve.ControlPoints(), curve.Knots());
            current = curve.EndPoint();
            break;
        }
        default:
            throw Error("Unsupported Unipath-Type");
        }
    }
}

void ArtistDxf::WriteEntityHead(const char* typeName)
{
    buffer_ += "0\n";
    buffer_ += typeName;
    buffer_ += "\n  5\n" + Handle(++handle_) + "\n";
    // An entity without this group takes the colour of its layer, so it is written only where the
    // two differ.
    if (entityColourIndex_ != currentLayer_.colourIndex)
        buffer_ += " 62\n" + std::to_string(entityColourIndex_) + "\n";
    buffer_ += " 39\n " + FixedText(lineWidth_, 3) + " \n 100\nAcDbEntity\n8\n";
    WriteText(currentLayer_.name);
    buffer_ += "\n 6\n";
    WriteText(entityLineType_);
    buffer_ += "\n";
}

void ArtistDxf::WriteLine(const Point<double, 0u>& first, const Point<double, 0u>& second)
{
    WriteEntityHead("LINE");
    buffer_ += " 100\nAcDbLine\n 10\n" + Number(first.x) + "\n 20\n" + Number(first.y) + "\n 30\n 0.0\n 11\n" +
               Number(second.x) + "\n 21\n" + Number(second.y) + "\n 31\n0.0\n";
    Write(buffer_);
    buffer_.clear();
}

void ArtistDxf::WriteCircle(const Path::SeqCircle& circle)
{
    WriteEntityHead("CIRCLE");
    buffer_ += "100\nAcDbCircle\n 10\n" + Number(circle.centre.x) + "\n 20\n" + Number(circle.centre.y) +
               "\n 30\n 0\n 40\n" + Number(circle.centre.DistanceTo(circle.point)) + "\n";
    Write(buffer_);
    buffer_.clear();
}

void ArtistDxf::WriteArc(const Path::SeqArc& segment, const Point<double, 0u>& start)
{
    const Arc arc(segment.sweep, start, segment.end);
    // A nearly straight arc has a huge radius and a far centre, so it is written as its chord.
    if (arc.IsFlat(0.0001)) {
        WriteLine(start, segment.end);
        return;
    }
    const Point<double, 0u> centre = arc.Center();
    const double radius = arc.Radius();
    const double a0 = arc.StartParameter();
    const double a1 = arc.EndParameter();
    // DXF arcs run counter-clockwise from the first angle to the second. An arc drawn clockwise
    // from 90 to 0 degrees is therefore written as 0 to 90, which covers the same points.
    const double lo = std::min(a0, a1), hi = std::max(a0, a1);
    const double d = start.DistanceTo(segment.end);
    // Ends closer than about 0.001 count as meeting, as does a sweep near a whole turn.
    const bool full = d < 0.001 * (1.0 + d) || hi - lo >= FullTurnLimit;
    WriteEntityHead("ARC");
    buffer_ += "100\nAcDbCircle\n 10\n" + Number(centre.x) + "\n 20\n" + Number(centre.y) + "\n 30\n 0\n 40\n" +
               Number(radius) + "\n";
    if (!full)
        buffer_ += "100\nAcDbArc\n 50\n" + Number(lo * 180.0 / std::numbers::pi) + "\n 51\n" +
                   Number(hi * 180.0 / std::numbers::pi) + "\n";
    Write(buffer_);
    buffer_.clear();
}

void ArtistDxf::WriteEllipse(const Path::SeqEllipse& segment, const Point<double, 0u>& start)
{
    // The arc's own normalised values: non-negative radii, the first the
    // larger, so that the axis ratio is at most 1 and the parameters run
    // counter-clockwise as DXF reads them.
    const EllipticalArc arc(segment.rotation, segment.startAngle, segment.endAngle, segment.radius1, segment.radius2,
                            segment.centre);
    const Point<double, 0u> end = arc.EndPoint();
    if (arc.IsFlat(0.0001)) {
        WriteLine(start, end);
        return;
    }
    const double lo = std::min(arc.StartParameter(), arc.EndParameter());
    const double hi = std::max(arc.StartParameter(), arc.EndParameter());
    const double d = start.DistanceTo(end);
    const bool full = d < 0.001 * (1.0 + d) || hi - lo >= FullTurnLimit;
    const double a = arc.RadiusX(), b = arc.RadiusY(), theta = arc.Rotation();
    WriteEntityHead("ELLIPSE");
    // Group 11/21 is the end of the major axis relative to the centre: radii 10 and 5 turned by 90
    // degrees give (0, 10) and the ratio 0.5. The parameters stay in radians, unlike the degrees
    // of an ARC.
    buffer_ += "100\nAcDbEllipse\n 10\n" + Number(arc.Centre().x) + "\n 20\n" + Number(arc.Centre().y) +
               "\n 30\n 0\n 11\n" + Number(a * std::cos(theta)) + "\n 21\n" + Number(a * std::sin(theta)) +
               "\n 31\n 0\n 40\n" + Number(a > 0.0 ? b / a : 1.0) + "\n 41\n" + Number(full ? 0.0 : lo) + "\n 42\n" +
               Number(full ? 2.0 * std::numbers::pi : hi) + "\n";
    Write(buffer_);
    buffer_.clear();
}

void ArtistDxf::WriteSpline(const std::vector<WeightedPoint>& points, const std::vector<double>& knots)
{
    // One weight that differs from 1 makes the whole spline rational, and then every point gets
    // its weight below.
    const bool rational =
        std::any_of(points.begin(), points.end(), [](const WeightedPoint& p) { return !IsUnitWeight(p.weight); });
    // A spline has as many knots as points plus degree plus 1. The signed casts keep the
    // subtraction from wrapping when there are too few knots.
    const auto degree = static_cast<std::int64_t>(knots.size()) - static_cast<std::int64_t>(points.size()) - 1;
    WriteEntityHead("SPLINE");
    buffer_ += "100\nAcDbSpline\n210\n0.0\n220\n0.0\n230\n1.0\n";
    // Flag 8 marks a planar spline and 4 a rational one, which together make 12.
    buffer_ += " 70\n" + std::to_string(rational ? 12 : 8) + "\n 71\n" + std::to_string(degree) + "\n 72\n" +
               std::to_string(knots.size()) + "\n 73\n" + std::to_string(points.size()) + "\n";
    for (double knot : knots)
        buffer_ += "40\n " + FixedText(knot, 13) + "\n";
    for (const WeightedPoint& p : points) {
        buffer_ += "10\n " + FixedText(p.point.x, 13) + "\n20\n " + FixedText(p.point.y, 13) + "\n30\n 0.0\n";
        if (rational)
            buffer_ += "41\n " + FixedText(p.weight, 13) + "\n";
    }
    Write(buffer_);
    buffer_.clear();
}

void ArtistDxf::WriteLwPolyline(const Point<double, 0u>& start, const Path::SeqPolyline& polyline)
{
    WriteEntityHead("LWPOLYLINE");
    // The start is not among the stored points, so three points are announced as four vertices.
    buffer_ += "100\nAcDbPolyline\n 90\n" + std::to_string(polyline.points.size() + 1) + "\n 70\n8\n";
    WriteVertex(start);
    for (const Point<double, 0u>& p : polyline.points)
        WriteVertex(p);
    Write(buffer_);
    buffer_.clear();
}

void ArtistDxf::WriteVertex(const Point<double, 0u>& point)
{
    buffer_ += " 10\n" + Number(point.x) + "\n 20\n" + Number(point.y) + "\n";
}

void ArtistDxf::WriteTail()
{
    // Reached only when all entities were written, since an exception from WriteEntities leaves
    // Finish earlier.
    Write(DxfTemplates::Tail);
}

} // namespace Halvorn
