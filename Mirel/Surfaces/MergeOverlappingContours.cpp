/*
 * Finds which source numbers meet, gathers every path carrying those numbers and unites each
 * gathering into surfaces. The intersection records become sets of numbers, ContourClusters joins
 * the sets into disjoint clusters, and the paths are moved out of the caller's list by number.
 * Each cluster then goes through a ClipTree for the union and a PathTree for the recovered paths,
 * whose roots become outlines and their children holes. The search has to come before the move,
 * because it reads the contours in place.
 */
#include "Surfaces/MergeOverlappingContours.h"

#include "Offset/IntersectionTable.h"
#include "Surfaces/ClipTree.h"
#include "Surfaces/PathTree.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

namespace Halvorn {

namespace {

// The source numbers of the tie paths that meet in the record.
std::set<std::int32_t> RecordSources(const IntersectionRecord<TiePath>& record)
{
    std::set<std::int32_t> numbers;
    for (const auto* half : {&record.first, &record.second})
        for (const TaggedPoint<TiePath>* point : {&half->top, &half->bottom})
            for (const auto& [curve, positions] : point->sources)
                if (curve)
                    numbers.insert(curve->source);
    return numbers;
}

bool Shares(const std::set<std::int32_t>& a, const std::set<std::int32_t>& b)
{
    return std::any_of(a.begin(), a.end(), [&](std::int32_t n) { return b.count(n) > 0; });
}

} // namespace

std::vector<std::set<std::int32_t>> ContourClusters(const std::vector<std::set<std::int32_t>>& records)
{
    // Clusters stay disjoint, so testing them against the record's own numbers is enough. With
    // {1,2}, {3,4}, {2,3} the third record grows the first cluster to {1,2,3}, then pulls in
    // {3,4}, leaving the single cluster {1,2,3,4}.
    std::vector<std::set<std::int32_t>> clusters;
    for (const std::set<std::int32_t>& numbers : records) {
        auto target = clusters.end();
        for (auto it = clusters.begin(); it != clusters.end();) {
            if (!Shares(*it, numbers)) {
                ++it;
                continue;
            }
            if (target == clusters.end()) {
                it->insert(numbers.begin(), numbers.end());
                target = it++;
                continue;
            }
            target->insert(it->begin(), it->end());
            // The target lies before the erased cluster, so its iterator stays valid.
            it = clusters.erase(it);
        }
        if (target == clusters.end())
            clusters.push_back(numbers);
    }
    return clusters;
}

std::vector<MergedSurface> MergeOverlappingContours(std::vector<TiePath>& contours)
{
    std::vector<std::set<std::int32_t>> records;
    for (const IntersectionRecord<TiePath>& record : FindIntersections(contours, std::vector<TiePath>{}))
        records.push_back(RecordSources(record));
    const std::vector<std::set<std::int32_t>> clusters = ContourClusters(records);

    std::map<std::int32_t, std::vector<TiePath>> byNumber;
    for (TiePath& contour : contours) {
        const std::int32_t number = contour.source;
        byNumber[number].push_back(std::move(contour));
        // A move alone need not empty the path, so a fresh one is put in its place.
        contour = TiePath();
    }

    std::vector<MergedSurface> merged;
    for (const std::set<std::int32_t>& cluster : clusters) {
        std::vector<TiePath> gathered;
        for (const std::int32_t number : cluster) {
            const auto found = byNumber.find(number);
            if (found == byNumber.end())
                continue;
            std::move(found->second.begin(), found->second.end(), std::back_inserter(gathered));
            found->second.clear();
        }
        if (gathered.empty())
            continue;
        ClipTree<TiePath> clip;
        clip.Build(gathered, FillPositive, {}, FillNonZero, ClipUnion, ClipTreeOptions{1e-6, 0.001, 0.001});
        PathTree tree(clip, 0.01);
        tree.SplitIslands();
        for (const PathTree::Node& root : tree.roots) {
            MergedSurface surface{cluster, BoundedSurface(root.Value().geometry)};
            // A root with children is rebuilt as a composite; the plain surface above stands only
            // for a region without holes.
            if (!root.children.empty()) {
                std::vector<MonoSurfaceVar> holes;
                for (const PathTree::Node& hole : root.children)
                    holes.emplace_back(BoundedSurface(hole.Value().geometry));
                surface.surface = CompositeSurface(BoundedSurface(root.Value().geometry), holes);
            }
            merged.push_back(std::move(surface));
        }
    }
    return merged;
}

} // namespace Halvorn
