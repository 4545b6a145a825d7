/*
 * Writes drawings as SVG text straight to a stream. The constructor writes the prologue and opens
 * an outer group that turns the y axis; each drawing then gets a group of its own, filled with
 * path and image elements. Patterns and gradients met on the way are gathered in a string, once
 * per id, and Finish writes them behind the drawings before it closes the document. Stroke width
 * and its scaling mode pass from DrawPath to the stroke text through members, so the order of
 * these calls matters.
 */
#include "Drawing/ArtistSvg.h"

#include "Curves/Arc.h"
#include "Curves/EllipticalArc.h"
#include "Drawing/NumberText.h"
#include "Drawing/RasterPng.h"
#include "Drawing/XmlText.h"
#include "Geometry/LinearizeOptions.h"
#include "Paths/NurbsReplacement.h"
#include "Support/Base64.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include <wx/log.h>
#include <wx/stream.h>

namespace Halvorn {

namespace {

// Three decimals: every number of the document but the matrices.
std::string N(double value)
{
    return FixedText(value, 3);
}

// Red is the lowest byte and the opacity in the top byte is dropped: 0xFF112233 gives "332211".
// The array holds the six digits and the closing null.
std::string Hex(std::uint32_t colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    return text;
}

std::string ColourText(std::uint32_t colour)
{
    return "#" + Hex(colour);
}

// The converted buffer is held in a variable so that its bytes live until the string has copied
// them.
std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

// Product of two values where 255 stands for 1, rounded to the nearest: Mul(201, 255) is 51382 /
// 255, which is 201.
unsigned Mul(unsigned u, unsigned v)
{
    return (u * v + 127) / 255;
}

bool Differs(const Point<double, 0u>& a, const Point<double, 0u>& b)
{
    return std::fabs(a.x - b.x) > 1e-12 || std::fabs(a.y - b.y) > 1e-12;
}

std::string PointText(const Point<double, 0u>& p)
{
    return N(p.x) + "," + N(p.y);
}

const double FloatEpsilon = 1.1920928955078125e-05;

} // namespace

// The page transformation maps y to height minus y, since SVG counts y downwards: on a page 297
// high, 0 becomes 297. It must be set before the prologue, which writes it into the outer group.
// The artist deformation is still the identity there; Draw adds it to the group of each drawing.
ArtistSvg::ArtistSvg(wxOutputStream* out, const wxString& sourceName, const Point<double, 0u>& pageSize)
    : Artist(pageSize), ImageRenderer(-1, 1), out_(out), sourceName_(sourceName)
{
    if (out == nullptr)
        throw IOError("Null pointer output stream in ArtistSvg constructor.");
    if (!out->IsOk())
        throw IOError("Invalid output stream in ArtistSvg constructor.");
    resolution_ = 150;
    pageTransformation_ = Placement(DeformationInfo(DefaultDeformationTolerance, 0.0, 1.0, -1.0, 0.0),
                                    Point<double, 0u>(0.0, pageSize.y));
    artistDeformation_ = Placement();
    WritePrologue(sourceName);
}

ArtistSvg::~ArtistSvg()
{
    if (finished_)
        return;
    try {
        Finish();
    } catch (const Goof& error) {
        wxLogError("ArtistSvg: the SVG document could not be finished: %s", error.Message());
    } catch (const std::exception& error) {
        wxLogError("ArtistSvg: the SVG document could not be finished: %s", error.what());
    }
}

// The flag is set first, so a failure here is not followed by a second set of closing tags from
// the destructor. Write does not look at the stream's state; it is checked once, at the end.
void ArtistSvg::Finish()
{
    if (finished_)
        return;
    finished_ = true;
    Write(std::string("  </g>\n"));
    // The collected definitions can stand behind the elements that use them, because SVG resolves
    // references by id over the whole document.
    if (!definitions_.empty())
        Write("  <defs>\n" + definitions_ + "  </defs>\n");
    Write(std::string("</svg>\n"));
    if (out_->GetLastError() != wxSTREAM_NO_ERROR)
        throw IOError("ArtistSvg: the SVG document could not be written completely.");
}

void ArtistSvg::Write(const std::string& text)
{
    out_->Write(text.data(), text.size());
}

void ArtistSvg::Write(const wxString& text)
{
    Write(Utf8(text));
}

// The hatch tile is a hundredth of the longer page side, held between 0.4 and 5, and its line a
// tenth of that, at least 0.04. A side of 297 gives 2.97 and 0.297; a side of 20 gives 0.4 and
// 0.04. Both are kept for ReverseSideFill.
void ArtistSvg::WritePrologue(const wxString& sourceName)
{
    const double w = pageSize_.x, h = pageSize_.y;
    const double a = std::max(std::min(std::max(w, h) / 100.0, 5.0), 0.4);
    const double b = std::max(a / 10.0, 0.04);
    patternSize_ = a;
    patternLineWidth_ = b;
    std::string text = "<?xml version=\"1.0\" standalone=\"no\"?>\n"
                       "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \n"
                       "  \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n";
    // The view box has the same numbers as the size in millimetres, so one user unit is one
    // millimetre.
    text += "<svg width=\"" + N(w) + "mm\" height=\"" + N(h) + "mm\" version=\"1.1\"\n";
    text += "     viewBox=\"0 0 " + N(w) + " " + N(h) + "\"\n";
    text += "     xmlns=\"http://www.w3.org/2000/svg\"     xmlns:xlink=\"http://www.w3.org/1999/xlink\" \n"
            "     xmlns:plw=\"urn:x-platewright:panel\">\n";
    text += "  <desc>This drawing was created with Platewright by exporting the file '" +
            Utf8(EscapeXmlText(sourceName)) + "'.</desc>\n";
    text += "  <defs>\n";
    text += "    <pattern id=\"revside-fill\" x=\"1\" y=\"1\" width=\"" + N(a) + "\" height=\"" + N(a) +
            "\" patternUnits=\"userSpaceOnUse\">\n";
    text += "      <line x1=\"0\" y1=\"0\" x2=\"" + N(a) + "\" y2=\"" + N(a) + "\" style=\"stroke-width:" + N(b) +
            "; stroke:black; stroke-dasharray:none;\"/>\n";
    text += "      <line x1=\"0\" y1=\"" + N(a) + "\" x2=\"" + N(a) + "\" y2=\"0\" style=\"stroke-width:" + N(b) +
            "; stroke:black;stroke-dasharray:none;\"/>\n";
    text += "    </pattern>\n";
    text += "    <pattern id=\"revside-fill-silver\" x=\"1\" y=\"1\" width=\"" + N(a) + "\" height=\"" + N(a) +
            "\" patternUnits=\"userSpaceOnUse\">\n";
    text += "      <line x1=\"0\" y1=\"0\" x2=\"" + N(a) + "\" y2=\"" + N(a) + "\" style=\"stroke-width:" + N(b) +
            "; stroke:#e0e0e0; stroke-dasharray:none;\" />\n";
    text += "      <line x1=\"0\" y1=\"" + N(a) + "\" x2=\"" + N(a) + "\" y2=\"0\" style=\"stroke-width:" + N(b) +
            "; stroke:#e0e0e0; stroke-dasharray:none;\" />\n";
    text += "    </pattern>\n  </defs>\n";
    // The even-odd rule makes a contour inside another a hole whatever its direction. Round caps
    // and joins are inherited by the paths in the group.
    text += "  <g " + TransformText(Transformation::Compose(pageTransformation_, artistDeformation_));
    text += "   fill-rule=\"evenodd\"\n   style=\"stroke-linecap:round; stroke-linejoin:round; "
            "stroke-opacity:1.0;\">\n";
    Write(text);
}

// A pure shift becomes a translate, and a shift below about 0.00001 in both axes becomes an empty
// text, so callers must cope with no attribute at all.
std::string ArtistSvg::TransformText(const Placement& placement)
{
    const Point<double, 0u>& t = placement.Translation();
    if (placement.GetDeformation().IsIdentity()) {
        if (std::fabs(t.x) < (std::fabs(t.x) + 1.0) * FloatEpsilon &&
            std::fabs(t.y) < (std::fabs(t.y) + 1.0) * FloatEpsilon)
            return std::string();
        return "transform=\"translate(" + N(t.x) + " " + N(t.y) + ")\"";
    }
    // Matrix factors multiply coordinates, so they get six decimals: an error of 0.0005 in a
    // factor would move a point at 1000 mm by half a millimetre.
    const std::array<double, 6> m = Transformation::ToAffine(placement);
    std::string text = "transform=\"matrix(";
    for (std::size_t i = 0; i < m.size(); ++i)
        text += (i ? " " : "") + FixedText(m[i], 6);
    return text + ")\"";
}

std::string ArtistSvg::AttributeText(const DrawingAttributes& attributes) const
{
    std::string text;
    for (const auto& [key, value] : attributes)
        text += Utf8(EscapeXmlText(key)) + "=\"" + Utf8(EscapeXmlText(value)) + "\" ";
    return text;
}

// The drawing's placement and the artist deformation are written on the group, which is why the
// draw methods ignore the placement they are given; using it there too would apply it twice.
void ArtistSvg::Draw(const Drawing& drawing, const DrawingAttributes& attributes)
{
    const std::string t = TransformText(Transformation::Compose(artistDeformation_, drawing.transformation));
    Write("    <g " + AttributeText(attributes) + " " + t + ">\n");
    Artist::Draw(drawing, attributes);
    Write(std::string("    </g>\n"));
}

void ArtistSvg::DrawPath(const FancyPath& path, const Placement&, const DrawingAttributes& attributes)
{
    // A width of zero or less is a fixed width, taken without its sign and not scaled with the
    // drawing: -3 becomes 3 with the non-scaling effect. GetStrokeString reads both members, so
    // they are set before it is called.
    const double wd = path.style.lineWidth;
    if (wd <= 0.0) {
        strokeWidth_ = std::fabs(wd);
        scaledStroke_ = false;
    } else {
        strokeWidth_ = std::fabs(artistDeformation_.GetDeformation().ToDeformationInfo().ScaleX()) * wd;
        scaledStroke_ = true;
    }
    // The whole outline is built before anything is written, so a segment that PathData refuses
    // leaves no trace of this path in the stream.
    std::string text = "      <path " + TransformText(path.transformation) + " d=\"\n";
    for (const Path& p : path.paths)
        text += PathData(p, "       ");
    text += "       \"\n";
    // What is written stays when a style has no text, as the element was begun.
    Write(text);
    Write("       " + GetFillString(path.style, attributes));
    Write(GetStrokeString(path.style));
    Write(std::string(" />\n"));
}

// Turns one path into SVG path commands in the path's own coordinates, each line indented by the
// given text. Empty segments are refused before any text is made, and NURBS are replaced first, as
// the switch has no case for them.
std::string ArtistSvg::PathData(const Path& path, const std::string& i)
{
    for (const Path::Segment& segment : path.Segments())
        if (Path::KindOf(segment) == Path::Kind::Empty)
            throw Error("Unsupported Unipath-Type");
    Path p = ReplaceNurbs(path, FineLinearizeOptions, 2);
    // A path shorter than 0.001 would vanish in three decimals. A line of just that length is
    // added, so a path at (5, 5) runs to 5.001 and its round caps show as a dot.
    if (p.LengthWithOptions(0.001) < 0.001)
        p.LineTo(p.Start() + Point<double, 0u>(0.001, 0.0));
    std::string text = i + "M" + N(p.Start().x) + " " + N(p.Start().y) + "\n";
    Point<double, 0u> current = p.Start();
    for (const Path::Segment& segment : p.Segments()) {
        switch (Path::KindOf(segment)) {
        case Path::Kind::Polyline:
            for (const Point<double, 0u>& q : std::get<Path::SeqPolyline>(segment).points)
                if (Differs(q, current)) {
                    text += i + "L" + N(q.x) + " " + N(q.y) + "\n";
                    current = q;
                }
            break;
        case Path::Kind::Arc: {
            const auto& seg = std::get<Path::SeqArc>(segment);
            const Arc arc(seg.sweep, current, seg.end);
            current = seg.end;
            text += i;
            // An arc with almost no sweep has no usable radius and is written as a line.
            if (std::fabs(seg.sweep) > 1e-6) {
                const double r = arc.Radius();
                const double s0 = arc.StartParameter(), s1 = arc.EndParameter();
                // The first flag picks the longer way round when the parameter spans more than
                // half a turn, the second is 1 when the parameter rises. A rising span of 4.7
                // gives "1,1", a falling one of 1.5 gives "0,0".
                text += "A" + N(r) + "," + N(r) + " 0 " + (std::fabs(s0 - s1) > std::numbers::pi ? "1" : "0") + "," +
                        (s0 < s1 ? "1" : "0") + " " + PointText(seg.end) + "\n";
            } else {
                text += "L" + N(seg.end.x) + " " + N(seg.end.y) + "\n";
            }
            break;
        }
        case Path::Kind::Circle: {
            const auto& circle = std::get<Path::SeqCircle>(segment);
            const double r = circle.centre.DistanceTo(circle.point);
            // SVG draws nothing for an arc whose start and end coincide, so the circle is written
            // as two halves over the opposite point. With centre (10, 10) and point (15, 10) that
            // is (5, 10).
            const Point<double, 0u> opposite(2.0 * circle.centre.x - circle.point.x,
                                             2.0 * circle.centre.y - circle.point.y);
            text += i + "A" + N(r) + "," + N(r) + " 0 1,0 " + PointText(opposite) + "\n";
            text += "A" + N(r) + "," + N(r) + " 0 1,0 " + PointText(circle.point) + "\n";
            current = circle.point;
            break;
        }
        case Path::Kind::Bezier2: {
            const auto& bezier = std::get<Path::SeqBezier2>(segment);
            text += i + "Q" + PointText(bezier.control) + " " + PointText(bezier.end) + "\n";
            current = bezier.end;
            break;
        }
        case Path::Kind::Bezier3: {
            const auto& bezier = std::get<Path::SeqBezier3>(segment);
            text += i + "C" + PointText(bezier.control1) + " " + PointText(bezier.control2) + " " +
                    PointText(bezier.end) + "\n";
            current = bezier.end;
            break;
        }
        case Path::Kind::Ellipse: {
            const auto& seg = std::get<Path::SeqEllipse>(segment);
            const EllipticalArc arc(seg.rotation, seg.startAngle, seg.endAngle, seg.radius1, seg.radius2, seg.centre);
            const double a0 = arc.StartParameter(), a1 = arc.EndParameter();
            // Set before the early exit below, so the next segment starts from the right place
            // even when this arc is too short to be written.
            current = arc.PointAt(a1);
            text += i;
            if (std::fabs(a1 - a0) < 1e-6)
                break;
            // The text shared by both halves of a full ellipse: radii, rotation turned from
            // radians into degrees, and the two flags.
            const std::string head =
                "A" + N(arc.RadiusX()) + "," + N(arc.RadiusY()) + " " + N(arc.Rotation() * 57.29577951308232) + " " +
                (std::fabs(a1 - a0) > std::numbers::pi ? "1" : "0") + "," + (a1 > a0 ? "1" : "0") + " ";
            // Equal ends mean a full turn, which as a single arc would draw nothing; it is split
            // at half a turn past the start.
            if (!Differs(arc.PointAt(a0), arc.PointAt(a1)))
                text += head + PointText(arc.PointAt(a0 + std::numbers::pi)) + "\n" + head +
                        PointText(arc.PointAt(a1)) + "\n";
            else
                text += head + PointText(arc.PointAt(a1)) + "\n";
            break;
        }
        default:
            throw Error("Unsupported Unipath-Type");
        }
    }
    return text;
}

// True only the first time an id is seen. Callers add the definition in that case and otherwise
// just refer to the existing one.
bool ArtistSvg::Define(const std::string& id)
{
    return defined_.insert(id).second;
}

// Relies on the width and scaling mode that DrawPath has stored. Line styles without a case, 3 and
// 5 among them, throw.
std::string ArtistSvg::GetStrokeString(const FancyPath::Style& style)
{
    const std::string v = scaledStroke_ ? "" : "vector-effect=\"non-scaling-stroke\" ";
    const std::string k = ColourText(style.LineColor);
    switch (style.LineStyle) {
    case 0:
        return v + "stroke=\"" + k + "\" stroke-width=\"" + N(strokeWidth_) + "\" ";
    case 1:
        return v + "stroke=\"" + k + "\" stroke-width=\"" + N(strokeWidth_) + "\" " + " stroke-dasharray=\"2 3\" ";
    case 2:
        return "stroke=\"none\" ";
    case 4: {
        // The width in thousandths is part of the id because the tile depends on it: black at 0.25
        // gives "revside-stroke-000000-250".
        const std::string id =
            "revside-stroke-" + Hex(style.LineColor) + "-" + std::to_string(static_cast<long>(1000.0 * strokeWidth_));
        if (Define(id)) {
            // The tile follows the line width, held between 0.5 and 5, and its lines are an eighth
            // of the tile: a width of 0.25 gives a tile of 0.5 with lines of 0.0625.
            const double s = std::max(std::min(strokeWidth_, 5.0), 0.5);
            const double t = s * 0.125;
            definitions_ += "    <pattern id=\"" + id + "\" x=\"0\" y=\"0\" width=\"" + N(s) + "\" height=\"" + N(s) +
                            "\" patternUnits=\"userSpaceOnUse\">\n";
            definitions_ += "      <line x1=\"0\" y1=\"0\" x2=\"" + N(s) + "\" y2=\"" + N(s) +
                            "\" style=\"stroke-width:" + N(t) + "; stroke:" + k + "; stroke-dasharray:none;\" />\n";
            definitions_ += "      <line x1=\"0\" y1=\"" + N(s) + "\" x2=\"" + N(s) +
                            "\" y2=\"0\" style=\"stroke-width:" + N(t) + "; stroke:" + k +
                            ";stroke-dasharray:none;\" />\n";
            definitions_ += "    </pattern>\n";
        }
        return v + "stroke=\"url(#" + id + ")\" stroke-width=\"" + N(strokeWidth_) + "\" ";
    }
    default:
        throw Error(wxString::Format("ArtistSvg::GetStrokeString: Unknown line style: %u", style.LineStyle));
    }
}

// The colour alone makes the id, as tile size and line width are the same for the whole document.
std::string ArtistSvg::ReverseSideFill(std::uint32_t colour)
{
    const std::string id = "revside-fill-" + Hex(colour);
    if (Define(id)) {
        const std::string a = N(patternSize_), b = N(patternLineWidth_), f = ColourText(colour);
        definitions_ += "    <pattern id=\"" + id + "\" x=\"0\" y=\"0\" width=\"" + a + "\" height=\"" + a +
                        "\" patternUnits=\"userSpaceOnUse\">\n";
        definitions_ += "      <line x1=\"0\" y1=\"0\" x2=\"" + a + "\" y2=\"" + a + "\" style=\"stroke-width:" + b +
                        "; stroke:" + f + "; stroke-dasharray:none;\" />\n";
        definitions_ += "      <line x1=\"0\" y1=\"" + a + "\" x2=\"" + a + "\" y2=\"0\" style=\"stroke-width:" + b +
                        "; stroke:" + f + "; stroke-dasharray:none;\" />\n";
        definitions_ += "    </pattern>\n";
    }
    return "fill=\"url(#" + id + ")\" ";
}

// Fill style 1 is no fill and 2 the cross hatch, where one silver tone uses the pattern from the
// prologue. The other styles are a plain colour, or a radial gradient when the attributes mark a
// panel.
std::string ArtistSvg::GetFillString(const FancyPath::Style& style, const DrawingAttributes& attributes)
{
    const std::uint32_t f = style.FillColor;
    if (style.FillStyle == 1)
        return "fill=\"none\" ";
    if (style.FillStyle == 2)
        return f == 0xFFEBEBEBu ? "fill=\"url(#revside-fill-silver)\" " : ReverseSideFill(f);
    if (AttributeValue(attributes, "plw.panel") != "true")
        return "fill=\"" + ColourText(f) + "\" ";
    const unsigned alpha = f >> 24;
    std::uint32_t inner = 0, outer = 0;
    for (int i = 0; i < 3; ++i) {
        const unsigned x = (f >> (8 * i)) & 0xFF;
        // The channel is first laid over white by its opacity, then lightened for the two ends of
        // the gradient. Opacity 128 and channel 0 give 127, from which inner becomes 154 and outer
        // 134. At 255 both sums are exactly 255, so a channel cannot spill into the next one.
        const unsigned w = 255 - alpha + Mul(alpha, x);
        inner |= (54 + Mul(201, w)) << (8 * i);
        outer |= (13 + Mul(242, w)) << (8 * i);
    }
    const std::string id = "gradient-" + Hex(outer);
    if (Define(id))
        definitions_ += "    <radialGradient id=\"" + id +
                        "\" cy=\"100%\" fy=\"100%\" r=\"100%\">\n      <stop offset=\"0%\"   stop-color=\"" +
                        ColourText(inner) + "\" />\n      <stop offset=\"100%\" stop-color=\"" + ColourText(outer) +
                        "\" />\n    </radialGradient>\n";
    return "fill=\"url(#" + id + ")\" ";
}

void ArtistSvg::WriteImage(const RenderedImage& image, const char* opening)
{
    const double x1 = image.area.first.x, y1 = image.area.first.y;
    const double x2 = image.area.second.x, y2 = image.area.second.y;
    // Undoes the turned y axis of the page, which would show the picture upside down, and starts
    // at its upper left corner. For an area from (10, 20) to (40, 60) the origin is (10, 60), and
    // the picture's 40 units run down to 20.
    const Placement upright(
        CompositeDeformation(DefaultDeformationTolerance, pageTransformation_.GetDeformation().InverseMatrix()),
        Point<double, 0u>(std::min(x1, x2), std::max(y1, y2)));
    const std::vector<std::uint8_t> png = RasterToPng(image);
    // Base64 makes four characters of each three bytes begun, and one more is reserved: 10 bytes
    // need 16 + 1. The string is then cut to the length the encoder returns.
    std::string base64(4 * ((png.size() + 2) / 3) + 1, '\0');
    base64.resize(Base64Encode(png.data(), png.size(), base64.data(), base64.size()));
    Write(std::string(opening) + TransformText(upright) + " width=\"" + N(std::fabs(x1 - x2)) + "\" height=\"" +
          N(std::fabs(y1 - y2)) + "\" xlink:href=\"data:image/png;base64," + base64 + "\"/>\n");
}

// Rendered without a placement, since the surrounding group already carries the drawing's. An
// image without bytes, or one for which the renderer returns no raster, leaves no element.
void ArtistSvg::DrawImage(const Printable<PdfImage>& image, const Placement&, const DrawingAttributes&)
{
    if (!image.item.document.data || image.item.document.size == 0)
        return;
    const std::optional<RenderedImage> raster =
        RenderImage(image, Placement(), Rect<double, 0u>({0.0, 0.0}, {0.0, 0.0}), printAppearance_);
    if (raster)
        WriteImage(*raster, "      <image ");
}

// The whole group becomes one raster and one image element, rather than one for each of its
// images.
void ArtistSvg::DrawImageGroup(const PrintableGroup<PdfImage>& group, const Placement&, const DrawingAttributes&)
{
    const std::optional<RenderedImage> raster =
        RenderImageGroup(group, Placement(), Rect<double, 0u>({0.0, 0.0}, {0.0, 0.0}), printAppearance_);
    if (raster)
        WriteImage(*raster, "<image ");
}

} // namespace Halvorn
