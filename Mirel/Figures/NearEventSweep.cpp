#include "Figures/NearEventSweep.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace Halvorn::Mirel {

namespace {

using Corner = boost::geometry::model::point<std::int64_t, 2, boost::geometry::cs::cartesian>;
using Box = boost::geometry::model::box<Corner>;
// An event by its place in the list (first axis) and its line's x span.
using Entry = std::pair<Box, std::int32_t>;
using Line = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

Line LineOf(const SweepEvent& e)
{
    return {e.line, e.chain, e.kind};
}

} // namespace

void SweepNearEventList(std::vector<SweepEvent>& events, const std::vector<EventSpan>& spans, std::int64_t margin,
                        const std::function<void(const SweepEvent&, const SweepEvent&)>& meet)
{
    const std::size_t n = std::min(events.size(), spans.size());
    // The places of each line's events, in list order, and each event's
    // place among them.
    std::map<Line, std::vector<std::size_t>> placesOf;
    std::vector<std::pair<const std::vector<std::size_t>*, std::size_t>> own(n);
    for (std::size_t k = 0; k < n; ++k)
        placesOf[LineOf(events[k])].push_back(k);
    for (const auto& [line, places] : placesOf)
        for (std::size_t p = 0; p < places.size(); ++p)
            own[places[p]] = {&places, p};

    // The last place of the run of equal keys each event is in.
    std::vector<std::size_t> runEnd(n);
    for (std::size_t k = n; k-- > 0;)
        runEnd[k] = k + 1 < n && events[k + 1].key == events[k].key ? runEnd[k + 1] : k;

    std::vector<Entry> entries;
    entries.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        const auto place = static_cast<std::int64_t>(k);
        entries.emplace_back(Box(Corner(place, spans[k].low), Corner(place, spans[k].high)),
                             static_cast<std::int32_t>(k));
    }
    // The range constructor packs the tree (bulk loading).
    const boost::geometry::index::rtree<Entry, boost::geometry::index::rstar<16>> tree(entries.begin(), entries.end());

    std::vector<std::int32_t> met;
    for (std::size_t i = 0; i < n; ++i) {
        SweepEvent& opening = events[i];
        if (opening.state < 0)
            continue;
        // The line's next live event closes it; the scan then runs on over
        // the events at the closing key, and to the end without one.
        const auto& [places, p] = own[i];
        std::size_t closing = n;
        for (std::size_t q = p + 1; q < places->size() && closing == n; ++q)
            if (events[(*places)[q]].state >= 0)
                closing = (*places)[q];
        const std::size_t last = closing < n ? runEnd[closing] : n - 1;
        met.clear();
        if (i + 1 <= last) {
            const Box range(Corner(static_cast<std::int64_t>(i + 1), spans[i].low - margin),
                            Corner(static_cast<std::int64_t>(last), spans[i].high + margin));
            for (auto it = tree.qbegin(boost::geometry::index::intersects(range)); it != tree.qend(); ++it)
                met.push_back(it->second);
            std::sort(met.begin(), met.end());
        }
        const Line line = LineOf(opening);
        for (const std::int32_t j : met) {
            const SweepEvent& other = events[static_cast<std::size_t>(j)];
            if (other.state < 0 || LineOf(other) == line)
                continue;
            meet(opening, other);
        }
        if (closing < n) {
            opening.state = -1;
            events[closing].state = -1;
        }
    }
}

std::int64_t CrossingSpanMargin(std::int64_t reach)
{
    return 2 + (std::max<std::int64_t>(reach, 0) >> 20);
}

} // namespace Halvorn::Mirel
