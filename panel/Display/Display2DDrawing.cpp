// The drawing half of the 2D display: which elements are drawn in which
// drawing type and how, their edge machining, the panel outline's fill and
// strokes, residual tracks, symbol drawings, placed pictures, the colour
// conversion of prints, the engraving colour filter and the attribute texts
// that go with every path.
#include "Display/Display2D.h"

#include "Display/DisplayColours.h"
#include "IO/EngraveColors.h"
#include "Panel/Model/DrawingSymbol.h"
#include "Paths/PathTransformation.h"
#include "Support/Goof.h"
#include "Surfaces/SurfaceReading.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace Halvorn {

namespace {

using namespace DisplayColours;

// Set as the area's weigh mode for outlines, which keeps DrawSurfacePath from giving them an
// engraving attribute.
constexpr std::int32_t OutlineMode = 1;
constexpr std::int32_t EngravingMode = 3;
// Both special filter values lie below -1, because a filter from -1 upwards is looked up as an
// engraving colour number.
constexpr std::int32_t FilterOff = -9999;
constexpr std::int32_t FilterPrintedOnly = -9998;

const std::wstring VisibleFront = L"plw:visible=\"front\" ";
const std::wstring VisibleBack = L"plw:visible=\"back\" ";
const std::wstring VisibleBoth = L"plw:visible=\"front back\" ";

const std::wstring& VisibilityOfSide(std::int32_t side)
{
    // Only 1 means the back; every other value counts as the front.
    return side == 1 ? VisibleBack : VisibleFront;
}

bool IsTrack(const SurfaceUnion& surface)
{
    return boost::variant2::holds_alternative<TrackSurface>(surface);
}

// The decoration of the surface at the index: the list's colour there (its
// last for surfaces beyond it), or the element's decoration.
PWCore::ElementDecoration SurfaceDecoration(const PWCore::ElementDecoration& decoration, std::size_t index)
{
    // With two entries, index 0 takes the first and index 5 the second. An empty list is returned
    // unchanged as the decoration, and an entry keeps only its lower 32 bits.
    if (const auto* list = std::get_if<std::vector<std::uint64_t>>(&decoration); list && !list->empty())
        return static_cast<std::uint32_t>((*list)[std::min(index, list->size() - 1)]);
    return decoration;
}

PWCore::ElementDecoration ColourDecoration(const Color& colour)
{
    return DecorationWord(colour);
}

// The element's angle in radians.
double AngleOf(const Placement& placement)
{
    return placement.GetDeformation().Rotation();
}

// Writes the placement into the path coordinates themselves. The callers therefore hand the area
// an empty DeformationInfo; passing the placement there as well would apply it twice.
std::vector<Path> Placed(std::vector<Path> paths, const Placement& placement)
{
    for (Path& path : paths)
        path = TransformPath(placement, path);
    return paths;
}

} // namespace

// A Goof while loading is turned into null, so a missing template costs the engravings their
// colour names but does not stop the drawing. The caller does not own the result.
const PWCore::EngraveColors* Display2D::EngravingTemplate() const
{
    if (!settings_)
        return nullptr;
    try {
        return &PWCore::EngraveColors::Instance(*settings_);
    } catch (const Goof&) {
        return nullptr;
    }
}

std::optional<Display2D::Color> Display2D::TemplateColour(std::int32_t number) const
{
    const PWCore::EngraveColors* colours = EngravingTemplate();
    if (!colours)
        return std::nullopt;
    // A negative index means that the template has no such number, which callers see just like a
    // missing template.
    const std::int32_t index = colours->IndexOfNumber(number);
    if (index < 0)
        return std::nullopt;
    const PWCore::ColorValue& c = (*colours)[static_cast<std::size_t>(index)].Farbe;
    return Color{c.red, c.green, c.blue, c.alpha};
}

