// Draw infos of the drafter tests: circles, rectangles and tracks as
// surfaces, an element's draw info with its depth, flags and side, and a
// readable summary of a drafted result.
#pragma once

#include "Display/Drafter2dBase.h"

#include "Curves/Circle.h"
#include "Geometry/Direction.h"
#include "Geometry/Rect.h"
#include "Paths/Path.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/TrackSurface.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace DraftTest {

using namespace Halvorn;
using P = Point<double, 0u>;

inline SurfaceVar Disc(double radius, P centre = {0, 0})
{
    return BoundedSurface(Path(Circle(centre, {centre.x + radius, centre.y}, Direction::Positive)));
}

inline SurfaceVar Rectangle(double left, double bottom, double right, double top)
{
    return BoundedSurface(Path(Rect<double, 0u>({left, bottom}, {right, top})));
}

inline SurfaceVar Track(std::uint64_t width)
{
    Path line(P(0, 0));
    line.LineTo({10, 0});
    return TrackSurface(line, width, false);
}

// An element's draw info: one surface, the depth (µm), the flag bits, the
// side, placed at the point.
inline PWCore::ElementDrawInfo Info(std::int32_t depth, std::int32_t bits = 0, std::int32_t side = 0,
                                    std::vector<SurfaceVar> surfaces = {Disc(1)}, P at = {0, 0})
{
    PWCore::ElementDrawInfo info;
    info.shape.depth = depth;
    info.shape.surfaces = std::move(surfaces);
    info.displayFlags.bits = bits;
    info.displayFlags.side = side;
    info.deformation = Transformation(at);
    return info;
}

// The panel outline: a 100 × 50 mm rectangle.
inline PWCore::ElementDrawInfo OutlineInfo()
{
    PWCore::ElementDrawInfo info = Info(-1, 0, 0, {Rectangle(0, 0, 100, 50)});
    info.displayFlags.layer = 1;
    return info;
}

inline PWCore::Attributes Named(const wxString& name)
{
    PWCore::Attributes attributes;
    attributes.text = name;
    return attributes;
}

inline DraftedDrawings Result(Drafter2dBase& drafter)
{
    return std::any_cast<DraftedDrawings>(drafter.GetResult());
}

// The attribute texts of the result's pairs, in order ("crosses" for the
// reference-cross pair).
inline std::vector<std::string> Names(const DraftedDrawings& result)
{
    std::vector<std::string> names;
    for (const auto& [drawing, attributes] : result)
        names.push_back(attributes.values.count("layer") ? "crosses" : attributes.text.ToStdString());
    return names;
}

// Each pair as its name, the kinds of its items and their styles.
inline std::string Summary(const DraftedDrawings& result)
{
    std::string text;
    for (const auto& [drawing, attributes] : result) {
        text += attributes.text.ToStdString() + ":";
        for (const DrawingItem& item : drawing.items) {
            text += " " + std::to_string(DrawingItemKind(item));
            if (const auto* path = std::get_if<FancyPath>(&item))
                text += "/" + std::to_string(path->style.LineStyle) + std::to_string(path->style.FillStyle) + "/" +
                        std::to_string(path->style.FillColor) + "/" + std::to_string(path->paths.size());
        }
        text += "\n";
    }
    return text;
}

// The styled paths of a drawing, printed paths unwrapped.
inline std::vector<FancyPath> Paths(const Drawing& drawing)
{
    std::vector<FancyPath> paths;
    for (const DrawingItem& item : drawing.items) {
        if (const auto* path = std::get_if<FancyPath>(&item))
            paths.push_back(*path);
        else if (const auto* printed = std::get_if<Printable<FancyPath>>(&item))
            paths.push_back(printed->item);
    }
    return paths;
}

} // namespace DraftTest
