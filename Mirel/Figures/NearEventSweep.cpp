#include "Figures/NearEventSweep.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "Figures/LineBoxTree.h"

namespace Halvorn::Mirel {

namespace {

using Line = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

Line LineOf(const SweepEvent& e)
{
    return {e.line, e.chain, e.kind};
}

} // namespace

struct NearEventCandidates::Index {
    // The places of each line's events, in list order, and each event's
    // place among them.
    std::map<Line, std::vector<std::size_t>> placesOf;
    std::vector<std::pair<const std::vector<std::size_t>*, std::size_t>> own;
    // The last place of the run of equal keys each event is in.
    std::vector<std::size_t> runEnd;
    // Each event by its place in the list (first axis) and its line's x
    // span (second).
    LineBoxTree tree;
    std::vector<EventSpan> spans;
    std::int64_t margin = 0;
};

NearEventCandidates::NearEventCandidates(const std::vector<SweepEvent>& events, const std::vector<EventSpan>& spans,
                                         std::int64_t margin)
    : index_(std::make_unique<Index>()), count_(std::min(events.size(), spans.size()))
{
    const std::size_t n = count_;
    Index& index = *index_;
    index.margin = margin;
    index.spans.assign(spans.begin(), spans.begin() + static_cast<std::ptrdiff_t>(n));
    index.own.resize(n);
    for (std::size_t k = 0; k < n; ++k)
        index.placesOf[LineOf(events[k])].push_back(k);
    for (const auto& [line, places] : index.placesOf)
        for (std::size_t p = 0; p < places.size(); ++p)
            index.own[places[p]] = {&places, p};

    index.runEnd.resize(n);
    for (std::size_t k = n; k-- > 0;)
        index.runEnd[k] = k + 1 < n && events[k + 1].key == events[k].key ? index.runEnd[k + 1] : k;

    std::vector<LineBoxEntry> entries;
    entries.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        const auto place = static_cast<std::int64_t>(k);
        entries.emplace_back(LineBox(BoxCorner(place, spans[k].low), BoxCorner(place, spans[k].high)),
                             static_cast<std::int32_t>(k));
    }
    index.tree = LineBoxTree(entries.begin(), entries.end());
}

NearEventCandidates::~NearEventCandidates() = default;

std::size_t NearEventCandidates::Candidates(const std::vector<SweepEvent>& events, std::size_t i,
                                            std::vector<std::int32_t>& met) const
{
    const Index& index = *index_;
    const std::size_t n = count_;
    // The line's next live event closes it; the scan then runs on over the
    // events at the closing key, and to the end without one.
    const auto& [places, p] = index.own[i];
    std::size_t closing = n;
    for (std::size_t q = p + 1; q < places->size() && closing == n; ++q)
        if (events[(*places)[q]].state >= 0)
            closing = (*places)[q];
    const std::size_t last = closing < n ? index.runEnd[closing] : n - 1;
    met.clear();
    if (i + 1 <= last) {
        const EventSpan& span = index.spans[i];
        BoxesMeeting(index.tree,
                     LineBox(BoxCorner(static_cast<std::int64_t>(i + 1), span.low - index.margin),
                             BoxCorner(static_cast<std::int64_t>(last), span.high + index.margin)),
                     met);
        std::sort(met.begin(), met.end());
    }
    return closing;
}

std::int64_t CrossingSpanMargin(std::int64_t reach)
{
    return 2 + (std::max<std::int64_t>(reach, 0) >> 20);
}

} // namespace Halvorn::Mirel