// The lookup uses all four channels of the colour, alpha included. DrawSurfacePath passes the
// colour currently set on the area, so the attribute follows the applied style and not the
// element's decoration.
std::wstring Display2D::EngravingAttribute(const Color& colour) const
{
    if (const PWCore::EngraveColors* colours = EngravingTemplate())
        if (const PWCore::EngraveColor* entry = colours->FindByRgb({colour[0], colour[1], colour[2], colour[3]}))
            return L"plw:engraving_" + entry->ID.ToStdWstring() + L"=\"1\" ";
    return L"plw:engraving=\"1\" ";
}

std::size_t DrawingPointCount(const PWCore::ElementDrawInfo& info)
{
    const auto count = [](const Path& path) {
        // Starts at 1 for the path's start point. A path with a polyline of 4 points and one other
        // segment counts 1 + 4 + 1 = 6.
        std::size_t points = 1;
        for (const Path::Segment& segment : path.Segments())
            points += Path::KindOf(segment) == Path::Kind::Polyline
                          ? std::get<Path::SeqPolyline>(segment).PointSpan().size()
                          : 1;
        return points;
    };
    std::size_t points = 0;
    for (const SurfaceUnion& surface : info.shape.surfaces)
        points += count(Outline(surface));
    if (const auto* symbol = dynamic_cast<const PWCore::DrawingSymbol*>(info.symbol.get()))
        for (const DrawingItem& item : symbol->drawing.items)
            if (const auto* styled = std::get_if<FancyPath>(&item))
                for (const Path& path : styled->paths)
                    points += count(path);
    return points;
}

void Display2D::PlaceOnArea(const Placement& deformation)
{
    const Point<double, 0u>& p = deformation.Translation();
    // Millimetres become whole micrometres and radians become thousandths of a degree: 12.5 mm
    // gives 12500, and a quarter turn gives 90000.
    area_->SetPostOffset(TDrawArea::Point(Detail::RoundToInt32(p.x * 1000.0), Detail::RoundToInt32(p.y * 1000.0)));
    area_->SetRotation(Detail::RoundToInt32(AngleOf(deformation) * 180000.0 / std::numbers::pi));
}

