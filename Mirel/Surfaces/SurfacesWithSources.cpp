/*
 * Walks a clip tree whose levels alternate between outer polygons, holes and islands, and emits
 * surfaces with their sources. Sources are gathered before any path is recovered, because recovery
 * uses up the references they are read from.
 */
#include "Surfaces/SurfacesWithSources.h"

#include "Surfaces/PathRecovery.h"

namespace Halvorn {

namespace {

void CollectSources(const OutputPolygon<TiePath>& polygon, std::set<std::int32_t>& sources)
{
    for (const ClipPoint<TiePath>& point : polygon.points)
        for (const auto& [source, positions] : point.sources)
            sources.insert(source.path->source);
}

} // namespace

void SurfacesWithSources(ClipTree<TiePath>::Node& node, double tolerance, bool all, std::vector<SourcedSurface>& result)
{
    std::set<std::int32_t> sources;
    CollectSources(node.Value().geometry, sources);
    for (ClipTree<TiePath>::Node& hole : node.children) {
        CollectSources(hole.Value().geometry, sources);
        for (ClipTree<TiePath>::Node& island : hole.children)
            SurfacesWithSources(island, tolerance, all, result);
    }
    // The islands were handled above, so a region left out here does not hide them: with one
    // source of its own and an island from two, the island alone is appended.
    if (sources.size() <= 1 && !all)
        return;
    const Path outline = RecoverPath(node.Value().geometry, tolerance);
    std::vector<MonoSurfaceVar> holes;
    for (ClipTree<TiePath>::Node& hole : node.children)
        holes.emplace_back(BoundedSurface(RecoverPath(hole.Value().geometry, tolerance)));
    if (holes.empty())
        result.push_back({std::move(sources), BoundedSurface(outline)});
    else
        result.push_back({std::move(sources), CompositeSurface(BoundedSurface(outline), holes)});
}

} // namespace Halvorn
