// The drafters' edge drawings (chamfers, countersinks, roundings around
// every surface and inside the panel outline), the engraving tracks under
// residual edges and the reference crosses.
#include "Display/Drafter2dBase.h"

#include "Support/Goof.h"
#include "Surfaces/SurfaceReading.h"
#include "Surfaces/SurfaceVar.h"

#include <cmath>

namespace Halvorn {

namespace {

// Edge bands are offset finely, with the offset's own linearisation.
constexpr LinearizeMethod EdgeOffsetMode = 2;

// A positive offset grows the surface and a negative one shrinks it. The result is a list, so
// callers must cope with several pieces or none.
std::vector<SurfaceVar> OffsetOf(const Surface& surface, std::int32_t offset)
{
    return surface.Offset(offset, FineLinearizeOptions, EdgeOffsetMode);
}

// The surface without its holes: a composite's outer, any other itself.
MonoSurfaceVar WithoutHoles(const SurfaceVar& surface)
{
    if (const auto* composite = boost::variant2::get_if<CompositeSurface>(&surface))
        return composite->Outer();
    if (const auto* track = boost::variant2::get_if<TrackSurface>(&surface))
        return *track;
    // Whatever is neither composite nor track must be a BoundedSurface, or get throws
    // bad_variant_access.
    return boost::variant2::get<BoundedSurface>(surface);
}

bool IsTrack(const SurfaceVar& surface)
{
    return boost::variant2::holds_alternative<TrackSurface>(surface);
}

} // namespace

// Returns up to two paths over the same bands. When split, first holds the fill and second the
// line; otherwise first holds the whole path and second is empty. Given machining surfaces take
// precedence over bands computed from the edge width.
EdgeItems Drafter2dBase::MakeEdgeDrawing(const SurfaceVar& surface, const PWCore::DisplayFlags& flags,
                                         const PWCore::EdgeKind& edge, StyleType type, bool inward,
                                         const std::vector<SurfaceVar>& machining) const
{
    const PWCore::Edge& common = edge.GetEdge();
    // A width this close to zero draws nothing, even if machining surfaces were given.
    if (std::fabs(common.width) <= 1e-4)
        return {};
    std::vector<SurfaceVar> bands = machining;
    if (bands.empty()) {
        // The offset is a whole number, so the fraction is dropped towards zero: a width of 1500.7
        // gives 1500, or -1500 when inward.
        const auto width = static_cast<std::int32_t>(std::trunc(common.width));
        bands = GetEdgeSurfaces(surface, common.contours, inward ? -width : width);
    }
    FancyPath::Style style = EdgeDrawing(flags, edge, type);
    // The override comes after the drafter's own EdgeDrawing, so it has the last word, and before
    // the split test, which must see the final style.
    ApplyStyleOverride(type, style);
    FancyPath path(SurfacesToPaths(bands), style, Transformation());
    if (options_.splitEdgeFill && style.FillStyle != 1 && style.FillStyle != 3 && style.LineStyle != 2 &&
        style.LineStyle != 5) {
        // The copy is taken before either style changes, so both paths keep the same geometry and
        // colours. The copy loses its line and the original its fill.
        FancyPath fill = path;
        fill.style.LineStyle = 2;
        path.style.FillStyle = 1;
        return {std::move(fill), std::move(path)};
    }
    return {std::move(path), std::nullopt};
}

// Builds the bands along the contours that subject selects. A band is normally the ring between a
// contour and its offset; with fullEdgeSurfaces it is the whole offset surface, with no ring cut
// out.
std::vector<SurfaceVar> Drafter2dBase::GetEdgeSurfaces(const SurfaceVar& surface, std::int32_t subject,
                                                       std::int32_t offset) const
{
    // Rejecting tracks here covers all subjects. MakeEdgeDrawing gets this far only when it has no
    // machining surfaces, so a track that brings its own does not throw.
    if (IsTrack(surface))
        throw Error("Drafter2D::GetEdgeSurfaces not implemented for TrackSurface");
    const bool full = options_.fullEdgeSurfaces;
    std::vector<SurfaceVar> result;
    switch (subject) {
    case PWCore::EdgeContours::All: {
        // Both calls take the same offset, because the Inner case reverses the sign itself. The
        // outer bands come first in the result.
        result = GetEdgeSurfaces(surface, PWCore::EdgeContours::Outer, offset);
        std::vector<SurfaceVar> inner = GetEdgeSurfaces(surface, PWCore::EdgeContours::Inner, offset);
        result.insert(result.end(), inner.begin(), inner.end());
        return result;
    }
    case PWCore::EdgeContours::Outer: {
        const MonoSurfaceVar contour = WithoutHoles(surface);
        std::vector<SurfaceVar> offsets = OffsetOf(AsSurfaceBase(contour), offset);
        // Zero counts as growing.
        if (offset >= 0) {
            // Growing one outline gives one surface; none leaves no band.
            if (offsets.empty())
                return result;
            const SurfaceVar& grown = offsets.back();
            CompositeSurface band;
            if (const auto* composite = boost::variant2::get_if<CompositeSurface>(&grown))
                band = *composite;
            else if (const auto* bounded = boost::variant2::get_if<BoundedSurface>(&grown))
                band = CompositeSurface(*bounded, {});
            else
                throw Error("Unexpected Surface Type in egde surface generation");
            // Cutting the original contour out leaves only the ring around it. Holes that the
            // grown surface already has are kept.
            if (!full)
                band.AddHole(contour);
            result.push_back(std::move(band));
        } else if (full) {
            result = std::move(offsets);
        } else {
            // Shrinking may split the contour, and each remaining piece becomes a hole in the one
            // band. If nothing remains, the band is the whole contour: a strip 1000 wide has no
            // room left at offset -600, since 600 from each side exceeds its width.
            std::vector<MonoSurfaceVar> holes;
            for (const SurfaceVar& shrunk : offsets)
                holes.push_back(WithoutHoles(shrunk));
            result.push_back(CompositeSurface(contour, holes));
        }
        return result;
    }
    case PWCore::EdgeContours::Inner: {
        // A surface that is not a composite has no holes, so it yields no inner bands rather than
        // an error.
        const auto* composite = boost::variant2::get_if<CompositeSurface>(&surface);
        if (!composite)
            return result;
        for (const MonoSurfaceVar& hole : composite->Holes()) {
            // The sign is reversed because growing the material means shrinking its holes: an
            // offset of 500 shrinks the hole by 500.
            std::vector<SurfaceVar> offsets = OffsetOf(AsSurfaceBase(hole), -offset);
            if (full) {
                result.insert(result.end(), offsets.begin(), offsets.end());
                continue;
            }
            // The band starts as the whole hole and loses what is left after shrinking. A hole
            // that closes completely is therefore filled entirely, whereas the full mode above
            // adds nothing for it.
            CompositeSurface band(hole, {});
            for (const SurfaceVar& shrunk : offsets)
                band.AddHole(WithoutHoles(shrunk));
            result.push_back(std::move(band));
        }
        return result;
    }
    default:
        throw Error("Drafter2D: Unknown edge subject type");
    }
}

void Drafter2dBase::AppendOutlineEdges(DraftedDrawings& result) const
{
    for (const DraftEntry* entry : outline_) {
        const PWCore::ElementDrawInfo& info = entry->info;
        if (info.shape.surfaces.empty())
            continue;
        // Only the first surface of the outline gets edges.
        const SurfaceVar& surface = info.shape.surfaces.front();
        EdgeItems front = MakeEdgeDrawing(surface, info.displayFlags, info.shape.front, StyleType::EdgeFront, true,
                                          info.shape.frontBevelSurfaces);
        EdgeItems bottom = MakeEdgeDrawing(surface, info.displayFlags, info.shape.back, StyleType::EdgeBottom, true,
                                           info.shape.backBevelSurfaces);
        // The element's deformation belongs to the drawing, as MakeEdgeDrawing gives its paths a
        // default Transformation.
        Drawing drawing(info.deformation);
        // Both first items go in before both second ones, so with split edges the bottom fill is
        // not drawn over the front line.
        for (std::optional<FancyPath>* item : {&front.first, &bottom.first, &front.second, &bottom.second})
            if (*item)
                drawing.Append(std::move(**item));
        if (!drawing.items.empty())
            result.emplace_back(std::move(drawing), entry->attributes);
    }
}

// Returns the residual tracks in first and the engraving tracks in second. Both stay empty unless
// the front edge is a ResidualEdge, and surfaces other than tracks are passed over.
std::pair<Drawing, Drawing> Drafter2dBase::MakeResidualEdgeDrawings(const DraftEntry& entry) const
{
    std::pair<Drawing, Drawing> drawings;
    const PWCore::ElementDrawInfo& info = entry.info;
    const auto* residual = info.shape.front.GetIf<PWCore::ResidualEdge>();
    if (!residual)
        return drawings;
    for (const SurfaceVar& surface : info.shape.surfaces) {
        const auto* track = boost::variant2::get_if<TrackSurface>(&surface);
        if (!track)
            continue;
        const double width = static_cast<double>(track->Width());
        // Here the deformation goes on each path, since these drawings are created without one.
        // GetStyle is asked for the track styles that Drafter2dParametricEngrave sets.
        const auto item = [&](StyleType type, double lineWidth) {
            FancyPath::Style style = GetStyle(type);
            style.lineWidth = lineWidth;
            return FancyPath(SurfaceToPaths(surface), style, info.deformation);
        };
        // The comparison is strict. For a track 2000 wide, a residual value of 1500 gives one
        // engraving line of width 2.0, while a value of 2000 gives a residual line of 2.0 and an
        // engraving line of 1.0.
        if (static_cast<double>(residual->value) < width) {
            drawings.second.Append(item(StyleType::EngraveTrack, width / 1000.0));
        } else {
            drawings.first.Append(item(StyleType::ResidualTrack, width / 1000.0));
            drawings.second.Append(item(StyleType::EngraveTrack, width / 2000.0));
        }
    }
    return drawings;
}

void Drafter2dBase::AppendResidualEdges(DraftedDrawings& result) const
{
    std::vector<std::pair<Drawing, Drawing>> drawings;
    drawings.reserve(residualEdges_.size());
    for (const DraftEntry* entry : residualEdges_)
        drawings.push_back(MakeResidualEdgeDrawings(*entry));
    // Two passes put the residual drawings of all entries before any engraving drawing, so no
    // residual track lands on top of a neighbour's engraving. The index ties each drawing to its
    // entry's attributes, so both lists must keep the same order.
    for (std::size_t i = 0; i < drawings.size(); ++i)
        result.emplace_back(std::move(drawings[i].first), residualEdges_[i]->attributes);
    for (std::size_t i = 0; i < drawings.size(); ++i)
        result.emplace_back(std::move(drawings[i].second), residualEdges_[i]->attributes);
}

// The arms are one unit long and centred on the origin; the matrix scales them and the translation
// moves them to the point. A size of 1.5 reaches 0.75 to each side.
FancyPath Drafter2dBase::MakeReferenceCross(double size, const Point<double, 0u>& point, std::uint32_t colour)
{
    std::vector<Path> arms(2);
    arms[0].SetStart({-0.5, 0.0});
    arms[0].LineTo({0.5, 0.0});
    arms[1].SetStart({0.0, 0.5});
    arms[1].LineTo({0.0, -0.5});
    const FancyPath::Style style{0, 1, colour, StyleColour(255, 255, 255, 0), -1.0};
    return FancyPath(std::move(arms), style,
                     Transformation(CompositeDeformation(1e-10, DeformMatrix{size, 0.0, 0.0, size}), point));
}

void Drafter2dBase::AppendReferenceCrosses(DraftedDrawings& result) const
{
    Drawing crosses;
    for (const DraftEntry* entry : all_) {
        const std::int32_t level = entry->info.groupDepth;
        if (level < 0)
            continue;
        // Depth 0 is red, odd depths are green, and even depths from 2 upwards keep this grey.
        std::uint32_t colour = StyleColour(128, 128, 128, 255);
        if (level == 0)
            colour = StyleColour(255, 0, 0, 255);
        else if (level % 2 == 1)
            colour = StyleColour(0, 208, 0, 255);
        crosses.Append(MakeReferenceCross(1.5, entry->info.deformation.Translation(), colour));
    }
    // Without this return, a panel with no crosses would still get an empty reference_cross
    // drawing.
    if (crosses.items.empty())
        return;
    PWCore::Attributes attributes;
    attributes.values[wxString("layer")] = wxString("reference_cross");
    result.emplace_back(std::move(crosses), std::move(attributes));
}

} // namespace Halvorn