// Works in layers: the visibility test, the area's placement and colour conversion, the edge
// machining, the surfaces, the collected residual tracks, the symbol and at last the placed
// picture. The area keeps its state between these steps, so each one sets the style it needs
// before it draws.
void Display2D::DrawDecorations(const PWCore::ElementDrawInfo& info)
{
    const PWCore::DisplayFlags& flags = info.displayFlags;
    const bool help = (flags.bits & PWCore::DisplayFlagBits::HelpElement) != 0;
    const bool printed = (flags.bits & PWCore::DisplayFlagBits::Printed) != 0;
    const bool engraving = flags.layer == EngravingMode;
    // Drawing type 3 shows printed elements only. In both branches a help element needs showHelp_
    // and any other element needs onlyHelp_ off; drawing type 5 leaves out help elements
    // altogether.
    if (drawingType_ == 3) {
        if (!printed || (help ? !showHelp_ : onlyHelp_))
            return;
    } else if (help ? !showHelp_ || drawingType_ == 5 : onlyHelp_) {
        return;
    }
    // Set again before each surface below, because DrawEdge puts its own depth on the area in this
    // drawing type.
    if (drawingType_ == 5)
        area_->SetDepth(info.shape.depth);

    // Only a depth of exactly -1 marks the element as visible from both sides. The symbol's own
    // texts are appended after the surfaces are drawn, so the surfaces do not carry them.
    std::vector<std::wstring> attributes{info.shape.depth == -1 ? VisibleBoth : VisibilityOfSide(flags.side),
                                         printed ? L"plw:print_element=\"1\" " : L"plw:print_element=\"0\" "};
    PlaceOnArea(info.deformation);
    const double angle = AngleOf(info.deformation);

    // Conversion is for prints alone; help elements and white underprints keep their colours.
    bool convert = printed && !help && (flags.bits & PWCore::DisplayFlagBits::WhiteUnderprint) == 0;
    // A printed engraving flagged PrintWhite also stays unconverted when its colour list starts
    // with white. Only the first entry of a non-empty list is looked at; a decoration of another
    // kind does not switch the conversion off.
    if (convert && engraving && (flags.bits & PWCore::DisplayFlagBits::PrintWhite) != 0)
        if (const auto* list = std::get_if<std::vector<std::uint64_t>>(&info.decoration);
            list && !list->empty() && FromDecorationWord(list->front()) == White)
            convert = false;
    area_->SetConvertEnabled(convert);

    // Comes before the surfaces, so that these lie over the edge machining.
    DrawEdgeMachining(info);

    const bool residualFront = info.shape.front.GetIf<PWCore::ResidualEdge>() != nullptr;
    const bool filtering = engraving && engravingColorFilter_ != FilterOff;
    std::vector<SurfaceUnion> collected;
    for (std::size_t i = 0; i < info.shape.surfaces.size(); ++i) {
        const SurfaceUnion& surface = info.shape.surfaces[i];
        // DrawSurfacePath reads this mode back from the area to decide whether the paths are an
        // engraving's, so it has to be set before that call.
        area_->SetWeighMode(flags.layer);
        const bool track = IsTrack(surface);
        // Taken before the colour filter, so residual tracks in drawing type 1 are drawn whatever
        // filter is set.
        if (track && residualFront && drawingType_ == 1) {
            DrawResidualTrack(surface, info, collected);
            continue;
        }
        if (drawingType_ == 4) {
            // Drawing type 4 shows only unprinted surfaces of the front, all in white; an area
            // gets no line, while a track needs a white one to be seen.
            if (flags.side == 1 || printed)
                continue;
            ApplyStyle(White, track ? White : None, 0, 0, nullptr, angle);
        } else {
            PWCore::ElementDecoration decoration = SurfaceDecoration(info.decoration, i);
            if (filtering) {
                if (printed) {
                    if (engravingColorFilter_ != FilterPrintedOnly)
                        return; // nothing more of a printed engraving under a colour filter
                } else {
                    // An engraving without a decoration is treated as having colour number -1 of
                    // the template.
                    const std::optional<Color> own = std::holds_alternative<std::monostate>(decoration)
                                                         ? TemplateColour(-1)
                                                         : SingleColour(decoration);
                    // FilterPrintedOnly is below -1 and therefore asks for None, which an
                    // unprinted engraving with a real colour does not match.
                    const std::optional<Color> wanted = engravingColorFilter_ >= -1
                                                            ? TemplateColour(engravingColorFilter_)
                                                            : std::optional<Color>(None);
                    // Both colours must be known and equal in every channel. If the template lacks
                    // the wanted number, no unprinted engraving passes.
                    if (!own || !wanted || *own != *wanted)
                        continue;
                }
            }
            // Blackened only after the filter, which has to compare the engraving's real colour.
            if (drawingType_ == 2)
                decoration = ColourDecoration(Black);
            ApplyElementStyle(info, !track, decoration, flags, angle);
        }
        if (drawingType_ == 5)
            area_->SetDepth(info.shape.depth);
        DrawSurfacePath(surface, info.deformation, attributes);
    }

    // These tracks wait until the other surfaces are done so that they lie on top, stroked black
    // with a transparent fill.
    if (!collected.empty()) {
        ApplyStyle({0, 0, 0, 0}, Black, 1, 0, nullptr, angle);
        for (const SurfaceUnion& track : collected)
            DrawSurfacePath(track, info.deformation, attributes);
    }

    if (info.symbol) {
        const auto* symbol = dynamic_cast<const PWCore::DrawingSymbol*>(info.symbol.get());
        if (!symbol)
            throw Bug(wxString("BUG: Should find decoTuple in decoration where there is none"));
        for (const wxString& text : symbol->attributeTexts)
            attributes.push_back(text.ToStdWstring());
        DrawSymbolDrawing(symbol->drawing, info.deformation, flags.side, attributes);
    }

    // Drawn last, above the element's surfaces and symbol; drawing type 4 leaves the picture out.
    if (const auto* picture = std::get_if<PWCore::DecorationGraphic>(&info.decoration); picture && drawingType_ != 4)
        area_->PDFPutForward(*picture, info.deformation, flags.bits, drawingType_);
}

