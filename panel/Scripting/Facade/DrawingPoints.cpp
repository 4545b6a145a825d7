/*
 * Sums the segments of an element's drawing, going from the element's file down to single paths;
 * the two PointsOf overloads do the counting, the surface one reducing each outline to the path
 * one.
 */
#include "Scripting/Facade/DrawingPoints.h"

#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Objects/HPGLFile.h"
#include "Paths/Path.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/SurfaceVar.h"

#include <variant>

namespace Scripting {

namespace {

std::uint64_t PointsOf(const Halvorn::Path& path)
{
    std::uint64_t points = 0;
    for (const Halvorn::Path::Segment& segment : path.Segments()) {
        // A polyline of 5 points followed by one arc gives 6. The path's start is not added on its
        // own.
        if (const auto* run = std::get_if<Halvorn::Path::SeqPolyline>(&segment))
            points += run->points.size();
        else
            ++points;
    }
    return points;
}

std::uint64_t PointsOf(const Halvorn::SurfaceUnion& surface)
{
    // A composite surface has its outer outline and every hole counted; any other kind has just
    // the one outline.
    if (const auto* composite = boost::variant2::get_if<Halvorn::CompositeSurface>(&surface)) {
        std::uint64_t points = PointsOf(Halvorn::AsSurfaceBase(composite->Outer()).Outline());
        for (const Halvorn::MonoSurfaceVar& hole : composite->Holes())
            points += PointsOf(Halvorn::AsSurfaceBase(hole).Outline());
        return points;
    }
    return PointsOf(Halvorn::AsSurfaceBase(surface).Outline());
}

} // namespace

std::uint64_t DrawingPointsOf(const Halvorn::PWCore::Element& element)
{
    std::uint64_t points = 0;
    // The cast picks the kind by class, not by type number. When neither cast fits, or GetFile
    // answers null, the sum stays 0.
    if (const auto* engraving = dynamic_cast<const Halvorn::PWCore::HPGLGravur*>(&element)) {
        if (engraving->GetFile() != nullptr)
            for (const auto& pen : engraving->GetFile()->Pens)
                for (const Halvorn::Path& path : pen->Paths)
                    points += PointsOf(path);
    } else if (const auto* contour = dynamic_cast<const Halvorn::PWCore::DXFContour*>(&element)) {
        if (contour->GetFile() != nullptr)
            for (const hvnContour::Layer& layer : contour->GetFile()->Contours)
                for (const Halvorn::SurfaceUnion& surface : layer)
                    points += PointsOf(surface);
    }
    return points;
}

} // namespace Scripting