// Relies on the area's weigh mode, colours and styles, so callers set these first. Whether the
// paths are filled is decided from the fill style found there.
void Display2D::DrawSurfacePath(const SurfaceUnion& surface, const Placement& deformation,
                                const std::vector<std::wstring>& attributes)
{
    const bool track = IsTrack(surface);
    // Has to follow ApplyStyle, which sets the line width to 0 when there is a fill colour. In
    // drawing types 2 and 5 the track keeps the width already set.
    if (track && drawingType_ != 2 && drawingType_ != 5)
        area_->SetLineWidth(static_cast<std::int32_t>(boost::variant2::get<TrackSurface>(surface).Width()));
    const bool engraving = area_->GetWeighMode() == EngravingMode;
    const bool fill =
        area_->GetFillStyle() != TDrawArea::StyleTransparent && drawingType_ != 1 && drawingType_ != 2 && !track;
    std::vector<std::wstring> texts = attributes;
    // A filled path is named by its fill colour and a stroked one by its line colour, since that
    // is the colour that shows.
    if (engraving)
        texts.push_back(EngravingAttribute(fill ? area_->GetFillColor() : area_->GetLineColor()));
    area_->DrawPrintableForward(Placed(SurfaceToPaths(surface), deformation), DeformationInfo(), texts, fill);
}

// The narrower edge is drawn second so that the wider one does not cover it: front 2 and back 3
// draw the back first, front 3 and back 2 the front first.
void Display2D::DrawEdgeMachining(const PWCore::ElementDrawInfo& info)
{
    const double front = info.shape.front.GetEdge().width;
    const double back = info.shape.back.GetEdge().width;
    if (front <= 0.0 && back <= 0.0)
        return;
    PWCore::DisplayFlags backFlags = info.displayFlags;
    // The back edge lies on the side opposite the element's own. For an element on side 1 it
    // therefore gets side 0 and the front colours.
    backFlags.side = info.displayFlags.side == 1 ? 0 : 1;
    const auto drawFront = [&] {
        DrawEdge(info.displayFlags, info.shape.front, info.shape.frontBevelSurfaces, info.deformation);
    };
    const auto drawBack = [&] {
        area_->BeginWeigh();
        DrawEdge(backFlags, info.shape.back, info.shape.backBevelSurfaces, info.deformation);
        area_->BeginWeigh();
    };
    if (front > back) {
        drawFront();
        drawBack();
    } else {
        drawBack();
        drawFront();
    }
}

void Display2D::DrawEdge(const PWCore::DisplayFlags& flags, const PWCore::EdgeKind& edge,
                         const std::vector<SurfaceUnion>& surfaces, const Placement& deformation)
{
    const PWCore::Edge& common = edge.GetEdge();
    // DrawEdgeMachining calls this for both edges as soon as one has a width, so the edge without
    // one ends here.
    if (common.width == 0.0)
        return;
    const bool back = flags.side == 1;
    if (back && drawingType_ == 4)
        return;
    const bool help = (flags.bits & PWCore::DisplayFlagBits::HelpElement) != 0;
    Color fill = back ? (help ? EdgeBackHelp : EdgeBack) : (help ? EdgeFrontHelp : EdgeFront);
    if (!back && drawingType_ == 4)
        fill = White;

    std::vector<Path> paths = SurfacesToPaths(surfaces);
    // Left before any style is set, so an edge without surfaces does not change the area.
    if (paths.empty())
        return;
    const int kind = edge.GetAlternative();
    const bool linear = kind == PWCore::EdgeKind::Linear;
    const bool circular = kind == PWCore::EdgeKind::Circular;
    // The first matching rule wins: a linear edge that is also flagged MilledAfterwards is blue,
    // not red, and a help element's edge has the help stroke whatever its kind.
    Color line = Black;
    if (drawingType_ == 4)
        line = Black;
    else if (help)
        line = HelpStroke;
    else if (linear || circular)
        line = Blue;
    else if ((flags.bits & PWCore::DisplayFlagBits::MilledAfterwards) != 0)
        line = Red;

    std::int32_t fillType = 0;
    if (drawingType_ == 1 || drawingType_ == 2)
        fillType = 1;
    else if (back)
        fillType = 2;
    // Removes a width that an earlier track may have left, so the edge's outline does not inherit
    // it.
    area_->ResetLineWidth();
    ApplyStyle(fill, line, fillType, back ? 1 : 0, nullptr, AngleOf(deformation));
    // These overrides must come after ApplyStyle, which sets both style types itself and would
    // undo them. Drawing types 1 to 3 leave the edge unfilled, and type 4 hides its outline.
    if (drawingType_ == 1 || drawingType_ == 2 || drawingType_ == 3)
        SetFillStyleFor(1);
    else if (drawingType_ == 4)
        SetLineStyleFor(2);

    if (drawingType_ == 5) {
        // The depth is taken at the middle of the edge's width. A circular edge with offset 500
        // and width 2000 gives 500 + 0.5 * 2000 = 1500. A sloped edge uses the tangent of its
        // angle, and kinds not named here keep the plain offset.
        double depth = common.offset;
        if (const auto* sloped = edge.GetIf<PWCore::LinearEdge>(); sloped && sloped->angle < std::numbers::pi)
            depth += std::tan(sloped->angle) * common.width * 0.5;
        else if (const auto* sink = edge.GetIf<PWCore::CounterSinkEdge>(); sink && sink->angle < std::numbers::pi)
            depth += std::tan(sink->angle) * common.width * 0.5;
        else if (circular)
            depth += 0.5 * common.width;
        area_->SetDepth(static_cast<std::int32_t>(depth));
    }
    // Read back from the area because the override above may have made the fill transparent.
    const bool filled = area_->GetFillStyle() != TDrawArea::StyleTransparent;
    area_->DrawPrintableForward(Placed(std::move(paths), deformation), DeformationInfo(),
                                {VisibilityOfSide(flags.side)}, filled);
}

void Display2D::DrawBorder(const PWCore::ElementDrawInfo& info, std::int32_t mode)
{
    const bool strokes = (mode & 0x1) != 0;
    const bool fill = (mode & 0x2) != 0;
    if (!strokes && !fill)
        return;
    // Type 4 draws the outline only as a filled shape, so a call that asks for strokes alone draws
    // nothing.
    if (drawingType_ == 3 || (drawingType_ == 4 && !fill))
        return;
    PlaceOnArea(info.deformation);
    area_->SetWeighMode(OutlineMode);
    area_->SetConvertEnabled(false);
    const double angle = AngleOf(info.deformation);
    for (std::size_t i = 0; i < info.shape.surfaces.size(); ++i) {
        // Without the fill bit the decoration is None, which leaves only the strokes of the
        // outline.
        const PWCore::ElementDecoration decoration =
            fill ? SurfaceDecoration(info.decoration, i) : ColourDecoration(None);
        ApplyBorderStyle(info, decoration, info.displayFlags, angle);
        if (drawingType_ == 4) {
            // Replaces the style applied just above: a black panel with white strokes, whatever
            // the mode's stroke bit says.
            ApplyStyle(Black, White, 0, 0, nullptr, angle);
        } else if (drawingType_ == 5) {
            area_->SetDepth(info.shape.depth);
        } else {
            ApplyBorderStyle(info, fill && drawingType_ == 2 ? ColourDecoration(Black) : decoration, info.displayFlags,
                             angle);
            // Follows ApplyBorderStyle because that sets a line colour again. The local variable
            // is needed since SetLineColor takes a reference it may change.
            if (!strokes) {
                Color none = None;
                SetLineColor(none);
            }
        }
        DrawSurfacePath(info.shape.surfaces[i], info.deformation, {VisibleBoth});
        if (drawingType_ == 5)
            area_->SetWeighSide(0);
        // Tied to the stroke bit, so when Finalize asks for a fill alone, the edges come later
        // through DrawBorderStrokes.
        if (strokes)
            DrawEdgeMachining(info);
    }
}

void Display2D::DrawBorderStrokes(const PWCore::ElementDrawInfo& info)
{
    if (drawingType_ == 3 || drawingType_ == 4)
        return;
    PlaceOnArea(info.deformation);
    // Finalize may call this after the elements, which can leave the engraving mode and the colour
    // conversion on, so both are set anew.
    area_->SetWeighMode(OutlineMode);
    area_->SetConvertEnabled(false);
    const double angle = AngleOf(info.deformation);
    for (const SurfaceUnion& surface : info.shape.surfaces) {
        // Applied again for every surface because DrawEdgeMachining at the end of each round
        // changes the area's colours and styles.
        ApplyBorderStyle(info, ColourDecoration(None), info.displayFlags, angle);
        SetFillStyleFor(1); // strokes only, also for an outline without depth
        if (drawingType_ == 5)
            area_->SetDepth(info.shape.depth);
        DrawSurfacePath(surface, info.deformation, {VisibleBoth});
        if (drawingType_ == 5)
            area_->SetWeighSide(0);
        DrawEdgeMachining(info);
    }
}

void Display2D::DrawResidualTrack(const SurfaceUnion& track, const PWCore::ElementDrawInfo& info,
                                  std::vector<SurfaceUnion>& collected)
{
    const auto* residual = info.shape.front.GetIf<PWCore::ResidualEdge>();
    const double width = IsTrack(track) ? static_cast<double>(boost::variant2::get<TrackSurface>(track).Width()) : 0.0;
    // Equality counts as enough: a residue of 300 draws a track of width 300 red at once, while
    // 299 leaves it to the black group. A surface that is not a track has width 0 here.
    if (residual && residual->value >= width) {
        ApplyElementStyle(info, false, ColourDecoration(Red), info.displayFlags, AngleOf(info.deformation));
        DrawSurfacePath(track, info.deformation, {VisibilityOfSide(info.displayFlags.side)});
    } else {
        collected.push_back(track);
    }
}

void Display2D::DrawSymbolDrawing(const Drawing& drawing, const Placement& deformation, std::int32_t side,
                                  const std::vector<std::wstring>& attributes)
{
    // Composed once for the whole drawing; each path's own transformation is then combined with it
    // below.
    const Placement drawingPlacement = Transformation::Compose(deformation, drawing.transformation);
    const double angle = AngleOf(deformation);
    for (const DrawingItem& item : drawing.items) {
        const auto* styled = std::get_if<FancyPath>(&item);
        if (!styled)
            continue;
        const Color fill = FromStyleWord(styled->style.FillColor);
        const Color line = FromStyleWord(styled->style.LineColor);
        std::int32_t fillType = 0;
        std::int32_t lineType = 0;
        // The back gets dashed lines and hatched fills, the front solid ones. A colour of None
        // becomes the transparent style on either side.
        if (side == 1) {
            lineType = line == None ? 2 : 1;
            fillType = fill == None || drawingType_ == 1 || drawingType_ == 2 ? 1 : 2;
        } else {
            lineType = line == None ? 2 : 0;
            fillType = drawingType_ == 1 || fill == None ? 1 : 0;
        }
        ApplyStyle(fill, line, fillType, lineType, nullptr, angle);
        const Placement placement = Transformation::Compose(drawingPlacement, styled->transformation);
        // The paths are copied before they are placed, so the symbol's drawing stays unchanged for
        // the next pass. In drawing type 2 the last argument turns filling off, also on the front,
        // where the fill type may still be solid.
        area_->DrawPrintableForward(Placed(styled->paths, placement), DeformationInfo(), attributes,
                                    fill != None && drawingType_ != 2);
    }
}

} // namespace Halvorn
